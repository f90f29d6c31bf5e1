#pragma once

// Shared pieces of the widget tests: answering the warning box, reaching the windows' controls
// by their names, describing the main window's state, watching windows come and go, judging
// whether text shows whole, pressing keys, and checking a window's controls against its table.

#include "form.h"
#include "frmabout.h"
#include "frmsplash.h"
#include "frmthisform.h"
#include "program.h"
#include "scorebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>

#include <optional>

namespace peerwise::testing {

// The offscreen platform says so each time a window is raised or sized, which the windows do
// as they should: those two notes are dropped, every other message goes through.
inline void quietOffscreenNotes()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                         const QString &message) {
        if (message == QLatin1StringView("This plugin does not support raise()")
            || message == QLatin1StringView("This plugin does not support propagateSizeHints()"))
            return;
        previous(type, context, message);
    });
}

// Every window test starts where the program starts: its own set-up, the toolkit's quit rule
// off (see RunUntilLastFormCloses), and the user's date format pinned to the one the expected
// rows are written in.
inline void setUpAsTheProgram()
{
    SetUpApplication();
    quietOffscreenNotes();
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Answers every modal box that comes up while it exists: records what the box showed, then
// presses its OK button with the mouse. It looks from the event loop (the box's own, while
// the handler waits in it), a little later each time until a box is there: never by sleeping.
class ModalBoxAnswerer : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons standardButtons;
        qsizetype buttonCount = 0;
        Qt::WindowModality modality = Qt::NonModal;
        Qt::TextFormat textFormat = Qt::AutoText;
    };

    ModalBoxAnswerer()
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, &ModalBoxAnswerer::answer);
        m_poll.start();
    }

    const QList<Seen> &seen() const { return m_seen; }

private:
    void answer()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        Seen seen;
        seen.className = QString::fromLatin1(modal->metaObject()->className());
        seen.title = modal->windowTitle();
        seen.modality = modal->windowModality();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            // Not what any test expects; close it so the test fails instead of hanging.
            m_seen.append(seen);
            modal->close();
            return;
        }
        seen.text = box->text();
        seen.icon = box->icon();
        seen.standardButtons = box->standardButtons();
        seen.buttonCount = box->buttons().size();
        seen.textFormat = box->textFormat();
        m_seen.append(seen);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->done(0);
    }

    QTimer m_poll;
    QList<Seen> m_seen;
};

template <typename W>
W *findControl(const QWidget *window, const char *name)
{
    return window ? window->findChild<W *>(QLatin1StringView(name)) : nullptr;
}

// The main window's controls, found by their names in the loaded window.
struct MainControls
{
    QWidget *window = nullptr;
    QGroupBox *fraContainer = nullptr;
    QGroupBox *fraSocStanding = nullptr;
    QLabel *label1 = nullptr;
    ScoreBox *txtCurrentScore = nullptr;
    QCheckBox *optViewDetails = nullptr;
    QLabel *lblDisplayStanding = nullptr;
    QListWidget *lstResult = nullptr;
    QPushButton *cmbOk = nullptr;
    QPushButton *cmbReset = nullptr;
    QPushButton *cmbExit = nullptr;
    QPushButton *cmdAbout = nullptr;

    bool complete() const
    {
        return window && fraContainer && fraSocStanding && label1 && txtCurrentScore
               && optViewDetails && lblDisplayStanding && lstResult && cmbOk && cmbReset && cmbExit
               && cmdAbout;
    }

    QList<QPushButton *> buttons() const { return {cmbOk, cmbReset, cmbExit, cmdAbout}; }
};

inline MainControls mainControls()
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

// The About window's controls.
struct AboutControls
{
    QWidget *window = nullptr;
    QPushButton *cmdContinue = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *label3 = nullptr;
    QLabel *image1 = nullptr;

    bool complete() const
    {
        return window && cmdContinue && cmdExit && label1 && label2 && label3 && image1;
    }
};

inline AboutControls aboutControls()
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

// Everything the user can see of the main window, and the remembered standing, one line per
// item, so that a comparison names the first thing that differs.
inline QStringList describeMainWindow(const MainControls &c)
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
    lines << QStringLiteral("rows: %1").arg(c.lstResult->count());
    for (int i = 0; i < c.lstResult->count(); ++i)
        lines << QStringLiteral("row %1: ").arg(i) + c.lstResult->item(i)->text();
    return lines;
}

