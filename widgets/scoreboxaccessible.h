// The score box's accessible interface: one object, in either mode, that reads and edits the
// whole text.

#pragma once

#include <QAccessibleWidget>

namespace peerwise {

class ScoreEditor;

// The score box as assistive technology sees it: the toolkit's line edit, with the whole text
// read and edited in both of the box's modes. The toolkit's own interface reads the line
// edit's text, which a long text leaves behind; its search for words and sentences copies and
// scans the whole text on every call, and never returns when asked at the text's end.
//
// Edits go through the box's own editing, so they are undone like typing; the box reports
// what they change.
class ScoreBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit ScoreBoxAccessible(ScoreEditor *editor);

    // The interfaces of score boxes and their editors, from now on.
    static void install();
    // For QAccessible::installFactory: the editor's, and the filler that the box around it is.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    enum class Side { Before, At, After };

    ScoreEditor *box() const;
    // The box's own interface: the filler holding the editor.
    QAccessibleInterface *frame() const;
    QString textBy(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                   int *startOffset, int *endOffset) const;
    void edit(int from, int to, const QString &inserted);
};

} // namespace peerwise
