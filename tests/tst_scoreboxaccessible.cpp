// The score box as a screen reader sees it, in both of its modes: read whole through the
// accessible text interface whatever its length, edited through the editable text interface
// with undo and Check working on the result, and every change of text, cursor and selection
// reported once, as the toolkit's line edit reports its own.
//
// The reports are caught where the toolkit hands them to the platform's accessibility (as the
// toolkit's own accessibility tests catch them), with the toolkit's accessibility switched on
// as a screen reader switches it on: the same on Linux and on Windows, whose platform passes
// them on to no bridge.

#include "expectedtexts.h"
#include "modalbox.h"
#include "windowfixture.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>

#include <functional>
#include <optional>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// Well past the length from which the box edits the text itself.
constexpr qsizetype Pasted = 100000;

// One report of a change of text, cursor or selection.
struct Report
{
    QObject *object = nullptr;
    QAccessible::Event type = QAccessible::InvalidEvent;
    int position = -1;
    QString removed;
    QString inserted;
    int selectionStart = -1;
    int selectionEnd = -1;
    int cursor = -1;

    QString described() const
    {
        const auto shown = [](const QString &text) {
            return text.size() <= 24 ? QStringLiteral("\"%1\"").arg(text)
                                     : QStringLiteral("%1 characters").arg(text.size());
        };
        switch (type) {
        case QAccessible::TextInserted:
            return QStringLiteral("insert at %1: %2").arg(position).arg(shown(inserted));
        case QAccessible::TextRemoved:
            return QStringLiteral("remove at %1: %2").arg(position).arg(shown(removed));
        case QAccessible::TextUpdated:
            return QStringLiteral("update at %1: %2 to %3")
                .arg(position)
                .arg(shown(removed), shown(inserted));
        case QAccessible::TextCaretMoved:
            return QStringLiteral("cursor %1").arg(cursor);
        default:
            return QStringLiteral("select %1-%2, cursor %3")
                .arg(selectionStart)
                .arg(selectionEnd)
                .arg(cursor);
        }
    }
};

// What the bridge has caught, while a test looks.
class Reports
{
public:
    Reports() { s_current = this; }
    ~Reports() { s_current = nullptr; }
    Reports(const Reports &) = delete;
    Reports &operator=(const Reports &) = delete;

    static void caught(QAccessibleEvent *event)
    {
        if (!s_current)
            return;
        Report report;
        report.object = event->object();
        report.type = event->type();
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
            report.position = inserted->changePosition();
            report.inserted = inserted->textInserted();
            break;
        }
        case QAccessible::TextRemoved: {
            const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
            report.position = removed->changePosition();
            report.removed = removed->textRemoved();
            break;
        }
        case QAccessible::TextUpdated: {
            const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
            report.position = updated->changePosition();
            report.removed = updated->textRemoved();
            report.inserted = updated->textInserted();
            break;
        }
        case QAccessible::TextCaretMoved:
            break;
        case QAccessible::TextSelectionChanged: {
            const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
            report.selectionStart = selection->selectionStart();
            report.selectionEnd = selection->selectionEnd();
            break;
        }
        default:
            return;
        }
        report.cursor = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
        s_current->m_caught << report;
    }

    // The reports about object since the last look, and forgets them. A score box's are its
    // editor's: the object a screen reader reads as the box.
    QList<Report> take(const QObject *object)
    {
        if (const auto *box = qobject_cast<const ScoreBox *>(object))
            object = box->focusProxy();
        QList<Report> taken;
        QList<Report> others;
        for (const Report &report : std::as_const(m_caught))
            (report.object == object ? taken : others) << report;
        m_caught = others;
        return taken;
    }

    QStringList described(const QObject *object)
    {
        QStringList lines;
        for (const Report &report : take(object))
            lines << report.described();
        return lines;
    }

private:
    static inline Reports *s_current = nullptr;
    QList<Report> m_caught;
};

// Where a screen reader's text and cursor stand if it follows the reports alone.
struct Follower
{
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionEnd = -1;

    // False with a reason in why when a report does not fit what the reports said before.
    bool follow(const QList<Report> &reports, QString *why)
    {
        for (const Report &report : reports) {
            if (!report.removed.isEmpty()) {
                if (text.mid(report.position, report.removed.size()) != report.removed) {
                    *why = QStringLiteral("removed text not there: ") + report.described();
                    return false;
                }
                text.remove(report.position, report.removed.size());
            }
            if (!report.inserted.isEmpty()) {
                if (report.position < 0 || report.position > text.size()) {
                    *why = QStringLiteral("inserted out of the text: ") + report.described();
                    return false;
                }
                text.insert(report.position, report.inserted);
            }
            if (report.type == QAccessible::TextCaretMoved) {
                cursor = report.cursor;
            } else if (report.type == QAccessible::TextSelectionChanged) {
                cursor = report.cursor;
                selectionStart = report.selectionStart;
                selectionEnd = report.selectionEnd;
            }
        }
        return true;
    }
};

// The toolkit's own search for characters, words, sentences and lines, over a whole text: what
// it answers for a short text in a line edit.
class ToolkitSearch : public QAccessibleTextInterface
{
public:
    explicit ToolkitSearch(QString text) : m_text(std::move(text)) {}

