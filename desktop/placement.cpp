#include "placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace peerwise {

namespace {

// Watches a window from its first show until it is framed or hidden, then goes.
class FrameCentring : public QObject
{
public:
    FrameCentring(QWidget *window, QRect area, QPoint asked)
        : QObject(window), m_window(window), m_area(area), m_asked(asked)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide) {
            stop();
        } else if (event->type() == QEvent::Move && m_window->isVisible()
                   && m_window->windowHandle()
                   && !m_window->windowHandle()->frameMargins().isNull()) {
            // Window managers place a frame either with its corner or with the client's
            // corner where the program asked; any other place is the manager's own choice.
            const QRect frame = m_window->frameGeometry();
            if (frame.topLeft() == m_asked || m_window->geometry().topLeft() == m_asked)
                m_window->move(CentredTopLeft(frame.size(), m_area));
            stop();
        }
        return false;
    }

private:
    void stop()
    {
        m_window->removeEventFilter(this);
        deleteLater();
    }

    QWidget *m_window;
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
    const QPoint asked = CentredTopLeft(window->size(), area);
    window->move(asked);
    new FrameCentring(window, area, asked);
}

} // namespace peerwise