inline QStringList listRows(const QListWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

// Shows the main window as the splash's timer does and waits until it has the keyboard.
inline bool showMainWindow()
{
    frmThisForm::instance().show();
    QWidget *window = frmThisForm::instance().window();
    return window && QTest::qWaitForWindowActive(window);
}

// Gives the keyboard back to a window after a modal box has gone, as a window manager does; the
// offscreen platform leaves no window active once the box is closed.
inline bool reactivate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Records, in order, every window of the program being shown or hidden by the program
// ("frmAbout shown", "frmThisForm hidden"), while it exists.
class WindowEventLog : public QObject
{
public:
    WindowEventLog() { qApp->installEventFilter(this); }
    ~WindowEventLog() override { qApp->removeEventFilter(this); }

    QStringList entries;
    // "frmA and frmB: title" for each window shown while another one on the screen has its
    // title (a window manager would number the second).
    QStringList sharedTitles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool show = event->type() == QEvent::Show;
        const bool hide = event->type() == QEvent::Hide;
        if ((show || hide) && !event->spontaneous() && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow()) {
            const QString name = watched->objectName();
            if (name.startsWith(QLatin1StringView("frm")))
                entries << name + (show ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
            if (show)
                noteSharedTitles(static_cast<QWidget *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void noteSharedTitles(const QWidget *shown)
    {
        for (const QWidget *other : QApplication::topLevelWidgets()) {
            if (other != shown && other->isVisible()
                && other->windowTitle() == shown->windowTitle())
                sharedTitles << QStringLiteral("%1 and %2: %3")
                                    .arg(other->objectName(), shown->objectName(),
                                         shown->windowTitle());
        }
    }
};

// The top-level widgets still in existence once pending deletions are done, by class and
// name; empty when every window of the program is gone.
inline QStringList remainingTopLevels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (const QWidget *w : QApplication::topLevelWidgets())
        names << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    return names;
}

// The text a control shows as its caption: a frame's title, a label's or a button's text, what
// an edit box holds, a list's rows one a line.
inline QString captionOf(const QWidget *w)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(w))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (const auto *edit = qobject_cast<const QLineEdit *>(w))
        return edit->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (const auto *list = qobject_cast<const QListWidget *>(w))
        return listRows(list).join(u'\n');
    return QStringLiteral("<no caption>");
}

// Where and how a control draws a caption, in the control's coordinates.
struct CaptionRoom
{
    // Where the style draws it.
    QRect room;
    // How far it may reach: the room, but a frame's title may run on to the frame's right edge.
    QRect reach;
    int flags = 0;
    // The font it is drawn in, and the others a style may draw it in instead.
    QFont font;
    QList<QFont> otherFonts;
    // Whether a whole line's height has to fit down, or only what is inked: the space a
    // label's last line keeps below its baseline may be cut off as long as no stroke reaches it.
    bool wholeLinesDown = true;
};

// How a control's style lays out a caption, as far as the tests know it: none for a control
// that shows no caption of its own (an edit box, a list).
inline std::optional<CaptionRoom> captionRoom(const QWidget *control, const QString &text)
{
    const QStyle *style = control->style();
    CaptionRoom c;
    c.font = control->font();
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        c.room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        c.flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text;
        c.room = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        c.flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        c.room = label->contentsRect();
        c.flags = int(label->alignment()) | Qt::TextExpandTabs;
        if (label->wordWrap())
            c.flags |= Qt::TextWordWrap;
        if (label->buddy())
            c.flags |= Qt::TextShowMnemonic;
        c.wholeLinesDown = false;
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text;
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.features = frame->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        option.lineWidth = 1;
        option.textAlignment = frame->alignment();
        c.room = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                       frame);
        c.reach = QRect(c.room.topLeft(), QPoint(frame->rect().right(), c.room.bottom()));
        c.flags = int(frame->alignment()) | Qt::AlignLeft | Qt::TextShowMnemonic;
        // Some styles draw the title in bold: it has to fit either way.
        QFont bold = c.font;
        bold.setBold(true);
        c.otherFonts << bold;
    } else {
        return std::nullopt;
    }
    if (c.reach.isNull())
        c.reach = c.room;
    return c;
}

