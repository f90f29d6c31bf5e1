// The main window driven through real clicks and key presses: its starting state, Check with
// refused and accepted scores, the details rows, Reset, the keyboard, and the fit of its text.

#include "controltable.h"
#include "expectedtexts.h"
#include "keys.h"
#include "modalbox.h"
#include "textfit.h"
#include "windowfixture.h"

#include "program.h"
#include "progress.h"
#include "rankladder.h"

#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>

#include <memory>
#include <vector>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// Which buttons were pressed, and which were reached by their access key, while it exists.
class ButtonWatch : public QObject
{
public:
    // Names and spies are filled in the same order, so index i in one belongs to index i in the
    // other. Presses made before the watch is built are not counted. The names are copied, so
    // pressed() can still answer after Exit has closed the window and its buttons.
    explicit ButtonWatch(const QList<QPushButton *> &buttons)
    {
        for (QPushButton *button : buttons) {
            m_names << button->objectName();
            // A QSignalSpy cannot be copied, so it lives behind a unique_ptr, in a std::vector,
            // which takes move-only elements.
            m_spies.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::clicked));
            button->installEventFilter(this);
        }
    }

    // The names of the pressed buttons, once per press.
    QStringList pressed() const
    {
        // The names come out grouped by button, in the order the constructor was given them, not
        // in the order of the presses. Two presses of one button give its name twice.
        QStringList names;
        for (size_t i = 0; i < m_spies.size(); ++i) {
            for (qsizetype n = 0; n < m_spies[i]->size(); ++n)
                names << m_names.at(qsizetype(i));
        }
        return names;
    }

    // A reference into the watch, so it is good only while the watch exists. Names stand in the
    // order the shortcut events arrived.
    const QStringList &reachedByKey() const { return m_reached; }

protected:
    // Looks on without stepping in: the base class returns false, so the event goes on to the
    // button, which then presses itself as usual. Returning true for a Shortcut event would
    // swallow the access key under test.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends a Shortcut event to the widget whose mnemonic matched. It comes before the
        // click, which is why being reached and being pressed are recorded apart.
        if (event->type() == QEvent::Shortcut)
            m_reached << watched->objectName();
        return QObject::eventFilter(watched, event);
    }

private:
    // Parallel to m_spies: the two must stay the same length and order.
    QStringList m_names;
    QStringList m_reached;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// Empties the box by Ctrl+A and Delete, as a user would, so the real key handling runs instead of
// a setText call. Text typed afterwards replaces the old score rather than joining it.
void clearByKeys(QWidget *edit)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
}

} // namespace

// Drives the main window through the controls in m_c, which the base class supplies; no test here
// opens that window itself. Qt Test runs the private slots as tests, and a slot with a partner
// ending in _data runs once per row of that partner. Many tests take a describeMainWindow
// snapshot, act, and compare a second one, so an unexpected change shows up even where no single
// check looks for it.
class TestMainWindow : public MainWindowTest
{
    Q_OBJECT

private slots:
    void startingControls_data();
    void startingControls();
    void startingWindow();
    void scoreBoxHasNoLengthLimit_data();
    void scoreBoxHasNoLengthLimit();

    void refusedCheck_data();
    void refusedCheck();
    void acceptedCheck_data();
    void acceptedCheck();
    void detailsRows_data();
    void detailsRows();
    void checkWithoutDetailsThenWithDetails();
    void disabledCheckIsPassedOver_data();
    void disabledCheckIsPassedOver();

    void reset_data();
    void reset();

    void tabOrderCycle();
    void framesAndLabelsTakeNoFocus();
    void accessKeys_data();
    void accessKeys();
    void keysAfterAnAccessKeyComeAfterItsHandler_data();
    void keysAfterAnAccessKeyComeAfterItsHandler();
    void enterAndEscPressNothing_data();
    void enterAndEscPressNothing();

    void textFits_data();
    void textFits();
};

