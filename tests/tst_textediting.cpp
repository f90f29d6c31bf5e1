// The editing of a long text, with no widget: its boundaries against the toolkit's own text
// layout (which the line edit moves its cursor by), and its undo steps as the line edit takes
// them.

#include "fontset.h"
#include "textediting.h"

#include <QLineEdit>
#include <QTest>
#include <QTextLayout>

#include <vector>

using peerwise::TextEditing;
using peerwise::testing::verifyFontSet;

namespace {

// The toolkit's layout of a whole text, as the line edit keeps it: the text it shows.
QString shown(const QString &text)
{
    QLineEdit edit;
    edit.setText(text);
    return edit.displayText();
}

struct WholeLayout
{
    explicit WholeLayout(const QString &text) : layout(shown(text))
    {
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    QTextLayout layout;
};

// The cursor positions of a text, as the toolkit's layout steps through them.
std::vector<int> cursorPositions(const QTextLayout &layout, int size)
{
    std::vector<int> positions{0};
    while (positions.back() < size)
        positions.push_back(layout.nextCursorPosition(positions.back()));
    return positions;
}

// Steps played into an editing, one a character in a string:
//   a letter or digit: typed;  <: Backspace (one character);  >: Delete;  [ and ]: the cursor left
//   or right (a grapheme);  ^: the cursor to the start;  $: to the end;  *: select all;
//   (: a paste of "PP" (a step of its own);  u: undo;  r: redo.
void play(TextEditing &edit, const QString &steps)
{
    for (const QChar step : steps) {
        switch (step.unicode()) {
        case '<':
            if (edit.hasSelection())
                edit.replaceSelection(QString());
            else if (edit.cursor() > 0) // one character, as the line edit's Backspace
                edit.replace(edit.cursor() - 1, edit.cursor(), QString(),
                             TextEditing::Removal::Backspace);
            break;
        case '>':
            if (edit.hasSelection())
                edit.replaceSelection(QString());
            else
                edit.replace(edit.cursor(), edit.nextGrapheme(edit.cursor()), QString(),
                             TextEditing::Removal::Delete);
            break;
        case '[':
            edit.moveTo(edit.previousGrapheme(edit.cursor()), false);
            break;
        case ']':
            edit.moveTo(edit.nextGrapheme(edit.cursor()), false);
            break;
        case '^':
            edit.moveTo(0, false);
            break;
        case '$':
            edit.moveTo(edit.size(), false);
            break;
        case '*':
            edit.selectAll();
            break;
        case '(':
            edit.beginStep();
            edit.replaceSelection(QStringLiteral("PP"));
            edit.beginStep();
            break;
        case 'u':
            edit.undo();
            break;
        case 'r':
            edit.redo();
            break;
        default:
            edit.replaceSelection(QString(step));
            break;
        }
    }
}

// The state after steps, as one readable string: the text with | at the cursor, and the
// selection's anchor as ~ where there is one.
QString shown(const TextEditing &edit)
{
    QString text = edit.text();
    if (edit.hasSelection()) {
        text.insert(std::max(edit.cursor(), edit.anchor()),
                    edit.cursor() > edit.anchor() ? u'|' : u'~');
        text.insert(std::min(edit.cursor(), edit.anchor()),
                    edit.cursor() > edit.anchor() ? u'~' : u'|');
    } else {
        text.insert(edit.cursor(), u'|');
    }
    return text;
}

// Records what the observer is told.
class Recorder : public TextEditing::Observer
{
public:
    explicit Recorder(const TextEditing &edit) : m_edit(edit) {}
    QStringList told;

