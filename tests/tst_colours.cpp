// Both windows under light, dark and high-contrast palettes, in two styles: every text in them,
// measured on the rendered pixels, stands out from what it is drawn on by 4.5 to 1 or more
// (WCAG 2's contrast for text). The score box and the list stay white; the other controls take
// the desktop's colours.

#include "form.h"
#include "frmabout.h"
#include "frmthisform.h"
#include "program.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

constexpr double ReadableContrast = 4.5;
// Antialiasing leaves only a glyph's core at its full colour. A text counts as drawn when at
// least this share of the pixels that reach 4.5 to 1 in the same text, drawn in the same two
// colours by the test itself, reach it on screen too, and never fewer than this many. A caret
// alone (inverted background, a thin line) is not a text.
constexpr double InkShareNeeded = 0.5;
constexpr int FewestInkPixels = 10;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
           + 0.0722 * linear(qBlue(colour));
}

double contrastOf(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString hex(QRgb colour)
{
    return QColor(colour).name().toUpper();
}

// What one text looks like on screen: its background is the region's most frequent colour,
// its ink the colour farthest from that in contrast.
struct Measured
{
    QString what;
    QRgb background = 0;
    QRgb ink = 0;
    double contrast = 1.0;
    int strongPixels = 0;   // pixels at 4.5 to 1 or more against the background
    int expectedPixels = 0; // the same for the text drawn by the test in the same colours
    // A disabled control is spared, as WCAG spares it: it follows the desktop's dimmed
    // colours, which may be meant to read as "not now".
    bool required = true;
    // A selection on a white box must stand out from the white around it: 3 to 1, WCAG's
    // least for what is not text.
    bool selection = false;

    bool readable() const
    {
        return strongPixels >= FewestInkPixels && strongPixels >= InkShareNeeded * expectedPixels
               && (!selection || contrastOf(background, qRgb(255, 255, 255)) >= 3.0);
    }

    QString describe() const
    {
        return QStringLiteral("%1: %2 on %3, %4:1 (%5 px at 4.5:1 or more of %6 expected)%7")
            .arg(what, hex(ink), hex(background))
            .arg(contrast, 0, 'f', 2)
            .arg(strongPixels)
            .arg(expectedPixels)
            .arg(required ? QString() : QStringLiteral(", disabled: not required"));
    }
};

Measured measureRegion(const QImage &shot, QRect region)
{
    Measured m;
    region &= shot.rect();
    QHash<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[shot.pixel(x, y) | 0xff000000];
    }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            m.background = it.key();
        }
    }
    m.ink = m.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = contrastOf(it.key(), m.background);
        if (c > m.contrast) {
            m.contrast = c;
            m.ink = it.key();
        }
        if (c >= ReadableContrast)
            m.strongPixels += it.value();
    }
    return m;
}

// How many pixels of a text reach 4.5 to 1 when the test draws it in these colours, laid out as
// the control lays it out.
int expectedInk(const QWidget *control, QSize room, int flags, const QString &text, QRgb ink,
                QRgb background)
{
    QImage image(room, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(control->logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(control->logicalDpiY() / 0.0254));
    image.fill(background);
    QPainter painter(&image);
    painter.setFont(control->font());
    painter.setPen(QColor(ink));
    painter.drawText(QRect(QPoint(), room), flags, text);
    painter.end();
    return measureRegion(image, image.rect()).strongPixels;
}

// Measures the text a control shows in `room` (control coordinates), in a picture of its
// window. `room` holds nothing but the text on its background; `layout` is where the control
// lays the text out, when that is larger than the room.
Measured measureText(const QImage &shot, const QWidget *control, const QString &what, QRect room,
                     int flags, const QString &text, QRect layout = {})
{
    if (layout.isNull())
        layout = room;
    const QPoint origin = control->mapTo(control->window(), QPoint());
    Measured m = measureRegion(shot, room.translated(origin));
    m.what = what;
    m.expectedPixels = expectedInk(control, layout.size(), flags, text, m.ink, m.background);
    return m;
}

QStyleOption &initialised(QStyleOption &option, const QWidget *control)
{
    option.initFrom(control);
    return option;
}

Measured measureLabel(const QImage &shot, const QLabel *label)
{
    return measureText(shot, label, label->objectName(), label->contentsRect(),
                       int(label->alignment()), label->text());
}

Measured measureButton(const QImage &shot, const QPushButton *button)
{
    QStyleOptionButton option;
    initialised(option, button);
    option.text = button->text();
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option,
                                                           button);
    // Inside the bevel and any focus frame drawn just within it.
    return measureText(shot, button, button->objectName(), contents.adjusted(2, 2, -2, -2),
                       Qt::AlignCenter | Qt::TextShowMnemonic, button->text(), contents);
}

