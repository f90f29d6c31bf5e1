#include "scorebox.h"

#include "scoreboxaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace peerwise {

namespace {

// Whether a key's text goes into the box, by the line edit's rule: a format character (a
// joiner, a direction mark, the soft hyphen) whatever is held; otherwise nothing while Ctrl or
// Ctrl+Shift is held (AltGr, which is Ctrl+Alt, still types), then a printable character, a
// private-use one, or one beyond 16 bits (a surrogate pair: most emoji).
bool typesText(const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    const QChar first = typed.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

// Whether the keys work as under Windows (so on the toolkit's offscreen platform too): Left or
// Right with a selection then moves on from the cursor, where elsewhere it goes to the
// selection's end, and Ctrl+Shift+Insert pastes the clipboard, not the X selection. The line
// edit asks the platform's theme; a program learns it from the theme's key bindings, where
// only Windows' keys have no key that deletes to the end of the line.
bool windowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

// Whether a word delete with a selection first moves the cursor to the word's boundary,
// keeping the selection's anchor, and so deletes the selection with the rest of the word. The
// line edit of Qt 6.4 does; that of Qt 6.8 deletes just the selection (the releases between
// were not tried).
constexpr bool WordDeletesExtendSelection = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);

// Characters laid out on either side of the cursor: far more than the box can ever show.
constexpr int Reach = 1024;
// The line edit's own margins around its text, in pixels.
constexpr int HorizontalMargin = 2;
// Around a position, the text an input method is told about.
constexpr int SurroundingReach = 256;
// The most of a change's text one accessibility event carries. An event goes to every screen
// reader listening as one D-Bus message, which may hold at most 128 MiB: a change of more is
// reported as consecutive changes of at most this many characters (3 MiB in UTF-8 at most),
// so that a screen reader's copy of the text stays whole.
constexpr qsizetype ReportedText = qsizetype(1) << 20;

// What a character is to the line edit's word moves (Ctrl+arrows, Ctrl+Backspace/Delete): part
// of a word, white space, or a word separator. The toolkit's own layout is asked, once per
// character, with the character between two letters: the word move from the first letter stops
// before a separator, after white space, and after a word character only at the end.
enum class WordRole : signed char { Unknown, Word, Space, Separator };

WordRole wordRole(QChar c)
{
    // Characters beyond 16 bits (surrogate pairs) are all part of words to the toolkit.
    if (c.isSurrogate())
        return WordRole::Word;
    static WordRole roles[0x10000] = {};
    WordRole &role = roles[c.unicode()];
    if (role == WordRole::Unknown) {
        QTextLayout probe(QStringLiteral("a") + c + QStringLiteral("a"));
        probe.beginLayout();
        probe.createLine();
        probe.endLayout();
        switch (probe.nextCursorPosition(0, QTextLayout::SkipWords)) {
        case 1:
            role = WordRole::Separator;
            break;
        case 2:
            role = WordRole::Space;
            break;
        default:
            role = WordRole::Word;
            break;
        }
    }
    return role;
}

bool isWordSeparator(QChar c)
{
    return wordRole(c) == WordRole::Separator;
}

bool isWordSpace(QChar c)
{
    return wordRole(c) == WordRole::Space;
}

// A stretch [from, to) of the text that does not cut a surrogate pair in two.
std::pair<int, int> wholeCharacters(const QString &text, int from, int to)
{
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    if (to < text.size() && to > 0 && text.at(to).isLowSurrogate())
        ++to;
    return {from, to};
}

// The pieces of a change's text that are reported one by one: [start, end) in it, never
// splitting a surrogate pair.
std::vector<std::pair<qsizetype, qsizetype>> reportedPieces(const QString &text)
{
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(start + ReportedText, text.size());
        if (end < text.size() && text.at(end - 1).isHighSurrogate()
            && text.at(end).isLowSurrogate())
            --end;
        pieces.emplace_back(start, end);
        start = end;
    }
    return pieces;
}

// As the line edit shows them: control characters as blanks, not as missing glyphs.
void blankControlCharacters(QString &shown)
{
    for (QChar &c : shown) {
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
}

// The other end of a selection from the cursor, as the line edit keeps a selection.
int anchorOf(int cursor, int selectionStart, int selectionEnd)
{
    if (selectionStart >= selectionEnd)
        return cursor;
    return cursor == selectionStart ? selectionEnd : selectionStart;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("QLineEdit", text);
}

QString withShortcut(const char *text, QKeySequence::StandardKey key)
{
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? translated(text) : translated(text) + u'\t' + shortcut;
}

} // namespace

// One step of a long text's undo history. The line edit records an edit as a run of commands
// of one character each, and undoes and redoes runs of commands by their kinds; a command here
// stands for a run of the line edit's commands of one kind, so that undo and redo take the
// same steps as the line edit's and a pasted megabyte is one command, not a million.
struct ScoreBox::Command
{
    // In the line edit's order, on which its grouping depends.
    enum Kind { Separator, Insert, Remove, Delete, RemoveSelection, DeleteSelection, SetSelection };
    Kind kind = Separator;
    // Insert: `text` typed in at `position`. Remove: `text` taken away at `position` with
    // Backspace (from its end). Delete: `text` taken away at `position` with Delete (from its
    // start). RemoveSelection and DeleteSelection: the selected `text` at `position`, with the
    // cursor outside it or inside it (at `cursor`). Separator and SetSelection: the cursor and
    // selection [selectionStart, selectionEnd) then.
    int position = 0;
    QString text;
    int cursor = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
};

struct ScoreBox::LongEditing
{
    QString text;
    int cursor = 0;
    int anchor = 0;
    QString preedit;
    int preeditCursor = 0;
    // The undo history: the commands before undoState are done, the rest undone.
    std::vector<Command> history;
    int undoState = 0;
    // The next command starts a new step (the cursor moved, a paste began or ended).
    bool separator = false;
    // Undoing the whole history hands the text back to the line edit.
    bool beganInPlain = false;
    // The first command went on with the line edit's own typing, which the line edit would
    // undo and redo in the same step.
    bool joinsPlainTyping = false;
    // The line edit, holding a history of its own, had begun a new step for the first command
    // (a paste, typing over a selection): it would have recorded the cursor and selection of
    // that moment between its own last step and this history, and put them back when redoing
    // that last step.
    bool separatedFromPlain = false;
    // Bumped by every change of the text, the cursor, the selection or the preedit.
    quint64 revision = 0;
    // Horizontal scrolling, as the line edit scrolls: the text stays where it is on the screen
    // unless the cursor would leave the text area. Where it is: a text position and its x
    // within the text area (-1: none known, as when the text was set). Laid-out stretches
    // start at different places, so the place is kept by a position, not by an offset.
    int scrollPosition = -1;
    qreal scrollX = 0;
    // The offset of the laid-out stretch's start from the text area's left edge, when last
    // placed.
    qreal offset = 0;