// One row per control, so a misplaced control fails under its own name and the others are still
// checked.
void TestMainWindow::startingControls_data()
{
    addControlColumns();

    // Geometry in pixels: the layout's twips divided by 15.
    // clang-format off
    addControlRow("fraContainer",       "QGroupBox",   "frmThisForm",    QRect(8, 8, 265, 113),
                  "Social points",   false);
    // Positions count from the control's parent, not from the window. The layout's 120, 240, 3735,
    // 1335 twips become 8, 16, 249, 89 inside fraContainer.
    addControlRow("fraSocStanding",     "QGroupBox",   "fraContainer",   QRect(8, 16, 249, 89),
                  "Social standing", false);
    // At 16, 24 inside fraSocStanding, which is at 8, 16 inside fraContainer, itself at 8, 8: the
    // label therefore starts at 32, 48 in the window.
    addControlRow("Label1",             "QLabel",      "fraSocStanding", QRect(16, 24, 73, 17),
                  "Current score:",  false, Qt::AlignLeft);
    addControlRow("txtCurrentScore",    "peerwise::ScoreBox",   "fraSocStanding", QRect(136, 16, 97, 25),
                  "",                true);
    addControlRow("optViewDetails",     "QCheckBox",   "fraSocStanding", QRect(16, 48, 89, 25),
                  "Show details",    true);
    addControlRow("lblDisplayStanding", "QLabel",      "fraSocStanding", QRect(128, 56, 97, 17),
                  "Status:",         false, Qt::AlignRight);
    addControlRow("lstResult",          "QListWidget", "frmThisForm",    QRect(8, 128, 265, 86),
                  "",                true);
    addControlRow("cmbOk",              "QPushButton", "frmThisForm",    QRect(16, 224, 121, 25),
                  "&Check",          true);
    addControlRow("cmbReset",           "QPushButton", "frmThisForm",    QRect(144, 224, 121, 25),
                  "&Reset",          true);
    addControlRow("cmbExit",            "QPushButton", "frmThisForm",    QRect(16, 256, 121, 25),
                  "E&xit",           true);
    addControlRow("cmdAbout",           "QPushButton", "frmThisForm",    QRect(144, 256, 121, 25),
                  "&About",          true);
    // clang-format on
}

void TestMainWindow::startingControls()
{
    // The helper fetches the current row itself, which is why there is no QFETCH here.
    verifyControlRow(m_c.window);
}

void TestMainWindow::startingWindow()
{
    QWidget *window = m_c.window;
    QCOMPARE(window->objectName(), QStringLiteral("frmThisForm"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Peerwise v2.1"));
    // The layout's 4215 by 4395 twips, divided by 15, give 281 by 293 pixels.
    verifyFixedFrame(window, QSize(281, 293));
    // A failed check inside a helper returns only from the helper. Without this question the test
    // would run on after the failure.
    if (QTest::currentTestFailed())
        return;

    // The state a check starts from.
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    // The status label already reads "Status:", but the form has no standing until a check has
    // been accepted.
    QVERIFY(frmThisForm::instance().standing().isEmpty());
    QCOMPARE(m_c.optViewDetails->checkState(), Qt::Unchecked);
    QVERIFY(!m_c.optViewDetails->isTristate());
    QVERIFY(!m_c.txtCurrentScore->isReadOnly());
    // It shows what is typed: its editor (the line edit it is for a short text) echoes it.
    QCOMPARE(qobject_cast<QLineEdit *>(m_c.txtCurrentScore->focusProxy())->echoMode(),
             QLineEdit::Normal);
    // Holds in two cases: there is no About form object, or there is one whose window is not
    // loaded. In the first case instance() is not called.
    QVERIFY(!Forms::exists<frmAbout>() || !frmAbout::instance().isLoaded());

    // The details list: rows in the order they come, a small Verdana or its stand-in.
    QVERIFY(!m_c.lstResult->isSortingEnabled());
    const QFont listFont = m_c.lstResult->font();
    // A fractional size, 9 pixels at 96 dots per inch. The whole-number pointSize() could not tell
    // it from 7 points.
    QCOMPARE(listFont.pointSizeF(), 6.75);
    QCOMPARE(listFont.weight(), QFont::Normal);
    QVERIFY(!listFont.italic());
    QVERIFY(!listFont.underline());
    QVERIFY(!listFont.strikeOut());
    // QFont::family() would only repeat the family asked for; QFontInfo names the one really used,
    // which depends on the fonts installed.
    const QString listFamily = QFontInfo(listFont).family();
    QVERIFY2(QStringList({"Verdana", "DejaVu Sans", "Bitstream Vera Sans"}).contains(listFamily),
             qPrintable(listFamily));

    // Every other control keeps the window's font.
    for (QWidget *w : m_c.window->findChildren<QWidget *>()) {
        // The list's own parts, such as its viewport and scroll bars, take the list's small font,
        // so they are left out together with it.
        if (w == m_c.lstResult || m_c.lstResult->isAncestorOf(w))
            continue;
        QVERIFY2(w->font() == m_c.window->font(), qPrintable(w->objectName()));
    }

    QCOMPARE(m_c.txtCurrentScore->palette().color(QPalette::Base), QColor(255, 255, 255));
    QCOMPARE(m_c.lstResult->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The viewport is a widget of its own and is what shows behind the rows, so the list's palette
    // alone would not settle their background.
    QCOMPARE(m_c.lstResult->viewport()->palette().color(QPalette::Base), QColor(255, 255, 255));
    QVERIFY(m_c.lblDisplayStanding->alignment().testFlag(Qt::AlignRight));
}

void TestMainWindow::scoreBoxHasNoLengthLimit_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");

    // 3 digits, 99,996 letters and one typed letter make 100,000 characters. The leading number is
    // what counts, so the score is 140 and there is no message.
    QTest::newRow("140 and letters: accepted as 140")
        << QStringLiteral("140") + QString(99996, u'x') << "y"
        << ""
        << "Status: knight 2";
    // 1, then 99,998 pasted zeros and one typed zero, again 100,000 characters. The value is far
    // beyond what a double can hold (about 1.8e308), yet it has to be refused as too high, not as
    // unreadable or zero.
    QTest::newRow("1 and 99,999 zeros: above the maximum")
        << QStringLiteral("1") + QString(99998, u'0') << "0" << AboveMaximum << "Status:";
}

// Puts the bulk in through the clipboard and the last character by the keyboard, so both ways into
// the box are tried beyond the limit. Check then has to read the whole text and leave it as it
// was.
void TestMainWindow::scoreBoxHasNoLengthLimit()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, status);

    // Far past the toolkit's own 32767-character limit, pasted and typed.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(m_c.txtCurrentScore, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(m_c.txtCurrentScore, typed);
    // Compared first because a cut text then fails with two short numbers. The next line also
    // covers the content.
    QCOMPARE(m_c.txtCurrentScore->text().size(), 100000);
    QCOMPARE(m_c.txtCurrentScore->text(), pasted + typed);

    clickExpectingWarning(m_c.cmbOk, message);
    // The helper's own failure ends only the helper, so it has to be asked about here.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_c.lblDisplayStanding->text(), status);
    QCOMPARE(m_c.txtCurrentScore->text(), pasted + typed);
    // The clipboard outlives this test, so the 100,000 characters are taken out again for the
    // tests that follow.
    QGuiApplication::clipboard()->clear();
}