    QString text(int startOffset, int endOffset) const override
    {
        return m_text.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(m_text.size()); }

    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = -1;
        return {};
    }

private:
    QString m_text;
};

void pasteInto(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void press(QWidget *box, const char *keys)
{
    const QKeySequence sequence(QString::fromLatin1(keys));
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(box, sequence[i].key(), sequence[i].keyboardModifiers());
}

// The flags that are set, by name. (The state's bytes cannot be compared: the bits past its
// flags are left as they happen to be when a state is copied.)
QStringList stateNames(const QAccessible::State &state)
{
    QStringList names;
#define STATE_FLAG(flag)                                                                           \
    if (state.flag)                                                                                \
        names << QStringLiteral(#flag);
    STATE_FLAG(disabled)
    STATE_FLAG(selected)
    STATE_FLAG(focusable)
    STATE_FLAG(focused)
    STATE_FLAG(pressed)
    STATE_FLAG(checkable)
    STATE_FLAG(checked)
    STATE_FLAG(checkStateMixed)
    STATE_FLAG(readOnly)
    STATE_FLAG(hotTracked)
    STATE_FLAG(defaultButton)
    STATE_FLAG(expanded)
    STATE_FLAG(collapsed)
    STATE_FLAG(busy)
    STATE_FLAG(expandable)
    STATE_FLAG(marqueed)
    STATE_FLAG(animated)
    STATE_FLAG(invisible)
    STATE_FLAG(offscreen)
    STATE_FLAG(sizeable)
    STATE_FLAG(movable)
    STATE_FLAG(selfVoicing)
    STATE_FLAG(selectable)
    STATE_FLAG(linked)
    STATE_FLAG(traversed)
    STATE_FLAG(multiSelectable)
    STATE_FLAG(extSelectable)
    STATE_FLAG(passwordEdit)
    STATE_FLAG(hasPopup)
    STATE_FLAG(modal)
    STATE_FLAG(active)
    STATE_FLAG(invalid)
    STATE_FLAG(editable)
    STATE_FLAG(multiLine)
    STATE_FLAG(selectableText)
    STATE_FLAG(supportsAutoCompletion)
    STATE_FLAG(searchEdit)
#undef STATE_FLAG
    return names;
}

} // namespace

class TestScoreBoxAccessible : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readsAsTheLineEdit();
    void isOneTextBoxInBothModes();
    void oneAttributeRunCoversTheText_data();
    void oneAttributeRunCoversTheText();
    void readsTheWholeText_data();
    void readsTheWholeText();
    void findsItemsAsTheToolkitDoes_data();
    void findsItemsAsTheToolkitDoes();
    void findsTheItemsAtTheEnd_data();
    void findsTheItemsAtTheEnd();
    void editsThroughTheInterface_data();
    void editsThroughTheInterface();
    void reportsLetAReaderFollow();
    void longEditsAreReportedAsTheLineEditReportsItsOwn();
    void plainBoxReportsExactlyAsTheLineEdit();
    void longPastesAreReportedExactlyAsTheLineEdit();
    void hugeChangesAreReportedWholeInPieces();
    void charactersArePlacedWhereTheyAreDrawn();

private:
    QAccessibleInterface *accessible() const;
    QAccessibleTextInterface *textInterface() const;

    std::unique_ptr<Reports> m_reports;
};

void TestScoreBoxAccessible::init()
{
    MainWindowTest::init();
    // A screen reader is listening: the desktop's bridge tells the toolkit so when one starts.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    m_reports = std::make_unique<Reports>();
    QAccessible::installUpdateHandler(Reports::caught);
}

void TestScoreBoxAccessible::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    m_reports.reset();
    MainWindowTest::cleanup();
}

QAccessibleInterface *TestScoreBoxAccessible::accessible() const
{
    return QAccessible::queryAccessibleInterface(m_c.txtCurrentScore->focusProxy());
}

QAccessibleTextInterface *TestScoreBoxAccessible::textInterface() const
{
    QAccessibleInterface *box = accessible();
    return box ? box->textInterface() : nullptr;
}