// The device pixels that a text's strokes cover when drawn into a room of the given size, with
// the room's top left at (0,0), at the control's resolution and pixel ratio. It is drawn on a
// canvas with a wide margin and without clipping, so that ink falling outside the room shows.
inline QRect inkRect(const QWidget *control, const QFont &font, QSize room, int flags,
                     const QString &text)
{
    const qreal ratio = control->devicePixelRatioF();
    const int margin = qMax(room.width(), room.height()) + 2 * QFontMetrics(font, control).height();
    QImage canvas((room + QSize(2 * margin, 2 * margin)) * ratio,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    canvas.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(QPoint(margin, margin), room), flags | Qt::TextDontClip, text);
    painter.end();

    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    const int offset = qRound(margin * ratio);
    return ink.translated(-offset, -offset);
}

// Whether a text shows whole in a control, drawn as the control's style draws its caption in
// the control's own font, at its resolution and pixel ratio: the laid-out lines fit the room
// across (and down, but for a label), and every stroke falls inside it. Returns each thing that
// is wrong, or an empty text when it fits.
inline QString textFitProblem(const QWidget *control, const QString &text)
{
    const std::optional<CaptionRoom> c = captionRoom(control, text);
    if (!c)
        return QStringLiteral("no text measure for a %1").arg(control->metaObject()->className());
    const auto where = [](QRect r) {
        return QStringLiteral("%1x%2 at (%3,%4)")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x())
            .arg(r.y());
    };
    const qreal ratio = control->devicePixelRatioF();
    const auto inDevicePixels = [&](QRect r) {
        r.translate(-c->room.topLeft());
        return QRect(QPoint(qRound(r.x() * ratio), qRound(r.y() * ratio)), r.size() * ratio);
    };

    QStringList problems;
    if (!control->rect().contains(c->room) || !control->rect().contains(c->reach))
        problems << QStringLiteral("its text room %1 leaves the control")
                        .arg(where(c->room.united(c->reach)));
    QList<QFont> fonts{c->font};
    fonts << c->otherFonts;
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        const QFont &font = fonts.at(i);
        const QString fontName = QStringLiteral("%1%2 %3 pt")
                                     .arg(QFontInfo(font).family(),
                                          font.bold() ? QStringLiteral(" bold") : QString())
                                     .arg(font.pointSizeF());
        const QRect laidOut = QFontMetrics(font, control).boundingRect(c->room, c->flags, text);
        const bool across = laidOut.left() >= c->reach.left()
                            && laidOut.right() <= c->reach.right();
        const bool down = !c->wholeLinesDown
                          || (laidOut.top() >= c->reach.top()
                              && laidOut.bottom() <= c->reach.bottom());
        if (!across || !down)
            problems << QStringLiteral("in %1 it is laid out %2, beyond %3")
                            .arg(fontName, where(laidOut), where(c->reach));
        // In the control's own font every stroke stays inside the room the style draws in; in
        // any other, inside the reach.
        const QRect bound = inDevicePixels(i == 0 ? c->room : c->reach);
        const QRect ink = inkRect(control, font, c->room.size(), c->flags, text);
        if (ink.isEmpty() && !text.trimmed().isEmpty())
            problems << QStringLiteral("in %1 it draws nothing").arg(fontName);
        else if (!ink.isEmpty() && !bound.contains(ink))
            problems << QStringLiteral("in %1 it inks device pixels (%2,%3) to (%4,%5) of a "
                                       "%6x%7 room")
                            .arg(fontName)
                            .arg(ink.left())
                            .arg(ink.top())
                            .arg(ink.right())
                            .arg(ink.bottom())
                            .arg(bound.width())
                            .arg(bound.height());
    }
    if (problems.isEmpty())
        return {};
    return QStringLiteral("\"%1\" in %2 (%3x%4, room %5): %6")
        .arg(text, control->objectName())
        .arg(control->width())
        .arg(control->height())
        .arg(where(c->room), problems.join(QStringLiteral("; ")));
}