// Crosses eight texts with the details box ticked or not and with or without an earlier accepted
// check: 8 x 2 x 2 = 32 rows.
void TestMainWindow::refusedCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("earlierCheck");
    QTest::addColumn<QString>("message");

    struct Refused
    {
        const char *name;
        const char *text;
        QString message;
    };
    // The range is tested after rounding: 0.4 becomes 0 and 2160.6 becomes 2161, both just outside
    // 1 to 2160. A negative score and a text with no number get the same message as zero, while a
    // number too large for a double counts as above the maximum.
    const Refused refused[] = {
        {"empty", "", ZeroScore},       {"abc", "abc", ZeroScore},
        {"0", "0", ZeroScore},          {"0.4 rounds to 0", "0.4", ZeroScore},
        {"2161", "2161", AboveMaximum}, {"2160.6 rounds to 2161", "2160.6", AboveMaximum},
        {"-5", "-5", ZeroScore},        {"1e400 is beyond any number", "1e400", AboveMaximum},
    };
    for (const Refused &r : refused) {
        for (const bool ticked : {false, true}) {
            // An empty string means no earlier check. It is what makes *earlier false below and
            // the isEmpty() test in refusedCheck true.
            for (const char *earlier : {"", "140"}) {
                // Tags must tell the combinations apart, for example "0, details ticked, after 140
                // was checked".
                const QString name = QStringLiteral("%1, details %2%3")
                                         .arg(QLatin1StringView(r.name),
                                              ticked ? QStringLiteral("ticked")
                                                     : QStringLiteral("not ticked"),
                                              *earlier ? QStringLiteral(", after 140 was checked")
                                                       : QString());
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(r.text) << ticked
                                                << QString::fromLatin1(earlier) << r.message;
            }
        }
    }
}

// Brings the window to the row's state, takes a snapshot, presses Check and answers the warning.
// Afterwards the window must match the snapshot: a refusal may not touch the text, the tick, the
// status line, the list or an earlier standing.
void TestMainWindow::refusedCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, ticked);
    QFETCH(QString, earlierCheck);
    QFETCH(QString, message);

    if (!earlierCheck.isEmpty()) {
        // Gives the window a standing and a status line that the refusal must not touch.
        QTest::keyClicks(m_c.txtCurrentScore, earlierCheck);
        QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
        QCOMPARE(frmThisForm::instance().standing(), QStringLiteral("knight 2"));
        QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: knight 2"));
        // The accepted check leaves 140 in the box. Without clearing, the refused text would be
        // added to it, not checked by itself.
        clearByKeys(m_c.txtCurrentScore);
    }
    if (ticked)
        QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    // Checked for unticked rows too, so a box that starts out ticked would be noticed.
    QCOMPARE(m_c.optViewDetails->isChecked(), ticked);
    QTest::keyClicks(m_c.txtCurrentScore, text);
    // The box filters nothing: letters, a minus sign and an exponent stay as typed, and it is
    // Check that judges them.
    QCOMPARE(m_c.txtCurrentScore->text(), text);
    // Has to come after the typing and the tick, so that only what Check does can make a
    // difference.
    const QStringList before = describeMainWindow(m_c);

    // Must exist before the click. The warning is modal and holds up the click until something
    // answers it, so an answerer made later would never get its turn.
    ModalBoxAnswerer answerer;
    // By mouse, so that the button takes the focus and the handler has to give it back.
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);

    // Stops here if no box came up, so first() below is not called on an empty list.
    QCOMPARE(answerer.seen().size(), 1);
    const ModalBoxAnswerer::Seen &box = answerer.seen().first();
    QCOMPARE(box.className, QStringLiteral("QMessageBox"));
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QStringLiteral("Peerwise v2.1"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.standardButtons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // standardButtons() reports only standard buttons; the count also catches a custom one added
    // beside OK.
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.modality, Qt::ApplicationModal);
    QCOMPARE(box.textFormat, Qt::PlainText);

    // The focus is back in the text box, waiting for the window to have the keyboard again.
    QCOMPARE(m_c.window->focusWidget(), m_c.txtCurrentScore->focusProxy());
    QVERIFY(reactivate(m_c.window));
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    QCOMPARE(describeMainWindow(m_c), before);
}

