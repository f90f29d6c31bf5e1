// The score box: a line edit that takes any text, of any length, and stays quick to use.

#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QLineEdit>
#include <QString>
#include <QTextLayout>

#include "linecontrol.h"
#include "textediting.h"
#include "textview.h"
#include "undobridge.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace peerwise {

// The score box: a line edit that takes any text, of any length, and stays quick to use.
//
// The toolkit's line edit lays out and shapes its whole text on every change and measures it
// again on every repaint (each cursor blink): a pasted megabyte costs from a tenth of a second
// to seconds per event, and 40 to 100 bytes of memory per character. So a text of up to
// LongText characters is the toolkit's line edit as it is, and a longer one (only a paste, a
// drop or an input method can bring one) is edited by the box itself: it keeps the text, the
// cursor, the selection and the undo history, and lays out only the stretch of text around the
// cursor that can be seen. The editing keys, the mouse, the clipboard and the X selection, the
// context menu, drops and input methods work on the whole text as the line edit's do. A text
// made short again goes back to the line edit once it fits the box whole; the box keeps the
// undo history, which the line edit cannot be given, and edits with it again for each event.
//
// As the toolkit keeps its line edit's concerns apart, so does the box: the long text's editing
// is a LineControl (on a TextEditing), how it is shown a TextView, and the one undo history
// across the modes an UndoBridge, none of them widgets; the box dispatches each event to its
// mode and switches the modes in event().
//
// Assistive technology reads and edits the whole text through the box's own accessible
// interface (ScoreBoxAccessible), in both modes; in long mode the box reports its changes of
// text, cursor and selection itself, as the line edit reports its own.
//
// Alt with a character never types into the box: it is an access key of the window's buttons.
// Alt with an editing key edits as in the line edit (Alt+Backspace undoes in Windows' keys).
//
// In long mode the box emits the line edit's signals itself as the line edit would
// (cursorPositionChanged, selectionChanged, returnPressed, editingFinished), keeps isModified()
// by its own undo history, and tells the input method of every change.
//
// The whole text is what text(), the `text` property, textChanged and textEdited give, in both
// modes. Only QLineEdit::text(), which is not virtual, called through a QLineEdit pointer, gives
// the line edit's own text underneath a long one: the program never reads the box that way.
class ScoreBox : public QLineEdit, private TextEditing::Observer, private LineControl::Client
{
    Q_OBJECT
    // The line edit's property, reading the whole text. (The toolkit cannot name an inherited
    // signal with arguments as its notifier; textChanged still tells every change.)
    Q_PROPERTY(QString text READ text WRITE setText USER true)

public:
    // Longer texts are edited by the box itself. The toolkit's line edit answers in a few
    // milliseconds up to here, whatever the text.
    static constexpr qsizetype LongText = 16384;

    explicit ScoreBox(QWidget *parent = nullptr);
    ~ScoreBox() override;

    // The whole text, however long.
    QString text() const;
    // Sets the text and starts the undo history afresh, as QLineEdit::setText does.
    void setText(const QString &text);
    // Texts longer than this are edited by the box itself: LongText, but for tests, which lower
    // it to compare the box's own editing with the line edit's on texts short enough to be
    // seen whole. Takes effect from the next change that could make the text long.
    void setLongTextLimit(qsizetype limit) { m_longTextLimit = limit; }

    // Whether the box edits the text itself: it is longer than LongText, or was and does not
    // fit the box whole yet.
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
    // The line edit's menu, its actions doing what they do to the long text.
    void retargetMenu(QMenu *menu);
    // The line edit's signals and flags for what its own editing would have told.
    void tellCursorAndSelection(bool selectionTouched);
    void tellModified();
    // Runs a signal of the line edit's emitted by the box, which the box's own bookkeeping of
    // the line edit's signals ignores.
    void telling(const std::function<void()> &emission);

    // What the line edit reports of its own editing, reported by the box for its long text.
    void reportTextChange(int position, const QString &removed, const QString &inserted);
    void reportCursor();

    qsizetype m_longTextLimit = LongText;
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
