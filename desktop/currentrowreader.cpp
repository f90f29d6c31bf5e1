/*
 * Watches a list for keyboard focus, then reports its current row as focused from a later turn of
 * the event loop. The list owns the reader as its child.
 */
#include "currentrowreader.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QTimer>

namespace peerwise {

CurrentRowReader::CurrentRowReader(QListWidget *list) : QObject(list), m_list(list)
{
    list->installEventFilter(this);
}

bool CurrentRowReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        if (m_list->currentRow() < 0 && m_list->count() > 0)
            m_list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        // After the toolkit has told of the list itself.
        QTimer::singleShot(0, this, &CurrentRowReader::readCurrentRow);
    }
    return QObject::eventFilter(watched, event);
}

void CurrentRowReader::readCurrentRow()
{
    // Checked again here because focus or rows may have changed since the timer was set.
    if (!QAccessible::isActive() || !m_list->hasFocus() || m_list->currentRow() < 0)
        return;
    QAccessibleEvent event(m_list, QAccessible::Focus);
    // Without the child index the event would be about the list itself.
    event.setChild(m_list->currentRow());
    QAccessible::updateAccessibility(&event);
}

} // namespace peerwise