void TestMainWindow::acceptedCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");

    QTest::newRow("1") << "1"
                       << "Status: Citizen 1";
    // A half goes to the even neighbour: 12.5 becomes 12, one short of the 13 where Citizen 2
    // starts. Rounding halves up would give Citizen 2.
    QTest::newRow("12.5 rounds to even 12") << "12.5"
                                            << "Status: Citizen 1";
    QTest::newRow("12.6 rounds to 13") << "12.6"
                                       << "Status: Citizen 2";
    QTest::newRow("140 is lower-case knight 2") << "140"
                                                << "Status: knight 2";
    // Here the even neighbour is the upper one, 2160, which is Duke 3; 2159 would still be Duke 2.
    QTest::newRow("2159.5 rounds to 2160") << "2159.5"
                                           << "Status: Duke 3";
    QTest::newRow("2160 is the maximum") << "2160"
                                         << "Status: Duke 3";
}

// Builds the expected description from the one taken before the click by changing just two of its
// lines, so a change in anything else it describes fails the last comparison.
void TestMainWindow::acceptedCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, status);

    QTest::keyClicks(m_c.txtCurrentScore, text);
    QStringList expected = describeMainWindow(m_c);
    // indexOf matches whole entries and must find one, since replace does not accept the -1 of a
    // miss. If describeMainWindow words its lines differently, these two searches have to follow.
    expected.replace(expected.indexOf(QStringLiteral("status: Status:")),
                     QStringLiteral("status: ") + status);
    // "Status: " is 8 characters long, so mid(8) leaves the bare rank: "Status: Duke 3" gives
    // "Duke 3".
    expected.replace(expected.indexOf(QStringLiteral("standing: ")),
                     QStringLiteral("standing: ") + status.mid(8));

    ModalBoxAnswerer answerer;
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(m_c.lblDisplayStanding->text(), status);
    // Only the status line and the standing changed; Check stays available.
    QCOMPARE(describeMainWindow(m_c), expected);
}

// "text" is what is typed and "score" the whole number it is read as, which expectedRows needs.
// The first and last rows are written out by hand, so they do not depend on that helper.
void TestMainWindow::detailsRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("score");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("lastRow");

    // Knight 2 starts at 140, so 40 points are missing. At 12 points a day that takes 3.33 days,
    // rounded up to 4: 5 March. Flowers are three per point, 120. Duke 3 lacks 2060 points, 172
    // days, which ends on 20 August.
    QTest::newRow("100 on 1 March 2024") << "100" << 100 << QDate(2024, 3, 1) << "Status: Knight 1"
                                         << 17 << "3/5/2024; Knight 2; 40 pts; 120 flowers"
                                         << "8/20/2024; Duke 3; 2060 pts; 6180 flowers";
    // Citizen 2 starts at 13, so 12 points are missing: exactly one day, with nothing to round up.
    // Duke 3 lacks 2159 points, 180 days.
    QTest::newRow("1 on 1 March 2024: every rank ahead")
        << "1" << 1 << QDate(2024, 3, 1) << "Status: Citizen 1" << 20
        << "3/2/2024; Citizen 2; 12 pts; 36 flowers"
        << "8/28/2024; Duke 3; 2159 pts; 6477 flowers";
    // Reaching a threshold exactly counts as having the rank, so Citizen 2 is not listed and 19 of
    // the 20 ranks remain. Citizen 3 lacks 30 points: 2.5 days, rounded up to 3.
    QTest::newRow("12.6 reads as 13: Citizen 2 reached")
        << "12.6" << 13 << QDate(2024, 3, 1) << "Status: Citizen 2" << 19
        << "3/4/2024; Citizen 3; 30 pts; 90 flowers"
        << "8/27/2024; Duke 3; 2147 pts; 6441 flowers";
    // A single missing point still costs a whole day, which here carries the date into the next
    // year. With one row, the first and the last are the same.
    QTest::newRow("2159 on 31 December 2023: across the year end")
        << "2159" << 2159 << QDate(2023, 12, 31) << "Status: Duke 2" << 1
        << "1/1/2024; Duke 3; 1 pts; 3 flowers"
        << "1/1/2024; Duke 3; 1 pts; 3 flowers";
    // The highest rank leaves the list empty, so the row texts stay empty and are not compared.
    QTest::newRow("2160: nothing ahead")
        << "2160" << 2160 << QDate(2024, 3, 1) << "Status: Duke 3" << 0 << ""
        << "";
}