// Checks that a text shows whole in the window's control of that name; without a text, the
// control's own caption, which must not be empty.
inline void verifyTextFits(const QWidget *window, const QString &name, QString text = {})
{
    QVERIFY(window);
    const QWidget *control = window->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(QStringLiteral("no control named ") + name));
    if (text.isNull())
        text = captionOf(control);
    QVERIFY(!text.isEmpty());
    const QString problem = textFitProblem(control, text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Every control of a window that reaches outside its parent, and every caption that does not
// show whole, one line each.
inline QStringList fitProblems(const QWidget *window)
{
    QStringList problems;
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->isWindow() || !widget->parentWidget())
            continue;
        // Pieces the toolkit puts inside its own widgets (scroll bars, the viewport) are its
        // business; only the window's named controls on show have to stay inside their
        // parents. The splash's banner is a little larger than its window, which it covers
        // whole.
        const QString name = widget->objectName();
        const QRect parent = widget->parentWidget()->rect();
        if (widget->isVisibleTo(window) && !name.isEmpty() && !name.startsWith(u"qt_")
            && name != u"banner" && !parent.contains(widget->geometry()))
            problems << QStringLiteral("%1 at (%2,%3) %4x%5 leaves %6 (%7x%8)")
                            .arg(name)
                            .arg(widget->x())
                            .arg(widget->y())
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(widget->parentWidget()->objectName())
                            .arg(parent.width())
                            .arg(parent.height());
        // Every caption: a label showing a picture has none.
        const QString caption = captionOf(widget);
        if (captionRoom(widget, caption) && !caption.isEmpty()) {
            const QString problem = textFitProblem(widget, caption);
            if (!problem.isEmpty())
                problems << problem;
        }
    }
    return problems;
}

// Rows of (focus, key, modifiers): Enter, keypad Enter and Esc with the focus on each control.
inline void addEnterAndEscRows(std::initializer_list<const char *> focusNames)
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    const struct
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                {"Esc", Qt::Key_Escape, Qt::NoModifier}};
    for (const char *focus : focusNames) {
        for (const auto &k : keys) {
            QTest::newRow(qPrintable(QStringLiteral("%1 on %2")
                                         .arg(QLatin1StringView(k.name), QLatin1StringView(focus))))
                << QString::fromLatin1(focus) << int(k.key) << int(k.modifiers.toInt());
        }
    }
}

// Sends a key to whatever has the keyboard focus, as the keyboard would; when a window is
// given, the focus has to be in it.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QWidget *window = nullptr)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard focus");
    if (window)
        QVERIFY2(target->window() == window,
                 qPrintable(QStringLiteral("the focus is in %1, not in %2")
                                .arg(target->window()->objectName(), window->objectName())));
    QTest::keyClick(target, key, modifiers);
}

// A window's controls as a table, a row a control: its class, its parent by name, its place in
// pixels, its caption, whether Tab reaches it, and a label's horizontal alignment (0 for every
// other kind of control).
inline void addControlColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("takesFocus");
    QTest::addColumn<int>("alignment");
}

inline void addControlRow(const char *name, const char *kind, const char *parent, QRect geometry,
                          const QString &caption, bool takesFocus, Qt::Alignment alignment = {})
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                        << QString::fromLatin1(parent) << geometry << caption << takesFocus
                        << int(alignment);
}

// Checks the control of the current table row in a window as it starts: the only one of its
// name, of its class, in its parent, in its place, with its caption, enabled and on show,
// reached by Tab or not, a button that neither Enter nor Esc presses, a label aligned as given.
inline void verifyControlRow(const QWidget *window)
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, takesFocus);
    QFETCH(int, alignment);

    QVERIFY(window);
    const QList<QWidget *> found = window->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.first();
    QVERIFY2(control->inherits(kind.toLatin1().constData()), control->metaObject()->className());
    const QWidget *expectedParent = parent == window->objectName()
                                        ? window
                                        : window->findChild<QWidget *>(parent);
    QVERIFY2(expectedParent, qPrintable(QStringLiteral("no parent named ") + parent));
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(captionOf(control), caption);
    QVERIFY(control->isEnabled());
    QVERIFY(control->isVisible());
    QCOMPARE(bool(control->focusPolicy() & Qt::TabFocus), takesFocus);
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        // No button answers Enter or Esc.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
    if (const auto *label = qobject_cast<const QLabel *>(control))
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
    else
        QCOMPARE(alignment, 0);
}

} // namespace peerwise::testing
