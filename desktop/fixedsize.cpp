#include "fixedsize.h"

#include "windowsystem.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace peerwise {

namespace {

constexpr Qt::WindowStates Stretched = Qt::WindowMaximized | Qt::WindowFullScreen;

// A Wayland compositor that maximises a window tells it the size to take, and ends a client
// whose surface then has any other size. The toolkit answers such a request at once, before
// the program hears of it, and keeps a fixed-size window at its size. So:
// - when the toolkit's own title bar asks to be maximised, the size limits are lifted before
//   the request leaves, the window takes the compositor's size for a moment, and is asked
//   back to normal, where it takes its own size again;
// - when the compositor maximises the window unasked (a keyboard shortcut), the answer has
//   gone out at the fixed size already: the window paints nothing, so sends no surface at
//   that size, and is unmapped and mapped again, which brings it back as a new, normal
//   window of its own size.
// A full-screen window may be smaller than the screen, so that state is only handed back.
// A window system that resizes the window anyway (a compositor's resize drag, which some
// versions of the toolkit's Wayland plugin follow past the size limits) has it back at its
// size as soon as it lets go.
class FixedSizeKeeper : public QObject
{
public:
    // A child of the handle, not of the window: the window's repaints walk its children.
    FixedSizeKeeper(QWidget *window, QWindow *handle)
        : QObject(handle), m_window(window), m_handle(handle)
    {
        // Only the handle is watched, through its signals and its own few events: the
        // widget's events (every repaint of a blinking cursor) pass through nothing of this.
        handle->installEventFilter(this);
        // Direct: when the toolkit's title bar asks for a state, this runs before the request
        // leaves the program.
        connect(handle, &QWindow::windowStateChanged, this, &FixedSizeKeeper::stateAsked);
        connect(handle, &QWindow::widthChanged, this, &FixedSizeKeeper::resized);
        connect(handle, &QWindow::heightChanged, this, &FixedSizeKeeper::resized);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_handle && event->type() == QEvent::WindowStateChange
            && event->spontaneous())
            stateReported();
        return QObject::eventFilter(watched, event);
    }

private:
    void resized() { QTimer::singleShot(0, this, &FixedSizeKeeper::ownSize); }

    bool isFixed() const { return m_lifted || m_window->minimumSize() == m_window->maximumSize(); }

    void stateAsked(Qt::WindowState state)
    {
        if (state != Qt::WindowMaximized || !OnWayland() || m_lifted || !isFixed())
            return;
        m_size = m_window->size();
        m_lifted = true;
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The toolkit reports a state the compositor has set at once after this signal; a
        // state the title bar asked for comes back only after a round trip.
        m_asking = true;
        QTimer::singleShot(0, this, [this] { m_asking = false; });
    }

    // What the window system reports is the state the window is in now.
    void stateReported()
    {
        const Qt::WindowStates states = m_handle->windowStates();
        if (!(states & Stretched)) {
            // Back to normal: the window has its own size again.
            m_remapped = false;
            if (OnWayland()) {
                // The compositor keeps the window stretched until a new picture comes. The
                // toolkit answers with the picture it has, and drops it when the compositor
                // has not yet given that one back from the stretched state (a loaded
                // machine); nothing then comes unless something else repaints. A paint of
                // the whole window sends a new picture either way. Every control is painted
                // again, now and once the toolkit has settled the window's new buffer: Qt 6.8
                // otherwise leaves the list unpainted (black) after a full-screen state.
                repaintAll();
                QTimer::singleShot(0, this, &FixedSizeKeeper::repaintAll);
            }
            if (m_lifted) {
                m_lifted = false;
                m_window->setFixedSize(m_size);
            }
            return;
        }
        if (!isFixed())
            return;
        if (states.testFlag(Qt::WindowMaximized) && OnWayland() && (!m_lifted || m_asking)) {
            // Maximised at the fixed size: nothing may be painted until the window is new.
            if (!m_holding && !m_remapped) {
                m_holding = true;
                m_window->setUpdatesEnabled(false);
                QTimer::singleShot(0, this, &FixedSizeKeeper::remap);
            }
            return;
        }
        QTimer::singleShot(0, this, &FixedSizeKeeper::backToNormal);
    }

    void repaintAll()
    {
        m_window->update();
        for (QWidget *child : m_window->findChildren<QWidget *>())
            child->update();
    }

    // Not while a stretched state is on, which is handed back as a whole.
    void ownSize()
    {
        if (m_lifted || !isFixed() || m_window->size() == m_window->minimumSize()
            || (m_handle && (m_handle->windowStates() & Stretched)))
            return;
        m_window->resize(m_window->minimumSize());
    }

    void backToNormal()
    {
        if (m_handle && (m_handle->windowStates() & Stretched))
            m_handle->setWindowStates(m_handle->windowStates() & ~Stretched);
    }

    void remap()
    {
        if (m_lifted) {
            m_lifted = false;
            m_window->setFixedSize(m_size);
        }
        // Should the compositor maximise every new window, it is not fought twice in a row.
        m_remapped = true;
        m_window->setWindowState(m_window->windowState() & ~Stretched);
        backToNormal();
        m_window->hide();
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        m_holding = false;
        m_window->setUpdatesEnabled(true);
    }

    QWidget *m_window;
    QPointer<QWindow> m_handle;
    QSize m_size;
    bool m_lifted = false;
    bool m_asking = false;
    bool m_holding = false;
    bool m_remapped = false;
};

} // namespace

void KeepFixedSize(QWidget *window)
{
    if (QWindow *handle = window->windowHandle())
        new FixedSizeKeeper(window, handle);
}

} // namespace peerwise
