// The score box's editing widget: the toolkit's line edit for a short text, the box's own
// editing and view for a long one.

#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegion>
#include <QString>
#include <QStyle>
#include <QTextLayout>

#include "linecontrol.h"
#include "scorebox.h"
#include "textediting.h"
#include "textview.h"
#include "undobridge.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace peerwise {

// The score box's editing widget (ScoreBox holds it, and the program knows only the box): the
// widget that has the keyboard focus, takes the pointer, draws the text and is what assistive
// technology reads.
//
// The toolkit's line edit lays out and shapes its whole text on every change and measures it
// again on every repaint (each cursor blink): a pasted megabyte costs from a tenth of a second
// to seconds per event, and 40 to 100 bytes of memory per character. So a text of up to
// LongText characters is the toolkit's line edit as it is, and a longer one (only a paste, a
// drop or an input method can bring one) is edited by the editor itself: it keeps the text, the
// cursor, the selection and the undo history, and lays out only the stretch of text around the
// cursor that can be seen. The editing keys, the mouse, the clipboard and the X selection, the
// context menu, drops and input methods work on the whole text as the line edit's do. A text
// made short again goes back to the line edit once it fits the box whole; the editor keeps the
// undo history, which the line edit cannot be given, and edits with it again for each event.
//
// As the toolkit keeps its line edit's concerns apart, so does the editor: the long text's
// editing is a LineControl (on a TextEditing), how it is shown a TextView, and the one undo
// history across the modes an UndoBridge, none of them widgets; the editor dispatches each event
// to its mode and switches the modes in event().
//
// Assistive technology reads and edits the whole text through the box's own accessible
// interface (ScoreBoxAccessible), in both modes; in long mode the editor reports its changes of
// text, cursor and selection itself, as the line edit reports its own.
//
// Alt with a character never types into the box: it is an access key of the window's buttons.
// Alt with an editing key edits as in the line edit (Alt+Backspace undoes in Windows' keys).
//
// In long mode the editor emits the line edit's signals itself as the line edit would
// (cursorPositionChanged, selectionChanged, returnPressed, editingFinished), keeps isModified()
// by its own undo history, and tells the input method of every change.
//
// The whole text is what the editor's signals give, in both modes. The line edit's own
// functions, which are not virtual, read and edit the line edit's text underneath a long one:
// the box asks the editor's own functions below instead, which answer for the whole text.
class ScoreEditor : public QLineEdit, private TextEditing::Observer, private LineControl::Client
{
    Q_OBJECT

public:
    explicit ScoreEditor(QWidget *parent = nullptr);
    ~ScoreEditor() override;

