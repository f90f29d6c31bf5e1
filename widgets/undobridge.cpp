// The score box's one undo history across its two modes: what it keeps between the line edit's
// history and the long text's.

#include "undobridge.h"

#include <utility>

namespace peerwise {

UndoBridge::Beginning UndoBridge::beginning(Start start, const Plain &plain, int typingEnd,
                                            int at) const
{
    Beginning began;
    began.beganInPlain = true;
    began.plainStepsBelow = plain.undoAvailable;
    began.plainCursor = plain.cursor;
    began.plainAnchor = plain.anchor;
    const bool selected = plain.cursor != plain.anchor;
    switch (start) {
    case Start::Typing:
        // Typing straight on from the line edit's own typing is one step with it; typing over a
        // selection, or where a step of its own is pending, begins one.
        began.joinsPlainTyping = typingEnd == plain.cursor && !selected;
        began.separatedFromPlain = (selected || m_separatorPending) && plain.undoAvailable;
        break;
    case Start::Paste:
        began.separatedFromPlain = plain.undoAvailable;
        break;
    case Start::Drop:
        // The line edit begins no step for a drop.
        began.joinsPlainTyping = typingEnd == at;
        break;
    case Start::Other:
        break;
    }
    return began;
}

void UndoBridge::longEditingBegins()
{
    m_redo.clear();
    m_typingEnd = -1;
}

void UndoBridge::forget()
{
    m_kept.reset();
    m_redo.clear();
    m_typingEnd = -1;
}

// A change the line edit makes itself leaves nothing to redo into a long text, and ends its
// typing. Only a program calling the line edit's own slots changes a short text kept (every
// event goes to the box): the line edit's history goes on from there.
void UndoBridge::lineEditChanged(bool plain)
{
    m_typingEnd = -1;
    m_separatorPending = false;
    if (plain && !m_undoingInPlain)
        m_redo.clear();
    if (plain)
        m_kept.reset();
}

// Typing goes on in the same undo step until the text changes otherwise or the cursor moves
// (the line edit then begins a new step).
void UndoBridge::lineEditMoved()
{
    m_typingEnd = -1;
    m_separatorPending = false;
    m_keptSeparated = true;
    if (!m_undoingInPlain)
        m_redoBeginsStep = true;
}

// So does a selection made (selecting all, as a third click does, moves the cursor from the
// start, if only back to where it was).
void UndoBridge::lineEditSelected()
{
    m_typingEnd = -1;
    m_keptSeparated = true;
    m_redoBeginsStep = true;
}

bool UndoBridge::undoneIntoPlain(const Beginning &began, bool stepBegun, TextEditing::History redo)
{
    const bool joins = began.joinsPlainTyping;
    // The line edit would keep the new step it began before the long text's first one: what is
    // typed next is a step of its own.
    if (!joins && began.separatedFromPlain)
        m_separatorPending = true;
    m_redo = std::move(redo);
    // The joined step is the line edit's to redo first.
    m_plainRedoSteps = joins ? 1 : 0;
    m_redoJoinsPlainTyping = joins;
    m_redoSeparatedFromPlain = began.separatedFromPlain;
    m_redoBeginsStep = stepBegun;
    return joins;
}

UndoBridge::RedoIntoLong UndoBridge::takeRedoIntoLong()
{
    RedoIntoLong redo{std::move(m_redo), m_redoJoinsPlainTyping, m_redoSeparatedFromPlain,
                      m_redoBeginsStep};
    m_redo.clear();
    return redo;
}

// The line edit's last step before the long text's history, redone: where the long text's first
// step went on with it, that follows in the same redo; where the line edit had begun a new step
// for it, the line edit's cursor and selection go back to where they were then.
UndoBridge::AfterPlainRedo UndoBridge::plainRedone()
{
    if (m_plainRedoSteps == 0 || --m_plainRedoSteps > 0)
        return AfterPlainRedo::Nothing;
    if (m_redoJoinsPlainTyping)
        return AfterPlainRedo::RedoIntoLong;
    if (m_redoSeparatedFromPlain)
        return AfterPlainRedo::RestoreCursor;
    return AfterPlainRedo::Nothing;
}

void UndoBridge::keep(Kept kept)
{
    m_kept = std::move(kept);
    m_keptSeparated = false;
}

std::optional<UndoBridge::Kept> UndoBridge::takeKept(bool *separated)
{
    *separated = m_keptSeparated;
    std::optional<Kept> kept = std::move(m_kept);
    m_kept.reset();
    return kept;
}

} // namespace peerwise