// Uses the window's request for today's date as a look inside the running handler: the function
// handed to setToday notes the state of Check and the list at that moment, and the test judges the
// notes after the click.
void TestMainWindow::detailsRows()
{
    QFETCH(QString, text);
    QFETCH(int, score);
    QFETCH(QDate, today);
    QFETCH(QString, status);
    QFETCH(int, rowCount);
    QFETCH(QString, firstRow);
    QFETCH(QString, lastRow);

    // The window asks for today's date right before it projects the rows: what Check looks
    // like at that moment is what the rows are computed under.
    int todayCalls = 0;
    // This and the -1 below start at values the checks reject, so a date function that is never
    // called cannot pass for a good result.
    bool checkEnabledAtProjection = true;
    int rowsAtProjection = -1;
    QPushButton *cmbOk = m_c.cmbOk;
    QListWidget *list = m_c.lstResult;
    // The function refers to this test's local variables, so it must not be called after the test
    // has returned.
    frmThisForm::instance().setToday([&, cmbOk, list] {
        ++todayCalls;
        checkEnabledAtProjection = cmbOk->isEnabled();
        rowsAtProjection = list->count();
        return today;
    });

    QTest::keyClicks(m_c.txtCurrentScore, text);
    QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    QVERIFY(m_c.optViewDetails->isChecked());
    ModalBoxAnswerer answerer;
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);

    // One call for the whole run means the rows share one date, even if midnight passes meanwhile.
    QCOMPARE(todayCalls, 1);
    // Check has to be disabled before the rows are computed, not after, and the list must still be
    // empty then.
    QVERIFY2(!checkEnabledAtProjection, "Check was still enabled when the rows were computed");
    QCOMPARE(rowsAtProjection, 0);
    QVERIFY(!m_c.cmbOk->isEnabled());
    QCOMPARE(m_c.lblDisplayStanding->text(), status);
    QCOMPARE(m_c.txtCurrentScore->text(), text);
    QVERIFY(m_c.optViewDetails->isChecked());

    const QStringList rows = listRows(m_c.lstResult);
    QCOMPARE(rows, expectedRows(score, today));
    QCOMPARE(rows.size(), rowCount);
    // first() and last() may not be called on an empty list, which is what the row for 2160 has.
    if (rowCount > 0) {
        QCOMPARE(rows.first(), firstRow);
        QCOMPARE(rows.last(), lastRow);
    }
}

// Only a check that fills the list disables the button. The first run, without details, must leave
// Check usable for the second.
void TestMainWindow::checkWithoutDetailsThenWithDetails()
{
    frmThisForm::instance().setToday([] { return QDate(2024, 3, 1); });
    ModalBoxAnswerer answerer;

    // 50 lies past the 43 where Citizen 3 starts, and short of the next rank.
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("50"));
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: Citizen 3"));
    QVERIFY(m_c.cmbOk->isEnabled());
    QCOMPARE(m_c.lstResult->count(), 0);

    // Check is still there for a second run, which fills the list once ticked.
    clearByKeys(m_c.txtCurrentScore);
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("100"));
    QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: Knight 1"));
    QCOMPARE(listRows(m_c.lstResult), expectedRows(100, QDate(2024, 3, 1)));
    QVERIFY(!m_c.cmbOk->isEnabled());
}

void TestMainWindow::disabledCheckIsPassedOver_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus in the text box") << "txtCurrentScore";
    QTest::newRow("focus in the list") << "lstResult";
}