void TestScoreBoxAccessible::readsAsTheLineEdit()
{
    ScoreBox *box = m_c.txtCurrentScore;
    // A line edit beside the box, named as it is.
    auto *twin = new QLineEdit(box->parentWidget());
    twin->setAccessibleName(box->accessibleName());
    twin->setGeometry(box->geometry());
    twin->show();
    box->setPlaceholderText(QStringLiteral("score"));
    twin->setPlaceholderText(QStringLiteral("score"));

    QAccessibleInterface *ours = accessible();
    QAccessibleInterface *theirs = QAccessible::queryAccessibleInterface(twin);
    QVERIFY(ours && theirs);
    QCOMPARE(ours->role(), QAccessible::EditableText);
    QCOMPARE(ours->role(), theirs->role());
    QCOMPARE(ours->text(QAccessible::Name), QStringLiteral("Current score:"));
    for (QAccessible::Text text : {QAccessible::Name, QAccessible::Description, QAccessible::Help,
                                   QAccessible::Accelerator, QAccessible::Value})
        QCOMPARE(ours->text(text), theirs->text(text));
    QVERIFY(ours->textInterface() && ours->editableTextInterface());
    QVERIFY(ours->actionInterface());
    QCOMPARE(ours->actionInterface()->actionNames(), theirs->actionInterface()->actionNames());

    // Each read while it has the keyboard focus.
    QVERIFY(ours->state().focused && ours->state().editable && ours->state().focusable);
    QVERIFY(!ours->state().multiLine);
    const QStringList boxState = stateNames(ours->state());
    twin->setFocus();
    QTRY_VERIFY(twin->hasFocus());
    QCOMPARE(boxState, stateNames(theirs->state()));
    QVERIFY(!ours->state().focused);

    // Long, it still reads as the line edit.
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    pasteInto(box, QString(Pasted, u'4'));
    QVERIFY(box->isEditingLongText());
    QCOMPARE(stateNames(ours->state()), boxState);
    QCOMPARE(ours->role(), QAccessible::EditableText);
    delete twin;
}

// A screen reader finds one text box, the same object whether the box holds a short text (the
// toolkit's line edit) or a long one, with the focus, the name and the label; the box around it
// is a filler of the same name, never focused itself, which screen readers pass over.
void TestScoreBoxAccessible::isOneTextBoxInBothModes()
{
    ScoreBox *box = m_c.txtCurrentScore;
    QAccessibleInterface *text = accessible();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(box);
    QVERIFY(text && frame && text != frame);
    const auto check = [&] {
        QCOMPARE(frame->role(), QAccessible::Client);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Current score:"));
        QCOMPARE(frame->childCount(), 1);
        QCOMPARE(frame->child(0), text);
        QCOMPARE(text->parent(), frame);
        QCOMPARE(frame->focusChild(), text);
        QVERIFY(!frame->state().focused && !frame->state().focusable);
        QVERIFY(text->state().focused && text->state().focusable);
        QCOMPARE(text->role(), QAccessible::EditableText);
        QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Current score:"));
        QCOMPARE(text->textInterface()->characterCount(), int(box->text().size()));
        // Labelled by the label beside it, as the box is.
        const QAccessibleInterface *label = QAccessible::queryAccessibleInterface(m_c.label1);
        bool labelled = false;
        for (const auto &[other, relation] : text->relations(QAccessible::Label))
            labelled = labelled || (other == label && relation == QAccessible::Label);
        QVERIFY(labelled);
    };
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    check();
    QVERIFY(!QTest::currentTestFailed());
    pasteInto(box, QString(Pasted, u'4'));
    QVERIFY(box->isEditingLongText());
    QCOMPARE(accessible(), text);
    check();
    QVERIFY(!QTest::currentTestFailed());
    press(box, "Ctrl+A,Del");
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(accessible(), text);
    check();
}

void TestScoreBoxAccessible::oneAttributeRunCoversTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const QString score = QStringLiteral("100");
    const QString pasted(Pasted, u'4');
    const int all = int(Pasted);
    QTest::newRow("empty box") << QString() << 0 << 0 << 0;
    QTest::newRow("100, at its start") << score << 0 << 0 << 3;
    QTest::newRow("100, at its last digit") << score << 2 << 0 << 3;
    QTest::newRow("100, at its end") << score << 3 << 0 << 3;
    QTest::newRow("100, before its start") << score << -1 << -1 << -1;
    QTest::newRow("100, past its end") << score << 4 << -1 << -1;
    QTest::newRow("long text, at its start") << pasted << 0 << 0 << all;
    QTest::newRow("long text, in its middle") << pasted << all / 2 << 0 << all;
    QTest::newRow("long text, at its end") << pasted << all << 0 << all;
}

// A screen reader builds the line it reads out of the attribute runs; the box has one style,
// so one run covers the whole text, wherever it is asked.
void TestScoreBoxAccessible::oneAttributeRunCoversTheText()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);

    if (!text.isEmpty())
        pasteInto(m_c.txtCurrentScore, text);
    QCOMPARE(m_c.txtCurrentScore->text(), text);
    int runStart = -2;
    int runEnd = -2;
    QCOMPARE(textInterface()->attributes(offset, &runStart, &runEnd), QString());
    QCOMPARE(runStart, start);
    QCOMPARE(runEnd, end);
}

void TestScoreBoxAccessible::readsTheWholeText_data()
{
    // Typed before the paste, and keys that select part of it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selecting");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");

    const QString digits(Pasted, u'7');
    const QString mixed = QStringLiteral("140 ") + QString(Pasted, u'\u0301')
                          + QStringLiteral(" \U0001F600 end");
    QTest::newRow("long: pasted into the empty box") << ""
                                                     << "" << digits << digits;
    QTest::newRow("long: pasted after typed digits") << "55"
                                                     << "" << mixed << "55" + mixed;
    QTest::newRow("long: pasted over a selection")
        << "5512"
        << "Shift+Left,Shift+Left" << digits << "55" + digits;
    QTest::newRow("plain: pasted after typed digits") << "55"
                                                      << ""
                                                      << "140"
                                                      << "55140";
}