    mutable QTextLayout layout;
    mutable quint64 layoutRevision = ~quint64(0);
    // The revision the text was last placed for (see scrollToCursor).
    quint64 scrolledRevision = ~quint64(0);
    mutable int layoutStart = 0;
    mutable int layoutEnd = 0;

    bool hasSelection() const { return cursor != anchor; }
    int selectionStart() const { return std::min(cursor, anchor); }
    int selectionEnd() const { return std::max(cursor, anchor); }
    // A text position as an index into the laid-out stretch (the preedit sits at the cursor).
    int layoutIndex(int position) const
    {
        const int index = std::clamp(position, layoutStart, layoutEnd) - layoutStart;
        return position > cursor ? index + int(preedit.size()) : index;
    }
    int textPosition(int index) const
    {
        const int cursorIndex = cursor - layoutStart;
        if (index <= cursorIndex)
            return layoutStart + index;
        if (index <= cursorIndex + preedit.size())
            return cursor;
        return layoutStart + index - int(preedit.size());
    }
};

ScoreBox::ScoreBox(QWidget *parent) : QLineEdit(parent)
{
    // Before anyone asks for the box's interface, which is then kept for the box's lifetime.
    static const bool accessible = [] {
        QAccessible::installFactory(ScoreBoxAccessible::create);
        return true;
    }();
    Q_UNUSED(accessible);
    // A change the line edit makes itself leaves nothing to redo into a long text.
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_plainTypingEnd = -1;
        m_plainSeparatorPending = false;
        if (!m_long && !m_undoingInPlain)
            m_redoIntoLong.clear();
    });
    // Typing goes on in the same undo step until the text changes otherwise or the cursor
    // moves (the line edit then begins a new step); typing sets it again after its change.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] {
        m_plainTypingEnd = -1;
        m_plainSeparatorPending = false;
    });
}

ScoreBox::~ScoreBox() = default;

QString ScoreBox::text() const
{
    return m_long ? m_long->text : QLineEdit::text();
}

void ScoreBox::setText(const QString &text)
{
    m_redoIntoLong.clear();
    m_plainTypingEnd = -1;
    if (m_long) {
        // The line edit's own text shows again, then takes the new one: each step is reported
        // as it happens, the second by the line edit itself.
        const QString shown = m_long->text;
        endLongEditing();
        reportTextChange(0, shown, QLineEdit::text());
        reportCursor();
    }
    if (text.size() <= m_longTextLimit) {
        QLineEdit::setText(text);
        update();
        return;
    }
    QLineEdit::setText(QString());
    beginLongEditing(text, int(text.size()), int(text.size()));
    // A new text and history, as the line edit's setText starts them.
    m_long->beganInPlain = false;
    reportTextChange(0, QString(), text);
    changed();
}

int ScoreBox::plainAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

bool ScoreBox::wouldBeLong(qsizetype inserted) const
{
    return QLineEdit::text().size() - selectedText().size() + inserted > m_longTextLimit;
}

void ScoreBox::beginLongEditing(const QString &text, int cursor, int anchor)
{
    m_redoIntoLong.clear();
    // What the long text's editing did is a step of its own: typing after it has been undone
    // back into the line edit begins a new one.
    m_plainTypingEnd = -1;
    // What the line edit last reported.
    m_reported = {cursorPosition(), plainAnchor()};
    m_long = std::make_unique<LongEditing>();
    m_long->text = text;
    m_long->cursor = cursor;
    m_long->anchor = anchor;
    m_long->beganInPlain = true;
}

void ScoreBox::endLongEditing()
{
    m_long.reset();
    m_blink.stop();
    update();
}

void ScoreBox::paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (m_long) {
        // A step of its own, as the line edit makes a paste.
        if (!clip.isEmpty() || m_long->hasSelection()) {
            m_long->separator = true;
            replaceSelection(clip);
            m_long->separator = true;
        }
        return;
    }
    if (!wouldBeLong(clip.size())) {
        if (mode == QClipboard::Clipboard)
            QLineEdit::paste();
        else
            QLineEdit::insert(clip);
        return;
    }
    // The line edit keeps its text and its own history underneath; undoing the paste goes
    // back to them.
    const bool separated = isUndoAvailable();
    beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor());
    m_long->separatedFromPlain = separated;
    replaceSelection(clip);
    m_long->separator = true;
}

void ScoreBox::replaceSelection(const QString &inserted)
{
    replace(m_long->selectionStart(), m_long->selectionEnd(), inserted);
}

void ScoreBox::replace(int from, int to, const QString &inserted, Removal removal)
{
    LongEditing &l = *m_long;
    if (from == to && inserted.isEmpty())
        return;
    const QString removed = l.text.mid(from, to - from);
    if (from < to) {
        Command command;
        command.position = from;
        command.text = removed;
        // A step that begins here keeps the cursor as the line edit has it when it records
        // the first character's command: Backspace has moved it back by one already.
        if (removal == Removal::Backspace) {
            command.kind = Command::Remove;
            addCommand(std::move(command), to - 1, 0, 0);
        } else if (removal == Removal::Delete) {
            command.kind = Command::Delete;
            addCommand(std::move(command), from, 0, 0);
        } else {
            // As the line edit takes away its selection; a stretch that is not the selection
            // is selected first, which puts the cursor at its end.
            const bool selected = l.selectionStart() == from && l.selectionEnd() == to;
            const int cursor = selected ? l.cursor : to;
            l.separator = true;
            Command selection;
            selection.kind = Command::SetSelection;
            selection.cursor = cursor;
            selection.selectionStart = from;
            selection.selectionEnd = to;
            addCommand(selection, cursor, from, to);
            command.kind = cursor < to ? Command::DeleteSelection : Command::RemoveSelection;
            command.cursor = cursor;
            addCommand(std::move(command), cursor, from, to);
        }
    }
    if (!inserted.isEmpty()) {
        Command command;
        command.kind = Command::Insert;
        command.position = from;
        command.text = inserted;
        // Typing has moved the cursor past the first character already.
        addCommand(std::move(command), from + 1, 0, 0);
    }
    changeText(from, removed, inserted, from + int(inserted.size()));
    changed();
}

