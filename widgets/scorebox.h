// The score box: a text box that takes any text, of any length, and stays quick to use.

#pragma once

#include <QString>
#include <QWidget>

class QMenu;

namespace peerwise {

class ScoreEditor;

// The score box: a text box that takes any text, of any length, and stays quick to use. It
// holds one editing widget, a ScoreEditor, which has the keyboard focus for it (its focus proxy),
// takes the pointer and draws: the toolkit's line edit for a short text, and for a long one
// (only a paste, a drop or an input method can bring one) its own editing and a view that lays
// out only what can be seen.
//
// The box is no line edit: code holding it can only ask it what is here, and each function
// answers for the whole text, whichever mode it is in, as the line edit's function of that name
// does for its own. The signals are the line edit's, told for the whole text in both modes.
// Assistive technology sees one text box, the same in both modes (ScoreBoxAccessible); the box
// around it is a filler named as the box is.
//
// Events sent to the box itself (keys, the input method, the pointer, the context menu) go to
// its editor, which lies over the whole box, as the toolkit's spin box hands them to its line
// edit.
//
// The widgets the box lies in (the box itself, its frame, the group boxes, the window) are not
// asked to paint what the editor then paints over whole: a stretch within the pixels the
// editor's panel covers opaquely, such as the cursor's as it blinks.
class ScoreBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged USER true)

public:
    // Longer texts are edited by the box itself. The toolkit's line edit answers in a few
    // milliseconds up to here, whatever the text.
    static constexpr qsizetype LongText = 16384;

    explicit ScoreBox(QWidget *parent = nullptr);
    ~ScoreBox() override;

    // The whole text, however long.
    QString text() const;
    // Sets the text and starts the undo history afresh, as the line edit's setText does.
    void setText(const QString &text);
    // The text as drawn: its control characters and separators as blanks.
    QString displayText() const;

    int cursorPosition() const;
    void setCursorPosition(int position);
    bool hasSelectedText() const;
    QString selectedText() const;
    // -1 where nothing is selected (and so a length of 0), as in the line edit.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const;
    void setSelection(int start, int length);
    void deselect();

    bool isUndoAvailable() const;
    bool isRedoAvailable() const;
    bool isModified() const;
    void setModified(bool modified);

    int maxLength() const;
    void setMaxLength(int length);
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    QString placeholderText() const;
    void setPlaceholderText(const QString &text);

    // The line edit's context menu, its actions doing what they do to the whole text; the
    // caller owns it.
    QMenu *createStandardContextMenu();

    // Texts longer than this are edited by the box itself: LongText, but for tests, which lower
    // it to compare the box's own editing with the line edit's on texts short enough to be seen
    // whole. Takes effect from the next change that could make the text long.
    void setLongTextLimit(qsizetype limit);
    // Whether the box edits the text itself: it is longer than LongText, or was and does not
    // fit the box whole yet.
    bool isEditingLongText() const;

    // The editor's answers, in the box's coordinates (the editor lies over the whole box).
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void clear();
    void selectAll();
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();

signals:
    void textChanged(const QString &text);
    void textEdited(const QString &text);
    void cursorPositionChanged(int oldPosition, int newPosition);
    void selectionChanged();
    void returnPressed();
    void editingFinished();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Watches the widgets the box lies in (see eventFilter).
    void watchAncestors();

    ScoreEditor *m_editor;
};

} // namespace peerwise
