// The score box with pasted texts far longer than anything typed: every kind of text a paste
// can bring keeps every character, gets the right verdict from Check, and can still be edited
// with the keys, the mouse and the clipboard as the toolkit's line edit is; undoing the paste
// brings back the box as it was.

#include "expectedtexts.h"
#include "modalbox.h"
#include "sidebyside.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QBackingStore>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethod>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cmath>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// Well past the length from which the box edits the text itself.
constexpr qsizetype Pasted = 200000;

QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// A text of Pasted characters made of one character repeated after a start.
// The toolkit's own line edit in the box's place, with the box's length limit: what the box is
// compared with, given the same text and the same events.
class StockBeside : public QLineEdit
{
public:
    explicit StockBeside(const ScoreBox *box) : QLineEdit(box->parentWidget())
    {
        setGeometry(box->geometry());
        setMaxLength(box->maxLength());
        show();
    }
};

QString repeated(const QString &start, char16_t character)
{
    return start + QString(Pasted - start.size(), QChar(character));
}

void pasteInto(ScoreBox *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Each of a list of keys apart by commas ("End,Ctrl+Left,1"), one after another: a key
// sequence would take only the first four.
// Does the same to the box and to the line edit beside it, each through its own functions.
template <class Act>
void forBoth(ScoreBox *box, QLineEdit *stock, const Act &act)
{
    act(box);
    // A failure in the box's run ends the test there, as it would outside a lambda.
    if (!QTest::currentTestFailed())
        act(stock);
}

void pressKeys(QWidget *edit, const QString &keys)
{
    for (const QString &key : keys.split(u',')) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QTest::keyClick(edit, combination.key(), combination.keyboardModifiers());
    }
}

} // namespace

class TestScoreBox : public MainWindowTest
{
    Q_OBJECT

private slots:

    void pastedTextGetsTheRightVerdict_data();
    void pastedTextGetsTheRightVerdict();
    void longTextEditsAsTheLineEditDoes_data();
    void longTextEditsAsTheLineEditDoes();
    void typedCharactersGoInAsInTheLineEdit_data();
    void typedCharactersGoInAsInTheLineEdit();
    void wordMovesAndDeletesAsInTheLineEdit_data();
    void wordMovesAndDeletesAsInTheLineEdit();
    void middleClickPutsTheCursorUnderThePointer_data();
    void middleClickPutsTheCursorUnderThePointer();
    void undoingThePasteBringsBackTheBox();
    void undoTakesTheLineEditsSteps_data();
    void undoTakesTheLineEditsSteps();
    void contextMenuOffersWhatTheKeysDo();
    void contextMenuIsTheLineEdits_data();
    void contextMenuIsTheLineEdits();
    void altWithAnEditingKeyEditsAsInTheLineEdit_data();
    void altWithAnEditingKeyEditsAsInTheLineEdit();
    void longTextTellsAsTheLineEdit_data();
    void longTextTellsAsTheLineEdit();
    void boxFunctionsAnswerForTheWholeText_data();
    void boxFunctionsAnswerForTheWholeText();
    void mouseSelectsInALongText();
    void mouseAndScrollingAsInTheLineEdit_data();
    void mouseAndScrollingAsInTheLineEdit();
    void stepsPlayAsInTheLineEdit_data();
    void stepsPlayAsInTheLineEdit();
    void longTextIsDrawnAsTheLineEdit_data();
    void longTextIsDrawnAsTheLineEdit();
    void whatTheEditorPaintsWholeIsNotPaintedUnder_data();
    void whatTheEditorPaintsWholeIsNotPaintedUnder();
    void longTextIsDrawn();
    void resetEndsTheLongText();
    void aShortTextIsTheLineEditsAgain();
};

void TestScoreBox::pastedTextGetsTheRightVerdict_data()
{
    QTest::addColumn<QString>("text");
    // The warning Check shows, or empty for an accepted score.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");

    QByteArray junk = randomBytes(Pasted, 11);
    const QString afterHundred = QStringLiteral("100 ") + QString::fromUtf8(junk);
    QByteArray random = randomBytes(Pasted, 12);
    random[0] = char(0xff); // no number can start here
    QByteArray invalid(Pasted, '\0');
    for (qsizetype i = 0; i < invalid.size(); ++i)
        invalid[i] = char(0x80 + i % 0x40); // continuation bytes with no lead byte

    QTest::newRow("digits: far above the maximum")
        << repeated(QString(), u'7') << AboveMaximum << "Status:";
    QTest::newRow("100 then random bytes: 100") << afterHundred << ""
                                                << "Status: Knight 1";
    QTest::newRow("random bytes: no number") << QString::fromUtf8(random) << ZeroScore << "Status:";
    QTest::newRow("invalid UTF-8: no number")
        << QString::fromUtf8(invalid) << ZeroScore << "Status:";
    QTest::newRow("100 then NUL bytes: 100") << repeated(QStringLiteral("100"), u'\0') << ""
                                             << "Status: Knight 1";
    QTest::newRow("100 then right-to-left marks: 100")
        << repeated(QStringLiteral("100"), u'\u200f') << ""
        << "Status: Knight 1";
    QTest::newRow("right-to-left marks then 100: no number")
        << QString(Pasted, QChar(u'\u200f')) + QStringLiteral("100") << ZeroScore << "Status:";
    QTest::newRow("140 then combining accents: 140")
        << repeated(QStringLiteral("140"), u'\u0301') << ""
        << "Status: knight 2";
}

void TestScoreBox::pastedTextGetsTheRightVerdict()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, status);

    pasteInto(m_c.txtCurrentScore, text);
    QVERIFY(m_c.txtCurrentScore->isEditingLongText());
    // Every character kept, nothing filtered.
    QVERIFY(m_c.txtCurrentScore->text() == text);

    clickExpectingWarning(m_c.cmbOk, message);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_c.lblDisplayStanding->text(), status);
    QVERIFY(m_c.txtCurrentScore->text() == text);
}

void TestScoreBox::longTextEditsAsTheLineEditDoes_data()
{
    // Keys as "key" or "Ctrl+key" names, sent one after the other to the box holding "12" and
    // a long run of 3s ending in "45" (the cursor after the paste, at the end).
    QTest::addColumn<QStringList>("keys");
    // What the text is then, as its start and its end (with how many 3s lie between), and
    // what the clipboard holds ("-" for untouched).
    QTest::addColumn<QString>("start");
    QTest::addColumn<qsizetype>("threes");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("clipboard");

    const qsizetype threes = Pasted - 4;
    QTest::newRow("typing goes at the cursor") << QStringList{"9"} << "12" << threes << "459"
                                               << "-";
    QTest::newRow("Backspace takes one character")
        << QStringList{"Backspace"} << "12" << threes << "4"
        << "-";
    QTest::newRow("Home, Delete") << QStringList{"Home", "Delete"} << "2" << threes << "45"
                                  << "-";
    QTest::newRow("Home, Right, typing")
        << QStringList{"Home", "Right", "8"} << "182" << threes << "45"
        << "-";
    QTest::newRow("Shift+Left twice, Ctrl+X")
        << QStringList{"Shift+Left", "Shift+Left", "Ctrl+X"} << "12" << threes << ""
        << "45";
    QTest::newRow("Home, Shift+Ctrl+Right selects the first word, Ctrl+C")
        << QStringList{"Home", "Shift+Ctrl+Right", "Ctrl+C"} << "12" << threes << "45"
        << QStringLiteral("12") + QString(threes, u'3') + QStringLiteral("45");
    QTest::newRow("Ctrl+A, typing replaces it all")
        << QStringList{"Ctrl+A", "7"} << "7" << qsizetype(0) << ""
        << "-";
    QTest::newRow("Ctrl+A, Delete, Ctrl+Z brings it back")
        << QStringList{"Ctrl+A", "Delete", "Ctrl+Z"} << "12" << threes << "45"
        << "-";
    QTest::newRow("Home, Shift+End, typing")
        << QStringList{"Home", "Shift+End", "6"} << "6" << qsizetype(0) << ""
        << "-";
}

void TestScoreBox::longTextEditsAsTheLineEditDoes()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, start);
    QFETCH(qsizetype, threes);
    QFETCH(QString, end);
    QFETCH(QString, clipboard);

    ScoreBox *box = m_c.txtCurrentScore;
    const QString pasted = QStringLiteral("12") + QString(Pasted - 4, u'3') + QStringLiteral("45");
    pasteInto(box, pasted);
    QVERIFY(box->isEditingLongText());
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));

    for (const QString &name : keys) {
        const QKeySequence sequence(name);
        QVERIFY2(sequence.count() == 1, qPrintable(name));
        const QKeyCombination key = sequence[0];
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
    }
    const QString expected = start + QString(threes, u'3') + end;
    QCOMPARE(box->text().size(), expected.size());
    QVERIFY(box->text() == expected);
    QVERIFY(QGuiApplication::clipboard()->text() == clipboard);
}

void TestScoreBox::typedCharactersGoInAsInTheLineEdit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("held");

    const auto row = [](const char *name, const QString &typed,
                        Qt::KeyboardModifiers held = Qt::NoModifier) {
        QTest::newRow(name) << typed << held;
    };
    row("a digit", QStringLiteral("5"));
    row("an emoji (a surrogate pair)", QString::fromUcs4(U"\U0001F600"));
    row("mathematical digit eight (a surrogate pair)", QString::fromUcs4(U"\U0001D7D8"));
    row("zero-width joiner", QStringLiteral("\u200d"));
    row("zero-width non-joiner", QStringLiteral("\u200c"));
    row("right-to-left mark", QStringLiteral("\u200f"));
    row("soft hyphen", QStringLiteral("\u00ad"));
    row("private use", QStringLiteral("\ue000"));
    row("a joiner with Ctrl+Shift held", QStringLiteral("\u200d"),
        Qt::ControlModifier | Qt::ShiftModifier);
    row("euro sign with AltGr (Ctrl+Alt)", QStringLiteral("\u20ac"),
        Qt::ControlModifier | Qt::AltModifier);
    row("a letter with Ctrl held", QStringLiteral("x"), Qt::ControlModifier);
    row("a letter with Ctrl+Shift held", QStringLiteral("X"),
        Qt::ControlModifier | Qt::ShiftModifier);
    row("a control character", QStringLiteral("\u0001"));
    row("a tab", QStringLiteral("\t"));
    row("a lone high surrogate", QString(QChar(0xd83d)));
}

