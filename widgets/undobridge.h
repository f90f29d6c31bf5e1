// The score box's one undo history across its two modes: what it keeps between the line edit's
// history and the long text's.

#pragma once

#include "textediting.h"

#include <optional>

namespace peerwise {

// The score box's one undo history across its two modes: the line edit's own history for a
// short text, and the long text's (a TextEditing's) above it. The line edit can neither be
// given a history nor be told where a step begins, so the box keeps, between the two, what
// the line edit's single history would have:
//
// - A long text's history begins over the line edit's: undoing all of it gives the line edit
//   back its text, selection and history as they were (Beginning). Its first step may go on
//   with the line edit's own last step (typing straight on), which undo and redo then take
//   together; or the line edit would have begun a new step for it (a paste, typing over a
//   selection), which the next typing in the line edit must keep too.
// - Undone back into the line edit, the long text's steps are kept to be redone while the line
//   edit's text stands (RedoIntoLong), above any of the line edit's own steps undone since.
// - A short text is handed to the line edit once it fits (Kept): the long text's history is
//   kept with it, and the box's editing resumes with it for the next event that could edit.
//
// What the line edit does itself (typing, moving, selecting, changing its text) is told here,
// and the rules below say what it ends.
class UndoBridge
{
public:
    // How a long text's history began over the line edit's.
    struct Beginning
    {
        // Undoing the whole history hands the text back to the line edit.
        bool beganInPlain = false;
        // The line edit had steps of its own to undo then: they stay its own, under this
        // history.
        bool plainStepsBelow = false;
        // The line edit's cursor and the other end of its selection then, as undoing the whole
        // history leaves them.
        int plainCursor = 0;
        int plainAnchor = 0;
        // The first command went on with the line edit's own typing, which the line edit
        // would undo and redo in the same step.
        bool joinsPlainTyping = false;
        // The line edit, holding a history of its own, had begun a new step for the first
        // command (a paste, typing over a selection): it would have recorded the cursor and
        // selection of that moment between its own last step and this history, and put them
        // back when redoing that last step.
        bool separatedFromPlain = false;
    };

    // What the line edit's state is as a long text's editing begins over it.
    struct Plain
    {
        int cursor = 0;
        int anchor = 0;
        bool undoAvailable = false;
    };

    // Where a long text's editing begins from the line edit's.
    enum class Start {
        // Typed text or an input method's commit: it may go on with the line edit's typing,
        // which ended at `typingEnd` (see typingEnd()).
        Typing,
        // A paste: a step of its own.
        Paste,
        // A drop at a position: it goes on with typing that ended there.
        Drop,
        // Anything else (a screen reader's edit): a step of its own, joined to nothing.
        Other,
    };
    // The beginning of a long text's history made from the line edit's, as that start makes
    // it, from where the line edit's typing ended before the event (see typingEnd()).
    Beginning beginning(Start start, const Plain &plain, int typingEnd, int at = -1) const;
    // A long text's editing begins: what was kept to redo goes, and the line edit's typing
    // ends (what the long text's editing does is a step of its own).
    void longEditingBegins();
    // A new text set: nothing of the histories before goes on.
    void forget();

    // The line edit's own editing, as it happens.
    // Its text changed by itself (not by the box's own telling); `plain`: out of long mode.
    void lineEditChanged(bool plain);
    // Its cursor moved.
    void lineEditMoved();
    // It selected text.
    void lineEditSelected();
    // Its typing (or a drop, an input method's text) left the cursor there: typing right
    // after goes on in the same step.
    void lineEditTypedTo(int cursor) { m_typingEnd = cursor; }
    void typingEnded() { m_typingEnd = -1; }
    // Where its typing left the cursor, while nothing else has happened since; otherwise -1.
    int typingEnd() const { return m_typingEnd; }
    // Whether typed text must begin a step of its own, which the line edit cannot be told to:
    // undone back into the line edit, a long text's history had begun one there.
    bool separatorPending() const { return m_separatorPending; }

    // Undoing the long text's history back into the line edit, as it began: its steps are kept
    // to be redone. Returns whether the line edit must then undo its own last step too (the
    // first step went on with it).
    bool undoneIntoPlain(const Beginning &began, bool stepBegun, TextEditing::History redo);
    // Whether there are long-text steps to redo above the line edit's text.
    bool hasRedoIntoLong() const { return !m_redo.empty(); }
    // Whether the line edit's own steps, undone since, are to be redone before them.
    bool plainStepsToRedo() const { return m_plainRedoSteps > 0; }
    // The long-text steps to redo, and how their history began; taking them leaves none.
    struct RedoIntoLong
    {
        TextEditing::History history;
        bool joinsPlainTyping = false;
        bool separatedFromPlain = false;
        // Typing after they are redone begins a step of its own.
        bool beginsStep = false;
    };
    RedoIntoLong takeRedoIntoLong();
    // The first of them, where the line edit's last step before them ended.
    const TextEditing::Command &firstRedo() const { return m_redo.front(); }

    // The line edit undoes or redoes its own steps with the long-text steps above them: while
    // it does, what it tells of its cursor and text ends nothing (see undoingInPlain()).
    template <typename Change>
    void plainUndoOrRedo(Change change)
    {
        m_undoingInPlain = true;
        change();
        m_undoingInPlain = false;
    }
    bool undoingInPlain() const { return m_undoingInPlain; }
    // It undid one of its steps below the long-text steps: redone before them.
    void plainUndone() { ++m_plainRedoSteps; }
    // It redid one; after the last of them, the first long-text step may follow.
    enum class AfterPlainRedo { Nothing, RedoIntoLong, RestoreCursor };
    AfterPlainRedo plainRedone();

    // A short text handed to the line edit: the long text's history, how its editing began,
    // and whether the line edit was given the short text as one more step of its own (taken
    // back when the box's editing resumes).
    struct Kept
    {
        TextEditing::Kept history;
        Beginning began;
        bool lineEditStep = false;
    };
    void keep(Kept kept);
    bool isKept() const { return m_kept.has_value(); }
    // Takes it back, with whether the line edit has moved its cursor or selected since (the
    // next edit then begins a new step).
    std::optional<Kept> takeKept(bool *separated);

private:
    std::optional<Kept> m_kept;
    bool m_keptSeparated = false;
    TextEditing::History m_redo;
    bool m_redoJoinsPlainTyping = false;
    bool m_redoSeparatedFromPlain = false;
    // Typing after those are redone begins a step of its own: the long text's editing had begun
    // one (after a paste, a selection or a move), or the line edit's cursor has moved since.
    // Undo and redo leave that as they find it.
    bool m_redoBeginsStep = false;
    // How many of the line edit's own steps are undone above the long text's: they are redone
    // first. Any other redo the line edit holds is from before the long text, which did away
    // with it (the line edit cannot be told to).
    int m_plainRedoSteps = 0;
    int m_typingEnd = -1;
    bool m_separatorPending = false;
    bool m_undoingInPlain = false;
};

} // namespace peerwise