void TestScoreBoxAccessible::readsTheWholeText()
{
    QFETCH(QString, typed);
    QFETCH(QString, selecting);
    QFETCH(QString, pasted);
    QFETCH(QString, text);

    ScoreBox *box = m_c.txtCurrentScore;
    QTest::keyClicks(box, typed);
    press(box, qPrintable(selecting));
    pasteInto(box, pasted);
    QCOMPARE(box->isEditingLongText(), text.size() > ScoreBox::LongText);

    QAccessibleTextInterface *reader = textInterface();
    QVERIFY(reader);
    const int size = int(text.size());
    QCOMPARE(reader->characterCount(), size);
    QVERIFY(reader->text(0, size) == text);
    QVERIFY(accessible()->text(QAccessible::Value) == text);
    QCOMPARE(reader->text(1, 4), text.mid(1, 3));
    QCOMPARE(reader->text(size - 5, size), text.right(5));
    QCOMPARE(reader->text(size - 2, size + 10), text.right(2));
    QCOMPARE(reader->cursorPosition(), size);
    QCOMPARE(reader->selectionCount(), 0);

    // The keys select; the reader reads the selection.
    press(box, "Shift+Home");
    int start = -2;
    int end = -2;
    reader->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, size));
    QCOMPARE(reader->selectionCount(), 1);
    QCOMPARE(reader->cursorPosition(), 0);

    // The reader selects; the keys act on that selection.
    reader->setSelection(0, 1, 3);
    reader->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(reader->cursorPosition(), 3);
    QTest::keyClick(box, Qt::Key_9);
    QVERIFY(box->text() == text.left(1) + u'9' + text.mid(3));
    QCOMPARE(reader->selectionCount(), 0);

    // The reader moves the cursor; typing goes there.
    const int now = size - 1;
    reader->setCursorPosition(now - 1);
    QCOMPARE(reader->cursorPosition(), now - 1);
    QTest::keyClick(box, Qt::Key_8);
    QCOMPARE(box->text().right(2), u'8' + text.right(1));
    reader->addSelection(0, 2);
    QCOMPARE(reader->selectionCount(), 1);
    reader->removeSelection(0);
    QCOMPARE(reader->selectionCount(), 0);
    QCOMPARE(reader->cursorPosition(), 2);
}

void TestScoreBoxAccessible::findsItemsAsTheToolkitDoes_data()
{
    QTest::addColumn<QString>("text");
    // Where the item is asked for, and where the cursor is (asked for as offset -2).
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("cursor");

    // Words, sentences, lines, a combining accent and a character beyond 16 bits...
    const QString prose = QStringLiteral("Rank 12 reached. Next: Knight 2! Still 40 pts to "
                                         "go\nsecond line, caf\u00e9 e\u0301t\u00e9 "
                                         "\U0001F600 done. ");
    // ...and a word far longer than anything a reader would ask for at once.
    const QString run(40000, u'9');
    const QString longText = prose + run + u' ' + prose + QStringLiteral("last");
    const QString shortText = prose + QString(300, u'9') + u' ' + prose + QStringLiteral("last");
    QVERIFY(longText.size() > ScoreBox::LongText);
    QVERIFY(shortText.size() <= ScoreBox::LongText);

    const int runStart = int(prose.size());
    for (const auto &[mode, text] : {std::pair("long", longText), std::pair("plain", shortText)}) {
        const int size = int(text.size());
        const int runEnd = int(text.indexOf(u' ', runStart));
        const int middle = (runStart + runEnd) / 2;
        const std::pair<const char *, int> places[] = {
            {"the start", 0},
            {"inside the first word", 2},
            {"a sentence's full stop", int(prose.indexOf(u'.'))},
            {"just after a line feed", int(prose.indexOf(u'\n')) + 1},
            {"a combining accent", int(prose.indexOf(u'\u0301'))},
            {"the low half of a surrogate pair", int(prose.indexOf(QChar(0xde00)))},
            {"the long run's start", runStart},
            {"the long run's middle", middle},
            {"just past the long run", runEnd + 1},
            {"the last character", size - 1},
            {"the end, as -1", -1},
        };
        for (const auto &[place, offset] : places) {
            QTest::addRow("%s: %s", mode, place) << text << offset << size;
            if (offset == middle)
                QTest::addRow("%s: the cursor in the long run's middle, as -2", mode)
                    << text << -2 << middle;
        }
    }
}