// A key that brings a text, typed three times at the end of a long text, into the box and into
// the toolkit's line edit beside it: both take it, or neither does.
void TestScoreBox::typedCharactersGoInAsInTheLineEdit()
{
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, held);

    ScoreBox *box = m_c.txtCurrentScore;
    StockBeside stock(box);
    // Just long enough for the box to edit it itself.
    const QString pasted = QStringLiteral("12") + QString(ScoreBox::LongText, u'3');
    box->setText(pasted);
    stock.setText(pasted);
    QVERIFY(box->isEditingLongText());

    for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(&stock)}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent press(QEvent::KeyPress, 0, held, typed);
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, held, typed);
            QApplication::sendEvent(edit, &release);
        }
    }
    const QString boxText = box->text();
    QCOMPARE(boxText.size(), stock.text().size());
    QCOMPARE(boxText.right(8), stock.text().right(8));
    QVERIFY(boxText == stock.text());
}

void TestScoreBox::wordMovesAndDeletesAsInTheLineEdit_data()
{
    QTest::addColumn<QString>("words");

    QTest::newRow("underscore, euro sign, guillemets")
        << QStringLiteral("foo_bar a\u20acb \u00abq\u00bb");
    QTest::newRow("degree, middle dot, times") << QStringLiteral("x\u00b0y \u00b7z\u00d7w");
    QTest::newRow("ASCII punctuation") << QStringLiteral("1.5-2=3 (a,b) x/y+z a--b..c");
    QTest::newRow("tab and no-break space") << QStringLiteral("tab\there nbsp\u00a0x");
    QTest::newRow("an emoji between words") << QString::fromUcs4(U"emoji \U0001F600 end");
    QTest::newRow("runs of blanks") << QStringLiteral("a   b  \u2003 c   ");
    // Shown as blanks, and so blanks to the line edit's word moves.
    QTest::newRow("control characters and separators")
        << QStringLiteral("a\u0001b \u001bc\u2028d\u2029 e\u0000\u0000f\ufffcg");
    // A Latin word first, so that the text reads left to right.
    QTest::newRow("letters of other scripts") << QStringLiteral(
        "latin \u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627 \u4f60\u597d");
}

// Ctrl+arrows and the word deletes through a text after a long first word, in the box and in the
// toolkit's line edit beside it: the cursor stops at the same places (as a screen reader reads
// it), and the same characters go.
void TestScoreBox::wordMovesAndDeletesAsInTheLineEdit()
{
    QFETCH(QString, words);

    ScoreBox *box = m_c.txtCurrentScore;
    StockBeside stock(box);
    const QString first = QString(ScoreBox::LongText, u'3') + u' ';
    const QString text = first + words;
    const QList<QWidget *> edits{box, &stock};
    const auto cursor = [](QWidget *edit) {
        return QAccessible::queryAccessibleInterface(taker(edit))
            ->textInterface()
            ->cursorPosition();
    };
    // Presses a key in both and returns where each cursor went, one line each.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers held) {
        QStringList places;
        for (QWidget *edit : edits) {
            QTest::keyClick(edit, key, held);
            places << QString::number(cursor(edit));
        }
        return places.join(QStringLiteral(" and "));
    };
    const auto reset = [&] {
        box->setText(text);
        stock.setText(text);
        QVERIFY(box->isEditingLongText());
    };

    reset();
    QVERIFY(!QTest::currentTestFailed());
    press(Qt::Key_End, {});
    QStringList backward;
    for (int i = 0; i < 40 && cursor(box) > 0; ++i)
        backward << press(Qt::Key_Left, Qt::ControlModifier);
    QStringList forward;
    for (int i = 0; i < 40 && cursor(box) < text.size(); ++i)
        forward << press(Qt::Key_Right, Qt::ControlModifier);
    for (const QStringList &places : {backward, forward}) {
        for (const QString &both : places) {
            const QStringList two = both.split(QStringLiteral(" and "));
            QVERIFY2(two.at(0) == two.at(1), qPrintable(places.join(u"; ")));
        }
    }
    QCOMPARE(backward.constLast(), QStringLiteral("0 and 0"));
    QCOMPARE(forward.constLast(), QStringLiteral("%1 and %1").arg(text.size()));

    // Ctrl+Backspace from the end, and Ctrl+Delete from the start of the words, three times.
    reset();
    press(Qt::Key_End, {});
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Backspace, Qt::ControlModifier);
        QCOMPARE(box->text().mid(first.size()), stock.text().mid(first.size()));
    }
    reset();
    press(Qt::Key_Home, {});
    press(Qt::Key_Right, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(box->text().mid(first.size()), stock.text().mid(first.size()));
    }
    QCOMPARE(box->text().size(), stock.text().size());
}

void TestScoreBox::middleClickPutsTheCursorUnderThePointer_data()
{
    QTest::addColumn<int>("x");
    for (const int x : {8, 30, 60, 85})
        QTest::addRow("at x = %d", x) << x;
}

// A middle click at the end of a long text, in the box and in a stock line edit beside it:
// the cursor goes under the pointer in both (where the middle button then pastes the X
// selection, on a desktop that has one), and nothing is selected.
void TestScoreBox::middleClickPutsTheCursorUnderThePointer()
{
    QFETCH(int, x);

    ScoreBox *box = m_c.txtCurrentScore;
    StockBeside stock(box);
    QVERIFY(QTest::qWaitForWindowExposed(&stock));
    const QString text = QString(ScoreBox::LongText, u'3')
                         + QStringLiteral(" 0123456789 abcdefghij");
    box->setText(text);
    stock.setText(text);
    QVERIFY(box->isEditingLongText());
    QList<int> places;
    for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(&stock)}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        // The line edit scrolls its text to the cursor as it paints.
        edit->repaint();
        const QPoint at(x, edit->height() / 2);
        QTest::mousePress(edit, Qt::MiddleButton, {}, at);
        QTest::mouseRelease(edit, Qt::MiddleButton, {}, at);
        QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(taker(edit))
                                             ->textInterface();
        places << read->cursorPosition();
        QCOMPARE(read->selectionCount(), 0);
    }
    QVERIFY(places.at(1) < text.size());
    QCOMPARE(places.at(0), places.at(1));
}

void TestScoreBox::undoingThePasteBringsBackTheBox()
{
    ScoreBox *box = m_c.txtCurrentScore;
    QTest::keyClicks(box, QStringLiteral("14"));
    const QString pasted(Pasted, u'0');
    pasteInto(box, pasted);
    QVERIFY(box->isEditingLongText());
    QVERIFY(box->text() == QStringLiteral("14") + pasted);

    // Undone: the line edit as it was, with its own history under it.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(box->text(), QStringLiteral("14"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString());

    // Redone: the typing, then the paste again.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->text(), QStringLiteral("14"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(box->isEditingLongText());
    QVERIFY(box->text() == QStringLiteral("14") + pasted);
}

void TestScoreBox::undoTakesTheLineEditsSteps_data()
{
    // Steps apart by "|": "paste:" or "type:" a text, "keys:" a list of key sequences.
    QTest::addColumn<QString>("steps");
    // The steps after which the line edit's cursor is one past the end of its text. Its redo
    // puts it there when the step redone ends where typing at the end of the text began; the
    // box keeps its cursor at the end.
    QTest::addColumn<QString>("cursorPastTheEnd");
    QTest::newRow("three Backspaces") << QStringLiteral(
        "paste:alpha beta|keys:Backspace,Backspace,Backspace|keys:Ctrl+Z|keys:Ctrl+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z")
                                      << QString();
    QTest::newRow("three Deletes") << QStringLiteral(
        "paste:alpha beta|keys:Home|keys:Del,Del,Del|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z")
                                   << QString();
    QTest::newRow("typing over a selection") << QStringLiteral(
        "paste:alpha beta|keys:Shift+Left,Shift+Left|type:77|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z")
                                             << QString();
    QTest::newRow("typing over a selection taken the other way") << QStringLiteral(
        "paste:alpha beta|keys:Left,Left,Shift+Right,Shift+Right,Shift+Right|type:77"
        "|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z") << QString();
    QTest::newRow("typing that makes the text long, on from typing") << QStringLiteral(
        "type:abcd|type:77|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|type:5|keys:Ctrl+Z") << QString();
    QTest::newRow("typing that makes the text long, after a move")
        << QStringLiteral("type:abcd|keys:Left|type:77|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
                          "|keys:Ctrl+Shift+Z")
        << QString();
    QTest::newRow("a paste over a selection that makes the text long") << QStringLiteral(
        "type:abc|keys:Shift+Left|paste:xyz|type:7|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z") << QStringLiteral("9");
    QTest::newRow("select all, type, undo twice, redo twice")
        << QStringLiteral("paste:alpha|keys:Ctrl+A|type:5|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
                          "|keys:Ctrl+Shift+Z")
        << QString();
    QTest::newRow("typing, a move, typing") << QStringLiteral(
        "paste:abcdef|type:12|keys:Left|type:3|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Z") << QString();
    QTest::newRow("pastes between typing") << QStringLiteral(
        "paste:abcdef|type:12|paste:xyz|type:9|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z")
                                           << QStringLiteral("8,9");
    QTest::newRow("word deletes") << QStringLiteral(
        "paste:alpha beta gamma|keys:Ctrl+Backspace|keys:Ctrl+Backspace|keys:Ctrl+Z"
        "|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Home|keys:Ctrl+Del|keys:Ctrl+Z")
                                  << QString();
    QTest::newRow("a selection deleted from its start")
        << QStringLiteral("paste:abcdef|keys:Shift+Left,Shift+Left,Shift+Left|keys:Del|keys:Ctrl+Z"
                          "|keys:Ctrl+Shift+Z|keys:Ctrl+Z")
        << QString();
    QTest::newRow("cut") << QStringLiteral(
        "paste:alpha beta|keys:Shift+Home|keys:Ctrl+X|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z")
                         << QString();
    QTest::newRow("Backspace over two-part characters") << QStringLiteral(
        "paste:a\U0001F600b\u0301c|keys:Backspace,Backspace,Backspace,Backspace|keys:Ctrl+Z"
        "|keys:Ctrl+Shift+Z") << QString();
    QTest::newRow("back to the typed text and forward into the long one") << QStringLiteral(
        "type:ab|paste:cdefgh|type:12|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Z") << QStringLiteral("7,8");
}