    void textAboutToChange(int position, int end) override
    {
        told << QStringLiteral("before %1-%2 in \"%3\"").arg(position).arg(end).arg(m_edit.text());
    }
    void textReplaced(int position, const QString &removed, const QString &inserted) override
    {
        told << QStringLiteral("at %1 \"%2\" became \"%3\", cursor %4")
                    .arg(position)
                    .arg(removed, inserted)
                    .arg(m_edit.cursor());
    }

private:
    const TextEditing &m_edit;
};

// Texts whose boundaries are compared with the toolkit's.
void addTexts()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("words and blanks") << QStringLiteral("alpha beta  123 gamma ");
    QTest::newRow("punctuation and symbols")
        << QStringLiteral("foo_bar a\u20acb \u00abq\u00bb 12,5\u00b7 3\u00d74 \u00b0C!? x-y's");
    QTest::newRow("blanks at both ends, a tab") << QStringLiteral("  lead\tand trail  ");
    QTest::newRow("combining accents") << QStringLiteral("e\u0301te\u0301 cafe\u0301\u0300 a");
    QTest::newRow("beyond 16 bits, and joined")
        << QStringLiteral("\U0001F600 a\U0001D7D8b \U0001F469\u200D\U0001F4BB x");
    QTest::newRow("format and private-use characters")
        << QStringLiteral("a\u200Cb\u200Fc \u00ADd\uE000e \u200Bf");
    QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12 abc");
    QTest::newRow("one cluster longer than a first look")
        << QStringLiteral("a") + QString(200, QChar(0x0301)) + QStringLiteral(" b");
    QTest::newRow("control characters and separators")
        << QStringLiteral("a\r\nb \u0001\u0301c\u2028d\u2029 e\ufffc\u0000f");
    QTest::newRow("empty") << QString();
}

} // namespace

class TestTextEditing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        verifyFontSet();
        // As the score box teaches it, from the line edit itself.
        peerwise::learnShownBlanks(shown(peerwise::blankCandidates()));
    }
    void graphemesAreTheLayoutsCursorPositions_data() { addTexts(); }
    void graphemesAreTheLayoutsCursorPositions();
    void wordMovesAreTheLayouts_data() { addTexts(); }
    void wordMovesAreTheLayouts();
    void doubleClickWordsAreTheLineEdits_data() { addTexts(); }
    void doubleClickWordsAreTheLineEdits();
    void undoStepsAreTheLineEdits_data();
    void undoStepsAreTheLineEdits();
    void changesAreToldBeforeAndAfter();
    void historyCanBeTakenAndRedone();
    void historyCanBeKeptAndGoneOnWith_data();
    void historyCanBeKeptAndGoneOnWith();
    void directionFollowsTheText();
    void positionsAreClamped();
};

void TestTextEditing::graphemesAreTheLayoutsCursorPositions()
{
    QFETCH(QString, text);
    const WholeLayout whole(text);
    const TextEditing edit(text);
    const std::vector<int> positions = cursorPositions(whole.layout, int(text.size()));
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        QCOMPARE(edit.nextGrapheme(positions[i]), positions[i + 1]);
        QCOMPARE(edit.previousGrapheme(positions[i + 1]), positions[i]);
    }
    QCOMPARE(edit.nextGrapheme(int(text.size())), int(text.size()));
    QCOMPARE(edit.previousGrapheme(0), 0);
}

void TestTextEditing::wordMovesAreTheLayouts()
{
    QFETCH(QString, text);
    const WholeLayout whole(text);
    const TextEditing edit(text);
    for (const int position : cursorPositions(whole.layout, int(text.size()))) {
        QCOMPARE(edit.nextWord(position),
                 whole.layout.nextCursorPosition(position, QTextLayout::SkipWords));
        QCOMPARE(edit.previousWord(position),
                 whole.layout.previousCursorPosition(position, QTextLayout::SkipWords));
    }
}

void TestTextEditing::doubleClickWordsAreTheLineEdits()
{
    // The line edit's double click: from the word boundary before the character after the
    // click to the next boundary, less the blanks after the word but never less than up to
    // the click; the boundaries are its layout's.
    QFETCH(QString, text);
    const WholeLayout whole(text);
    const TextEditing edit(text);
    const int size = int(text.size());
    for (const int position : cursorPositions(whole.layout, size)) {
        const int start = whole.layout.previousCursorPosition(std::min(position + 1, size),
                                                              QTextLayout::SkipWords);
        int end = whole.layout.nextCursorPosition(start, QTextLayout::SkipWords);
        while (end > position && text.at(end - 1).isSpace())
            --end;
        QCOMPARE(edit.wordAt(position), std::make_pair(start, end));
    }
}