void TestScoreBoxAccessible::findsItemsAsTheToolkitDoes()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, cursor);

    ScoreBox *box = m_c.txtCurrentScore;
    box->setText(text);
    QCOMPARE(box->isEditingLongText(), text.size() > ScoreBox::LongText);
    QAccessibleTextInterface *reader = textInterface();
    reader->setCursorPosition(cursor);
    QCOMPARE(reader->cursorPosition(), cursor);

    const ToolkitSearch toolkit(text);
    const int asked = offset == -2 ? cursor : offset;
    const int resolved = asked == -1 ? int(text.size()) : asked;
    using Search = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *,
                                                         int *) const;
    const std::pair<const char *, Search> sides[] = {
        {"before", &QAccessibleTextInterface::textBeforeOffset},
        {"at", &QAccessibleTextInterface::textAtOffset},
        {"after", &QAccessibleTextInterface::textAfterOffset},
    };
    const std::pair<const char *, QAccessible::TextBoundaryType> kinds[] = {
        {"character", QAccessible::CharBoundary},      {"word", QAccessible::WordBoundary},
        {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
        {"paragraph", QAccessible::ParagraphBoundary}, {"whole text", QAccessible::NoBoundary},
    };
    for (const auto &[side, search] : sides) {
        for (const auto &[kind, boundary] : kinds) {
            // The toolkit never returns from a word or sentence that ends the text.
            if (search == &QAccessibleTextInterface::textAtOffset && resolved == text.size()
                && (boundary == QAccessible::WordBoundary
                    || boundary == QAccessible::SentenceBoundary))
                continue;
            int expectedStart = -1;
            int expectedEnd = -1;
            const QString expected = (toolkit.*search)(asked, boundary, &expectedStart,
                                                       &expectedEnd);
            int start = -3;
            int end = -3;
            const QString found = (reader->*search)(offset, boundary, &start, &end);
            const QByteArray what = QByteArray(kind) + ' ' + side;
            if (expected.isEmpty()) {
                // Nothing there: the toolkit leaves its offsets as they come.
                QVERIFY2(found.isEmpty(), what.constData());
                QVERIFY2(start == -1 && end == -1, what.constData());
                continue;
            }
            QVERIFY2(found == expected, (what + ": " + found.left(40).toUtf8()).constData());
            QVERIFY2(start == expectedStart && end == expectedEnd,
                     (what + " at " + QByteArray::number(start) + '-' + QByteArray::number(end))
                         .constData());
        }
    }
}

void TestScoreBoxAccessible::findsTheItemsAtTheEnd_data()
{
    QTest::addColumn<QString>("text");
    const QString words = QStringLiteral("140 points. Next rank soon");
    QTest::newRow("plain") << words;
    QTest::newRow("long") << QString(Pasted, u'1') + u' ' + words;
}