// Long from five characters on, the box takes the same undo and redo steps as a stock line
// edit beside it given the same keys and pastes, and leaves the same text, cursor and
// selection after every step, as a screen reader reads them.
void TestScoreBox::undoTakesTheLineEditsSteps()
{
    QFETCH(QString, steps);
    QFETCH(QString, cursorPastTheEnd);
    ScoreBox *box = m_c.txtCurrentScore;
    box->setLongTextLimit(4);
    StockBeside stock(box);
    // Text, cursor and selection, as a screen reader reads them; the cursor kept within the
    // text when the line edit's is past its end (past is set then).
    const auto state = [](QWidget *edit, bool *past = nullptr) {
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(taker(edit))
                                             ->textInterface();
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        const int size = text->characterCount();
        if (past)
            *past = text->cursorPosition() > size;
        return QStringLiteral("\"%1\" cursor %2 selection %3-%4")
            .arg(text->text(0, size))
            .arg(std::min(text->cursorPosition(), size))
            .arg(start)
            .arg(end);
    };
    // Each is given the whole of the steps with the focus, which it would lose to the other
    // and with it its selection; the state after each step is kept.
    const QStringList list = steps.split(u'|');
    bool wentLong = false;
    // The steps after which a cursor is past the end of its text.
    QStringList pastTheEnd;
    const auto play = [&](QWidget *edit) {
        QStringList states;
        edit->setFocus();
        for (const QString &step : list) {
            const QString argument = step.section(u':', 1);
            if (step.startsWith(u"paste:")) {
                QGuiApplication::clipboard()->setText(argument);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else if (step.startsWith(u"type:")) {
                QTest::keyClicks(edit, argument);
            } else {
                pressKeys(edit, argument);
            }
            wentLong = wentLong || box->isEditingLongText();
            bool past = false;
            states << state(edit, &past);
            if (past)
                pastTheEnd << QString::number(states.size());
        }
        return states;
    };
    const QStringList ours = play(box);
    QVERIFY2(pastTheEnd.isEmpty(), "the box's cursor went past the end of its text");
    const QStringList theirs = play(&stock);
    QCOMPARE(pastTheEnd.join(u','), cursorPastTheEnd);
    for (qsizetype i = 0; i < list.size(); ++i) {
        QVERIFY2(ours.at(i) == theirs.at(i),
                 qPrintable(QStringLiteral("after step %1 (%2): box %3, line edit %4")
                                .arg(i + 1)
                                .arg(list.at(i), ours.at(i), theirs.at(i))));
    }
    QVERIFY(wentLong);
}

// The context menu, as the menu key pops it up.
QMenu *popUpContextMenu(QWidget *edit)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The context menu's actions, by their text without the shortcut, and whether each is enabled.
QStringList contextMenu(QWidget *edit)
{
    QMenu *menu = popUpContextMenu(edit);
    if (!menu)
        return {QStringLiteral("no menu")};
    QStringList actions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            actions << action->text().section(u'\t', 0, 0) + (action->isEnabled() ? "" : " (off)");
    }
    return actions;
}

// Triggers the action of the popped-up context menu whose text starts so, and closes it.
void triggerInContextMenu(const QString &start)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(start)) {
            menu->close();
            action->trigger();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no %1 in the context menu").arg(start)));
}

// Undo and Redo in the context menu, after a paste that made the text long and its undoing, in
// the box and in a stock line edit beside it: offered and greyed alike, and Redo from the menu
// brings the long text back.
void TestScoreBox::contextMenuOffersWhatTheKeysDo()
{
    ScoreBox *box = m_c.txtCurrentScore;
    StockBeside stock(box);
    const QString pasted(ScoreBox::LongText + 10, u'7');
    QStringList boxMenus;
    QStringList stockMenus;
    for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(&stock)}) {
        QStringList &menus = edit == box ? boxMenus : stockMenus;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("14"));
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        menus << contextMenu(edit).join(u", ");
        triggerInContextMenu(QStringLiteral("&Undo"));
        menus << contextMenu(edit).join(u", ");
        triggerInContextMenu(QStringLiteral("&Redo"));
        menus << contextMenu(edit).join(u", ");
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    }
    QCOMPARE(boxMenus, stockMenus);
    QVERIFY(box->text() == QStringLiteral("14") + pasted);
    QVERIFY(stock.text() == QStringLiteral("14") + pasted);
}

// An icon theme of its own, with an icon for every action of the line edit's menu: whether the
// box's menu shows the line edit's icons is then seen on any machine.
class MenuIconTheme
{
public:
    MenuIconTheme() : m_paths(QIcon::themeSearchPaths()), m_theme(QIcon::themeName())
    {
        const QString folder = m_dir.filePath(QStringLiteral("menuicons"));
        QDir().mkpath(folder + QStringLiteral("/16x16/actions"));
        QFile index(folder + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly)) {
            index.write("[Icon Theme]\nName=menuicons\nDirectories=16x16/actions\n\n"
                        "[16x16/actions]\nSize=16\nType=Fixed\n");
        }
        for (const char *name : {"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste",
                                 "edit-delete", "edit-select-all"}) {
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::darkCyan);
            image.save(folder + QStringLiteral("/16x16/actions/%1.png").arg(name));
        }
        QIcon::setThemeSearchPaths({m_dir.path()});
        QIcon::setThemeName(QStringLiteral("menuicons"));
    }
    ~MenuIconTheme()
    {
        QIcon::setThemeName(m_theme);
        QIcon::setThemeSearchPaths(m_paths);
    }
    MenuIconTheme(const MenuIconTheme &) = delete;
    MenuIconTheme &operator=(const MenuIconTheme &) = delete;

private:
    QTemporaryDir m_dir;
    const QStringList m_paths;
    const QString m_theme;
};

// Every action of the popped-up menu as a user sees it: its whole text (the shortcut after the
// tab), whether it is offered, and its icon's name.
QStringList menuAsShown(QWidget *edit)
{
    QMenu *menu = popUpContextMenu(edit);
    if (!menu)
        return {QStringLiteral("no menu")};
    QStringList actions;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        actions << QStringLiteral("%1 (%2, icon %3)")
                       .arg(action->text(), action->isEnabled() ? "offered" : "off",
                            action->icon().isNull() ? QStringLiteral("none")
                                                    : action->icon().name());
    }
    menu->close();
    delete menu;
    return actions;
}

void TestScoreBox::contextMenuIsTheLineEdits_data()
{
    QTest::addColumn<bool>("shortcutsHidden");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("keys");

    QTest::newRow("shortcuts shown, a selection") << false << false << QStringLiteral("Shift+Left");
    QTest::newRow("shortcuts shown, all selected, undone")
        << false << false << QStringLiteral("Ctrl+A,Delete,Ctrl+Z,Ctrl+A");
    QTest::newRow("the desktop hides shortcuts in menus") << true << false << QStringLiteral("End");
    QTest::newRow("read-only") << false << true << QStringLiteral("Home,Shift+Right");
}

// The box's menu over a long text is the line edit's over the same text: the same actions with
// the same icons, the shortcuts shown as the desktop has them, offered or greyed alike.
void TestScoreBox::contextMenuIsTheLineEdits()
{
    QFETCH(bool, shortcutsHidden);
    QFETCH(bool, readOnly);
    QFETCH(QString, keys);

    const MenuIconTheme icons;
    const bool hiddenBefore = QCoreApplication::testAttribute(
        Qt::AA_DontShowShortcutsInContextMenus);
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, shortcutsHidden);
    ScoreBox *box = m_c.txtCurrentScore;
    StockBeside stock(box);
    const QString text = QStringLiteral("12") + QString(ScoreBox::LongText, u'3');
    QStringList menus[2];
    forBoth(box, &stock, [&](auto *edit) {
        edit->setProperty("text", text);
        edit->setReadOnly(readOnly);
        edit->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        pressKeys(edit, keys);
        menus[static_cast<QWidget *>(edit) == box ? 0 : 1] = menuAsShown(edit);
    });
    QCoreApplication::setAttribute(Qt::AA_DontShowShortcutsInContextMenus, hiddenBefore);
    QVERIFY(box->isEditingLongText());
    QCOMPARE(menus[0], menus[1]);
    QVERIFY(menus[0].size() >= 2);
}

void TestScoreBox::altWithAnEditingKeyEditsAsInTheLineEdit_data()
{
    QTest::addColumn<qsizetype>("longFrom");

    QTest::newRow("the line edit's text") << ScoreBox::LongText;
    QTest::newRow("a long text") << qsizetype(2);
}

// Alt with Backspace, alone or with Shift, is the line edit's, as the key scheme binds it
// (Windows' undoes and redoes with them; the offscreen platform uses it): Alt is an access key
// with characters only, which never go in.
void TestScoreBox::altWithAnEditingKeyEditsAsInTheLineEdit()
{
    QFETCH(qsizetype, longFrom);

    ScoreBox *box = m_c.txtCurrentScore;
    box->setLongTextLimit(longFrom);
    StockBeside stock(box);
    const QStringList steps = {
        QStringLiteral("Alt+Backspace"), QStringLiteral("Alt+Shift+Backspace"),
        QStringLiteral("Alt+Backspace"), QStringLiteral("Left"), QStringLiteral("Alt+Backspace")};
    QStringList texts[2];
    // Too wide for the box to hand it back to the line edit in long mode.
    const QString start(200, u'0');
    for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(&stock)}) {
        edit->setProperty("text", start);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("12"));
        pressKeys(edit, QStringLiteral("Home"));
        QTest::keyClicks(edit, QStringLiteral("345"));
        for (const QString &key : steps) {
            pressKeys(edit, key);
            texts[edit == box ? 0 : 1]
                << key + QStringLiteral(": ") + edit->property("text").toString();
        }
    }
    QCOMPARE(texts[0], texts[1]);
    QCOMPARE(box->isEditingLongText(), longFrom < ScoreBox::LongText);
    // Alt with a character is still no typing.
    const QString before = box->text();
    QTest::keyClick(box, Qt::Key_7, Qt::AltModifier);
    QCOMPARE(box->text(), before);
    box->setLongTextLimit(ScoreBox::LongText);
}

void TestScoreBox::longTextTellsAsTheLineEdit_data()
{
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<QString>("steps");

    // Steps apart by spaces: "k:" a key, "t:" typed text, "drag:x/y>x/y" a drag with the left
    // button, "sel:a-b" a selection set by a screen reader, "away" and "back" the window
    // deactivated by another and activated again.
    const auto row = [](const char *name, const char *steps, bool mirrored = false) {
        QTest::newRow(name) << mirrored << QString::fromLatin1(steps);
    };
    // Where the platform turns quick selection on (the offscreen platform does), a drag that
    // leaves the box far enough above or below selects to the start or the end.
    row("drag out below", "k:Home drag:60/12>30/45 drag:30/12>70/16");
    row("drag out above", "k:End drag:30/12>60/-30 drag:60/12>20/10");
    row("drag out below, mirrored", "drag:60/12>30/45 drag:30/12>70/-30", true);
    // An unfocused box lets go of its selection when its window is active again. (With the
    // focus, whether it keeps it depends on the platform: under Windows the focus may come
    // back after the line edit has looked, and the line edit drops it then too.)
    row("an unfocused selection dropped when the window is back",
        "k:End k:Shift+Home k:Tab sel:3-9 away back");
    // The signals and flags of the line edit's editing, and the input method told of each
    // change.
    row("typing, moving, selecting", "k:End t:5 k:Left k:Shift+Left k:Shift+Right k:Shift+Right "
                                     "k:Ctrl+A t:7 k:Home k:Shift+End k:Delete");
    row("undo and redo", "t:1 t:2 k:Ctrl+Z k:Ctrl+Shift+Z k:Left k:Backspace k:Ctrl+Z k:Ctrl+Z");
    row("Return, and the focus leaving", "k:Return t:4 k:Return k:Tab k:Shift+Tab t:6 k:Tab");
    row("the focus leaving unedited", "k:Tab k:Shift+Tab k:Left k:Tab");
}