// Runs a check with details to get Check disabled, then shows that neither its access key nor Tab
// reaches it, with the focus starting in the row's control.
void TestMainWindow::disabledCheckIsPassedOver()
{
    QFETCH(QString, focus);

    int todayCalls = 0;
    frmThisForm::instance().setToday([&] {
        ++todayCalls;
        return QDate(2024, 3, 1);
    });
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("100"));
    QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QVERIFY(!m_c.cmbOk->isEnabled());
    // The count stands at 1 from this first check; it is compared again after Alt+C, when a second
    // call would betray a second run.
    QCOMPARE(todayCalls, 1);

    // A new score and Alt+C: nothing runs, nothing changes, not even the text.
    QTest::mouseClick(m_c.txtCurrentScore, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    clearByKeys(m_c.txtCurrentScore);
    // A score above the maximum: had Alt+C run Check after all, a warning would appear and the
    // answerer would see it.
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("2161"));
    QWidget *target = m_c.window->findChild<QWidget *>(focus);
    QVERIFY(target);
    // Comes before the snapshot, so that nothing this click does to the control is put down to
    // Alt+C.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    // For the score box QApplication::focusWidget() gives the inner editor, its focus proxy.
    // focusedControl() gives the control itself, which can be compared with what findChild
    // returned.
    QCOMPARE(focusedControl(), target);
    const QStringList before = describeMainWindow(m_c);
    ButtonWatch buttons(m_c.buttons());
    ModalBoxAnswerer answerer;
    pressKey(Qt::Key_C, Qt::AltModifier);
    // Not even reached: Qt passes over the mnemonic of a disabled button, so no Shortcut event
    // arrives.
    QCOMPARE(buttons.reachedByKey(), QStringList());
    QCOMPARE(buttons.pressed(), QStringList());
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(todayCalls, 1);
    QCOMPARE(describeMainWindow(m_c), before);

    // Tab and Shift+Tab step over the disabled button.
    m_c.txtCurrentScore->setFocus(Qt::MouseFocusReason);
    pressKey(Qt::Key_Tab);
    // With Check enabled, cmbOk would be the next stop here, as tabOrderCycle shows.
    QCOMPARE(QApplication::focusWidget(), m_c.cmbReset);
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    // The order is a ring, so going back from the score box leads round to its last stop.
    QCOMPARE(QApplication::focusWidget(), m_c.cmdAbout);
    QCOMPARE(buttons.pressed(), QStringList());
}

// "standing" is the rank the form holds after the optional check. It stays empty where no check
// ran and where the check was refused.
void TestMainWindow::reset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("byAccessKey");
    QTest::addColumn<QString>("standing");

    QTest::newRow("starting state") << "" << false << false << false << "";
    QTest::newRow("typed and ticked, no check") << "700" << true << false << false << "";
    QTest::newRow("after a check without details") << "140" << false << true << false << "knight 2";
    QTest::newRow("after a check with details") << "700" << true << true << false << "Viscount 2";
    QTest::newRow("after a check with details, by Alt+R")
        << "2160" << true << true << true << "Duke 3";
    QTest::newRow("after a refused check with details ticked")
        << "0" << true << true << false << "";
}

// Records the untouched window, brings it to the row's state, presses Reset by mouse or by key,
// and expects the recorded look again, with the standing as the one exception. A further check
// then shows that the window is still usable.
void TestMainWindow::reset()
{
    QFETCH(QString, text);
    QFETCH(bool, ticked);
    QFETCH(bool, check);
    QFETCH(bool, byAccessKey);
    QFETCH(QString, standing);

    frmThisForm::instance().setToday([] { return QDate(2024, 3, 1); });
    // Not const: its standing line is exchanged further down for the one that Reset keeps.
    QStringList starting = describeMainWindow(m_c);

    QTest::keyClicks(m_c.txtCurrentScore, text);
    if (ticked)
        QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    ModalBoxAnswerer answerer;
    if (check)
        QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    // Only the refused row brings up a box. The window must be active again before the focus can
    // be checked.
    if (!answerer.seen().isEmpty())
        QVERIFY(reactivate(m_c.window));
    QCOMPARE(frmThisForm::instance().standing(), standing);

    QSignalSpy resetPressed(m_c.cmbReset, &QPushButton::clicked);
    if (byAccessKey) {
        // Takes the focus away from the score box first; otherwise finding it there afterwards
        // would prove nothing about Reset.
        QTest::mouseClick(m_c.lstResult, Qt::LeftButton, {}, QPoint(4, 4));
        pressKey(Qt::Key_R, Qt::AltModifier);
        // An access key presses its button a moment later.
        QTRY_COMPARE(resetPressed.size(), 1);
    } else {
        // The click moves the focus to the button; Reset has to bring it back.
        QTest::mouseClick(m_c.cmbReset, Qt::LeftButton);
        // No waiting here: a simulated mouse click has run the handler by the time it returns.
        QCOMPARE(resetPressed.size(), 1);
    }

    QCOMPARE(m_c.lstResult->count(), 0);
    QVERIFY(m_c.cmbOk->isEnabled());
    QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status:"));
    QCOMPARE(m_c.txtCurrentScore->text(), QString());
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    QCOMPARE(m_c.optViewDetails->checkState(), Qt::Unchecked);
    // The starting appearance, but the standing is remembered.
    QCOMPARE(frmThisForm::instance().standing(), standing);
    // The search text ends in a space because the starting standing is empty. After a check of 140
    // the line becomes "standing: knight 2".
    starting.replace(starting.indexOf(QStringLiteral("standing: ")),
                     QStringLiteral("standing: ") + standing);
    QCOMPARE(describeMainWindow(m_c), starting);

    // And the window works as before: a check with details after Reset.
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("1000"));
    QTest::mouseClick(m_c.optViewDetails, Qt::LeftButton);
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: Earl 1"));
    QCOMPARE(listRows(m_c.lstResult), expectedRows(1000, QDate(2024, 3, 1)));
    QVERIFY(!m_c.cmbOk->isEnabled());
    // The answerer has been watching since before the first check, so this counts the whole test:
    // one box for the refused "0", none for the other rows, and none from the closing check.
    QCOMPARE(answerer.seen().size(), text == u"0" ? 1 : 0);
}

