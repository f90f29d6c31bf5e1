#pragma once

// The score box and the toolkit's own line edit side by side: steps a user takes (typing,
// keys, pastes, clicks, drags, input-method text), played the same into each, and what a user
// and a screen reader then get from each. The fuzz target plays random steps; the score box
// tests play the sequences it and the table found, written as the target reports them:
//
//   type:a|keys:Ctrl+Z|paste:b7|click:10|shift-click:20|double-click:30|drag:40-5
//   |drag:40-5@-12|input-method:ab|preedit-then-commit:ab|focus-away|hover:30|leave|drop:30
//   |window-away|window-back|call:undo|call:setSelection:3,-2|call:setCursorPosition:4
//
// (drag: pressed at the first x and released at the second, both half way down the box, or,
// after an @, released at that y: above the box where it is negative, below it from the box's
// height on; focus-away: the focus leaves for nowhere; hover, leave and drop: a text "dd"
// dragged from another program held over the box at x, taken away again, or dropped at x;
// window-away: another window of the program is activated, and the one with the box is no
// longer active; window-back: the box's window is activated again; call: one of the functions
// Calls names, called by code that holds the box or the line edit, with its arguments)
// (texts with \uXXXX for any character but printable ASCII; keys as QKeySequence writes them).

#include <QKeyCombination>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace peerwise::testing {

// The score box's size in the main window, and so the size both are compared at.
inline constexpr QSize SideBySideSize(97, 25);

struct Step
{
    enum Kind {
        Type,
        Press,
        Paste,
        Click,
        ShiftClick,
        DoubleClick,
        Drag,
        InputMethod,
        Preedit,
        FocusAway,
        Hover,
        Leave,
        Drop,
        WindowAway,
        WindowBack,
        Call
    };
    Kind kind = Type;
    QString text;
    QKeyCombination key;
    int x = 0;
    int x2 = 0;
    // Where a drag is released, if not half way down the box.
    std::optional<int> y2;

    QString describe() const;
};

// The functions a call step calls: the line edit's, which the box has too.
inline constexpr const char *Calls[] = {
    "undo", "redo", "selectAll", "deselect",     "clear",
    "cut",  "copy", "paste",     "setSelection", "setCursorPosition"};

// Steps written as above; an empty list for anything else.
std::vector<Step> parseSteps(const QString &written);
QString describeSteps(const std::vector<Step> &steps, std::size_t count);

// Shows and activates a window and waits until it is active, to its widgets too (they are told
// an event later than the window is), then lets what they do after, on a timer of no time, be
// done. Whether it became active.
bool activated(QWidget *window);

// The widget a line edit's events go to: itself, or a score box's editor (its focus proxy).
QWidget *taker(QWidget *edit);

// Plays a step into a line edit (or a score box) with the focus, as a user would (a paste goes
// through the clipboard; a drag from elsewhere enters before it moves or drops; the line edit's
// window, back from elsewhere, has been told so, and the line edit has done what it does then,
// before this returns).
void play(QWidget *edit, const Step &step);
// The line edit's window active again, if a step took it away, and what the line edit was to do
// after (on a timer of no time) done.
void comeBack(QWidget *edit);
// A drag from elsewhere that steps left over the line edit leaves it.
void endDrag(QWidget *edit);

// What a user and a screen reader get from a line edit after a step.
struct EditState
{
    QString text;
    int cursor = 0;
    // The line edit's cursor was past the end of its text (it is one past after some redos;
    // the cursor above is then the text's end).
    bool cursorPastTheEnd = false;
    int selectionStart = -1;
    int selectionEnd = -1;
    // The selection as read is no selection and no text either, or does not end at the cursor:
    // the line edit's own bookkeeping after some redos (its fault).
    bool selectionAstray() const
    {
        return (selectionStart < 0) != (selectionEnd < 0)
               || (selectionStart >= 0 && cursor != selectionStart && cursor != selectionEnd);
    }
    // Where the cursor and the selection's anchor are drawn, as an input method is told.
    QRect cursorRect;
    QRect anchorRect;
    // Undo and Redo in the context menu, offered or greyed.
    QString menu;
    // What the line edit's functions answer, through a pointer to it or to the box.
    QString functions;
    // What textEdited and textChanged told during the step: the last text each gave, if any.
    std::optional<QString> edited;
    std::optional<QString> changed;
    // What the line edit's other signals told during the step: where cursorPositionChanged
    // first moved the cursor from and last moved it to, if it was emitted; whether
    // selectionChanged was; how many times returnPressed and editingFinished were.
    std::optional<std::pair<int, int>> cursorMoved;
    bool selectionChanged = false;
    int returnPressed = 0;
    int editingFinished = 0;
    // isModified() after the step.
    bool modified = false;
    // The input method was told during the step that the cursor may have moved.
    bool inputMethodTold = false;

    QString describe() const;
};

// Paints the line edit (which scrolls its text as it paints), then reads its state through
// its accessible interface, its input-method answers and its context menu.
EditState stateOf(QWidget *edit);

// The same to a user, a screen reader and whatever listens to the line edit's signals: equal but
// that a rectangle's left edge may be a pixel off.
bool same(const EditState &box, const EditState &lineEdit);

// Plays the steps into a fresh score box that edits texts longer than `limit` characters itself,
// then into a fresh stock line edit beside it, each with the focus, its window active and from
// the same clipboard, and compares them after every step (what each line edit's signals
// told is recorded only while a step plays, not while its state is read). Returns what
// differs after the first step where they differ (every step so far, and both states after
// each), or an empty string. Also a difference: in long mode, the box's cursor past the end of
// its text, its selection astray, or its cursor elsewhere before it paints than where it paints
// it (an input method asks before); out of long mode, the line edit underneath holding another
// text than the box's. Where the line edit's selection goes astray (its fault), the box must
// agree on all else at that step and the comparison ends there: the line edit goes on from a
// state no user should meet.
QString firstDifference(const std::vector<Step> &steps, qsizetype limit);

// Plays the steps as above, then grabs what each draws (the box with the focus, then the line
// edit with it). Returns how the pictures differ, or an empty string when every pixel is the
// same.
QString drawingDifference(const std::vector<Step> &steps, qsizetype limit);

} // namespace peerwise::testing