// A long text's editing tells what the line edit's tells, step by step: cursorPositionChanged,
// selectionChanged, returnPressed, editingFinished, isModified() and the input method told of
// the change; and a drag out of the box and the window's activation select as in the line edit.
void TestScoreBox::longTextTellsAsTheLineEdit()
{
    QFETCH(bool, mirrored);
    QFETCH(QString, steps);

    QWidget window;
    window.setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    auto *box = new ScoreBox(&window);
    auto *stock = new QLineEdit(&window);
    auto *next = new QPushButton(QStringLiteral("next"), &window);
    box->setLongTextLimit(2);
    for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(stock)})
        edit->setGeometry(0, 0, 97, 25);
    stock->move(0, 40);
    next->move(0, 80);
    window.resize(120, 120);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // What the line edits do once their window is first active is done before the first step.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QWidget elsewhere;
    elsewhere.resize(50, 50);

    const QString text = QStringLiteral("12 ") + QString(60, u'3') + QStringLiteral(" 45");
    QStringList told[2];
    forBoth(box, stock, [&](auto *edit) {
        using Edit = std::remove_pointer_t<decltype(edit)>;
        QStringList &lines = told[static_cast<QWidget *>(edit) == box ? 0 : 1];
        edit->setProperty("text", text);
        QVERIFY(static_cast<QWidget *>(edit) != box || box->isEditingLongText());
        edit->setFocus();
        QVERIFY(QTest::qWaitFor([edit] { return edit->hasFocus(); }));
        QStringList heard;
        // How often the line edit tells the input method of one change varies with how it
        // makes it: whether it is told at all is compared.
        bool inputMethodTold = false;
        const auto connections = {
            connect(edit, &Edit::cursorPositionChanged, edit,
                    [&heard](int from, int to) {
                        heard << QStringLiteral("cursor %1>%2").arg(from).arg(to);
                    }),
            connect(edit, &Edit::selectionChanged, edit,
                    [&heard] { heard << QStringLiteral("selection"); }),
            connect(edit, &Edit::returnPressed, edit,
                    [&heard] { heard << QStringLiteral("return"); }),
            connect(edit, &Edit::editingFinished, edit,
                    [&heard] { heard << QStringLiteral("finished"); }),
            connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, edit,
                    [&inputMethodTold] { inputMethodTold = true; }),
        };
        for (const QString &step : steps.split(u' ')) {
            heard.clear();
            inputMethodTold = false;
            const QString argument = step.section(u':', 1);
            if (step.startsWith(QStringLiteral("k:"))) {
                pressKeys(edit, argument);
            } else if (step.startsWith(QStringLiteral("t:"))) {
                QTest::keyClicks(edit, argument);
            } else if (step.startsWith(QStringLiteral("drag:"))) {
                const QStringList at = argument.split(QRegularExpression(QStringLiteral("[/>]")));
                const QPoint from(at.at(0).toInt(), at.at(1).toInt());
                const QPoint to(at.at(2).toInt(), at.at(3).toInt());
                QTest::mousePress(edit, Qt::LeftButton, {}, from);
                QTest::mouseMove(edit, to);
                QTest::mouseRelease(edit, Qt::LeftButton, {}, to);
            } else if (step.startsWith(QStringLiteral("sel:"))) {
                QAccessible::queryAccessibleInterface(taker(edit))
                    ->textInterface()
                    ->setSelection(0, argument.section(u'-', 0, 0).toInt(),
                                   argument.section(u'-', 1).toInt());
            } else if (step == QStringLiteral("away")) {
                QVERIFY(activated(&elsewhere));
            } else if (step == QStringLiteral("back")) {
                QVERIFY(activated(&window));
                // The line edit lets go of a selection once the events of the activation are
                // done.
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            } else {
                QFAIL(qPrintable(step));
            }
            QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(taker(edit))
                                                 ->textInterface();
            int start = -1;
            int end = -1;
            read->selection(0, &start, &end);
            if (inputMethodTold)
                heard << QStringLiteral("the input method told");
            lines << QStringLiteral("%1: %2; cursor %3, selection %4-%5, %6")
                         .arg(step, heard.join(u", "))
                         .arg(read->cursorPosition())
                         .arg(start)
                         .arg(end)
                         .arg(edit->isModified() ? "modified" : "unmodified");
        }
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
        if (!window.isActiveWindow())
            QVERIFY(activated(&window));
    });
    QCOMPARE(told[0], told[1]);
}

void TestScoreBox::boxFunctionsAnswerForTheWholeText_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("keptHistory");
    const char *const functions[] = {"text",
                                     "displayText",
                                     "cursorPosition",
                                     "selectedText",
                                     "hasSelectedText",
                                     "selectionStart",
                                     "selectionEnd",
                                     "selectionLength",
                                     "isUndoAvailable",
                                     "isRedoAvailable",
                                     "isModified",
                                     "setCursorPosition",
                                     "setCursorPosition past the end",
                                     "setSelection",
                                     "setSelection backwards",
                                     "setSelection from past the end",
                                     "selectAll",
                                     "deselect",
                                     "deselect, selectionStart",
                                     "deselect, selectionLength",
                                     "deselect, selectedText",
                                     "clear",
                                     "selectAll, clear, undo",
                                     "undo",
                                     "undo, isRedoAvailable",
                                     "undo, redo",
                                     "cut",
                                     "copy",
                                     "paste",
                                     "setModified",
                                     "createStandardContextMenu"};
    for (const char *function : functions) {
        QTest::addRow("%s, long text", function) << QString::fromLatin1(function) << false;
        QTest::addRow("%s, short text keeping the long one's history", function)
            << QString::fromLatin1(function) << true;
    }
}

// What code holding the box reads and does through its functions, which are the line edit's:
// on a long text, and on a short one made from a long one (the box keeps the long text's undo
// history for it), against a stock line edit given the same text and keys. The answer, the
// signals the call emits, and then the text, cursor and selection a screen reader reads and
// the undo state, are the same in both.
void TestScoreBox::boxFunctionsAnswerForTheWholeText()
{
    QFETCH(QString, function);
    QFETCH(bool, keptHistory);

    // The box is no line edit: no code can take it for one and reach the line edit's functions
    // that are not virtual, which would read or edit the line edit's text underneath.
    static_assert(!std::is_base_of_v<QLineEdit, ScoreBox>);
    ScoreBox *box = m_c.txtCurrentScore;
    QVERIFY(!qobject_cast<QLineEdit *>(box));
    StockBeside stock(box);
    const QString text = QStringLiteral("12") + QString(ScoreBox::LongText, u'3');
    QString answers[2];
    forBoth(box, &stock, [&](auto *edit) {
        using Edit = std::remove_pointer_t<decltype(edit)>;
        edit->setFocus();
        if (keptHistory) {
            // Typed, a long text pasted over it, and made short again by typing over it all.
            QTest::keyClicks(edit, QStringLiteral("12"));
            QGuiApplication::clipboard()->setText(text);
            pressKeys(edit, QStringLiteral("Ctrl+V,Ctrl+A,4,5,6,Home,Right,Shift+Right"));
        } else {
            edit->setProperty("text", text);
            pressKeys(edit, QStringLiteral("Home,5,Shift+Right,Shift+Right"));
        }
        QVERIFY(static_cast<QWidget *>(edit) != box || box->isEditingLongText() == !keptHistory);
        QGuiApplication::clipboard()->setText(QStringLiteral("89"));
        QStringList told;
        const auto connections = {
            connect(edit, &Edit::textChanged, edit,
                    [&told](const QString &now) {
                        told << QStringLiteral("changed %1").arg(now.size());
                    }),
            connect(edit, &Edit::textEdited, edit,
                    [&told](const QString &now) {
                        told << QStringLiteral("edited %1").arg(now.size());
                    }),
            connect(edit, &Edit::cursorPositionChanged, edit,
                    [&told](int from, int to) {
                        told << QStringLiteral("cursor %1>%2").arg(from).arg(to);
                    }),
            connect(edit, &Edit::selectionChanged, edit,
                    [&told] { told << QStringLiteral("selection"); }),
        };
        const auto yes = [](bool answer) {
            return answer ? QStringLiteral("yes") : QStringLiteral("no");
        };
        QString answer;
        for (const QString &call : function.split(QStringLiteral(", "))) {
            if (call == QStringLiteral("text"))
                answer = QString::number(edit->text().size());
            else if (call == QStringLiteral("displayText"))
                answer = QString::number(edit->displayText().size());
            else if (call == QStringLiteral("cursorPosition"))
                answer = QString::number(edit->cursorPosition());
            else if (call == QStringLiteral("selectedText"))
                answer = edit->selectedText();
            else if (call == QStringLiteral("hasSelectedText"))
                answer = yes(edit->hasSelectedText());
            else if (call == QStringLiteral("selectionStart"))
                answer = QString::number(edit->selectionStart());
            else if (call == QStringLiteral("selectionEnd"))
                answer = QString::number(edit->selectionEnd());
            else if (call == QStringLiteral("selectionLength"))
                answer = QString::number(edit->selectionLength());
            else if (call == QStringLiteral("isUndoAvailable"))
                answer = yes(edit->isUndoAvailable());
            else if (call == QStringLiteral("isRedoAvailable"))
                answer = yes(edit->isRedoAvailable());
            else if (call == QStringLiteral("isModified"))
                answer = yes(edit->isModified());
            else if (call == QStringLiteral("setCursorPosition"))
                edit->setCursorPosition(1);
            else if (call == QStringLiteral("setCursorPosition past the end"))
                edit->setCursorPosition(int(edit->text().size()) + 5);
            else if (call == QStringLiteral("setSelection"))
                edit->setSelection(1, 3);
            else if (call == QStringLiteral("setSelection backwards"))
                edit->setSelection(3, -2);
            else if (call == QStringLiteral("setSelection from past the end"))
                edit->setSelection(int(edit->text().size()) + 1, 2);
            else if (call == QStringLiteral("selectAll"))
                edit->selectAll();
            else if (call == QStringLiteral("deselect"))
                edit->deselect();
            else if (call == QStringLiteral("clear"))
                edit->clear();
            else if (call == QStringLiteral("undo"))
                edit->undo();
            else if (call == QStringLiteral("redo"))
                edit->redo();
            else if (call == QStringLiteral("cut"))
                edit->cut();
            else if (call == QStringLiteral("copy"))
                edit->copy();
            else if (call == QStringLiteral("paste"))
                edit->paste();
            else if (call == QStringLiteral("setModified"))
                edit->setModified(false);
            else if (call == QStringLiteral("createStandardContextMenu")) {
                std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
                QStringList actions;
                for (QAction *action : menu->actions()) {
                    if (!action->isSeparator())
                        actions << action->text().section(u'\t', 0, 0)
                                       + (action->isEnabled() ? "" : " (off)");
                }
                answer = actions.join(u", ");
            } else
                QFAIL(qPrintable(call));
        }
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
        // And what a screen reader then reads of the whole text, and what is on the clipboard.
        QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(taker(edit))
                                             ->textInterface();
        int start = -1;
        int end = -1;
        read->selection(0, &start, &end);
        // In this order: asking whether undo and redo are available leaves isModified() be.
        const QString undo = yes(edit->isUndoAvailable());
        const QString redo = yes(edit->isRedoAvailable());
        const QString modified = edit->isModified() ? QStringLiteral("modified")
                                                    : QStringLiteral("unmodified");
        answers[static_cast<QWidget *>(edit) == box ? 0 : 1] =
            QStringLiteral("%1; told: %2; %3 characters, cursor %4, selection %5-%6; undo %7, "
                           "redo %8, %9; clipboard %10")
                .arg(answer, told.join(u", "))
                .arg(read->characterCount())
                .arg(read->cursorPosition())
                .arg(start)
                .arg(end)
                .arg(undo, redo, modified,
                     QString::number(QGuiApplication::clipboard()->text().size()));
    });
    QCOMPARE(answers[0], answers[1]);
}