// Seven steps visit the seven controls that take the focus and end on the score box again, so the
// second walk starts where the first one did and must give the same ring backwards.
void TestMainWindow::tabOrderCycle()
{
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
    const auto walk = [](Qt::KeyboardModifiers modifiers) {
        QStringList visited;
        for (int i = 0; i < 7; ++i) {
            pressKey(Qt::Key_Tab, modifiers);
            QWidget *focus = focusedControl();
            // focusedControl() may give null. A placeholder keeps the list at seven entries and
            // shows in the failure text where the focus got lost.
            visited << (focus ? focus->objectName() : QStringLiteral("<none>"));
        }
        return visited;
    };
    QCOMPARE(walk(Qt::NoModifier), QStringList({"cmbOk", "cmbReset", "cmbExit", "optViewDetails",
                                                "lstResult", "cmdAbout", "txtCurrentScore"}));
    QCOMPARE(walk(Qt::ShiftModifier),
             QStringList({"cmdAbout", "lstResult", "optViewDetails", "cmbExit", "cmbReset", "cmbOk",
                          "txtCurrentScore"}));
}

// Gives the focus to the list and clicks each frame and label in turn; the list must keep it
// throughout.
void TestMainWindow::framesAndLabelsTakeNoFocus()
{
    m_c.lstResult->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), m_c.lstResult);
    for (QWidget *w : std::initializer_list<QWidget *>{m_c.fraContainer, m_c.fraSocStanding,
                                                       m_c.label1, m_c.lblDisplayStanding}) {
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        // The lower left corner belongs to the frame itself: in fraContainer the point is 2, 111,
        // while its inner frame starts 8 pixels in.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, w->height() - 2));
        QVERIFY2(QApplication::focusWidget() == m_c.lstResult, qPrintable(w->objectName()));
    }
}

void TestMainWindow::accessKeys_data()
{
    QTest::addColumn<int>("key");
    // The button the key presses; none for a letter that is no access key.
    QTest::addColumn<QString>("pressed");

    QTest::newRow("Alt+C presses Check") << int(Qt::Key_C) << "cmbOk";
    QTest::newRow("Alt+R presses Reset") << int(Qt::Key_R) << "cmbReset";
    QTest::newRow("Alt+X presses Exit") << int(Qt::Key_X) << "cmbExit";
    QTest::newRow("Alt+A presses About") << int(Qt::Key_A) << "cmdAbout";
    // Letters that are no access key have rows too, so that Alt with a plain letter is shown to do
    // nothing.
    QTest::newRow("Alt+S: the check box has no access key") << int(Qt::Key_S) << "";
    QTest::newRow("Alt+D: nor has its caption's D") << int(Qt::Key_D) << "";
}

// Separates two moments: the button must be reached as soon as the key is handled, while its press
// may follow a little later, so only the press is waited for. Then the visible effect of the
// handler is checked.
void TestMainWindow::accessKeys()
{
    QFETCH(int, key);
    QFETCH(QString, pressed);

    // 140 is accepted without a warning and alters the status line, so a run of Check can be seen.
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("140"));
    ButtonWatch spies(m_c.buttons());
    const bool tickedBefore = m_c.optViewDetails->isChecked();

    const QString textBefore = m_c.txtCurrentScore->text();

    ModalBoxAnswerer answerer;
    pressKey(Qt::Key(key), Qt::AltModifier);

    const QStringList expected = pressed.isEmpty() ? QStringList() : QStringList(pressed);
    QCOMPARE(spies.reachedByKey(), expected);
    QTRY_COMPARE(spies.pressed(), expected);
    QCOMPARE(answerer.seen().size(), 0);
    if (pressed == u"cmbOk") {
        QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: knight 2"));
    } else if (pressed == u"cmbReset") {
        QCOMPARE(m_c.txtCurrentScore->text(), QString());
    } else if (pressed == u"cmbExit") {
        // The window is closed at this point, so its controls must no longer be read; the form is
        // asked instead.
        QVERIFY(!frmThisForm::instance().isLoaded());
    } else if (pressed == u"cmdAbout") {
        QVERIFY(frmAbout::instance().isLoaded());
        QVERIFY(m_c.window->isHidden());
    } else {
        // A letter that is no access key is not typed either.
        QCOMPARE(m_c.txtCurrentScore->text(), textBefore);
        QCOMPARE(m_c.optViewDetails->isChecked(), tickedBefore);
        QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status:"));
    }
}