Measured measureCheckBox(const QImage &shot, const QCheckBox *box)
{
    QStyleOptionButton option;
    initialised(option, box);
    option.text = box->text();
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return measureText(shot, box, box->objectName(), contents,
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text());
}

Measured measureGroupTitle(const QImage &shot, const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    initialised(option, frame);
    option.text = frame->title();
    option.textAlignment = frame->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    // Some styles draw the title in bold: the plain font's ink is the least to expect.
    return measureText(shot, frame, frame->objectName(), title,
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, frame->title());
}

// Where a text box lays out its text, inside its frame.
QRect lineEditContents(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    initialised(option, edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
}

// The box's text, or with `selected` just the selection behind the selected text.
Measured measureLineEdit(const QImage &shot, const QLineEdit *edit, const QString &what,
                         bool selected = false)
{
    const QRect contents = lineEditContents(edit);
    QRect room = contents.adjusted(2, 2, -2, -2);
    if (selected) {
        // The box draws its text two pixels in from the left, a line high, in the middle.
        const QFontMetrics metrics = edit->fontMetrics();
        room = QRect(contents.left() + 3, contents.center().y() - metrics.height() / 2 + 1,
                     metrics.horizontalAdvance(edit->selectedText()) - 2, metrics.height() - 2);
    }
    Measured m = measureText(shot, edit, what, room, Qt::AlignLeft | Qt::AlignVCenter, edit->text(),
                             contents);
    m.selection = selected;
    return m;
}

// The rows wholly in view, each on its own.
QList<Measured> measureRows(const QImage &shot, const QListWidget *list)
{
    QList<Measured> rows;
    const QWidget *viewport = list->viewport();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *item = list->item(i);
        const QRect row = list->visualItemRect(item);
        if (!viewport->rect().contains(row))
            continue;
        const QString what = QStringLiteral("lstResult row %1%2")
                                 .arg(i + 1)
                                 .arg(item->isSelected() ? QStringLiteral(" (selected)")
                                                         : QString());
        // Inside any focus frame the style draws round the current row.
        rows << measureText(shot, viewport, what, row.adjusted(2, 1, -2, -1),
                            Qt::AlignLeft | Qt::AlignVCenter, item->text(),
                            row.adjusted(3, 0, -3, 0));
        rows.last().selection = item->isSelected();
    }
    return rows;
}

QPalette makePalette(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                     QColor highlightedText, QColor disabledText)
{
    QPalette palette(text, button, button.lighter(130), button.darker(130), button.darker(115),
                     text, Qt::white, base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    palette.setColor(QPalette::PlaceholderText, text);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// What a desktop's dark scheme gives (Qt's own dark palette, which its GTK theme hands out for
// Adwaita:dark): light grey text on dark grey, and light grey for the text of text boxes too.
QPalette darkPalette()
{
    return makePalette(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
                       QColor(0x32, 0x32, 0x32), QColor(0x30, 0x8c, 0xc6), QColor(0xf0, 0xf0, 0xf0),
                       QColor(0x82, 0x82, 0x82));
}

// A darker scheme with pure white text everywhere and a pale selection with black text.
QPalette darkerPalette()
{
    return makePalette(QColor(0x1e, 0x1e, 0x1e), Qt::white, QColor(0x2d, 0x2d, 0x2d),
                       QColor(0x2d, 0x2d, 0x2d), QColor(0xff, 0xe0, 0x8a), Qt::black,
                       QColor(0x9a, 0x9a, 0x9a));
}

// High contrast, white on black, as desktops offer for low vision.
QPalette highContrastBlack()
{
    return makePalette(Qt::black, Qt::white, Qt::black, Qt::black, QColor(0x1a, 0xeb, 0xff),
                       Qt::black, QColor(0x3f, 0xf2, 0x3f));
}

// High contrast, black on white.
QPalette highContrastWhite()
{
    return makePalette(Qt::white, Qt::black, Qt::white, Qt::white, QColor(0x37, 0x00, 0x6e),
                       Qt::white, QColor(0x60, 0x00, 0x00));
}

} // namespace

class TestColours : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void measureTellsReadableFromUnreadable_data();
    void measureTellsReadableFromUnreadable();

    void everyTextReads_data();
    void everyTextReads();

private:
    void showMainAfterCheck();

    QPalette m_defaultPalette;
    QString m_defaultStyle;
};

void TestColours::initTestCase()
{
    WindowTest::initTestCase();
    // The offscreen platform has no desktop theme: this is Qt's own light palette.
    m_defaultPalette = QApplication::palette();
    m_defaultStyle = QApplication::style()->name();
    QVERIFY2(luminance(m_defaultPalette.color(QPalette::Window).rgb()) > 0.5,
             "Qt's default palette here is not a light one");
}