// Where the toolkit's own search never returns: a screen reader asking for the word at the
// cursor after typing would hang the program.
void TestScoreBoxAccessible::findsTheItemsAtTheEnd()
{
    QFETCH(QString, text);
    m_c.txtCurrentScore->setText(text);
    QAccessibleTextInterface *reader = textInterface();
    for (int offset : {-1, -2}) {
        for (QAccessible::TextBoundaryType boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary,
              QAccessible::SentenceBoundary}) {
            int start = -3;
            int end = -3;
            QCOMPARE(reader->textAtOffset(offset, boundary, &start, &end), QString());
            QCOMPARE(std::pair(start, end), std::pair(-1, -1));
        }
        const int size = int(text.size());
        int start = -3;
        int end = -3;
        QCOMPARE(reader->textBeforeOffset(offset, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("soon"));
        QCOMPARE(std::pair(start, end), std::pair(size - 4, size));
        QCOMPARE(reader->textBeforeOffset(offset, QAccessible::SentenceBoundary, &start, &end),
                 QStringLiteral("Next rank soon"));
        QCOMPARE(reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
    }
}

void TestScoreBoxAccessible::editsThroughTheInterface_data()
{
    // The box's text, typed (short) or pasted (long); then one edit of [from, to) through the
    // interface: "insert", "delete" or "replace" with inserted.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("longAfter");
    // The warning Check shows, or empty for an accepted score, and the status line then.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");

    const QString nuls(Pasted, QChar(u'\0'));
    QTest::newRow("long: delete the 7 of 7140: 140") << "7140" + nuls << "delete" << 0 << 1 << ""
                                                     << "140" + nuls << true << ""
                                                     << "Status: knight 2";
    QTest::newRow("long: insert 1 before 40: 140") << "40" + nuls << "insert" << 0 << 0 << "1"
                                                   << "140" + nuls << true << ""
                                                   << "Status: knight 2";
    QTest::newRow("long: replace 100 with 7140: above the maximum")
        << "100" + nuls << "replace" << 0 << 3 << "7140"
        << "7140" + nuls << true << AboveMaximum << "Status:";
    // A text short enough to be seen whole goes back to the line edit.
    QTest::newRow("long: replace it all with 100, to the end as -1: 100")
        << "7140" + nuls << "replace" << 0 << -1 << "100"
        << "100" << false << ""
        << "Status: Knight 1";
    QTest::newRow("long: delete it all: no number")
        << "140" + nuls << "delete" << 0 << int(Pasted + 3) << ""
        << "" << false << ZeroScore << "Status:";
    QTest::newRow("plain: insert a long run after 140: 140")
        << "140"
        << "insert" << 3 << 3 << nuls << "140" + nuls << true << ""
        << "Status: knight 2";
    QTest::newRow("plain: replace the 9 of 940: 140") << "940"
                                                      << "replace" << 0 << 1 << "1"
                                                      << "140" << false << ""
                                                      << "Status: knight 2";
    QTest::newRow("plain: delete 71 of 71100: 100") << "71100"
                                                    << "delete" << 0 << 2 << ""
                                                    << "100" << false << ""
                                                    << "Status: Knight 1";
}

void TestScoreBoxAccessible::editsThroughTheInterface()
{
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(bool, longAfter);
    QFETCH(QString, message);
    QFETCH(QString, status);

    ScoreBox *box = m_c.txtCurrentScore;
    if (before.size() > ScoreBox::LongText)
        pasteInto(box, before);
    else
        QTest::keyClicks(box, before);
    QVERIFY(box->text() == before);

    QAccessibleEditableTextInterface *editor = accessible()->editableTextInterface();
    QVERIFY(editor);
    if (edit == QLatin1StringView("insert"))
        editor->insertText(from, inserted);
    else if (edit == QLatin1StringView("delete"))
        editor->deleteText(from, to);
    else
        editor->replaceText(from, to, inserted);
    QCOMPARE(box->text().size(), after.size());
    QVERIFY(box->text() == after);
    QCOMPARE(box->isEditingLongText(), longAfter);
    QCOMPARE(textInterface()->characterCount(), int(after.size()));

    // One edit, undone and redone as one.
    press(box, "Ctrl+Z");
    QCOMPARE(box->text().size(), before.size());
    QVERIFY(box->text() == before);
    press(box, "Ctrl+Shift+Z");
    QVERIFY(box->text() == after);

    ModalBoxAnswerer answerer;
    QTest::mouseClick(m_c.cmbOk, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(answerer.seen().first().text, message);
    QCOMPARE(m_c.lblDisplayStanding->text(), status);
}

// Whatever happens to the box, a screen reader that follows the reports alone knows its text,
// its cursor and its selection: in plain mode from the line edit, in long mode from the box,
// and across the changes from one to the other.
void TestScoreBoxAccessible::reportsLetAReaderFollow()
{
    ScoreBox *box = m_c.txtCurrentScore;
    QAccessibleTextInterface *reader = textInterface();
    QAccessibleEditableTextInterface *editor = accessible()->editableTextInterface();
    Follower follower;

    // Changes of the text stay within what one report carries whole.
    const std::pair<const char *, std::function<void()>> steps[] = {
        {"typing", [&] { QTest::keyClicks(box, QStringLiteral("12")); }},
        {"a short text set", [&] { box->setText(QString(16000, u'1')); }},
        {"a paste that makes it long", [&] { pasteInto(box, QString(1000, u'3')); }},
        {"typing", [&] { QTest::keyClicks(box, QStringLiteral("9")); }},
        {"selecting with keys", [&] { press(box, "Shift+Left,Shift+Left"); }},
        {"deleting the selection", [&] { press(box, "Backspace"); }},
        {"moving home", [&] { press(box, "Home"); }},
        {"selecting forward and deleting", [&] { press(box, "Shift+Right,Shift+Right,Del"); }},
        {"undoing", [&] { press(box, "Ctrl+Z"); }},
        {"redoing", [&] { press(box, "Ctrl+Shift+Z"); }},
        {"an insert through the interface", [&] { editor->insertText(5, QStringLiteral("abc")); }},
        {"a delete through the interface", [&] { editor->deleteText(0, 2); }},
        {"a replace through the interface",
         [&] { editor->replaceText(1, 3, QStringLiteral("xy")); }},
        {"a selection through the interface", [&] { reader->setSelection(0, 2, 6); }},
        {"the cursor set through the interface", [&] { reader->setCursorPosition(10); }},
        {"undoing back to the line edit's text",
         [&] {
             for (int i = 0; i < 20 && box->isEditingLongText(); ++i)
                 press(box, "Ctrl+Z");
         }},
        {"redoing into the long text", [&] { press(box, "Ctrl+Shift+Z"); }},
        {"shortening the long text", [&] { editor->deleteText(0, 10000); }},
        {"all selected and a score typed over it, the line edit's text again",
         [&] {
             press(box, "Ctrl+A");
             QTest::keyClicks(box, QStringLiteral("56"));
             QVERIFY(!box->isEditingLongText());
         }},
        {"undoing into the long text", [&] { press(box, "Ctrl+Z"); }},
        {"redoing the score", [&] { press(box, "Ctrl+Shift+Z"); }},
        {"typing on", [&] { QTest::keyClicks(box, QStringLiteral("7")); }},
        {"Reset", [&] { QTest::mouseClick(m_c.cmbReset, Qt::LeftButton); }},
        {"a short text set again", [&] { box->setText(QStringLiteral("140")); }},
    };
    for (const auto &[name, step] : steps) {
        step();
        QString why;
        QVERIFY2(follower.follow(m_reports->take(box), &why), (name + (": " + why)).toUtf8());
        QVERIFY2(follower.text == box->text(), name);
        QVERIFY2(follower.cursor == reader->cursorPosition(), name);
        int start = -2;
        int end = -2;
        reader->selection(0, &start, &end);
        QVERIFY2(follower.selectionStart == start && follower.selectionEnd == end, name);
    }
    QVERIFY(!box->isEditingLongText());
}

void TestScoreBoxAccessible::longEditsAreReportedAsTheLineEditReportsItsOwn()
{
    ScoreBox *box = m_c.txtCurrentScore;
    // Pasted after 55, over the 12 selected after it.
    QTest::keyClicks(box, QStringLiteral("5512"));
    press(box, "Shift+Left,Shift+Left");
    const QString pasted(Pasted, u'3');
    pasteInto(box, pasted);
    QVERIFY(box->isEditingLongText());
    const int end = int(Pasted) + 2;
    m_reports->take(box);

    const auto reports = [&] { return m_reports->described(box); };
    const auto at = [](const char *line, int first, std::optional<int> second = {}) {
        const QString filled = QString::fromLatin1(line).arg(first);
        return second ? filled.arg(*second) : filled;
    };
    QTest::keyClick(box, Qt::Key_9);
    QCOMPARE(reports(), QStringList({at("insert at %1: \"9\"", end), at("cursor %1", end + 1)}));
    press(box, "Shift+Left,Shift+Left");
    QCOMPARE(reports(), QStringList({at("select %1-%2, cursor %1", end, end + 1),
                                     at("select %1-%2, cursor %1", end - 1, end + 1)}));
    QTest::keyClick(box, Qt::Key_7);
    QCOMPARE(reports(),
             QStringList({at("remove at %1: \"39\"", end - 1), at("insert at %1: \"7\"", end - 1),
                          at("select -1--1, cursor %1", end), at("cursor %1", end)}));
    press(box, "Home");
    QCOMPARE(reports(), QStringList({"cursor 0"}));
    press(box, "Ctrl+Z");
    QCOMPARE(reports(),
             QStringList({at("remove at %1: \"7\"", end - 1), at("insert at %1: \"39\"", end - 1),
                          at("select %1-%2, cursor %1", end - 1, end + 1)}));
    press(box, "End");
    QCOMPARE(reports(),
             QStringList({at("select -1--1, cursor %1", end + 1), at("cursor %1", end + 1)}));

    // The keyboard focus leaves by Tab and comes back: the long text, not the one underneath,
    // loses its selection and has it all selected.
    press(box, "Shift+Left");
    QCOMPARE(reports(), QStringList({at("select %1-%2, cursor %1", end, end + 1)}));
    press(box, "Tab");
    QTRY_VERIFY(!box->hasFocus());
    QCOMPARE(reports(), QStringList({at("select -1--1, cursor %1", end)}));
    press(QApplication::focusWidget(), "Shift+Tab");
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(reports(), QStringList({at("select 0-%1, cursor %1", end + 1)}));
    press(box, "End");
    reports();

    // Undone back to the line edit's own text: the paste goes, the text and selection it
    // replaced come back.
    press(box, "Ctrl+Z,Ctrl+Z");
    QVERIFY(!box->isEditingLongText());
    QCOMPARE(reports(), QStringList({at("remove at %1: \"9\"", end), at("cursor %1", end),
                                     at("remove at 2: %1 characters", int(Pasted)),
                                     "insert at 2: \"12\"", "select 2-4, cursor 2"}));
}

// In plain mode the line edit reports its own editing, and nothing is reported twice: the same
// keys and requests on the box and on a line edit beside it bring the same reports.
void TestScoreBoxAccessible::plainBoxReportsExactlyAsTheLineEdit()
{
    ScoreBox *box = m_c.txtCurrentScore;
    auto *twin = new QLineEdit(box->parentWidget());
    twin->setMaxLength(box->maxLength());
    twin->show();
    QAccessibleTextInterface *ours = textInterface();
    QAccessibleTextInterface *theirs = QAccessible::queryAccessibleInterface(twin)->textInterface();
    m_reports->take(twin);

    const auto act = [&](QWidget *edit, QAccessibleTextInterface *reader) {
        QTest::keyClicks(edit, QStringLiteral("1409"));
        press(edit, "Backspace,Shift+Left,Shift+Left,Shift+Right");
        QTest::keyClicks(edit, QStringLiteral("7"));
        press(edit, "Home,Ctrl+A,Right,Ctrl+Left");
        QGuiApplication::clipboard()->setText(QStringLiteral("55"));
        press(edit, "Ctrl+V,Shift+End,Ctrl+X,Ctrl+Z,End,Ctrl+Backspace");
        reader->setSelection(0, 1, 2);
        reader->setCursorPosition(0);
        reader->addSelection(0, 1);
        reader->removeSelection(0);
        reader->scrollToSubstring(0, 1);
    };
    act(box, ours);
    act(twin, theirs);
    const QStringList boxReports = m_reports->described(box);
    const QStringList twinReports = m_reports->described(twin);
    QVERIFY(boxReports.size() > 20);
    QCOMPARE(boxReports, twinReports);
    QCOMPARE(box->text(), twin->text());
    delete twin;
}

// Past the length from which the box edits the text itself, a line edit beside it gets the
// same keys and pastes, and a screen reader hears the same from both, text for text.
void TestScoreBoxAccessible::longPastesAreReportedExactlyAsTheLineEdit()
{
    ScoreBox *box = m_c.txtCurrentScore;
    auto *twin = new QLineEdit(box->parentWidget());
    twin->setMaxLength(box->maxLength());
    twin->show();
    m_reports->take(twin);
    QString words;
    while (words.size() < 20000)
        words += QStringLiteral("alpha beta 123 ");

    // The box edits the long text itself, then, emptied, hands it back to the line edit.
    const auto act = [&](QWidget *edit) {
        QTest::keyClicks(edit, QStringLiteral("12"));
        pasteInto(edit, words);
        press(edit, "Home,Shift+Right,Shift+Right");
        pasteInto(edit, words);
        QVERIFY(edit != box || box->isEditingLongText());
        press(edit, "Ctrl+A,Del");
        QVERIFY(edit != box || !box->isEditingLongText());
    };
    const auto reportsOf = [&](QObject *object) {
        QStringList lines;
        for (const Report &report : m_reports->take(object)) {
            lines << report.described()
                         + QStringLiteral(" [%1]").arg(
                             qHash(report.removed + u'|' + report.inserted));
        }
        return lines;
    };
    act(box);
    act(twin);
    const QStringList boxReports = reportsOf(box);
    QCOMPARE(boxReports, reportsOf(twin));
    QVERIFY(boxReports.contains(QStringLiteral("insert at 2: %1 characters [%2]")
                                    .arg(words.size())
                                    .arg(qHash(u'|' + words))));
    QCOMPARE(box->text(), twin->text());
    delete twin;
}

// A change of more than a megabyte is reported in consecutive pieces, none of which splits a
// character, so that no report is more than a screen reader's bus takes in one message and a
// reader that follows them has the whole text.
void TestScoreBoxAccessible::hugeChangesAreReportedWholeInPieces()
{
    ScoreBox *box = m_c.txtCurrentScore;
    QAccessibleTextInterface *reader = textInterface();
    constexpr int Piece = 1 << 20;
    // A character of two halves across where the first piece would end.
    QString pasted = QString(Piece - 1, u'7') + QStringLiteral("\U0001F600");
    pasted += QString(Piece + 10, u'8');
    Follower follower;
    follower.text = box->text();
    pasteInto(box, pasted);
    const QList<Report> inserts = m_reports->take(box);
    QCOMPARE(inserts.size(), 4);
    QCOMPARE(inserts[0].position, 0);
    QCOMPARE(inserts[0].inserted, pasted.first(Piece - 1));
    QCOMPARE(inserts[1].position, Piece - 1);
    QCOMPARE(inserts[1].inserted.size(), Piece);
    QCOMPARE(inserts[2].inserted.size(), pasted.size() - (2 * Piece - 1));
    QCOMPARE(inserts[3].described(), QStringLiteral("cursor %1").arg(pasted.size()));
    QString why;
    QVERIFY2(follower.follow(inserts, &why), qPrintable(why));
    QVERIFY(follower.text == pasted);

    press(box, "Ctrl+A");
    pasteInto(box, QStringLiteral("140"));
    const QList<Report> replaced = m_reports->take(box);
    QVERIFY(replaced.size() > 3);
    for (const Report &report : replaced) {
        if (!report.removed.isEmpty()) {
            QCOMPARE(report.position, 0);
            QVERIFY(report.removed.size() <= Piece);
        }
    }
    QVERIFY2(follower.follow(replaced, &why), qPrintable(why));
    QCOMPARE(follower.text, QStringLiteral("140"));
    QCOMPARE(follower.cursor, reader->cursorPosition());

    // Set by the program: the line edit reports its own text going, the box the long one.
    box->setText(QStringLiteral("55"));
    follower.follow(m_reports->take(box), &why);
    box->setText(pasted);
    QVERIFY2(follower.follow(m_reports->take(box), &why), qPrintable(why));
    QVERIFY(follower.text == pasted);
    QCOMPARE(reader->characterCount(), int(pasted.size()));
}

void TestScoreBoxAccessible::charactersArePlacedWhereTheyAreDrawn()
{
    ScoreBox *box = m_c.txtCurrentScore;
    QAccessibleTextInterface *reader = textInterface();
    const QRect boxOnScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
    for (const QString &text : {QStringLiteral("140"), QString(Pasted, u'8')}) {
        box->setText(text);
        const int size = int(text.size());
        QRect previous;
        for (int position = size - 3; position < size; ++position) {
            const QRect rect = reader->characterRect(position);
            QVERIFY2(boxOnScreen.contains(rect.center()), qPrintable(QString::number(position)));
            QVERIFY(rect.width() > 0 && rect.height() > 0);
            if (!previous.isNull())
                QCOMPARE(rect.left(), previous.right() + 1);
            previous = rect;
            // The point in the character's middle is next to it.
            const int at = reader->offsetAtPoint(rect.center());
            QVERIFY2(at == position || at == position + 1, qPrintable(QString::number(at)));
        }
        QCOMPARE(reader->characterRect(size), QRect());
    }
    // Far from the cursor, a long text's characters are nowhere on screen.
    QCOMPARE(reader->characterRect(0), QRect());
}

QTEST_MAIN(TestScoreBoxAccessible)
#include "tst_scoreboxaccessible.moc"