// One change of the long text, by an edit, an undo or a redo: the text before it stays where
// it is on the screen, and assistive technology is told.
void ScoreBox::changeText(int position, const QString &removed, const QString &inserted, int cursor)
{
    LongEditing &l = *m_long;
    keepPlaceOf(position);
    l.text.replace(position, removed.size(), inserted);
    ++l.revision;
    l.cursor = l.anchor = cursor;
    reportTextChange(position, removed, inserted);
}

void ScoreBox::addCommand(Command command, int cursor, int selectionStart, int selectionEnd)
{
    LongEditing &l = *m_long;
    l.history.resize(l.undoState);
    if (l.separator && !l.history.empty() && l.history.back().kind != Command::Separator) {
        Command separator;
        separator.cursor = cursor;
        separator.selectionStart = selectionStart;
        separator.selectionEnd = selectionEnd;
        l.history.push_back(std::move(separator));
    }
    l.separator = false;
    // Runs of one kind join: the line edit never stops undoing or redoing inside one.
    Command *last = l.history.empty() ? nullptr : &l.history.back();
    const bool joins = last && last->kind == command.kind
                       && ((command.kind == Command::Insert
                            && last->position + last->text.size() == command.position)
                           || (command.kind == Command::Remove
                               && command.position + command.text.size() == last->position)
                           || (command.kind == Command::Delete
                               && command.position == last->position));
    if (!joins) {
        l.history.push_back(std::move(command));
    } else if (command.kind == Command::Remove) {
        last->position = command.position;
        last->text.prepend(command.text);
    } else {
        last->text += command.text;
    }
    l.undoState = int(l.history.size());
}

void ScoreBox::moveTo(int position, bool select)
{
    LongEditing &l = *m_long;
    position = std::clamp(position, 0, int(l.text.size()));
    if (position != l.cursor)
        l.separator = true;
    l.cursor = position;
    if (!select)
        l.anchor = l.cursor;
    changed();
}

void ScoreBox::selectRange(int anchor, int cursor)
{
    LongEditing &l = *m_long;
    l.anchor = std::clamp(anchor, 0, int(l.text.size()));
    l.cursor = std::clamp(cursor, 0, int(l.text.size()));
    changed();
}

// The line edit's undo: back through the history until the kind of command changes in a way
// that ends a step.
void ScoreBox::undo()
{
    LongEditing &l = *m_long;
    if (l.undoState == 0)
        return;
    l.anchor = l.cursor;
    while (l.undoState > 0) {
        const Command &command = l.history[--l.undoState];
        switch (command.kind) {
        case Command::Insert:
            changeText(command.position, command.text, QString(), command.position);
            break;
        case Command::SetSelection:
            l.cursor = command.cursor;
            l.anchor = anchorOf(command.cursor, command.selectionStart, command.selectionEnd);
            break;
        case Command::Remove:
        case Command::RemoveSelection:
        case Command::Delete:
        case Command::DeleteSelection:
            changeText(command.position, QString(), command.text,
                       command.kind == Command::Delete ? command.position
                       : command.kind == Command::DeleteSelection
                           ? command.cursor
                           : command.position + int(command.text.size()));
            break;
        case Command::Separator:
            continue;
        }
        if (l.undoState > 0) {
            const Command::Kind next = l.history[l.undoState - 1].kind;
            if (next != command.kind && next < Command::RemoveSelection
                && (command.kind < Command::RemoveSelection || next == Command::Separator))
                break;
        }
    }
    if (l.undoState == 0 && l.beganInPlain) {
        // Back to the line edit, which still holds the text, selection and history it had.
        const bool joins = l.joinsPlainTyping;
        const bool separated = l.separatedFromPlain;
        std::vector<Command> redo = std::move(l.history);
        endLongEditing();
        if (joins) {
            m_undoingInPlain = true;
            QLineEdit::undo();
            m_undoingInPlain = false;
        } else if (separated) {
            // The line edit would keep the new step it began before the long text's first
            // one: what is typed next is a step of its own (see keyPressEvent).
            m_plainSeparatorPending = true;
        }
        m_redoIntoLong = std::move(redo);
        m_redoJoinsPlainTyping = joins;
        m_redoSeparatedFromPlain = separated;
    }
    reportCursor();
    if (m_long)
        changed();
}

// The line edit's redo: forward through the history until the kind of command changes in a
// way that ends a step.
void ScoreBox::redo()
{
    if (!m_long) {
        // Redo from the line edit's text into the long one undone before.
        std::vector<Command> history = std::move(m_redoIntoLong);
        m_redoIntoLong.clear();
        if (history.empty())
            return;
        const bool joins = m_redoJoinsPlainTyping;
        const bool separated = m_redoSeparatedFromPlain;
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor());
        m_long->history = std::move(history);
        m_long->joinsPlainTyping = joins;
        m_long->separatedFromPlain = separated;
    }
    LongEditing &l = *m_long;
    const int done = int(l.history.size());
    if (l.undoState >= done)
        return;
    l.anchor = l.cursor;
    while (l.undoState < done) {
        const Command &command = l.history[l.undoState++];
        switch (command.kind) {
        case Command::Insert:
            changeText(command.position, QString(), command.text,
                       command.position + int(command.text.size()));
            break;
        case Command::SetSelection:
        case Command::Separator: {
            // The line edit may have recorded a cursor one past the end of the text here (it
            // counts the character being typed at the end), and puts it there; here it stays
            // at the end.
            const int size = int(l.text.size());
            l.cursor = std::min(command.cursor, size);
            l.anchor = std::min(
                anchorOf(command.cursor, command.selectionStart, command.selectionEnd), size);
            break;
        }
        case Command::Remove:
        case Command::RemoveSelection:
        case Command::Delete:
        case Command::DeleteSelection:
            changeText(command.position, command.text, QString(), command.position);
            break;
        }
        if (l.undoState < done) {
            const Command::Kind next = l.history[l.undoState].kind;
            if (next != command.kind && command.kind < Command::RemoveSelection
                && next != Command::Separator
                && (next < Command::RemoveSelection || command.kind == Command::Separator))
                break;
        }
    }
    reportCursor();
    changed();
}