void TestColours::cleanup()
{
    WindowTest::cleanup();
    QApplication::setStyle(m_defaultStyle);
    QApplication::setPalette(m_defaultPalette);
}

void TestColours::measureTellsReadableFromUnreadable_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("readable");

    const QString score = QStringLiteral("100");
    QTest::newRow("black on white reads") << QColor(Qt::black) << score << false << true;
    QTest::newRow("black on white with the caret reads")
        << QColor(Qt::black) << score << true << true;
    QTest::newRow("#595959 on white (7.0:1) reads")
        << QColor(0x59, 0x59, 0x59) << score << false << true;
    QTest::newRow("#949494 on white (3.0:1) does not")
        << QColor(0x94, 0x94, 0x94) << score << false << false;
    QTest::newRow("#EEEEEE on white does not")
        << QColor(0xee, 0xee, 0xee) << score << false << false;
    QTest::newRow("white on white does not") << QColor(Qt::white) << score << false << false;
    QTest::newRow("white on white with the caret does not")
        << QColor(Qt::white) << score << true << false;
    QTest::newRow("an empty box does not") << QColor(Qt::black) << QString() << false << false;
    QTest::newRow("an empty box with the caret does not")
        << QColor(Qt::black) << QString() << true << false;
}

// The measure itself, on a score box coloured by hand as a desktop might colour it, measured
// for the score it should show whatever it shows.
void TestColours::measureTellsReadableFromUnreadable()
{
    QFETCH(QColor, ink);
    QFETCH(QString, text);
    QFETCH(bool, focused);
    QFETCH(bool, readable);

    QWidget window;
    window.setFont(WindowFont());
    window.resize(200, 60);
    auto *edit = new QLineEdit(&window);
    edit->setGeometry(20, 16, 97, 25);
    auto *button = new QPushButton(QStringLiteral("Elsewhere"), &window);
    button->setGeometry(120, 16, 70, 25);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, ink);
    edit->setPalette(palette);
    edit->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The caret shows as the background inverted, black on white, whatever the text colour.
    if (focused)
        edit->setFocus();
    else
        button->setFocus();
    QTRY_COMPARE(edit->hasFocus(), focused);

    const QImage shot = window.grab().toImage();
    const QRect contents = lineEditContents(edit);
    Measured m = measureText(shot, edit, QStringLiteral("box"), contents.adjusted(2, 2, -2, -2),
                             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("100"), contents);
    QCOMPARE(hex(m.background), QStringLiteral("#FFFFFF"));
    QVERIFY2(m.readable() == readable, qPrintable(m.describe()));
}

void TestColours::everyTextReads_data()
{
    QTest::addColumn<QString>("styleName");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("changedWhileOpen");

    const struct
    {
        const char *name;
        QPalette palette;
    } palettes[] = {{"Qt's light", m_defaultPalette},
                    {"dark", darkPalette()},
                    {"darker, white text", darkerPalette()},
                    {"high contrast black", highContrastBlack()},
                    {"high contrast white", highContrastWhite()}};
    for (const char *style : {"Fusion", "Windows"}) {
        for (const auto &p : palettes) {
            for (const bool changed : {false, true}) {
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 palette, %2 style, %3")
                                   .arg(QLatin1StringView(p.name), QLatin1StringView(style),
                                        changed ? QStringLiteral("changed while open")
                                                : QStringLiteral("set at start"))))
                    << QString::fromLatin1(style) << p.palette << changed;
            }
        }
    }
}