void TestScoreBox::mouseSelectsInALongText()
{
    ScoreBox *box = m_c.txtCurrentScore;
    pasteInto(box, QString(Pasted, u'5'));
    QTest::keyClick(box, Qt::Key_Home);
    // A double click selects the word under the pointer: here the whole run of 5s.
    QTest::mouseDClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().size(), Pasted);
    // A click puts the cursor where it is, and typing goes there: somewhere inside the run.
    // (Away from the double click, which a click there would make a triple one.)
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_8);
    const qsizetype at = box->text().indexOf(u'8');
    QVERIFY2(at > 0 && at < Pasted, qPrintable(QString::number(at)));
    QCOMPARE(box->text().size(), Pasted + 1);
}

void TestScoreBox::mouseAndScrollingAsInTheLineEdit_data()
{
    // The text pasted, then keys pressed before the mouse is used.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::newRow("a text that fits, from its start")
        << QStringLiteral("alpha beta gamma") << QStringLiteral("Home");
    QTest::newRow("a text that fits, from its end")
        << QStringLiteral("alpha beta gamma") << QStringLiteral("End");
    QTest::newRow("a longer text, at its end")
        << QStringLiteral("alpha beta gamma delta epsilon zeta") << QStringLiteral("End");
    QTest::newRow("a longer text, at its start")
        << QStringLiteral("alpha beta gamma delta epsilon zeta") << QStringLiteral("Home");
    QTest::newRow("a longer text, scrolled back a little")
        << QStringLiteral("alpha beta gamma delta epsilon zeta")
        << QStringLiteral("End,Ctrl+Left,Ctrl+Left,Ctrl+Left,Ctrl+Left,Ctrl+Left");
    QString words;
    while (words.size() < 20000)
        words += QStringLiteral("alpha beta 123 ");
    // Long as a paste makes it, the box's own drawing laid out only around the cursor.
    QTest::newRow("twenty thousand characters, at the end") << words << QStringLiteral("End");
    QTest::newRow("twenty thousand characters, moved about")
        << words << QStringLiteral("End,Left,Left,Ctrl+Left,Ctrl+Left,Home,Right,Ctrl+Right");
    QTest::newRow("a longer text, typed into and shortened")
        << QStringLiteral("alpha beta gamma delta epsilon zeta")
        << QStringLiteral("End,Ctrl+Left,Ctrl+Left,1,2,Backspace,Ctrl+Backspace");
}

// Long from five characters on, the box and a stock line edit beside it, given the same text
// and keys, put the cursor at the same place for a click anywhere, select the same word for a
// double click and the same stretch for a drag: the text is where the line edit draws it, and
// scrolls only as the line edit scrolls.
void TestScoreBox::mouseAndScrollingAsInTheLineEdit()
{
    QFETCH(QString, text);
    QFETCH(QString, keys);
    ScoreBox *box = m_c.txtCurrentScore;
    if (text.size() <= ScoreBox::LongText)
        box->setLongTextLimit(4);
    StockBeside stock(box);
    const auto cursorAndSelection = [](QWidget *edit) {
        QAccessibleTextInterface *reader = QAccessible::queryAccessibleInterface(taker(edit))
                                               ->textInterface();
        int start = -1;
        int end = -1;
        reader->selection(0, &start, &end);
        return QStringLiteral("cursor %1 selection %2-%3")
            .arg(reader->cursorPosition())
            .arg(start)
            .arg(end);
    };
    const auto play = [&](QWidget *edit) {
        QStringList seen;
        edit->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        pressKeys(edit, keys);
        // The line edit settles where it draws its text as it paints.
        edit->repaint();
        const int y = edit->height() / 2;
        for (int x = 1; x < edit->width() - 1; x += 3) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, y));
            edit->repaint();
            seen << QStringLiteral("click at %1: ").arg(x) + cursorAndSelection(edit);
        }
        for (int x = 4; x < edit->width() - 1; x += 15) {
            QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(x, y));
            edit->repaint();
            seen << QStringLiteral("double click at %1: ").arg(x) + cursorAndSelection(edit);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, y), 1000);
            edit->repaint();
        }
        QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(edit->width() * 3 / 4, y), 1000);
        QTest::mouseMove(edit, QPoint(edit->width() / 4, y));
        QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() / 4, y));
        seen << QStringLiteral("drag: ") + cursorAndSelection(edit);
        return seen;
    };
    const QStringList ours = play(box);
    QVERIFY(box->isEditingLongText());
    const QStringList theirs = play(&stock);
    QCOMPARE(ours.size(), theirs.size());
    // Laid out from its start, the text is where the line edit has it to the pixel. The box
    // lays out a long text only around the cursor: there the pixel's fraction the line edit
    // has from all the text before is unknown, and a click within a pixel of the middle of a
    // character may land on the other side of it.
    const bool exact = text.size() <= ScoreBox::LongText;
    const auto numbers = [](const QString &line) {
        QList<int> found;
        static const QRegularExpression number(QStringLiteral("-?[0-9]+"));
        for (const QRegularExpressionMatch &match : number.globalMatch(line.section(u':', 1)))
            found << match.captured().toInt();
        return found;
    };
    for (qsizetype i = 0; i < ours.size(); ++i) {
        if (exact) {
            QCOMPARE(ours.at(i), theirs.at(i));
            continue;
        }
        const QList<int> a = numbers(ours.at(i));
        const QList<int> b = numbers(theirs.at(i));
        QCOMPARE(a.size(), b.size());
        for (qsizetype k = 0; k < a.size(); ++k)
            QVERIFY2(std::abs(a[k] - b[k]) <= 1,
                     qPrintable(ours.at(i) + QStringLiteral(" | ") + theirs.at(i)));
    }
}