// Where the line edit would put the cursor and selection at the end of redoing its last step
// before the long text's history: as they were when that history began.
void ScoreBox::restoreCursorBeforeLong()
{
    const Command &first = m_redoIntoLong.front();
    const int size = int(QLineEdit::text().size());
    if (first.kind == Command::SetSelection && first.selectionStart < first.selectionEnd) {
        const int length = first.selectionEnd - first.selectionStart;
        if (first.cursor == first.selectionStart)
            setSelection(first.selectionEnd, -length);
        else
            setSelection(first.selectionStart, length);
    } else if (first.kind == Command::Insert) {
        // The line edit counts the first character as typed already; within the text here.
        setCursorPosition(std::min(first.position + 1, size));
    }
}

void ScoreBox::copyTo(QClipboard::Mode mode) const
{
    if (m_long->hasSelection()) {
        QGuiApplication::clipboard()->setText(
            m_long->text.mid(m_long->selectionStart(),
                             m_long->selectionEnd() - m_long->selectionStart()),
            mode);
    }
}

void ScoreBox::cut()
{
    if (isReadOnly() || !m_long->hasSelection())
        return;
    copyTo(QClipboard::Clipboard);
    deleteSelection();
}

void ScoreBox::deleteSelection()
{
    if (m_long->hasSelection())
        replaceSelection(QString());
}

int ScoreBox::nextGrapheme(int position) const
{
    const QString &text = m_long->text;
    for (int reach = 64;; reach *= 8) {
        const auto [from, to] = wholeCharacters(text, position - 16, position + reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from,
                                   to - from);
        finder.setPosition(position - from);
        const qsizetype next = finder.toNextBoundary();
        // The stretch's end is a boundary only where the text ends.
        if (next >= 0 && (from + next < to || to == text.size()))
            return int(from + next);
        if (to == text.size())
            return to;
    }
}

int ScoreBox::previousGrapheme(int position) const
{
    const QString &text = m_long->text;
    for (int reach = 64;; reach *= 8) {
        const auto [from, to] = wholeCharacters(text, position - reach, position + 16);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from,
                                   to - from);
        finder.setPosition(position - from);
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous >= 0 && (from + previous > from || from == 0))
            return int(from + previous);
        if (from == 0)
            return 0;
    }
}

// Word moves as the line edit makes them: over a word (or a run of punctuation), then over
// the blanks after it.
int ScoreBox::nextWord(int position) const
{
    const QString &text = m_long->text;
    const int end = int(text.size());
    int p = position;
    if (p < end && isWordSeparator(text.at(p))) {
        while (p < end && isWordSeparator(text.at(p)))
            ++p;
    } else {
        while (p < end && !isWordSpace(text.at(p)) && !isWordSeparator(text.at(p)))
            ++p;
    }
    while (p < end && isWordSpace(text.at(p)))
        ++p;
    return p;
}

int ScoreBox::previousWord(int position) const
{
    const QString &text = m_long->text;
    int p = position;
    while (p > 0 && isWordSpace(text.at(p - 1)))
        --p;
    if (p > 0 && isWordSeparator(text.at(p - 1))) {
        while (p > 0 && isWordSeparator(text.at(p - 1)))
            --p;
    } else {
        while (p > 0 && !isWordSpace(text.at(p - 1)) && !isWordSeparator(text.at(p - 1)))
            --p;
    }
    return p;
}

