// The score editor's pointer: clicks, drags and the X selection's middle button, and text dragged
// over the box and dropped, in either mode, as the line edit takes them.

#include "scoreeditor.h"

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace peerwise {

void ScoreEditor::mousePressEvent(QMouseEvent *event)
{
    // A third left click where a double click was, soon after it, selects all; the double
    // click may have been in either mode.
    const bool thirdClick = event->button() == Qt::LeftButton && m_tripleClick.isActive()
                            && (event->position().toPoint() - m_tripleClickPoint).manhattanLength()
                                   < QApplication::startDragDistance();
    m_pressPoint = event->position().toPoint();
    if (!m_long) {
        if (thirdClick && m_lastDoubleClickLong) {
            // After the box's own double click, which the line edit never saw: the line edit's
            // third click, which selects all, an empty text's included, and moves the cursor
            // nowhere first. The line edit is told only where the button went down, for the
            // drag that may follow (a right button's press tells it just that).
            QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->globalPosition(),
                              Qt::RightButton, Qt::RightButton, event->modifiers());
            QLineEdit::mousePressEvent(&press);
            selectAll();
            return;
        }
        const int anchorBefore = plainAnchor();
        // The line edit selects all itself if the double click was its own; it keeps where
        // the button went down for the drag that may follow.
        QLineEdit::mousePressEvent(event);
        if (!thirdClick && m_lastDoubleClickLong && event->button() != Qt::RightButton
            && !QLineEdit::text().isEmpty() && selectedText().size() == QLineEdit::text().size()) {
            // The line edit took it for the third click after its own last double click, not
            // knowing of the box's since: it is a click, with Shift one that selects from
            // where the selection began.
            const int position = cursorPositionAt(event->position().toPoint());
            if (event->modifiers().testFlag(Qt::ShiftModifier))
                setSelection(anchorBefore, position - anchorBefore);
            else
                setCursorPosition(position);
        }
        return;
    }
    // As in the line edit, every button but the right one puts the cursor under the pointer
    // (the middle one then pastes the X selection there); only the left one drags a selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (thirdClick) {
        m_long->control.selectAll();
    } else {
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()),
                               event->modifiers().testFlag(Qt::ShiftModifier));
    }
    m_selecting = event->button() == Qt::LeftButton;
    event->accept();
}

void ScoreEditor::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        // As the line edit's quick selection: far enough below where the button went down, to
        // the end (the start in a right-to-left box), far enough above, to the other end.
        const QPoint at = event->position().toPoint();
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        const int end = m_long->edit.size();
        if (m_quickSelection > 0 && at.y() > m_pressPoint.y() + m_quickSelection)
            m_long->control.moveTo(mirrored ? 0 : end, true);
        else if (m_quickSelection > 0 && at.y() + m_quickSelection < m_pressPoint.y())
            m_long->control.moveTo(mirrored ? end : 0, true);
        else
            m_long->control.moveTo(view().positionAt(at.x()), true);
    }
    event->accept();
}

void ScoreEditor::mouseReleaseEvent(QMouseEvent *event)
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
            m_long->control.copy(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && xSelection && !isReadOnly()) {
        m_long->control.deselect();
        paste(QClipboard::Selection);
    }
    event->accept();
}

void ScoreEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseDoubleClickEvent(event);
        // The line edit's third click selects all: kept here too, should the text be long by
        // the third click.
        if (event->button() == Qt::LeftButton) {
            m_lastDoubleClickLong = false;
            m_tripleClickPoint = event->position().toPoint();
            m_tripleClick.start(QApplication::doubleClickInterval(), this);
        }
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_long->control.selectWordAt(view().positionAt(event->position().toPoint().x()));
        m_tripleClickPoint = event->position().toPoint();
        m_tripleClick.start(QApplication::doubleClickInterval(), this);
        m_lastDoubleClickLong = true;
    }
    event->accept();
}

void ScoreEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_long) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void ScoreEditor::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()), false);
        // The cursor shows where the text would land, focus or not, as the line edit's does.
        m_dropMarker = true;
    }
}

void ScoreEditor::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragLeaveEvent(event);
        return;
    }
    m_dropMarker = false;
    update();
}

void ScoreEditor::dropEvent(QDropEvent *event)
{
    const int typingEnd = m_bridge.typingEnd();
    m_bridge.typingEnded();
    m_dropMarker = false;
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        if (!m_long)
            QLineEdit::dropEvent(event);
        return;
    }
    if (!m_long) {
        // The line edit drops beside a selection, not over it; text dragged within the box
        // leaves its place if it is moved.
        const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
        if (QLineEdit::text().size() + (moved ? 0 : dropped.size()) <= m_longTextLimit) {
            QLineEdit::dropEvent(event);
            // Dropped at the cursor, the text goes on from typing in the same undo step, and
            // typing goes on from it, as the line edit begins no step for a drop.
            if (!hasSelectedText())
                m_bridge.lineEditTypedTo(cursorPosition());
            return;
        }
        const int at = cursorPositionAt(event->position().toPoint());
        beginLongEditing(QLineEdit::text(), at, at,
                         m_bridge.beginning(UndoBridge::Start::Drop, plainState(), typingEnd, at));
        m_long->control.replaceSelection(dropped);
    } else {
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()), false);
        m_long->control.replaceSelection(dropped);
    }
    event->acceptProposedAction();
}

} // namespace peerwise
