// The editing of one line of text with no widget: the text, its cursor and selection, its undo
// steps and its boundaries, as the line edit has them.

#include "textediting.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>

namespace peerwise {

namespace {

// The candidates the line edit shows as blanks, learnt from it.
std::array<bool, 0x10000> &shownBlanks()
{
    static std::array<bool, 0x10000> blanks{};
    return blanks;
}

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
    if (isShownAsBlank(c.unicode()))
        c = u' ';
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

// A stretch of the text as the line edit lays it out, its blanks in place: the line edit's
// cursor moves by the graphemes of what it shows (a carriage return and a line feed, shown as
// two blanks, are two).
QString shownStretch(const QString &text, int from, int to)
{
    QString shown = text.mid(from, to - from);
    blankAsShown(shown);
    return shown;
}

// The other end of a selection from the cursor, as the line edit keeps a selection.
int anchorOf(int cursor, int selectionStart, int selectionEnd)
{
    if (selectionStart >= selectionEnd)
        return cursor;
    return cursor == selectionStart ? selectionEnd : selectionStart;
}

// Whether no character of the text has a strong direction or sets one (an embedding, an
// override, an isolate): it cannot be read right to left, whatever comes before or after it.
bool directionless(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (QChar::direction(c)) {
        case QChar::DirL:
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

QString blankCandidates()
{
    QString candidates;
    for (char16_t c = 0; c < 0x20; ++c)
        candidates += QChar(c);
    for (char16_t c = 0x7f; c < 0xa0; ++c)
        candidates += QChar(c);
    candidates += QChar(QChar::LineSeparator);
    candidates += QChar(QChar::ParagraphSeparator);
    candidates += QChar(QChar::ObjectReplacementCharacter);
    return candidates;
}

void learnShownBlanks(const QString &shown)
{
    const QString candidates = blankCandidates();
    // The line edit shows each character as one character, a blank or itself.
    Q_ASSERT(shown.size() == candidates.size());
    for (qsizetype i = 0; i < candidates.size() && i < shown.size(); ++i)
        shownBlanks()[candidates.at(i).unicode()] = shown.at(i) == u' ';
}

bool isShownAsBlank(char16_t c)
{
    return shownBlanks()[c];
}

void blankAsShown(QString &text)
{
    for (QChar &c : text) {
        if (isShownAsBlank(c.unicode()))
            c = u' ';
    }
}

std::pair<int, int> wholeCharacters(const QString &text, int from, int to)
{
    from = std::clamp(from, 0, int(text.size()));
    to = std::clamp(to, from, int(text.size()));
    if (from > 0 && from < text.size() && text.at(from).isLowSurrogate())
        --from;
    if (to < text.size() && to > 0 && text.at(to).isLowSurrogate())
        ++to;
    return {from, to};
}

TextEditing::TextEditing(QString text, int cursor, int anchor) : m_text(std::move(text))
{
    m_cursor = std::clamp(cursor, 0, size());
    m_anchor = std::clamp(anchor, 0, size());
}

QString TextEditing::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

bool TextEditing::isRightToLeft() const
{
    // Found once for each text: in a long text with no strong character it means reading the
    // whole text.
    if (m_rightToLeft < 0) {
        m_rightToLeft = m_text.isRightToLeft() ? 1 : 0;
        m_directionless = m_rightToLeft == 0 && directionless(m_text);
    }
    return m_rightToLeft == 1;
}

void TextEditing::moveTo(int position, bool select)
{
    position = std::clamp(position, 0, size());
    if (position != m_cursor)
        m_separator = true;
    m_cursor = position;
    if (!select)
        m_anchor = m_cursor;
}

void TextEditing::select(int anchor, int cursor)
{
    m_anchor = std::clamp(anchor, 0, size());
    m_cursor = std::clamp(cursor, 0, size());
}

void TextEditing::selectAll()
{
    if (!m_text.isEmpty())
        m_separator = true;
    m_anchor = 0;
    m_cursor = size();
}

void TextEditing::replace(int from, int to, const QString &inserted, Removal removal)
{
    if (from == to && inserted.isEmpty())
        return;
    const QString removed = m_text.mid(from, to - from);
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
            const bool selected = selectionStart() == from && selectionEnd() == to;
            const int cursor = selected ? m_cursor : to;
            m_separator = true;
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
}

// One change of the text, by an edit, an undo or a redo.
void TextEditing::changeText(int position, const QString &removed, const QString &inserted,
                             int cursor)
{
    if (m_observer)
        m_observer->textAboutToChange(position, position + int(removed.size()));
    m_text.replace(position, removed.size(), inserted);
    // Typing into a megabyte of digits need not read them all again.
    if (!m_directionless || !directionless(inserted)) {
        m_directionless = false;
        m_rightToLeft = -1;
    }
    m_cursor = m_anchor = cursor;
    if (m_observer)
        m_observer->textReplaced(position, removed, inserted);
}

void TextEditing::addCommand(Command command, int cursor, int selectionStart, int selectionEnd)
{
    if (m_unmodifiedState > m_undoState)
        m_unmodifiedState = -1; // undone, and now done away with
    m_history.resize(m_undoState);
    if (m_separator && !m_history.empty() && m_history.back().kind != Command::Separator) {
        Command separator;
        separator.cursor = cursor;
        separator.selectionStart = selectionStart;
        separator.selectionEnd = selectionEnd;
        m_history.push_back(std::move(separator));
    }
    m_separator = false;
    // Runs of one kind join: the line edit never stops undoing or redoing inside one.
    Command *last = m_history.empty() ? nullptr : &m_history.back();
    const bool joins = last && last->kind == command.kind
                       && ((command.kind == Command::Insert
                            && last->position + last->text.size() == command.position)
                           || (command.kind == Command::Remove
                               && command.position + command.text.size() == last->position)
                           || (command.kind == Command::Delete
                               && command.position == last->position));
    if (joins && m_unmodifiedState == m_undoState)
        m_unmodifiedState = -1;
    if (!joins) {
        m_history.push_back(std::move(command));
    } else if (command.kind == Command::Remove) {
        last->position = command.position;
        last->text.prepend(command.text);
    } else {
        last->text += command.text;
    }
    m_undoState = int(m_history.size());
}

// The line edit's undo: back through the history until the kind of command changes in a way
// that ends a step.
void TextEditing::undo()
{
    if (m_undoState == 0)
        return;
    m_anchor = m_cursor;
    while (m_undoState > 0) {
        const Command &command = m_history[--m_undoState];
        switch (command.kind) {
        case Command::Insert:
            changeText(command.position, command.text, QString(), command.position);
            break;
        case Command::SetSelection:
            m_cursor = command.cursor;
            m_anchor = anchorOf(command.cursor, command.selectionStart, command.selectionEnd);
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
        if (m_undoState > 0) {
            const Command::Kind next = m_history[m_undoState - 1].kind;
            if (next != command.kind && next < Command::RemoveSelection
                && (command.kind < Command::RemoveSelection || next == Command::Separator))
                break;
        }
    }
}

// The line edit's redo: forward through the history until the kind of command changes in a
// way that ends a step.
void TextEditing::redo()
{
    const int done = int(m_history.size());
    if (m_undoState >= done)
        return;
    m_anchor = m_cursor;
    while (m_undoState < done) {
        const Command &command = m_history[m_undoState++];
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
            const int size = int(m_text.size());
            m_cursor = std::min(command.cursor, size);
            m_anchor = std::min(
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
        if (m_undoState < done) {
            const Command::Kind next = m_history[m_undoState].kind;
            if (next != command.kind && command.kind < Command::RemoveSelection
                && next != Command::Separator
                && (next < Command::RemoveSelection || command.kind == Command::Separator))
                break;
        }
    }
}

int TextEditing::nextGrapheme(int position) const
{
    const QString &text = m_text;
    for (int reach = 64;; reach *= 8) {
        const auto [from, to] = wholeCharacters(text, position - 16, position + reach);
        const QString shown = shownStretch(text, from, to);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown.constData(), shown.size());
        finder.setPosition(position - from);
        const qsizetype next = finder.toNextBoundary();
        // The stretch's end is a boundary only where the text ends.
        if (next >= 0 && (from + next < to || to == text.size()))
            return int(from + next);
        if (to == text.size())
            return to;
    }
}

int TextEditing::previousGrapheme(int position) const
{
    const QString &text = m_text;
    for (int reach = 64;; reach *= 8) {
        const auto [from, to] = wholeCharacters(text, position - reach, position + 16);
        const QString shown = shownStretch(text, from, to);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown.constData(), shown.size());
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
int TextEditing::nextWord(int position) const
{
    const QString &text = m_text;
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

int TextEditing::previousWord(int position) const
{
    const QString &text = m_text;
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

std::pair<int, int> TextEditing::wordAt(int position) const
{
    // From the word boundary before the character after the position to the next one, less
    // the blanks after the word, but never less than up to the position.
    const int at = std::clamp(position, 0, size());
    const int start = previousWord(std::min(at + 1, size()));
    int end = nextWord(start);
    while (end > at && m_text.at(end - 1).isSpace())
        --end;
    return {start, end};
}

TextEditing::History TextEditing::takeHistory()
{
    History history = std::move(m_history);
    m_history.clear();
    m_undoState = 0;
    m_unmodifiedState = 0;
    m_separator = false;
    return history;
}

void TextEditing::setUndoneHistory(History history)
{
    m_history = std::move(history);
    m_undoState = 0;
}

TextEditing::Kept TextEditing::takeKeptHistory()
{
    Kept kept{std::move(m_history), m_undoState, m_separator, m_unmodifiedState};
    m_history.clear();
    m_undoState = 0;
    m_unmodifiedState = 0;
    m_separator = false;
    return kept;
}

void TextEditing::keepOn(Kept kept, bool separated)
{
    m_history = std::move(kept.commands);
    m_undoState = std::clamp(kept.undoState, 0, int(m_history.size()));
    m_unmodifiedState = kept.unmodifiedState;
    m_separator = kept.separator || separated;
}

} // namespace peerwise