void TestTextEditing::undoStepsAreTheLineEdits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("undoAvailable");
    QTest::addColumn<bool>("redoAvailable");

    // Each row starts with the cursor at the text's end.
    QTest::newRow("typing is one step") << ""
                                        << "123u"
                                        << "|" << false << true;
    QTest::newRow("three Backspaces are one step") << "12345"
                                                   << "<<<u"
                                                   << "12345|" << false << true;
    QTest::newRow("Deletes in a row are one step") << "12345"
                                                   << "^>>>u"
                                                   << "|12345" << false << true;
    QTest::newRow("typing, then Backspace: two steps") << ""
                                                       << "123<u"
                                                       << "123|" << true << true;
    QTest::newRow("Backspace, then typing: two steps") << "12"
                                                       << "<3u"
                                                       << "1|" << true << true;
    QTest::newRow("typing over a selection is one step, the selection back")
        << "100"
        << "*77u"
        << "~100|" << false << true;
    QTest::newRow("a moved cursor ends typing's step") << ""
                                                       << "ab[cu"
                                                       << "a|b" << true << true;
    QTest::newRow("...and its undo goes back further") << ""
                                                       << "ab[cuu"
                                                       << "|" << false << true;
    QTest::newRow("a paste is a step of its own") << ""
                                                  << "1(4u"
                                                  << "1PP|" << true << true;
    QTest::newRow("...each one") << ""
                                 << "1(4uuu"
                                 << "|" << false << true;
    QTest::newRow("redo takes the same steps forward") << ""
                                                       << "12<<uur"
                                                       << "12|" << true << true;
    QTest::newRow("...to the end") << ""
                                   << "12<<uurr"
                                   << "|" << true << false;
    QTest::newRow("an edit drops what could be redone") << "9"
                                                        << "12u3"
                                                        << "93|" << true << false;
    QTest::newRow("a select-all is redone with the typing over it") << "100"
                                                                    << "*5ur"
                                                                    << "5|" << true << false;
    QTest::newRow("a select-all ends typing's step, the cursor staying") << ""
                                                                         << "ab*]cu"
                                                                         << "ab|" << true << true;
    QTest::newRow("nothing to undo is no change") << "42"
                                                  << "u"
                                                  << "42|" << false << false;
    QTest::newRow("a combining accent goes alone by Backspace") << "cafe\u0301"
                                                                << "<"
                                                                << "cafe|" << true << false;
}

void TestTextEditing::undoStepsAreTheLineEdits()
{
    QFETCH(QString, text);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    QFETCH(bool, undoAvailable);
    QFETCH(bool, redoAvailable);
    TextEditing edit(text, int(text.size()), int(text.size()));
    play(edit, steps);
    QCOMPARE(shown(edit), expected);
    QCOMPARE(edit.isUndoAvailable(), undoAvailable);
    QCOMPARE(edit.isRedoAvailable(), redoAvailable);
}

void TestTextEditing::changesAreToldBeforeAndAfter()
{
    // Typing over a selection, then its undo: the text as it was before each change, and the
    // cursor already in place after it.
    TextEditing edit(QStringLiteral("abcd"), 1, 3);
    Recorder recorder(edit);
    edit.setObserver(&recorder);
    edit.replaceSelection(QStringLiteral("X"));
    edit.undo();
    edit.moveTo(0, false);
    const QStringList expected{
        QStringLiteral("before 1-3 in \"abcd\""),
        QStringLiteral("at 1 \"bc\" became \"X\", cursor 2"),
        QStringLiteral("before 1-2 in \"aXd\""),
        QStringLiteral("at 1 \"X\" became \"\", cursor 1"),
        QStringLiteral("before 1-1 in \"ad\""),
        QStringLiteral("at 1 \"\" became \"bc\", cursor 1"),
    };
    QCOMPARE(recorder.told, expected);
    // The selection is back as it was, cursor and all; a move tells nothing.
    QCOMPARE(shown(edit), QStringLiteral("|abcd"));
}

void TestTextEditing::historyCanBeTakenAndRedone()
{
    // What the score box does when undo takes a long text back to the line edit, and a redo
    // brings it again: the undone history goes over to a new editing of the same text.
    TextEditing edit(QStringLiteral("ab"), 2, 2);
    play(edit, QStringLiteral("(3uu"));
    QVERIFY(!edit.isUndoAvailable());
    TextEditing again(edit.text(), edit.cursor(), edit.anchor());
    again.setUndoneHistory(edit.takeHistory());
    QVERIFY(!edit.isRedoAvailable());
    play(again, QStringLiteral("r"));
    QCOMPARE(shown(again), QStringLiteral("abPP|"));
    play(again, QStringLiteral("r"));
    QCOMPARE(shown(again), QStringLiteral("abPP3|"));
    QVERIFY(!again.isRedoAvailable());
}

