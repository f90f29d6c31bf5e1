#pragma once

// Shared pieces of the widget tests: answering the warning box, reaching the windows' controls
// by their names, describing the main window's state, and watching windows come and go.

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
        }
        return QObject::eventFilter(watched, event);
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

// How much height a label's text needs to show all its ink, drawn as the label draws it but
// without its clipping: more than the label has when a stroke falls above or below it.
inline int inkHeight(const QLabel *label, const QString &text)
{
    const QRect room = label->contentsRect();
    const int spare = 2 * QFontMetrics(label->font()).height();
    QImage image(room.width() + 2 * spare, room.height() + 2 * spare,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(qRound(label->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(label->logicalDpiY() / 0.0254));
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(spare, spare, room.width(), room.height()), int(label->alignment()),
                     text);
    painter.end();
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0) {
                if (top < 0)
                    top = y - spare;
                bottom = y + 1 - spare;
                break;
            }
        }
    }
    if (top < 0)
        return 0;
    return qMax(bottom, room.height() - top);
}

// Whether the text, drawn in the control's own resolved font, fits the room the control's style
// leaves for it. Returns what is wrong, or an empty text when it fits.
inline QString textFitProblem(const QWidget *control, const QString &text)
{
    const QStyle *style = control->style();
    QFontMetrics metrics(control->font());
    QSize need;
    QSize room;
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        need = metrics.size(Qt::TextShowMnemonic, text);
    } else if (const auto *box = qobject_cast<const QCheckBox *>(control)) {
        const int indicator = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box)
                              + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
        room = QSize(box->width() - indicator, box->height());
        need = metrics.size(Qt::TextShowMnemonic, text);
    } else if (const auto *label = qobject_cast<const QLabel *>(control)) {
        room = label->contentsRect().size();
        // Across, the laid-out width; down, what is drawn: the space the last line keeps
        // below its baseline may be cut off as long as no stroke reaches it.
        need = QSize(
            metrics.boundingRect(QRect(QPoint(), room), int(label->alignment()), text).width(),
            inkHeight(label, text));
    } else if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        // Some styles draw the title in bold: it has to fit either way.
        QFont bold = frame->font();
        bold.setBold(true);
        const QSize boldNeed = QFontMetrics(bold).size(Qt::TextShowMnemonic, text);
        need = metrics.size(Qt::TextShowMnemonic, text).expandedTo(boldNeed);
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text;
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, frame);
        // The title starts where the style puts it and must end inside the frame.
        room = QSize(frame->width() - qMax(0, title.left()), title.height());
    } else {
        return QStringLiteral("no text measure for a %1").arg(control->metaObject()->className());
    }
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return QStringLiteral("\"%1\" in %2 (%3 %4 pt) needs %5x%6 px, has %7x%8")
        .arg(text, control->objectName(), QFontInfo(control->font()).family())
        .arg(control->font().pointSizeF())
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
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

} // namespace peerwise::testing