// Each row is one quick run of typing, an access key and more typing, with a result that would
// differ if the later keys overtook the handler.
void TestMainWindow::keysAfterAnAccessKeyComeAfterItsHandler_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    // What the main window shows once the keys are in: its text and status line, or that it
    // is hidden ("hidden") or closed ("closed").
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");

    // A late Reset would wipe out the 100 as well, and a missing one would leave 55100.
    QTest::newRow("55, Alt+R, 100: Reset empties the box before 100 is typed")
        << "55" << int(Qt::Key_R) << "100"
        << "100"
        << "Status:";
    // Had the 9 come first, Check would have read 1409 and shown a different rank.
    QTest::newRow("140, Alt+C, 9: Check reads 140, then 9 is typed")
        << "140" << int(Qt::Key_C) << "9"
        << "1409"
        << "Status: knight 2";
    QTest::newRow("140, Alt+A, 7: the About window has the keys") << "140" << int(Qt::Key_A) << "7"
                                                                  << "140"
                                                                  << "hidden";
    // The empty text is not compared, because the test returns early for "closed".
    QTest::newRow("140, Alt+X, 7: the window is gone before 7 comes")
        << "140" << int(Qt::Key_X) << "7"
        << ""
        << "closed";
}

void TestMainWindow::keysAfterAnAccessKeyComeAfterItsHandler()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(QString, text);
    QFETCH(QString, status);

    // Keys typed with no pause: nothing runs between them but their own handling.
    QTest::keyClicks(m_c.txtCurrentScore, before);
    pressKey(Qt::Key(key), Qt::AltModifier);
    // Looked up after the access key, since the handler may have moved the focus: to the score
    // box, to the About window, or nowhere once the window is closed. With no focus the keys have
    // no receiver and are not sent.
    if (QWidget *target = QApplication::focusWidget())
        QTest::keyClicks(target, after);

    // Has to come before the comparisons below, which read controls of a window that is gone in
    // this case.
    if (status == u"closed") {
        QVERIFY(!frmThisForm::instance().isLoaded());
        return;
    }
    QCOMPARE(m_c.txtCurrentScore->text(), text);
    if (status == u"hidden") {
        QVERIFY(frmAbout::instance().isLoaded());
        QVERIFY(m_c.window->isHidden());
    } else {
        QCOMPARE(m_c.lblDisplayStanding->text(), status);
    }
}

void TestMainWindow::enterAndEscPressNothing_data()
{
    // These are object names, which the test looks up with findChild. The helper adds the key and
    // modifier columns.
    addEnterAndEscRows({"txtCurrentScore", "cmbOk", "cmbReset", "cmbExit", "cmdAbout"});
}

// Puts the focus on one control, presses Enter or Esc there, and expects no press, no box, both
// windows as they were, and the focus unmoved.
void TestMainWindow::enterAndEscPressNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // A score that Check would take without a message, so a wrong press shows as a change.
    QTest::keyClicks(m_c.txtCurrentScore, QStringLiteral("140"));
    QWidget *target = m_c.window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusedControl(), target);
    const QStringList before = describeMainWindow(m_c);
    ButtonWatch spies(m_c.buttons());

    // Should the key press Check wrongly and bring up a warning, the answerer keeps the test from
    // hanging on it.
    ModalBoxAnswerer answerer;
    // The row carries the key and its modifiers as plain ints, so both are turned back into Qt's
    // types here.
    pressKey(Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));

    QCOMPARE(spies.pressed(), QStringList());
    QCOMPARE(answerer.seen().size(), 0);
    QVERIFY(frmThisForm::instance().isLoaded());
    QVERIFY(!Forms::exists<frmAbout>() || !frmAbout::instance().isLoaded());
    QCOMPARE(describeMainWindow(m_c), before);
    QCOMPARE(focusedControl(), target);
}

void TestMainWindow::textFits_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    for (const char *name : {"fraContainer", "fraSocStanding", "Label1", "optViewDetails", "cmbOk",
                             "cmbReset", "cmbExit", "cmdAbout"}) {
        const QString control = QString::fromLatin1(name);
        QTest::newRow(name) << control << QString(); // its own caption
    }
    // Every text the status label can show: at start and after Reset, and each standing.
    QTest::newRow("Status:") << "lblDisplayStanding"
                             << "Status:";
    // The lowest rank is not a step of the ladder and has to be added by itself: 1 and the 20
    // steps make the 21 below.
    QStringList standings{QString(BaseRankEntry.statusText)};
    // Takes statusText, not the name used in the details rows: the status line says "knight 2"
    // where a row says "Knight 2".
    for (const RankStep &step : RankLadder)
        standings << QString(step.statusText);
    // Guards the rows themselves: a rank added or dropped stops the test here instead of silently
    // changing what is covered.
    QCOMPARE(standings.size(), 21);
    for (const QString &standing : standings) {
        const QString line = QStringLiteral("Status: ") + standing;
        QTest::newRow(qPrintable(line)) << "lblDisplayStanding" << line;
    }
}

void TestMainWindow::textFits()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    verifyTextFits(m_c.window, control, text);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