void TestScoreBox::stepsPlayAsInTheLineEdit_data()
{
    // Steps as the fuzz target reports them (tests/support/sidebyside.h), and the length above
    // which the box edits the text itself. Each row is a difference the random runs found.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("limit");
    const auto row = [](const char *name, const char *steps, int limit) {
        QTest::newRow(name) << QString::fromLatin1(steps) << limit;
    };
    row("the window active again, with a selection kept under a long text: nothing told",
        "type:a|double-click:10|paste:b7 |focus-away|window-away|window-back", 1);
    row("code clearing a long text with nothing selected: the selection told, as it goes",
        "type:abc|call:clear", 2);
    row("code reading the selection's length with nothing selected",
        "type:abc|call:setSelection:2,-1|call:deselect", 1);
    row("code calling the line edit's functions on a long text and a short one",
        "paste:abcd|call:setSelection:1,2|call:cut|call:setCursorPosition:9|call:paste"
        "|call:undo|call:redo|call:selectAll|call:clear|call:undo|call:setCursorPosition:1"
        "|call:copy|type:x",
        3);
    row("a long text that fits: placed by its width, the font's bearings apart",
        "paste:\\u20acaaaaaaaaa|keys:Home|keys:End", 9);
    row("a preedit, then its text making the text long: the context menu still comes",
        "preedit-then-commit:\\u00d7aa|keys:Left", 2);
    row("Left with a selection, by the platform's keys (here Windows')",
        "type:\\u00df|keys:Ctrl+V|shift-click:22|keys:Left|keys:Shift+Right|keys:Right", 1);
    row("clicks that leave the cursor where it is: typing goes on in one undo step",
        "type:a|click:10|click:20|type:a|keys:Ctrl+Z|keys:Ctrl+Shift+Z", 1);
    row("a word delete forwards with a selection that the move empties",
        "paste:ab \\u00b7.|keys:Left|keys:Shift+Left|keys:Ctrl+Del|keys:Ctrl+Z", 2);
    row("word deletes with a selection",
        "paste:abc def ghi|keys:Left|keys:Shift+Left|keys:Ctrl+Backspace|keys:Ctrl+Z"
        "|keys:Shift+Left|keys:Ctrl+Del|keys:Ctrl+Z",
        4);
    row("a third click selects all, the double click before the text was long",
        "double-click:0|type:a|type:\\u00b7|type:a|keys:Left|keys:Ctrl+Backspace|click:0", 1);
    row("a drag from a third click, in long mode",
        "type:a|type:a|type:a|double-click:2|type:\\u00d7|type:b|shift-click:43|drag:0--20", 2);
    row("a drag from a third click, in plain mode",
        "type:\\u00ab|type:\\ud83d\\ude00|double-click:50|type:\\ud83d\\ude00"
        "|double-click:49|drag:43--12",
        5);
    row("a scrolled text edited: placed again once, as the line edit's paint does",
        "paste:b7 b7 b7 b7 b7 b7 b7 |keys:Left|type:a|double-click:0|keys:Backspace", 1);
    row("input-method text over a selection: one undo step with the selection's removal",
        "keys:Left|type:,|double-click:61|preedit-then-commit:\\u00d7\\u00d7"
        "|preedit-then-commit:,  |input-method:b|keys:Ctrl+Z|keys:Ctrl+Z",
        1);
    row("input-method text goes on from typing, and typing from it, in one undo step",
        "type:a|input-method:b|type:c|keys:Ctrl+Z|keys:Ctrl+Shift+Z", 2);
    row("a selection ending inside a joined sequence: shaped with the rest of the text",
        "type:\\ue000|type:\\u200d|type:\\ud83d\\ude00|drag:17-20", 1);
    row("a joiner typed after a letter of a scrolled text: the text before the letter stays",
        "paste:zzzzzzzzzzzzzzzzzzzzzz\\ud83d\\ude00|keys:Left|type:\\u200d", 1);
    // The line edit is at fault here: after the redo its selection, as a screen reader reads
    // it, starts nowhere and ends at 0, and its anchor is drawn at the start, away from the
    // cursor. The box agrees on all else and keeps no selection.
    row("a redo after input-method text over a selection (the line edit's selection astray)",
        "type:\\u00bb|keys:Ctrl+Shift+Left|preedit-then-commit:\\u00d7|preedit-then-commit:\\u00d7"
        "|preedit-then-commit:\\u00b0\\u00b0\\u00b0|keys:Right|keys:Right|keys:Ctrl+Z|keys:Ctrl+Y",
        1);
    row("typing after a long paste is undone: a step of its own, apart from the typing before",
        "type:ab|paste:cdefg|keys:Ctrl+Z|type:x|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|keys:Ctrl+Shift+Z",
        4);
    row("input-method text after a long paste is undone: a step of its own too",
        "type:ab|paste:cdefg|keys:Ctrl+Z|input-method:x|keys:Ctrl+Z|keys:Ctrl+Z", 4);
    row("a drag across a scrolled text, with no paint between the press and the move",
        "paste:aaaaaaaaaaaaa.a|drag:0-21|drag:90-30", 1);
    // Right-to-left text: its direction is the text's own (the box's is left to right), so it
    // is aligned right while it fits, the arrows go by it, and it scrolls from its left end.
    row("a Hebrew word: aligned right, Right moves back",
        "paste:\\u05e9\\u05dc\\u05d5\\u05dd|keys:Home|keys:Right|keys:Right|keys:Shift+Left", 2);
    row("a long Hebrew text: scrolled from its left end, words by Ctrl with the arrows",
        "paste:\\u05e9\\u05dc\\u05d5\\u05dd \\u05e9\\u05dc\\u05d5\\u05dd \\u05e9\\u05dc"
        "\\u05d5\\u05dd \\u05e9\\u05dc\\u05d5\\u05dd|keys:Left|keys:Left|keys:Home"
        "|keys:Ctrl+Left|type:\\u05d0|click:30|double-click:60|keys:End|keys:Backspace",
        2);
    row("Hebrew with digits and Latin letters, edited in the middle",
        "paste:\\u05e9\\u05dc\\u05d5\\u05dd 123 abc \\u05d0\\u05d1 4|keys:Home|keys:Left"
        "|keys:Left|type:z|keys:Ctrl+Left|keys:Delete|drag:80-5|keys:Ctrl+Z",
        2);
    row("a first Hebrew letter turns a text right to left",
        "paste:12 34 56 78 90 12 34|keys:Home|type:\\u05d0|keys:Left|keys:End|keys:Ctrl+Z", 2);
    row("a preedit at the end of a right-to-left text, left to right itself: the text stays",
        "paste:\\u20ac   \\u200f                \\u00bb\\u00bb\\u00bb        \\u00bb\\u00bb"
        "\\u00bb\\u00bb\\u00bb\\u00bb\\u00bb\\u00bb\\u00bb|preedit-then-commit:aaa",
        3);
    row("a paste making a right-to-left text long: it goes on from where the line edit placed it",
        "type:\\u05d0|type:a|type:\\u05d0|type:.|type:a|keys:Left|paste:bbbbbbbbbb", 8);
    row("a third click selects all again: typing after it is a step of its own",
        "double-click:11|type:\\u0301|drag:11-48|drag:50-30|type:\\ue000|keys:Ctrl+Z", 1);
    row("a word delete at the end deletes nothing: input-method text goes on from the typing",
        "type:\\u00b7|keys:Ctrl+Del|preedit-then-commit:\\u00bb|keys:Ctrl+Z", 1);
    row("a selection deleted, then input-method text making the text long: one undo step",
        "type:7|double-click:83|keys:Ctrl+Del|input-method:\\u200d\\u200d\\u200d|keys:Ctrl+Z", 1);
    // A long text undone back into the line edit's and redone: the line edit's undo and redo
    // leave as they were whether typing begins a step of its own (after a paste, a selection or
    // a move it does), and a move in between begins one.
    row("typing after a long paste undone and redone: a step of its own",
        "type:ab|paste:cd|keys:Ctrl+Z|keys:Ctrl+Y|type:x|keys:Ctrl+Z", 2);
    row("typing after a long text selected, undone and redone: a step of its own",
        "paste:abcd|keys:Ctrl+A|keys:Ctrl+Z|keys:Ctrl+Y|type:d|keys:Ctrl+Z", 2);
    row("typing after a long text undone, the cursor moved and redone: a step of its own",
        "type:ab|paste:cd|keys:Ctrl+Z|keys:Left|keys:Ctrl+Y|type:x|keys:Ctrl+Z", 2);
    row("select all in long mode ends the typing step, though the cursor stays",
        "type:\\u00ab|type:\\u00df|keys:Ctrl+A|keys:Right|type:0|keys:Ctrl+Z", 1);
    // Not found by the random runs: a step the line edit had undone before a long paste is
    // gone with the paste, and redo brings back the paste.
    // Known to differ: the line edit's undo leaves typing to go on in the step below the one
    // undone (here the typed "a" below its Backspace); the box knows only where the line edit's
    // own typing last left off, so the long text begins a step of its own.
    row("typing making a text long after the line edit's own undo goes on in the step below",
        "type:a|keys:Backspace|keys:Ctrl+Z|type:,|keys:Ctrl+Z", 1);
    // And so after its redo: the line edit's typing goes on in the step redone. (Found by a
    // random run.)
    row("input-method text making a text long after the line edit's own redo goes on in it",
        "type:ab|keys:Ctrl+Z|keys:Ctrl+Y|input-method:cd|keys:Ctrl+Z", 3);
    // Known to differ too, found by the same runs: after a redo into a long text, undo brings
    // back a selection the line edit made before the redo, which the line edit's own undo
    // leaves behind.
    row("undo after a redo into a long text: no selection from before the redo",
        "paste:\\ue000\\ue000\\ue000\\ue000\\ue000\\ue000\\ue000\\ue000\\ue000|"
        "type:\\u05e9|keys:Ctrl+Z|drag:45-25|keys:Ctrl+Shift+Z|keys:Ctrl+Z",
        9);
    row("a redo after a long paste undone: the paste again, not a step from before it",
        "type:1|keys:Left|type:2|keys:Ctrl+Z|paste:b7 |keys:Ctrl+Z|keys:Ctrl+Shift+Z"
        "|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z",
        2);
    row("a Shift click after a double click in long mode, the text undone back to the line edit's",
        "type:ab|double-click:5|paste:cdef|double-click:60|keys:Ctrl+Z|shift-click:8", 3);
    row("a click after a double click in long mode, the text undone back to the line edit's",
        "type:7|double-click:0|type:a|type:a|type:a|double-click:42|keys:Ctrl+Z|click:5", 2);
    // A long text made short again is the line edit's once it fits the box; the box keeps its
    // undo history and edits with it for every event.
    row("a long text made short: typing goes on in its undo step, and undo goes back",
        "paste:alpha beta|keys:Ctrl+A|type:5|type:6|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Left"
        "|type:7|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z",
        4);
    row("a long text made short: clicks, a word, a cut and undo through the box's history",
        "paste:ab cd ef gh|keys:Ctrl+A|type:1 2|click:5|double-click:20|keys:Ctrl+X"
        "|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Shift+Z|drag:0-30|type:x",
        5);
    row("a long text made short over the line edit's own steps: undo goes on through them",
        "type:12|paste:abc|keys:Ctrl+A|type:5|type:6|keys:Ctrl+Z|keys:Ctrl+Z|keys:Ctrl+Z"
        "|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|type:7|keys:Ctrl+Z",
        4);
    row("a long text made short over a text the line edit's last step took away",
        "type:ab|keys:Ctrl+A|keys:Delete|input-method:abc|keys:Ctrl+A|type:5|keys:Ctrl+Z"
        "|keys:Ctrl+Z|keys:Ctrl+Shift+Z|keys:Ctrl+Shift+Z|type:6|keys:Ctrl+Z|keys:Ctrl+Z",
        2);
    row("a long right-to-left text made short, then edited at both ends",
        "paste:\\u05e9\\u05dc\\u05d5\\u05dd abc|keys:Ctrl+A|type:\\u05d0|keys:Home|type:b"
        "|keys:Ctrl+Z|keys:End|preedit-then-commit:\\u05d1|keys:Ctrl+Z|keys:Ctrl+Z",
        3);
    row("a click on a short text the box gave back to the line edit: where the line edit has it",
        "paste:a,7zb|keys:Left|shift-click:6|type:z|shift-click:6", 2);
    row("a right-to-left text given back to the line edit, then long again: kept in its place",
        "paste:\\u200fb7 aaaaaaaa|keys:Ctrl+Backspace|paste:\\u00097\\u00dfz\\u00bbaaa_aa", 11);
    row("a text dropped at the cursor making the text long: one undo step with the typing",
        "type:a|drop:61|keys:Ctrl+Z|keys:Ctrl+Shift+Z", 2);
    row("typing making the text long after a drop at the cursor: one undo step with it",
        "type:a|drop:61|type:b|keys:Ctrl+Z|keys:Ctrl+Shift+Z", 3);
    // Not found by the random runs, which type no control characters: the line edit moves
    // by the graphemes and words of the text it shows, its control characters as blanks.
    row("a carriage return and a line feed: two blanks to step over, and a word's end",
        "paste:a\\u000d\\u000ab\\u0001c|keys:Home|keys:Right|keys:Right|keys:Delete"
        "|keys:Ctrl+Right|keys:Backspace|double-click:20",
        1);
    // Found under the colour emoji font: the line edit measures the text's height with its
    // control characters as they are, which keep runs of Arabic and emoji apart.
    row("Arabic, emoji and control characters: the line placed by the text as it is",
        "paste:\\u0645\\u0631\\u0645\\u0631\\u0645\\u05dc\\u0631\\u0009.\\u06311\\u0645"
        "W\\u0301WWW\\u2028\\ud83d\\ude00\\u6587\\u0009W\\u0001a.\\u062d\\u0608"
        "\\ud83d\\ude00|keys:Right|keys:Shift+Home",
        4);
    // Not found by the random runs, which play under the machine's fonts: where a script's
    // font is taller than the box's own or reaches higher (Arabic and CJK under Noto Sans), the
    // line edit centres its line by the text's ink and moves it by the line's ascent, and the
    // rectangles an input method is told move with it.
    row("an Arabic word made long, typed into at both ends",
        "paste:\\u0645\\u0631\\u062d\\u0628\\u0627|keys:Home|type:\\u0628|keys:End"
        "|preedit-then-commit:\\u0644|keys:Shift+Left|keys:Ctrl+Z",
        2);
    row("a Chinese word pasted into a Latin text made long, then taken away",
        "type:ab|paste:\\u4e2d\\u6587 cd|keys:Ctrl+Left|keys:Shift+End|keys:Delete"
        "|keys:Ctrl+Z",
        3);
    // Not found by the random runs, which play no drags from elsewhere: a text dragged from
    // another program moves the cursor as it hovers, and lands there.
    row("a text from elsewhere hovering, then dropped, with the focus away",
        "paste:alpha beta gamma|keys:Shift+Left|focus-away|hover:30|hover:60|leave|hover:20"
        "|drop:20|keys:Ctrl+Z",
        2);
    // Found once the random runs dragged out of the box, left the window and came back, pressed
    // Return and the Windows keys' Alt+Backspace, and compared the signals and the input method.
    row("a drag out below the box selects to the end (the toolkit's quick selection)",
        "paste:alpha beta|keys:Home|drag:10-40@40", 2);
    row("a drag out above the box selects to the start",
        "type:a|click:0|type:-|drag:0--10@-25|type:b", 1);
    row("an unfocused box lets its selection go when its window is active again",
        "paste:ab z7|focus-away|keys:Ctrl+A|window-away|window-back", 2);
    row("Alt+Backspace undoes and Alt+Shift+Backspace redoes (Windows' keys)",
        "type:a|paste:bc|keys:Alt+Backspace|keys:Alt+Shift+Backspace|keys:Alt+Backspace", 2);
    row("a drop tells its cursor, isModified and the input method", "drop:0|keys:Left", 1);
    row("an undo back to a short text tells the input method", "paste:ab|keys:Ctrl+Z", 1);
    row("an undo with the line edit's own typing tells the cursor last told",
        "type:a|type:\u200f|keys:Ctrl+Z", 1);
    row("Return after a long text is emptied: returnPressed and editingFinished",
        "paste:ab|keys:Ctrl+A|keys:Del|keys:Return|type:7|keys:Return", 1);
    row("Backspace with Ctrl and Shift at the start deletes the next character",
        "paste:ab|keys:Home|keys:Ctrl+Shift+Backspace|keys:End|keys:Ctrl+Shift+Backspace", 1);
    row("Delete at the end and Backspace at the start tell the input method",
        "type:a|type:7|keys:Del|keys:Home|keys:Backspace", 1);
    row("editing finished by Return does not finish again as the focus leaves",
        "preedit-then-commit:b|preedit-then-commit:a|keys:Ctrl+Backspace|input-method:b"
        "|keys:Return|hover:61|leave|drag:11-41@-2|hover:61|window-away",
        1);
    row("a third click after the box's own double click selects all, an empty text's too",
        "type:ab|double-click:15|keys:Ctrl+Z|keys:Ctrl+Z|click:7", 1);
    // Found by the same runs, and open (the box did the same before): a drag off the left edge
    // of a scrolled text holding a right-to-left mark anchors a character further left than the
    // line edit, and an undo back to a text with a Hebrew letter after a joiner places the
    // cursor two pixels from the line edit's.
    row("open: a drag off the left of a scrolled text with a right-to-left mark",
        "type:\\u00b7|type:b|keys:Ctrl+K|double-click:76|type:a|type:a|type:a|type:a|type:a"
        "|type:\\u00df|paste:-\\u00b0\\u00b0\\u200f\\u00b0\\u00b0\\u00b0\\u00b0\\u00b0,\\u00d7"
        "|drag:13--7",
        7);
    row("open: an undo back to a Hebrew letter after a joiner",
        "preedit-then-commit:0\\u0009|paste:z''\\u200d\\u05e9|type:0|preedit-then-commit:a"
        "|type:a|type:a|type:\\u05d0|type:b|type:a|type:\\u00ab|type:a|type:0|keys:Ctrl+Z",
        8);
    row("that third click in the line edit's mode moves the cursor nowhere first",
        "keys:Return|type:a|type:\\ue000|type:\\u200f|double-click:8|keys:Ctrl+Z|type:a"
        "|type:\\u00ab|drag:1--20@25",
        2);
    row("input-method text over a selection takes its place, told as one change",
        "paste:abc def|keys:Shift+Home|input-method:x|keys:Ctrl+A|preedit-then-commit:yz", 2);
}

