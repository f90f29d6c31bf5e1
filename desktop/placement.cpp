#include "placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace peerwise {

namespace {

// Watches a shown window's handle until the window is framed or hidden, then goes. It listens
// to the handle's signals only, so the window's own events (every repaint of a blinking
// cursor) pass through nothing of it.
class FrameCentring : public QObject
{
public:
    // A child of the handle, not of the window: the window's repaints walk its children.
    FrameCentring(QWidget *window, QWindow *handle, QRect area, QPoint asked)
        : QObject(handle), m_window(window), m_handle(handle), m_area(area), m_asked(asked)
    {
        connect(handle, &QWindow::xChanged, this, &FrameCentring::moved);
        connect(handle, &QWindow::yChanged, this, &FrameCentring::moved);
        connect(handle, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                stop();
        });
    }

private:
    // The handle tells of a new place once the widget has taken it.
    void moved()
    {
        if (!m_window->isVisible() || m_handle->frameMargins().isNull())
            return;
        // Window managers place a frame either with its corner or with the client's corner
        // where the program asked; any other place is the manager's own choice.
        const QRect frame = m_window->frameGeometry();
        if (frame.topLeft() == m_asked || m_window->geometry().topLeft() == m_asked)
            m_window->move(CentredTopLeft(frame.size(), m_area));
        stop();
    }

    // Once disconnected, nothing of the handle's reaches it again.
    void stop()
    {
        disconnect(m_handle, nullptr, this, nullptr);
        deleteLater();
    }

    QWidget *m_window;
    QWindow *m_handle;
    QRect m_area;
    QPoint m_asked;
};

} // namespace

QPoint CentredTopLeft(QSize size, QRect area)
{
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    return placed.topLeft();
}

void CentreWithFrame(QWidget *window, QRect area)
{
    window->move(CentredTopLeft(window->size(), area));
}

void KeepCentredOnceFramed(QWidget *window, QRect area)
{
    QWindow *handle = window->windowHandle();
    if (handle)
        new FrameCentring(window, handle, area, CentredTopLeft(window->size(), area));
}

} // namespace peerwise