void TestTextEditing::historyCanBeKeptAndGoneOnWith_data()
{
    // Steps played, the history kept and gone on with in a new editing of the same text (the
    // cursor moved meanwhile, or not), more steps; the text after them, then after one undo.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("undone");
    QTest::newRow("typing goes on in its step") << "*12" << false << "3"
                                                << "123|"
                                                << "~ab|";
    QTest::newRow("a cursor moved meanwhile ends the step") << "*12" << true << "3"
                                                            << "123|"
                                                            << "12|";
    QTest::newRow("a step ended before it was kept stays ended") << "*12[]" << false << "3"
                                                                 << "123|"
                                                                 << "12|";
    QTest::newRow("undone steps are still there to redo") << "*12(u" << false << "rr"
                                                          << "12PP|"
                                                          << "12|";
    QTest::newRow("undone steps go with a new edit") << "*12(u" << false << "3r"
                                                     << "123|"
                                                     << "12|";
}

void TestTextEditing::historyCanBeKeptAndGoneOnWith()
{
    // What the score box does when it hands a short text to the line edit and edits it again.
    QFETCH(QString, before);
    QFETCH(bool, moved);
    QFETCH(QString, after);
    QFETCH(QString, played);
    QFETCH(QString, undone);

    TextEditing edit(QStringLiteral("ab"), 2, 2);
    play(edit, before);
    TextEditing again(edit.text(), edit.cursor(), edit.anchor());
    again.keepOn(edit.takeKeptHistory(), moved);
    QVERIFY(!edit.isUndoAvailable() && !edit.isRedoAvailable());
    play(again, after);
    QCOMPARE(shown(again), played);
    play(again, QStringLiteral("u"));
    QCOMPARE(shown(again), undone);
}

void TestTextEditing::directionFollowsTheText()
{
    // The first strong character decides, as it decides the line edit's; found again after
    // every change, undone ones too.
    TextEditing edit(QStringLiteral("12 (x)"), 0, 0);
    QVERIFY(!edit.isRightToLeft());
    edit.replace(0, 0, QStringLiteral("\u05d0"));
    QVERIFY(edit.isRightToLeft());
    edit.undo();
    QVERIFY(!edit.isRightToLeft());
    edit.replace(3, 4, QString());
    edit.replace(0, 0, QStringLiteral("\u2067\u05d0\u2069")); // isolated: it does not count
    QCOMPARE(edit.text(), QStringLiteral("\u2067\u05d0\u206912 x)"));
    QVERIFY(!edit.isRightToLeft());
    QVERIFY(TextEditing(QStringLiteral("\u0628 a")).isRightToLeft());
    // Digits and blanks read left to right, and go on so as more of them come; a letter beyond
    // 16 bits that reads right to left turns them.
    TextEditing digits(QStringLiteral("12 34"), 5, 5);
    QVERIFY(!digits.isRightToLeft());
    digits.replace(5, 5, QStringLiteral(" 56"));
    QVERIFY(!digits.isRightToLeft());
    digits.replace(0, 0, QStringLiteral("\U00010800"));
    QVERIFY(digits.isRightToLeft());
    digits.undo();
    QVERIFY(!digits.isRightToLeft());
    digits.replace(2, 2, QStringLiteral("\u2067"));
    QVERIFY(!digits.isRightToLeft());
    digits.replace(3, 3, QStringLiteral("\u05d0"));
    QVERIFY(!digits.isRightToLeft()); // isolated
    QVERIFY(!TextEditing().isRightToLeft());
}

void TestTextEditing::positionsAreClamped()
{
    TextEditing edit(QStringLiteral("abc"), 9, -4);
    QCOMPARE(shown(edit), QStringLiteral("~abc|"));
    edit.moveTo(-1, true);
    QCOMPARE(shown(edit), QStringLiteral("|abc"));
    edit.select(7, 1);
    QCOMPARE(shown(edit), QStringLiteral("a|bc~"));
    QCOMPARE(edit.selectedText(), QStringLiteral("bc"));
    // A stretch that would split a pair of surrogates keeps it whole.
    const QString pair = QStringLiteral("a\U0001F600b");
    QCOMPARE(peerwise::wholeCharacters(pair, 2, 2), std::make_pair(1, 3));
    QCOMPARE(peerwise::wholeCharacters(pair, 0, 2), std::make_pair(0, 3));
    QCOMPARE(peerwise::wholeCharacters(pair, 4, 9), std::make_pair(4, 4));
}

QTEST_MAIN(TestTextEditing)
#include "tst_textediting.moc"