// The box, long from a few characters on, and a stock line edit beside it, given the same
// steps: after every step the same text, cursor and selection as a screen reader reads them,
// the cursor and the selection's anchor at the same place (within a pixel) as an input method
// is told, and the same Undo and Redo in the context menu.
void TestScoreBox::stepsPlayAsInTheLineEdit()
{
    QFETCH(QString, steps);
    QFETCH(int, limit);
    const std::vector<Step> parsed = parseSteps(steps);
    QVERIFY2(!parsed.empty(), "the steps are not written as the fuzz target writes them");
    const QString difference = firstDifference(parsed, limit);
    QEXPECT_FAIL("typing making a text long after the line edit's own undo goes on in the step "
                 "below",
                 "the box does not follow the line edit's undo history below its last typing",
                 Abort);
    QEXPECT_FAIL("input-method text making a text long after the line edit's own redo goes on "
                 "in it",
                 "the box does not follow the line edit's undo history below its last typing",
                 Abort);
    QEXPECT_FAIL("undo after a redo into a long text: no selection from before the redo",
                 "the box keeps the selection of before the redo", Abort);
    // These two hang on the fonts' metrics: under other fonts they may play alike.
    if (!difference.isEmpty()) {
        QEXPECT_FAIL("open: a drag off the left of a scrolled text with a right-to-left mark",
                     "the box anchors the drag a character further left", Abort);
        QEXPECT_FAIL("open: an undo back to a Hebrew letter after a joiner",
                     "the box places the cursor two pixels from the line edit's", Abort);
    }
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestScoreBox::longTextIsDrawnAsTheLineEdit_data()
{
    QTest::addColumn<QString>("steps");
    const auto row = [](const char *name, const char *steps) {
        QTest::newRow(name) << QString::fromLatin1(steps);
    };
    const char *text = "paste:alpha beta 123 alpha beta 123 alpha beta";
    row("at the end", text);
    row("at the start", "paste:alpha beta 123 alpha beta 123 alpha beta|keys:Home");
    row("scrolled back by words",
        "paste:alpha beta 123 alpha beta 123 alpha beta|keys:Ctrl+Left|keys:Ctrl+Left");
    row("a selection", "paste:alpha beta 123 alpha beta 123 alpha beta|keys:Shift+Left"
                       "|keys:Shift+Left|keys:Shift+Ctrl+Left");
    row("a glyph cut by the right edge", "paste:WWWWWWWWWWWWWWWWWWWWW|keys:Home|keys:Right");
    row("a glyph cut by the left edge",
        "paste:WWWWWWWWWWWWWWWWWWWWW|keys:Left|keys:Left|keys:Left|keys:Left");
    row("tabs", "paste:a\\u0009b\\u0009\\u0009c");
    // Blanks where the line edit shows them; measured for its height as they are.
    row("control characters", "paste:a\\u0001b\\u001b\\u2028c\\u0000d\\ufffce|keys:Left|keys:Left");
    row("input-method text", "paste:ab|keys:Left|preedit-then-commit:xy");
    row("an emoji and an accent", "paste:a\\ud83d\\ude00e\\u0301 b|keys:Left|keys:Left");
    // Drawn, a soft hyphen at the end shows, and the cursor goes after it.
    row("a soft hyphen at the end", "paste:ab\\u00ad|keys:Left|keys:End");
    row("right to left, fitting", "paste:\\u05e9\\u05dc\\u05d5\\u05dd|keys:Home|keys:Right");
    row("right to left, scrolled",
        "paste:\\u05e9\\u05dc\\u05d5\\u05dd \\u05e9\\u05dc\\u05d5\\u05dd \\u05e9\\u05dc"
        "\\u05d5\\u05dd \\u05e9\\u05dc\\u05d5\\u05dd 123|keys:Left|keys:Shift+Left|keys:Home"
        "|keys:Left");
    // Other scripts' fonts may be taller than the box's own, or reach higher (Arabic and CJK
    // under Noto Sans): the line edit moves its line by them.
    row("Arabic, fitting", "paste:\\u0645\\u0631\\u062d\\u0628\\u0627|keys:Home|keys:Right");
    row("Arabic, scrolled",
        "paste:\\u0645\\u0631\\u062d\\u0628\\u0627 \\u0628\\u0627\\u0644\\u0639"
        "\\u0627\\u0644\\u0645 \\u0645\\u0631\\u062d\\u0628\\u0627 \\u0628\\u0627"
        "\\u0644\\u0639\\u0627\\u0644\\u0645 12|keys:Left|keys:Shift+Left|keys:Home");
    row("Chinese and Japanese, scrolled, selected",
        "paste:\\u4e2d\\u6587\\u5b57\\u304b\\u306a abc \\u4e2d\\u6587\\u5b57\\u304b"
        "\\u306a \\u4e2d\\u6587\\u5b57|keys:Left|keys:Shift+Left|keys:Shift+Left");
    row("a Chinese character among Latin words",
        "paste:alpha \\u4e2d beta gamma delta|keys:Home|keys:Ctrl+Right");
    // Found by random runs: the selection reaches out of sight past the left edge, where a
    // glyph left unselected reaches in.
    row("a selection scrolled out at the left edge, a glyph across it",
        "paste:\\u05e9.\\u2028 1\\u0645\\u0608W\\u0631\\u304b\\u6587\\u304b\\ud83d\\ude00"
        "\\u2028.\\u0009\\u304b\\u0631|double-click:63");
    // The cursor shows where a text dragged from another program would land, even with the
    // focus elsewhere, until the drag leaves or drops.
    row("the drop marker", "paste:alpha beta 123 alpha beta|focus-away|hover:40");
    row("the drop marker gone as the drag leaves",
        "paste:alpha beta 123 alpha beta|focus-away|hover:40|leave");
    row("the drop marker gone after the drop",
        "paste:alpha beta 123 alpha beta|focus-away|hover:40|drop:40");
}

// What the box draws, long from two characters on, is what a stock line edit beside it draws
// after the same steps, pixel for pixel.
void TestScoreBox::longTextIsDrawnAsTheLineEdit()
{
    QFETCH(QString, steps);
    const std::vector<Step> parsed = parseSteps(steps);
    QVERIFY(!parsed.empty());
    const QString difference = drawingDifference(parsed, 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestScoreBox::longTextIsDrawn()
{
    ScoreBox *box = m_c.txtCurrentScore;
    pasteInto(box, QString(Pasted, u'8'));
    const QImage drawn = box->grab().toImage();
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 4; x < drawn.width() - 4; ++x)
            dark += qGray(drawn.pixel(x, y)) < 96;
    }
    // The 8s fill the box from side to side: far more ink than a frame.
    QVERIFY2(dark > drawn.width() * 2, qPrintable(QString::number(dark)));
}

void TestScoreBox::whatTheEditorPaintsWholeIsNotPaintedUnder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("focused");
    for (const bool focused : {false, true}) {
        const char *state = focused ? "with the focus" : "without the focus";
        QTest::addRow("empty, %s", state) << QString() << focused;
        QTest::addRow("140, %s", state) << QStringLiteral("140") << focused;
        QTest::addRow("a long text, %s", state)
            << QString(ScoreBox::LongText + 10, u'8') << focused;
    }
}