void TestColours::showMainAfterCheck()
{
    frmThisForm::instance().setToday([] { return QDate(2024, 3, 5); });
    frmThisForm::instance().show();
    QWidget *window = frmThisForm::instance().window();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto *score = window->findChild<ScoreBox *>(QStringLiteral("txtCurrentScore"));
    auto *details = window->findChild<QCheckBox *>(QStringLiteral("optViewDetails"));
    auto *check = window->findChild<QPushButton *>(QStringLiteral("cmbOk"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("lstResult"));
    QVERIFY(score && details && check && list);
    QTest::keyClicks(score, QStringLiteral("100"));
    QTest::mouseClick(details, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(list->count(), 17);
    // The second row, clicked: selected, and the current row of the focused list.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QVERIFY(list->item(1)->isSelected());
    QVERIFY(list->hasFocus());
}

namespace {

QList<Measured> measureMainWindow(const QImage &shot)
{
    QWidget *window = frmThisForm::instance().window();
    const auto find = [window](const char *name) {
        return window->findChild<QWidget *>(QLatin1StringView(name));
    };
    QList<Measured> all;
    all << measureGroupTitle(shot, qobject_cast<QGroupBox *>(find("fraContainer")));
    all << measureGroupTitle(shot, qobject_cast<QGroupBox *>(find("fraSocStanding")));
    all << measureLabel(shot, qobject_cast<QLabel *>(find("Label1")));
    // The score box's text, as the line edit its editor is for a short text draws it.
    all << measureLineEdit(shot, qobject_cast<QLineEdit *>(find("txtCurrentScore")->focusProxy()),
                           QStringLiteral("txtCurrentScore"));
    all << measureCheckBox(shot, qobject_cast<QCheckBox *>(find("optViewDetails")));
    all << measureLabel(shot, qobject_cast<QLabel *>(find("lblDisplayStanding")));
    all << measureRows(shot, qobject_cast<QListWidget *>(find("lstResult")));
    for (const char *name : {"cmbOk", "cmbReset", "cmbExit", "cmdAbout"}) {
        auto *button = qobject_cast<QPushButton *>(find(name));
        all << measureButton(shot, button);
        all.last().required = button->isEnabled();
    }
    return all;
}

void useScheme(const QString &styleName, const QPalette &palette)
{
    QApplication::setStyle(styleName);
    QApplication::setPalette(palette);
}

} // namespace

void TestColours::everyTextReads()
{
    QFETCH(QString, styleName);
    QFETCH(QPalette, palette);
    QFETCH(bool, changedWhileOpen);
    if (!changedWhileOpen)
        useScheme(styleName, palette);
    showMainAfterCheck();
    if (QTest::currentTestFailed())
        return;
    QWidget *window = frmThisForm::instance().window();
    if (changedWhileOpen) {
        useScheme(styleName, palette);
        // The new palette reaches the open windows through the event loop.
        QTRY_COMPARE(window->palette().color(QPalette::Window), palette.color(QPalette::Window));
    }

    QStringList faults;
    QStringList figures;
    const auto judge = [&](const QString &scene, const QList<Measured> &measured) {
        for (const Measured &m : measured) {
            figures << scene + QStringLiteral(" ") + m.describe();
            if (m.required && !m.readable())
                faults << scene + QStringLiteral(" ") + m.describe();
        }
    };

    auto *score = window->findChild<ScoreBox *>(QStringLiteral("txtCurrentScore"));
    auto *list = window->findChild<QListWidget *>(QStringLiteral("lstResult"));
    const QPalette desktop = QApplication::palette();

    // Active: the window has the keyboard, the list the focus.
    QVERIFY(window->isActiveWindow());
    const QImage active = window->grab().toImage();
    const QList<Measured> activeTexts = measureMainWindow(active);
    judge(QStringLiteral("main, active:"), activeTexts);
    for (const Measured &m : activeTexts) {
        // The text boxes stay white; the labels lie on the desktop's window colour, which
        // some styles tint a little inside a frame.
        if (m.what == QLatin1StringView("txtCurrentScore")
            || (m.what.startsWith(QLatin1StringView("lstResult")) && !m.what.endsWith(u')')))
            QCOMPARE(hex(m.background), QStringLiteral("#FFFFFF"));
        if (m.what == QLatin1StringView("Label1")
            || m.what == QLatin1StringView("lblDisplayStanding")) {
            const QRgb window = desktop.color(QPalette::Active, QPalette::Window).rgb();
            QVERIFY2(contrastOf(m.background, window) < 1.1,
                     qPrintable(m.describe() + QStringLiteral(", window ") + hex(window)));
        }
    }

    // The score's text selected in the focused box.
    score->setFocus();
    score->selectAll();
    QVERIFY(score->hasSelectedText());
    judge(QStringLiteral("main, score selected:"),
          {measureLineEdit(window->grab().toImage(), qobject_cast<QLineEdit *>(score->focusProxy()),
                           QStringLiteral("txtCurrentScore selected"), true)});
    list->setFocus();

    // Inactive: another window has the keyboard.
    QWidget other;
    other.resize(50, 50);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window->isActiveWindow());
    judge(QStringLiteral("main, inactive:"), measureMainWindow(window->grab().toImage()));
    other.close();

    // The About window, opened from the main window.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdAbout")), Qt::LeftButton);
    QWidget *about = frmAbout::instance().window();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    const QImage aboutShot = about->grab().toImage();
    QList<Measured> aboutTexts;
    for (const char *name : {"Label1", "Label2", "Label3"})
        aboutTexts << measureLabel(aboutShot, about->findChild<QLabel *>(QLatin1StringView(name)));
    for (const char *name : {"cmdContinue", "cmdExit"})
        aboutTexts << measureButton(aboutShot,
                                    about->findChild<QPushButton *>(QLatin1StringView(name)));
    judge(QStringLiteral("About:"), aboutTexts);

    for (const QString &line : std::as_const(figures))
        qInfo("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestColours)
#include "tst_colours.moc"