    // What the box's functions of these names do (ScoreBox), the limit at first ScoreBox's.
    QString text() const;
    void setText(const QString &text);
    void setLongTextLimit(qsizetype limit) { m_longTextLimit = limit; }
    bool isEditingLongText() const { return m_long != nullptr; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The text's editing state in either mode, as assistive technology reads and edits it
    // (ScoreBoxAccessible): the cursor and the selection's anchor in the whole text.
    int cursorInText() const;
    int anchorInText() const;
    void setCursorAndAnchor(int cursor, int anchor);
    // One undoable edit of [from, to), as a paste over that stretch would make it.
    void replaceRange(int from, int to, const QString &inserted);
    // In widget coordinates; empty for a character far out of sight.
    QRect characterRect(int position);
    int positionAtPoint(QPoint point);

    // What the line edit's functions read and do, for the whole text in either mode (the box's
    // own interface, ScoreBox). Each does what the line edit's function of that name does.
    QString shownText();
    QString selectedWholeText() const;
    bool undoAvailable();
    bool redoAvailable();
    void setCursorInText(int position);
    void setSelectionInText(int start, int length);
    void selectWholeText();
    void deselectText();
    void clearText();
    void setModifiedText(bool modified);
    // Undo, Redo, Cut, Copy or Paste, done as the key that the platform binds to it would.
    void editAsByKey(QKeySequence::StandardKey key);
    // The context menu the editor shows, its actions doing what they do to the whole text.
    QMenu *makeContextMenu();
    // Where the editor paints every pixel opaquely whatever it shows, in its own coordinates:
    // what its style's line-edit panel covers whole (the base colour, the frame's edges), as
    // drawn for the editor's state now. Measured once for each state and kept.
    QRegion opaqueRegion() const;
    // An event sent to the box, delivered as if it had come to the editor.
    bool takeEvent(QEvent *sent) { return event(sent); }
    // Whether this is the event the editor last had and left to its parents (the toolkit passes
    // it on to the box, and on to the window), forgetting it.
    bool takeLeft(const QEvent *event)
    {
        const bool left = event == m_left;
        m_left = nullptr;
        return left;
    }

protected:
    bool event(QEvent *event) override;
    // The line edit's events, and the box's for the mode it is in.
    bool modeEvent(QEvent *event);
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // A long text's editing, and how it is shown.
    struct LongEditing
    {
        LongEditing(const QString &text, int cursor, int anchor, LineControl::Client *client)
            : control(text, cursor, anchor, client), edit(control.edit()), view(control)
        {
        }

        LineControl control;
        // The control's text, cursor, selection and history.
        TextEditing &edit;
        // The text changed since textEdited and textChanged last told it.
        bool textUntold = false;
        // How this history began over the line edit's own.
        UndoBridge::Beginning began;
        // How it is shown.
        TextView view;
    };
    // What the line edit shows as blanks, asked of a line edit once, when first needed.
    static void learnBlanksOnce();
    // Where assistive technology was last told the cursor and the selection's anchor are.
    struct Reported
    {
        int cursor = 0;
        int anchor = 0;
    };

    // Plain mode: would this replacement of the selection (or insertion at the cursor) make
    // the text long? Then it is done in long mode.
    bool wouldBeLong(qsizetype inserted) const;
    // The other end of the line edit's selection, or its cursor.
    int plainAnchor() const;
    // Takes over the line edit's text; the edit that follows reports the change.
    void beginLongEditing(const QString &text, int cursor, int anchor,
                          const UndoBridge::Beginning &began);
    // The line edit's cursor, the other end of its selection and whether it can undo.
    UndoBridge::Plain plainState() const;
    void endLongEditing();
    // The long text's editing, once the text is short and fits the box again, hands the text
    // to the line edit and keeps its history; resumes with it for the next event.
    void handOverShortText();
    void resumeLongEditing();
    void quietly(const std::function<void()> &change);
    void undoInLineEdit();
    void setCursorAndAnchorInPlain(int cursor, int anchor);

    // Long mode: the control tells each change, and the text's.
    void controlChanged() override { changed(); }
    void textAboutToChange(int position, int end) override;
    void textReplaced(int position, const QString &removed, const QString &inserted) override;
    // textEdited and textChanged with the whole text, after an edit of the long text.
    void tellEditedText();
    // textChanged with the whole text, from the box itself.
    void tellText(const QString &text);
    // The line edit's undo and redo, through the long text's history and the line edit's below.
    void undo();
    void redo();
    void redoneInPlain();
    void restoreCursorBeforeLong();
    // In either mode: the long text's, the line edit's, or the line edit's text made long.
    void paste(QClipboard::Mode mode);
    // The text area: the line edit's contents less its margins.
    QRect textArea() const;
    // How the long text is shown, in the box as it is now.
    TextView &view() const;
    void changed();
    void restartBlinking();
    // The text is the line edit's and keeps no long text's history: the line edit's own
    // functions answer for it.
    bool lineEditsAlone() const { return !m_long && !m_bridge.isKept(); }
    // The menu for the mode the editor is in.
    QMenu *contextMenu();
    // The line edit's menu, its actions doing what they do to the long text.
    void retargetMenu(QMenu *menu);
    // The line edit's signals and flags for what its own editing would have told.
    void tellCursorAndSelection(bool selectionTouched);
    // cursorPositionChanged, if the cursor moved since it was last told.
    void tellCursor();
    void tellModified();
    // Runs a signal of the line edit's emitted by the box, which the box's own bookkeeping of
    // the line edit's signals ignores.
    void telling(const std::function<void()> &emission);

    // What the line edit reports of its own editing, reported by the box for its long text.
    void reportTextChange(int position, const QString &removed, const QString &inserted);
    void reportCursor();

    // The opaque region, and the panel's state it was measured for.
    struct Opaque
    {
        QRegion region;
        QRect rect;
        QStyle::State state;
        qint64 palette = 0;
        const QStyle *style = nullptr;
        qreal ratio = 0;
        int lineWidth = -1;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    };
    mutable Opaque m_opaque;
    // The event the editor last had and left unaccepted, on its way to the editor's parents.
    const QEvent *m_left = nullptr;
    qsizetype m_longTextLimit = ScoreBox::LongText;
    std::unique_ptr<LongEditing> m_long;
    Reported m_reported;
    // The undo history across the modes.
    UndoBridge m_bridge;
    QBasicTimer m_blink;
    QBasicTimer m_tripleClick;
    QPoint m_tripleClickPoint;
    // The last double click was the box's own, which the line edit underneath never saw.
    bool m_lastDoubleClickLong = false;
    bool m_blinkOn = true;
    // A text dragged over the long text: its cursor shows where it would land.
    bool m_dropMarker = false;
    bool m_selecting = false;
    // The box itself emits the line edit's textChanged.
    bool m_tellingText = false;
    // The change is the program's (clearText), which the line edit tells with textChanged alone.
    bool m_programsChange = false;
    // Whether the line edit holds an input method's preedit.
    bool m_plainPreedit = false;
    // The box emits one of the line edit's signals itself.
    bool m_tellingSignal = false;
    // The cursor position cursorPositionChanged last told, in either mode.
    int m_toldCursor = 0;
    // The text was edited since editingFinished was last emitted (the line edit keeps the
    // same for its own editing, which emits it when the focus leaves).
    bool m_edited = false;
    // isModified() as the box last set it for the long text.
    bool m_modifiedShown = false;
    // Where a left button went down, and how far the pointer then goes up or down before a drag
    // selects to the start or the end (0: never), as the line edit takes it from the platform.
    QPoint m_pressPoint;
    int m_quickSelection = 0;
};

} // namespace peerwise