namespace {

// A group box that counts its paints.
class CountingFrame : public QGroupBox
{
public:
    using QGroupBox::QGroupBox;
    int painted = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++painted;
        QGroupBox::paintEvent(event);
    }
};

} // namespace

// A stretch the box's editor paints over whole and opaquely (its inside, or the cursor's
// stretch as it blinks, by the frame) is not painted by the widgets under it; every other
// stretch is, and the window shows the same either way. The window's pixels there are spoilt
// first, as the window system may leave them, so that a pixel nobody paints shows. (Run
// with QT_SCALE_FACTOR at 1.25, 1.5 or 2 it checks the scaled screens too.)
void TestScoreBox::whatTheEditorPaintsWholeIsNotPaintedUnder()
{
    QFETCH(QString, text);
    QFETCH(bool, focused);
    if (QGuiApplication::platformName() != QLatin1StringView("offscreen"))
        QSKIP("reads the window's pixels as the offscreen platform holds them");

    // No blinking: the cursor is drawn, or not, the same in every picture.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    QWidget window;
    window.resize(160, 90);
    auto *frame = new CountingFrame(QStringLiteral("Frame"), &window);
    frame->setGeometry(5, 5, 150, 80);
    auto *box = new ScoreBox(frame);
    box->setGeometry(20, 30, 97, 25);
    box->setText(text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (focused) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
    }
    QWidget *editor = box->focusProxy();
    window.repaint();
    const auto shown = [&window] { return window.screen()->grabWindow(window.winId()).toImage(); };
    const QImage whole = shown();

    const int w = editor->width();
    const int h = editor->height();
    const QRect cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const struct
    {
        const char *what;
        QRect stretch;
        bool spared;
    } stretches[] = {
        {"the inside", QRect(3, 3, w - 6, h - 6), true},
        {"the cursor's, as it blinks", cursor.adjusted(-5, 0, 5, 0) & editor->rect(), true},
        {"a stretch of the left edge", QRect(0, 8, 2, 8), true},
        {"the top left corner", QRect(0, 0, 2, 2), false},
        {"the whole box", editor->rect(), false},
    };
    for (const auto &[what, stretch, spared] : stretches) {
        const QRect there(editor->mapTo(&window, stretch.topLeft()), stretch.size());
        QBackingStore *store = window.backingStore();
        store->beginPaint(there);
        {
            QPainter spoil(store->paintDevice());
            spoil.fillRect(there, Qt::magenta);
        }
        store->endPaint();
        frame->painted = 0;
        editor->repaint(stretch);
        QVERIFY2(shown() == whole, what);
        // (At a scale of a fraction the editor's pixels are not the window's, and nothing
        // is spared.)
        const qreal ratio = editor->devicePixelRatioF();
        QVERIFY2((frame->painted == 0) == (spared && ratio == std::round(ratio)), what);
    }
    QApplication::setCursorFlashTime(flashTime);
}

void TestScoreBox::resetEndsTheLongText()
{
    ScoreBox *box = m_c.txtCurrentScore;
    pasteInto(box, QString(Pasted, u'8'));
    QVERIFY(box->isEditingLongText());
    QTest::mouseClick(m_c.cmbReset, Qt::LeftButton);
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(box->text(), QString());
    QTest::keyClicks(box, QStringLiteral("140"));
    QCOMPARE(qobject_cast<QLineEdit *>(box->focusProxy())->text(), QStringLiteral("140"));
}

// Made short again, a long text goes back to the toolkit's line edit once it fits the box, and
// the line edit the box's editor is holds the whole text again. The box keeps the undo
// history, which the line edit cannot be given: typing goes on in the step it was in, and undo
// goes back into the long text.
void TestScoreBox::aShortTextIsTheLineEditsAgain()
{
    ScoreBox *box = m_c.txtCurrentScore;
    // The line edit the box's editor is.
    const auto *lineEdit = qobject_cast<const QLineEdit *>(box->focusProxy());
    QVERIFY(lineEdit);
    QString pasted;
    while (pasted.size() < 20000)
        pasted += QStringLiteral("alpha beta 123 ");
    pasteInto(box, pasted);
    QVERIFY(box->isEditingLongText());

    pressKeys(box, QStringLiteral("Ctrl+A,5"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("5"));
    QTest::keyClick(box, Qt::Key_6);
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("56"));
    QCOMPARE(lineEdit->cursorPosition(), 2);

    // Ctrl+A, 5 and 6 are one step, as in the line edit.
    pressKeys(box, QStringLiteral("Ctrl+Z"));
    QVERIFY(box->isEditingLongText());
    QVERIFY(box->text() == pasted);
    pressKeys(box, QStringLiteral("Ctrl+Shift+Z"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("56"));

    // Away by Tab and back: the line edit selects all as the focus comes back, which ends the
    // typing step, whatever follows.
    pressKeys(box, QStringLiteral("Tab"));
    QTRY_VERIFY(!box->hasFocus());
    pressKeys(QApplication::focusWidget(), QStringLiteral("Shift+Tab"));
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(lineEdit->selectedText(), QStringLiteral("56"));
    pressKeys(box, QStringLiteral("Right,7"));
    QCOMPARE(lineEdit->text(), QStringLiteral("567"));
    pressKeys(box, QStringLiteral("Ctrl+Z"));
    QCOMPARE(lineEdit->text(), QStringLiteral("56"));

    // A short text too wide for the box stays the box's until it fits.
    const QString wide = pasted.first(300);
    pasteInto(box, QString());
    pressKeys(box, QStringLiteral("Ctrl+A"));
    pasteInto(box, wide);
    QVERIFY(box->isEditingLongText());
    QVERIFY(box->text() == wide);
    pressKeys(box, QStringLiteral("Shift+Home,Delete,1,4,0"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("140"));
    clickExpectingWarning(m_c.cmbOk, QString());
    QCOMPARE(m_c.lblDisplayStanding->text(), QStringLiteral("Status: knight 2"));

    // Undone through all of it, step by step, and redone: every text comes back, and the line
    // edit has each short one. (The selection deleted and 140 typed are one step, as in the
    // line edit.)
    const QString texts[] = {wide, QStringLiteral("56"), pasted, QString()};
    for (const QString &text : texts) {
        pressKeys(box, QStringLiteral("Ctrl+Z"));
        QVERIFY(box->text() == text);
        QCOMPARE(box->isEditingLongText(), text.size() > 100);
    }
    for (int i = 2; i >= 0; --i) {
        pressKeys(box, QStringLiteral("Ctrl+Shift+Z"));
        QVERIFY(box->text() == texts[i]);
        QCOMPARE(box->isEditingLongText(), texts[i].size() > 100);
    }
    pressKeys(box, QStringLiteral("Ctrl+Shift+Z"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("140"));

    // Over the line edit's own steps (a score typed before the paste): undo goes back through
    // the long text to them, and on through them.
    QTest::mouseClick(m_c.cmbReset, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("140"));
    pasteInto(box, pasted);
    QVERIFY(box->isEditingLongText());
    pressKeys(box, QStringLiteral("Ctrl+A,5"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("5"));
    const QString back[] = {QStringLiteral("140") + pasted, QStringLiteral("140"), QString()};
    for (const QString &text : back) {
        pressKeys(box, QStringLiteral("Ctrl+Z"));
        QVERIFY(box->text() == text);
        QCOMPARE(box->isEditingLongText(), text.size() > 100);
    }
    for (const QString &text :
         {QStringLiteral("140"), QStringLiteral("140") + pasted, QStringLiteral("5")}) {
        pressKeys(box, QStringLiteral("Ctrl+Shift+Z"));
        QVERIFY(box->text() == text);
        QCOMPARE(box->isEditingLongText(), text.size() > 100);
    }
    QCOMPARE(lineEdit->text(), QStringLiteral("5"));

    // Over a score the line edit's own last step took away: the same, through that step.
    QTest::mouseClick(m_c.cmbReset, Qt::LeftButton);
    QTest::keyClicks(box, QStringLiteral("140"));
    pressKeys(box, QStringLiteral("Ctrl+A,Del"));
    pasteInto(box, pasted);
    pressKeys(box, QStringLiteral("Ctrl+A,5"));
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(lineEdit->text(), QStringLiteral("5"));
    for (const QString &text : {pasted, QString(), QStringLiteral("140")}) {
        pressKeys(box, QStringLiteral("Ctrl+Z"));
        QVERIFY(box->text() == text);
        QCOMPARE(box->isEditingLongText(), text.size() > 100);
    }
    for (const QString &text : {QString(), pasted, QStringLiteral("5")}) {
        pressKeys(box, QStringLiteral("Ctrl+Shift+Z"));
        QVERIFY(box->text() == text);
        QCOMPARE(box->isEditingLongText(), text.size() > 100);
    }
    QCOMPARE(lineEdit->text(), QStringLiteral("5"));
}

QTEST_MAIN(TestScoreBox)
#include "tst_scorebox.moc"
