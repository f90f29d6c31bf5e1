// The editing of one line of text with no widget: the text, its cursor and selection, its undo
// steps and its boundaries, as the line edit has them.

#pragma once

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace peerwise {

// A stretch [from, to) of the text, clamped to it, that does not cut a surrogate pair in two.
std::pair<int, int> wholeCharacters(const QString &text, int from, int to);

// The characters the line edit may show as blanks rather than as themselves: the control
// characters, the line and paragraph separators and the object replacement character. Which of
// them it does depends on the toolkit's version (6.8 shows the object replacement character as
// it is), so the line edit itself is asked, given them as its text.
QString blankCandidates();
// Learns which candidates the line edit shows as blanks from how it shows blankCandidates()
// (its displayText()). Until then no character is taken for a blank.
void learnShownBlanks(const QString &shown);
// Whether the line edit shows the character as a blank, as learnt. Its layout, and so its word
// moves, see a blank there too.
bool isShownAsBlank(char16_t c);
// Puts a blank where the line edit shows one, as its layout sees the text.
void blankAsShown(QString &text);

// The editing of one line of text as the toolkit's line edit edits its own, with no widget:
// the text, the cursor and the selection, the undo history taken in the line edit's steps,
// and the grapheme and word boundaries the line edit's keys move by. The score box edits a
// long text with it, and assistive technology reads it through the box.
//
// Every change of the text goes through replace(), undo() or redo(), and is told to the
// observer before and after it is made.
class TextEditing
{
public:
    // One step of the undo history. The line edit records an edit as a run of commands of one
    // character each, and undoes and redoes runs of commands by their kinds; a command here
    // stands for a run of the line edit's commands of one kind, so that undo and redo take the
    // same steps as the line edit's and a pasted megabyte is one command, not a million.
    struct Command
    {
        // In the line edit's order, on which its grouping depends.
        enum Kind {
            Separator,
            Insert,
            Remove,
            Delete,
            RemoveSelection,
            DeleteSelection,
            SetSelection
        };
        Kind kind = Separator;
        // Insert: `text` typed in at `position`. Remove: `text` taken away at `position` with
        // Backspace (from its end). Delete: `text` taken away at `position` with Delete (from
        // its start). RemoveSelection and DeleteSelection: the selected `text` at `position`,
        // with the cursor outside it or inside it (at `cursor`). Separator and SetSelection:
        // the cursor and selection [selectionStart, selectionEnd) then.
        int position = 0;
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionEnd = 0;
    };
    using History = std::vector<Command>;

    // How a stretch of text goes: as a selection goes, or by Backspace or Delete, which the
    // undo history keeps apart.
    enum class Removal { Selection, Backspace, Delete };

    // Told of each change of the text.
    class Observer
    {
    public:
        // The text is still as it was; [position, end) is what the change replaces.
        virtual void textAboutToChange(int position, int end) = 0;
        // [position, position + removed.size()) was replaced by `inserted`; the cursor is set.
        virtual void textReplaced(int position, const QString &removed,
                                  const QString &inserted) = 0;

    protected:
        ~Observer() = default;
    };

    // The text with its cursor and selection's anchor (clamped to it), and no history.
    explicit TextEditing(QString text = QString(), int cursor = 0, int anchor = 0);

    void setObserver(Observer *observer) { m_observer = observer; }

    const QString &text() const { return m_text; }
    int size() const { return int(m_text.size()); }
    int cursor() const { return m_cursor; }
    int anchor() const { return m_anchor; }
    bool hasSelection() const { return m_cursor != m_anchor; }
    int selectionStart() const { return std::min(m_cursor, m_anchor); }
    int selectionEnd() const { return std::max(m_cursor, m_anchor); }
    QString selectedText() const;
    // Whether the text reads right to left, by its first strong character (outside isolates),
    // as the line edit takes its direction; an empty text reads left to right.
    bool isRightToLeft() const;

    // Moves the cursor (clamped to the text), keeping the anchor if `select`, else with it. A
    // cursor that moves ends the undo step that typing is in.
    void moveTo(int position, bool select);
    // Selects from `anchor` to `cursor` (each clamped to the text).
    void select(int anchor, int cursor);
    // Selects the whole text, the cursor at its end. As the line edit's select-all moves the
    // cursor from the start, it ends the undo step that typing is in.
    void selectAll();
    // Drops the selection, leaving the cursor where it is.
    void deselect() { m_anchor = m_cursor; }

    // Replaces [from, to) (a valid stretch) by `inserted`, one edit of the undo history: as
    // typing, or as the selection goes (a stretch that is not the selection is selected
    // first), or by Backspace or Delete. The cursor ends after what was inserted.
    void replace(int from, int to, const QString &inserted, Removal removal = Removal::Selection);
    void replaceSelection(const QString &inserted)
    {
        replace(selectionStart(), selectionEnd(), inserted);
    }
    // The next edit begins a new undo step (as a paste begins and ends one).
    void beginStep() { m_separator = true; }
    // Whether the next edit begins a new step.
    bool beginsStep() const { return m_separator; }

    // Whether the text is other than it was when last marked unmodified (as it was given, or
    // by setModified(false)), by where the undo history stands: as the line edit's isModified.
    // A mark within a run of typing goes once the run grows, and with the steps it was in.
    bool isModified() const { return m_undoState != m_unmodifiedState; }
    void setModified(bool modified) { m_unmodifiedState = modified ? -1 : m_undoState; }

    bool isUndoAvailable() const { return m_undoState > 0; }
    bool isRedoAvailable() const { return m_undoState < int(m_history.size()); }
    // The line edit's undo and redo: a whole step, back or forward.
    void undo();
    void redo();
    // The whole history, done and undone; taking it leaves none.
    History takeHistory();
    // A history whose every command is undone, to be redone from this text.
    void setUndoneHistory(History history);
    // The history as it stands, to go on with later from the same text: its commands, how
    // many of them are done, and whether the next edit begins a new step. Taking it leaves
    // none.
    struct Kept
    {
        History commands;
        int undoState = 0;
        bool separator = false;
        int unmodifiedState = 0;
    };
    Kept takeKeptHistory();
    // Goes on with a history kept from this text; `separated`: the next edit begins a new step
    // whatever it kept (the cursor has moved since).
    void keepOn(Kept kept, bool separated);

    // Boundaries by the line edit's rules: the next and previous cursor positions (a whole
    // grapheme cluster), and the word moves of Ctrl with the arrows.
    int nextGrapheme(int position) const;
    int previousGrapheme(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;
    // The word a double click at `position` selects, as the line edit takes it: [first, second).
    std::pair<int, int> wordAt(int position) const;

private:
    void addCommand(Command command, int cursor, int selectionStart, int selectionEnd);
    void changeText(int position, const QString &removed, const QString &inserted, int cursor);

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
    // The commands before m_undoState are done, the rest undone.
    History m_history;
    int m_undoState = 0;
    // m_undoState where the text is unmodified; -1 for nowhere.
    int m_unmodifiedState = 0;
    // The next command starts a new step (the cursor moved, a paste began or ended).
    bool m_separator = false;
    // isRightToLeft() of the text as it is: 1 or 0, or -1 for not known yet.
    mutable int m_rightToLeft = -1;
    // Known to have no character of a strong or explicit direction at all (digits, blanks,
    // punctuation): then it reads left to right until a change brings one.
    mutable bool m_directionless = false;
    Observer *m_observer = nullptr;
};

} // namespace peerwise
