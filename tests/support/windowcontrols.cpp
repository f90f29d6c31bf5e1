/*
 * Hands tests plain pointers to the controls of the two windows, a text picture of the main
 * window's state, and waits that run the event loop until a window is exposed or active. The
 * control structs are filled once, from the window as it is at that moment, so the pointers last
 * no longer than that window. The event log stands apart: it filters the whole application's
 * events and collects lines as windows come and go.
 */
#include "windowcontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace peerwise::testing {

// A missing window, an unknown name or a control of another class leaves its pointer null without
// failing, so call complete() before using the result.
MainControls mainControls()
{
    MainControls c;
    c.window = frmThisForm::instance().window();
    c.fraContainer = findControl<QGroupBox>(c.window, "fraContainer");
    c.fraSocStanding = findControl<QGroupBox>(c.window, "fraSocStanding");
    c.label1 = findControl<QLabel>(c.window, "Label1");
    c.txtCurrentScore = findControl<ScoreBox>(c.window, "txtCurrentScore");
    c.optViewDetails = findControl<QCheckBox>(c.window, "optViewDetails");
    c.lblDisplayStanding = findControl<QLabel>(c.window, "lblDisplayStanding");
    c.lstResult = findControl<QListWidget>(c.window, "lstResult");
    c.cmbOk = findControl<QPushButton>(c.window, "cmbOk");
    c.cmbReset = findControl<QPushButton>(c.window, "cmbReset");
    c.cmbExit = findControl<QPushButton>(c.window, "cmbExit");
    c.cmdAbout = findControl<QPushButton>(c.window, "cmdAbout");
    return c;
}

AboutControls aboutControls()
{
    AboutControls c;
    c.window = frmAbout::instance().window();
    c.cmdContinue = findControl<QPushButton>(c.window, "cmdContinue");
    c.cmdExit = findControl<QPushButton>(c.window, "cmdExit");
    c.label1 = findControl<QLabel>(c.window, "Label1");
    c.label2 = findControl<QLabel>(c.window, "Label2");
    c.label3 = findControl<QLabel>(c.window, "Label3");
    c.image1 = findControl<QLabel>(c.window, "Image1");
    return c;
}

// Dereferences every pointer in c, so c must be complete. The standing is asked of the form, not
// read from a control, so a difference in it shows even when the controls look the same.
QStringList describeMainWindow(const MainControls &c)
{
    const auto flag = [](bool value) {
        return value ? QStringLiteral("yes") : QStringLiteral("no");
    };
    QStringList lines;
    lines << QStringLiteral("visible: ") + flag(c.window->isVisible());
    lines << QStringLiteral("text: ") + c.txtCurrentScore->text();
    lines << QStringLiteral("ticked: ") + flag(c.optViewDetails->isChecked());
    lines << QStringLiteral("status: ") + c.lblDisplayStanding->text();
    lines << QStringLiteral("standing: ") + frmThisForm::instance().standing();
    for (QWidget *w : std::initializer_list<QWidget *>{
             c.fraContainer, c.fraSocStanding, c.label1, c.txtCurrentScore, c.optViewDetails,
             c.lblDisplayStanding, c.lstResult, c.cmbOk, c.cmbReset, c.cmbExit, c.cmdAbout})
        lines << w->objectName() + QStringLiteral(" enabled: ") + flag(w->isEnabled());
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{
             c.optViewDetails, c.cmbOk, c.cmbReset, c.cmbExit, c.cmdAbout})
        lines << b->objectName() + QStringLiteral(" caption: ") + b->text();
    // The count goes ahead of the rows: a list of two ends in "rows: 2", "row 0: ..." and "row 1:
    // ...", an empty one in just "rows: 0".
    lines << QStringLiteral("rows: %1").arg(c.lstResult->count());
    for (int i = 0; i < c.lstResult->count(); ++i)
        lines << QStringLiteral("row %1: ").arg(i) + c.lstResult->item(i)->text();
    return lines;
}

QStringList listRows(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

QWidget *showForm(Form &form)
{
    form.show();
    QWidget *window = form.window();
    // The null test comes first because the wait needs a real window. A timeout gives null too,
    // though the form has been told to show.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    return window;
}

bool showMainWindow()
{
    frmThisForm::instance().show();
    QWidget *window = frmThisForm::instance().window();
    // Waits for active rather than just exposed, because keyboard focus belongs to the active
    // window.
    return window && QTest::qWaitForWindowActive(window);
}

MainControls openMainWindowOrExit(const char *program)
{
    frmThisForm::instance().show();
    const MainControls c = mainControls();
    if (!c.complete() || !QTest::qWaitForWindowExposed(c.window)) {
        std::fprintf(stderr, "%s: the main window did not come up whole\n", program);
        std::exit(EXIT_FAILURE);
    }
    return c;
}

bool reactivate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool WindowEventLog::eventFilter(QObject *watched, QEvent *event)
{
    const bool show = event->type() == QEvent::Show;
    const bool hide = event->type() == QEvent::Hide;
    // Spontaneous events come from the window system, as when the user minimises a window, and are
    // left out. The isWidgetType test makes the cast valid, and isWindow drops the show and hide
    // events of child controls.
    if ((show || hide) && !event->spontaneous() && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow()) {
        const QString name = watched->objectName();
        if (name.startsWith(QLatin1StringView("frm")))
            entries << name + (show ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        // Titles are compared for any window shown, also one whose name does not begin with frm.
        if (show)
            noteSharedTitles(static_cast<QWidget *>(watched));
    }
    // The base filter returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void WindowEventLog::noteSharedTitles(const QWidget *shown)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != shown && other->isVisible() && other->windowTitle() == shown->windowTitle())
            sharedTitles << QStringLiteral("%1 and %2: %3")
                                .arg(other->objectName(), shown->objectName(),
                                     shown->windowTitle());
    }
}

QStringList remainingTopLevels()
{
    // deleteLater only posts an event; sending it here keeps widgets already due for deletion out
    // of the list.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (const QWidget *w : QApplication::topLevelWidgets())
        names << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    return names;
}

QWidget *focusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *box = focus ? qobject_cast<ScoreBox *>(focus->parentWidget()) : nullptr) {
        // A child of the box that is not its focus proxy is returned as itself.
        if (box->focusProxy() == focus)
            return box;
    }
    return focus;
}

// A failed check returns from this function only, so a caller that must stop has to look at
// QTest::currentTestFailed() itself.
void verifyFixedFrame(const QWidget *window, QSize size)
{
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    // The icon comes right after the window's first frame.
    QTRY_VERIFY(!window->windowIcon().isNull());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

} // namespace peerwise::testing