bool ScoreBox::handleLongKey(QKeyEvent *event)
{
    LongEditing &l = *m_long;
    const bool editable = !isReadOnly();
    const int forward = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    const auto step = [this](int position, int direction) {
        return direction > 0 ? nextGrapheme(position) : previousGrapheme(position);
    };
    const auto word = [this](int position, int direction) {
        return direction > 0 ? nextWord(position) : previousWord(position);
    };
    const int end = int(l.text.size());

    if (event->matches(QKeySequence::Undo)) {
        if (editable)
            undo();
    } else if (event->matches(QKeySequence::Redo)) {
        if (editable)
            redo();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectRange(0, end);
    } else if (event->matches(QKeySequence::Copy)) {
        copyTo(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && !windowsKeys();
        paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            selectRange(l.cursor, end);
            copyTo(QClipboard::Clipboard);
            deleteSelection();
        }
    } else if (event->matches(QKeySequence::MoveToStartOfLine)
               || event->matches(QKeySequence::MoveToStartOfBlock)) {
        moveTo(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine)
               || event->matches(QKeySequence::MoveToEndOfBlock)) {
        moveTo(end, false);
    } else if (event->matches(QKeySequence::SelectStartOfLine)
               || event->matches(QKeySequence::SelectStartOfBlock)) {
        moveTo(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine)
               || event->matches(QKeySequence::SelectEndOfBlock)) {
        moveTo(end, true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (l.hasSelection() && !windowsKeys())
            moveTo(forward > 0 ? l.selectionEnd() : l.selectionStart(), false);
        else
            moveTo(step(l.cursor, forward), false);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (l.hasSelection() && !windowsKeys())
            moveTo(forward > 0 ? l.selectionStart() : l.selectionEnd(), false);
        else
            moveTo(step(l.cursor, -forward), false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveTo(step(l.cursor, forward), true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveTo(step(l.cursor, -forward), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveTo(word(l.cursor, forward), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveTo(word(l.cursor, -forward), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveTo(word(l.cursor, forward), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveTo(word(l.cursor, -forward), true);
    } else if (event->matches(QKeySequence::Delete)) {
        if (editable) {
            if (l.hasSelection())
                deleteSelection();
            else
                replace(l.cursor, nextGrapheme(l.cursor), QString(), Removal::Delete);
        }
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (editable) {
            if (!l.hasSelection() || WordDeletesExtendSelection)
                moveTo(nextWord(l.cursor), true);
            // Qt 6.4's line edit then deletes as Delete does, whatever is selected: with the
            // move back onto the anchor, the character after the cursor.
            if (WordDeletesExtendSelection && !l.hasSelection())
                replace(l.cursor, nextGrapheme(l.cursor), QString(), Removal::Delete);
            else
                deleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteStartOfWord)
               || (event->key() == Qt::Key_Backspace
                   && event->modifiers().testFlag(Qt::ControlModifier))) {
        if (editable) {
            if (!l.hasSelection() || WordDeletesExtendSelection)
                moveTo(previousWord(l.cursor), true);
            deleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            selectRange(0, end);
            copyTo(QClipboard::Clipboard);
            deleteSelection();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        // One character at a time, as the line edit does: a combining mark can go alone.
        if (editable) {
            if (l.hasSelection()) {
                deleteSelection();
            } else if (l.cursor > 0) {
                int from = l.cursor - 1;
                if (from > 0 && l.text.at(from).isLowSurrogate()
                    && l.text.at(from - 1).isHighSurrogate())
                    --from;
                replace(from, l.cursor, QString(), Removal::Backspace);
            }
        }
    } else {
        if (!editable || !typesText(event))
            return false;
        replaceSelection(event->text());
        return true;
    }
    // Undo may have handed the text back to the line edit.
    if (m_long && m_long->hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        copyTo(QClipboard::Selection);
    return true;
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
{
    const int typingEnd = m_plainTypingEnd;
    // Alt with a key is an access key, never typing: when it presses no button (one that is
    // disabled, or a letter that is no access key), the box does not take the letter either.
    // Ctrl+Alt goes through, as Windows reports AltGr that way.
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier)
        && !event->text().isEmpty()) {
        event->ignore();
        return;
    }
    if (m_long) {
        if (handleLongKey(event))
            event->accept();
        else
            event->ignore();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && !windowsKeys();
        paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Redo) && !isRedoAvailable()
        && !m_redoIntoLong.empty()) {
        redo();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // The line edit's own undo and redo keep the long text's redo steps above them.
        const bool redoing = event->matches(QKeySequence::Redo) && !isReadOnly()
                             && isRedoAvailable();
        m_undoingInPlain = true;
        QLineEdit::keyPressEvent(event);
        m_undoingInPlain = false;
        if (redoing && !isRedoAvailable() && !m_redoIntoLong.empty()) {
            if (m_redoJoinsPlainTyping)
                redo(); // the line edit's last step went on into the long text
            else if (m_redoSeparatedFromPlain)
                restoreCursorBeforeLong();
        }
        return;
    }
    const bool typing = !isReadOnly() && typesText(event);
    // Typed text that makes the text long is edited by the box; so is typed text that must be
    // an undo step of its own where the line edit cannot be told to begin one.
    if (typing && (wouldBeLong(event->text().size()) || m_plainSeparatorPending)) {
        // Typing straight on from the line edit's own typing is one step with it.
        const bool joins = typingEnd == cursorPosition() && !hasSelectedText();
        const bool separated = (hasSelectedText() || m_plainSeparatorPending) && isUndoAvailable();
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor());
        m_long->joinsPlainTyping = joins;
        m_long->separatedFromPlain = separated;
        replaceSelection(event->text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (typing && event->isAccepted())
        m_plainTypingEnd = cursorPosition();
}

void ScoreBox::inputMethodEvent(QInputMethodEvent *event)
{
    const int typingEnd = m_plainTypingEnd;
    if (!m_long) {
        const bool ownStep = m_plainSeparatorPending && !event->commitString().isEmpty();
        if (isReadOnly() || (!wouldBeLong(event->commitString().size()) && !ownStep)) {
            // Input takes the place of the selection; what is typed next goes on from it in
            // the same undo step, and so does committed text.
            const bool input = !event->commitString().isEmpty()
                               || (hasSelectedText()
                                   && (!event->preeditString().isEmpty()
                                       || event->replacementLength() > 0));
            QLineEdit::inputMethodEvent(event);
            m_plainPreedit = !event->preeditString().isEmpty();
            if (input && !isReadOnly())
                m_plainTypingEnd = cursorPosition();
            return;
        }
        if (m_plainPreedit) {
            // The line edit drops its preedit first; this event brings its text, or a new
            // one. (While it holds one, it would refuse its context menu.)
            QInputMethodEvent end;
            QLineEdit::inputMethodEvent(&end);
            m_plainPreedit = false;
        }
        // Committed text goes on from typing as typed text does (see keyPressEvent).
        const bool joins = typingEnd == cursorPosition() && !hasSelectedText();
        const bool separated = (hasSelectedText() || m_plainSeparatorPending) && isUndoAvailable();
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor());
        m_long->joinsPlainTyping = joins;
        m_long->separatedFromPlain = separated;
    }
    LongEditing &l = *m_long;
    if (!isReadOnly()) {
        if (event->replacementLength() > 0) {
            const int from = std::clamp(l.cursor + event->replacementStart(), 0,
                                        int(l.text.size()));
            const int to = std::clamp(from + event->replacementLength(), from, int(l.text.size()));
            replace(from, to, event->commitString());
        } else if (!event->commitString().isEmpty()) {
            replaceSelection(event->commitString());
        }
    }
    l.preedit = event->preeditString();
    l.preeditCursor = int(l.preedit.size());
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            l.preeditCursor = std::clamp(attribute.start, 0, int(l.preedit.size()));
        else if (attribute.type == QInputMethodEvent::Selection)
            selectRange(attribute.start, attribute.start + attribute.length);
    }
    changed();
    event->accept();
}

QVariant ScoreBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_long)
        return QLineEdit::inputMethodQuery(query);
    const LongEditing &l = *m_long;
    const auto [from, to] = wholeCharacters(l.text, l.cursor - SurroundingReach,
                                            l.cursor + SurroundingReach);
    switch (query) {
    case Qt::ImCursorRectangle:
        return longCursorRect(l.cursor);
    case Qt::ImAnchorRectangle:
        return longCursorRect(l.anchor);
    case Qt::ImSurroundingText:
        return l.text.mid(from, to - from);
    case Qt::ImCursorPosition:
        return l.cursor - from;
    case Qt::ImAnchorPosition:
        return std::clamp(l.anchor, from, to) - from;
    case Qt::ImCurrentSelection:
        return l.text.mid(l.selectionStart(), l.selectionEnd() - l.selectionStart());
    case Qt::ImTextBeforeCursor:
        return l.text.mid(from, l.cursor - from);
    case Qt::ImTextAfterCursor:
        return l.text.mid(l.cursor, to - l.cursor);
    case Qt::ImMaximumTextLength:
        return QVariant();
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

void ScoreBox::mousePressEvent(QMouseEvent *event)
{
    // A third left click where a double click was, soon after it, selects all; the double
    // click may have been in either mode.
    const bool thirdClick = event->button() == Qt::LeftButton && m_tripleClick.isActive()
                            && (event->position().toPoint() - m_tripleClickPoint).manhattanLength()
                                   < QApplication::startDragDistance();
    if (!m_long) {
        // The line edit selects all itself if the double click was its own; it keeps where
        // the button went down for the drag that may follow.
        QLineEdit::mousePressEvent(event);
        if (thirdClick && selectedText().size() < QLineEdit::text().size())
            selectAll();
        return;
    }
    // As in the line edit, every button but the right one puts the cursor under the pointer
    // (the middle one then pastes the X selection there); only the left one drags a selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (thirdClick) {
        selectRange(0, int(m_long->text.size()));
    } else {
        moveTo(positionAt(event->position().toPoint().x()),
               event->modifiers().testFlag(Qt::ShiftModifier));
    }
    m_selecting = event->button() == Qt::LeftButton;
    event->accept();
}

void ScoreBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton))
        moveTo(positionAt(event->position().toPoint().x()), true);
    event->accept();
}

void ScoreBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool xSelection = QGuiApplication::clipboard()->supportsSelection();
    if (!m_long) {
        if (xSelection && event->button() == Qt::MiddleButton && !isReadOnly()) {
            const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (wouldBeLong(clip.size())) {
                deselect();
                paste(QClipboard::Selection);
                event->accept();
                return;
            }
        }
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_selecting = false;
        if (xSelection)
            copyTo(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && xSelection && !isReadOnly()) {
        m_long->anchor = m_long->cursor;
        paste(QClipboard::Selection);
    }
    event->accept();
}

void ScoreBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseDoubleClickEvent(event);
        // The line edit's third click selects all: kept here too, should the text be long by
        // the third click.
        if (event->button() == Qt::LeftButton) {
            m_tripleClickPoint = event->position().toPoint();
            m_tripleClick.start(QApplication::doubleClickInterval(), this);
        }
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // The word as the line edit takes it: from the word boundary before the character
        // after the pointer to the next one, less the blanks after the word, but never less
        // than up to the pointer.
        const QString &text = m_long->text;
        const int at = positionAt(event->position().toPoint().x());
        const int next = std::min(at + 1, int(text.size()));
        const int start = previousWord(next);
        moveTo(start, false);
        int end = nextWord(start);
        while (end > at && text.at(end - 1).isSpace())
            --end;
        moveTo(end, true);
        if (QGuiApplication::clipboard()->supportsSelection())
            copyTo(QClipboard::Selection);
        m_tripleClickPoint = event->position().toPoint();
        m_tripleClick.start(QApplication::doubleClickInterval(), this);
    }
    event->accept();
}

void ScoreBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = nullptr;
    if (!m_long) {
        // The line edit's own menu; only its Paste goes through the box, which may have to
        // take over the text, and so does its Redo where what is to be redone is a long text
        // the line edit never held (a long paste, undone).
        menu = createStandardContextMenu();
        const QString pasteText = translated("&Paste");
        const QString redoText = translated("&Redo");
        const bool redoIntoLong = !isReadOnly() && !isRedoAvailable() && !m_redoIntoLong.empty();
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(pasteText)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this,
                        [this] { paste(QClipboard::Clipboard); });
            } else if (redoIntoLong && action->text().startsWith(redoText)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                action->setEnabled(true);
                connect(action, &QAction::triggered, this, [this] { redo(); });
            }
        }
    } else {
        const LongEditing &l = *m_long;
        const bool editable = !isReadOnly();
        menu = new QMenu(this);
        menu->setObjectName(QStringLiteral("qt_edit_menu"));
        const auto add = [this, menu](const QString &text, bool enabled, auto slot) {
            QAction *action = menu->addAction(text);
            action->setEnabled(enabled);
            connect(action, &QAction::triggered, this, slot);
        };
        if (editable) {
            add(withShortcut("&Undo", QKeySequence::Undo), l.undoState > 0, [this] { undo(); });
            add(withShortcut("&Redo", QKeySequence::Redo), l.undoState < int(l.history.size()),
                [this] { redo(); });
            menu->addSeparator();
            add(withShortcut("Cu&t", QKeySequence::Cut), l.hasSelection(), [this] { cut(); });
        }
        add(withShortcut("&Copy", QKeySequence::Copy), l.hasSelection(),
            [this] { copyTo(QClipboard::Clipboard); });
        if (editable) {
            add(withShortcut("&Paste", QKeySequence::Paste),
                !QGuiApplication::clipboard()->text().isEmpty(),
                [this] { paste(QClipboard::Clipboard); });
            add(translated("Delete"), l.hasSelection(), [this] { deleteSelection(); });
        }
        menu->addSeparator();
        add(withShortcut("Select All", QKeySequence::SelectAll),
            l.selectionStart() > 0 || l.selectionEnd() < l.text.size(),
            [this] { selectRange(0, int(m_long->text.size())); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ScoreBox::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_long) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void ScoreBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        moveTo(positionAt(event->position().toPoint().x()), false);
    }
}

void ScoreBox::dropEvent(QDropEvent *event)
{
    m_plainTypingEnd = -1;
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        if (!m_long)
            QLineEdit::dropEvent(event);
        return;
    }
    if (!m_long) {
        if (!wouldBeLong(dropped.size())) {
            QLineEdit::dropEvent(event);
            return;
        }
        const int at = cursorPositionAt(event->position().toPoint());
        beginLongEditing(QLineEdit::text(), at, at);
        replaceSelection(dropped);
    } else {
        moveTo(positionAt(event->position().toPoint().x()), false);
        replaceSelection(dropped);
    }
    event->acceptProposedAction();
}

void ScoreBox::focusInEvent(QFocusEvent *event)
{
    if (!m_long) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Not the line edit's own select-all on Tab: it would select the text it keeps underneath,
    // and report that selection.
    QFocusEvent underneath(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&underneath);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && !m_long->hasSelection())
        selectRange(0, int(m_long->text.size()));
    restartBlinking();
    update();
}

void ScoreBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_long) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // Nor its deselecting: the text underneath keeps its selection for undoing the paste.
    const Qt::FocusReason reason = event->reason();
    QFocusEvent underneath(event->type(),
                           reason == Qt::PopupFocusReason ? reason : Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&underneath);
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        m_long->anchor = m_long->cursor;
    m_blink.stop();
    changed();
}

void ScoreBox::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_blinkOn = !m_blinkOn;
        update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    } else {
        QLineEdit::timerEvent(event);
    }
}

void ScoreBox::restartBlinking()
{
    m_blinkOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (m_long && hasFocus() && !isReadOnly() && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
}

void ScoreBox::changed()
{
    ++m_long->revision;
    restartBlinking();
    update();
    reportCursor();
}

QRect ScoreBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    return area.adjusted(HorizontalMargin, 0, -HorizontalMargin, 0);
}

const QTextLayout &ScoreBox::visibleLayout() const
{
    LongEditing &l = *m_long;
    if (l.layoutRevision == l.revision)
        return l.layout;
    const auto [from, to] = wholeCharacters(l.text, l.cursor - Reach, l.cursor + Reach);
    l.layoutStart = from;
    l.layoutEnd = to;
    QString shown = l.text.mid(from, to - from);
    shown.insert(l.cursor - from, l.preedit);
    blankControlCharacters(shown);
    // Kept shaped between paints, as the line edit keeps its own: drawing makes a soft hyphen
    // at the end visible, and the cursor then goes after it.
    l.layout.setCacheEnabled(true);
    l.layout.setText(shown);
    l.layout.setFont(font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    l.layout.setTextOption(option);
    // The preedit is part of the layout's formats, as in the line edit; the selection is only
    // drawn over the text (a format would shape the selected text apart from the rest).
    QList<QTextLayout::FormatRange> formats;
    if (!l.preedit.isEmpty()) {
        QTextLayout::FormatRange preedit;
        preedit.start = l.cursor - from;
        preedit.length = int(l.preedit.size());
        preedit.format.setFontUnderline(true);
        formats << preedit;
    }
    l.layout.setFormats(formats);
    l.layout.beginLayout();
    l.layout.createLine();
    l.layout.endLayout();
    l.layoutRevision = l.revision;
    return l.layout;
}

qreal ScoreBox::cursorX() const
{
    const QTextLayout &layout = visibleLayout();
    return layout.lineAt(0).cursorToX(m_long->layoutIndex(m_long->cursor) + m_long->preeditCursor);
}

// Before the text changes at `from`: the text before it stays where it is on the screen.
void ScoreBox::keepPlaceOf(int from)
{
    LongEditing &l = *m_long;
    // What the change inserts may join the character before it into one cluster (a joiner, an
    // accent), which moves the places within that character: the text before it stays.
    if (from > 0)
        from = previousGrapheme(from);
    if (l.scrollPosition < 0 || l.scrollPosition <= from)
        return;
    const QTextLayout &layout = visibleLayout();
    if (from < l.layoutStart || l.scrollPosition > l.layoutEnd) {
        l.scrollPosition = -1;
        return;
    }
    const QTextLine line = layout.lineAt(0);
    l.scrollX += line.cursorToX(l.layoutIndex(from))
                 - line.cursorToX(l.layoutIndex(l.scrollPosition));
    l.scrollPosition = from;
}

QRect ScoreBox::longCursorRect(int position) const
{
    // Where the text is drawn now, even if it has not been painted since it changed.
    scrollToCursor();
    const LongEditing &l = *m_long;
    const QTextLine line = visibleLayout().lineAt(0);
    const int index = l.layoutIndex(position) + (position == l.cursor ? l.preeditCursor : 0);
    const int x = qRound(textArea().left() + l.offset + line.cursorToX(index));
    // The line edit's answer is a few pixels either side of the cursor, as tall as the line;
    // its vertical place and its width are the line edit's own, whatever its text.
    const QRect own = QLineEdit::inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QRect(x - 5, own.y(), own.width(), int(line.height() + 1));
}

void ScoreBox::scrollToCursor(bool painting) const
{
    LongEditing &l = *m_long;
    // Placed by every paint, as the line edit places its text; between paints, where the next
    // paint will place it, once after each change.
    if (!painting && l.scrolledRevision == l.revision)
        return;
    l.scrolledRevision = l.revision;
    const QTextLine line = visibleLayout().lineAt(0);
    const qreal width = textArea().width();
    const bool atStart = l.layoutStart == 0;
    const bool atEnd = l.layoutEnd == l.text.size();
    // From the start of the text the line edit's positions are whole pixels.
    const auto whole = [atStart](qreal x) { return atStart ? std::round(x) : x; };
    const qreal cursor = whole(cursorX());
    qreal offset = 0;
    if (l.scrollPosition >= l.layoutStart && l.scrollPosition <= l.layoutEnd)
        offset = l.scrollX - line.cursorToX(l.layoutIndex(l.scrollPosition));
    else if (l.scrollPosition < 0 || l.cursor >= l.scrollPosition)
        offset = width - 1 - cursor; // out of sight to the right, or a new text: at the edge
    else
        offset = -cursor;
    // The text's width and the cursor after it; the font's bearings play no part.
    const qreal used = std::round(line.naturalTextWidth()) + 1;
    if (atStart && atEnd && used <= width)
        offset = 0; // it fits
    else if (cursor + offset >= width)
        offset = width - 1 - cursor; // the cursor went out to the right
    else if (cursor + offset < 0 && (!atEnd || -offset < used))
        offset = -cursor; // or to the left
    else if (atEnd && used + offset < width)
        offset = width - 1 - used; // room after the end: the text's end at the right edge
    else if (atStart)
        offset = std::min(offset, 0.0);
    if (atStart)
        offset = std::round(offset);
    l.offset = offset;
    // The next paint places the text again from where this one drew it, as the line edit's
    // does (which is not always where the last placing put it).
    if (painting) {
        l.scrollPosition = l.cursor;
        l.scrollX = line.cursorToX(l.layoutIndex(l.cursor) + l.preeditCursor) + offset;
    }
}

int ScoreBox::positionAt(int x)
{
    // Where the text was last drawn, as the line edit maps a click: a change since keeps the
    // text before it in place, and the next paint may scroll. A text never drawn yet is taken
    // where it will be drawn.
    const LongEditing &l = *m_long;
    const QTextLine line = visibleLayout().lineAt(0);
    qreal offset = 0;
    if (l.scrollPosition >= l.layoutStart && l.scrollPosition <= l.layoutEnd) {
        offset = l.scrollX - line.cursorToX(l.layoutIndex(l.scrollPosition));
    } else {
        scrollToCursor();
        offset = l.offset;
    }
    const int index = line.xToCursor(x - textArea().left() - offset);
    return l.textPosition(index);
}

void ScoreBox::paintEvent(QPaintEvent *event)
{
    if (!m_long) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect area = textArea();
    // The line edit clips its text to its contents, margins included: a glyph cut by the edge
    // shows up to it.
    painter.setClipRect(area.adjusted(-HorizontalMargin, 0, HorizontalMargin, 0));

    const QTextLayout &layout = visibleLayout();
    scrollToCursor(true);
    const QTextLine line = layout.lineAt(0);
    const QFontMetricsF metrics(font());
    const qreal top = area.top() + (area.height() - metrics.height() + 1) / 2
                      - (line.ascent() - metrics.ascent());
    const QPointF origin(area.left() + m_long->offset, top);
    painter.setPen(palette().text().color());
    QList<QTextLayout::FormatRange> selections;
    if (m_long->hasSelection()) {
        QTextLayout::FormatRange selection;
        selection.start = m_long->layoutIndex(m_long->selectionStart());
        selection.length = m_long->layoutIndex(m_long->selectionEnd()) - selection.start;
        selection.format.setBackground(palette().brush(QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections << selection;
    }
    layout.draw(&painter, origin, selections);
    if (hasFocus() && m_blinkOn && !isReadOnly()) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this);
        layout.drawCursor(&painter, origin,
                          m_long->layoutIndex(m_long->cursor) + m_long->preeditCursor, width);
    }
}

int ScoreBox::cursorInText() const
{
    return m_long ? m_long->cursor : cursorPosition();
}

int ScoreBox::anchorInText() const
{
    return m_long ? m_long->anchor : plainAnchor();
}

void ScoreBox::setCursorAndAnchor(int cursor, int anchor)
{
    if (m_long) {
        selectRange(anchor, cursor);
    } else if (cursor == anchor) {
        setCursorPosition(cursor);
    } else {
        setSelection(anchor, cursor - anchor);
    }
}

void ScoreBox::replaceRange(int from, int to, const QString &inserted)
{
    if (isReadOnly() || (from == to && inserted.isEmpty()))
        return;
    if (m_long) {
        replace(from, to, inserted);
        return;
    }
    const QString plain = QLineEdit::text();
    if (plain.size() - (to - from) + inserted.size() <= m_longTextLimit) {
        // The line edit's own editing, which its undo history and reports follow.
        setSelection(from, to - from);
        if (inserted.isEmpty())
            del();
        else
            insert(inserted);
        return;
    }
    beginLongEditing(plain, cursorPosition(), plainAnchor());
    replace(from, to, inserted);
}

QRect ScoreBox::characterRect(int position)
{
    const QRect area = textArea();
    const QFontMetricsF metrics(font());
    const int top = area.top() + qRound((area.height() - metrics.height() + 1) / 2);
    const int height = qCeil(metrics.height());
    if (m_long) {
        // Where it is painted; only the stretch around the cursor is laid out, the rest is far
        // out of sight.
        scrollToCursor();
        const LongEditing &l = *m_long;
        if (position < l.layoutStart || position >= l.layoutEnd)
            return QRect();
        const QTextLayout &layout = visibleLayout();
        const QTextLine line = layout.lineAt(0);
        const int index = l.layoutIndex(position);
        const qreal x = line.cursorToX(index);
        const qreal next = line.cursorToX(layout.nextCursorPosition(index));
        const qreal left = area.left() + l.offset + std::min(x, next);
        return QRect(qRound(left), top, qMax(1, qRound(std::abs(next - x))), height);
    }
    // The line edit scrolls its text out of reach: placed by where it draws the cursor.
    QString shown = QLineEdit::text();
    if (position < 0 || position >= shown.size())
        return QRect();
    blankControlCharacters(shown);
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal x = line.cursorToX(position);
    const qreal next = line.cursorToX(layout.nextCursorPosition(position));
    const qreal shift = cursorRect().center().x() - line.cursorToX(cursorPosition());
    return QRect(qRound(shift + std::min(x, next)), top, qMax(1, qRound(std::abs(next - x))),
                 height);
}

int ScoreBox::positionAtPoint(QPoint point)
{
    return m_long ? positionAt(point.x()) : cursorPositionAt(point);
}

void ScoreBox::reportTextChange(int position, const QString &removed, const QString &inserted)
{
    const int cursor = cursorInText();
    const auto whole = [](const QString &text, qsizetype start, qsizetype end) {
        return start == 0 && end == text.size() ? text : text.sliced(start, end - start);
    };
    // The removed text goes piece by piece from the same place; the inserted text is put in
    // piece after piece.
    for (const auto &[start, end] : reportedPieces(removed)) {
        QAccessibleTextRemoveEvent event(this, position, whole(removed, start, end));
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
    for (const auto &[start, end] : reportedPieces(inserted)) {
        QAccessibleTextInsertEvent event(this, position + int(start), whole(inserted, start, end));
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
}

// As the line edit reports them: a selection with its cursor, or else a moved cursor.
void ScoreBox::reportCursor()
{
    const Reported now{cursorInText(), anchorInText()};
    const bool selected = now.cursor != now.anchor;
    const bool wasSelected = m_reported.cursor != m_reported.anchor;
    if (selected ? (now.cursor != m_reported.cursor || now.anchor != m_reported.anchor)
                 : wasSelected) {
        const int start = selected ? std::min(now.cursor, now.anchor) : -1;
        const int end = selected ? std::max(now.cursor, now.anchor) : -1;
        QAccessibleTextSelectionEvent event(this, start, end);
        event.setCursorPosition(now.cursor);
        QAccessible::updateAccessibility(&event);
    }
    if (!selected && now.cursor != m_reported.cursor) {
        QAccessibleTextCursorEvent event(this, now.cursor);
        QAccessible::updateAccessibility(&event);
    }
    m_reported = now;
}

} // namespace peerwise
