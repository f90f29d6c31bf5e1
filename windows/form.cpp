/*
 * Loads, shows and unloads the program's windows and ends the event loop when none is loaded. A
 * form builds its window on the first show and drops it on close, which reports to the registry;
 * the registry emits lastClosed once no form holds a window, and that signal exits the loop. A
 * close from the window's frame is refused and handed to the form to decide.
 */
#include "form.h"

#include "fixedsize.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QTimer>

namespace peerwise {

namespace {

QAccessibleInterface *accessibleFormWindow(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(FormWindow::staticMetaObject.className())) {
        if (auto *window = qobject_cast<FormWindow *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    }
    // Null lets the toolkit go on to its other accessibility factories.
    return nullptr;
}

} // namespace

Form::~Form()
{
    delete m_window.data();
}

void Form::show()
{
    if (!m_window) {
        m_window = load();
        Q_ASSERT(m_window);
        m_window->m_form = this;
        place(m_window);
        // Connected before the show below, which emits the signal; hiding and showing the same
        // window again does not repeat this.
        connect(
            m_window, &FormWindow::shown, this,
            [this] {
                KeepFixedSize(m_window);
                firstShown(m_window);
            },
            Qt::SingleShotConnection);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void Form::hide()
{
    if (m_window)
        m_window->hide();
}

void Form::close()
{
    if (!m_window)
        return;
    FormWindow *window = m_window;
    // Cleared first, so that isLoaded() is already false when formUnloaded() counts, and a show()
    // from here on loads a new window.
    m_window = nullptr;
    window->m_form = nullptr;
    // The timers stop now, not when the widgets are finally deleted.
    for (QTimer *timer : window->findChildren<QTimer *>())
        timer->stop();
    window->hide();
    window->deleteLater();
    unloaded();
    Forms::registry().formUnloaded();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (m_form) {
        event->ignore();
        m_form->closeRequestedByFrame();
        return;
    }
    QWidget::closeEvent(event);
}

void FormWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    if (!event->spontaneous())
        emit shown();
}

Forms *Forms::s_current = nullptr;

Forms::Forms()
{
    if (s_current)
        qFatal("Forms: a second window registry was made while one exists");
    s_current = this;
    QAccessible::installFactory(accessibleFormWindow);
}

Forms::~Forms()
{
    destroyAll();
    QAccessible::removeFactory(accessibleFormWindow);
    s_current = nullptr;
}

Forms &Forms::registry()
{
    if (!s_current)
        qFatal("Forms: no window registry exists (main makes one after the application object)");
    return *s_current;
}

bool Forms::anyLoaded() const
{
    for (const auto &form : m_forms) {
        if (form->isLoaded())
            return true;
    }
    return false;
}

void Forms::destroyAll()
{
    m_forms.clear();
    // Windows that close() left to deleteLater() belong to no form any more, and after the event
    // loop has ended nothing else would deliver their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::formUnloaded()
{
    if (!anyLoaded())
        emit lastClosed();
}

int RunUntilLastFormCloses()
{
    QApplication::setQuitOnLastWindowClosed(false);
    const QMetaObject::Connection connection = QObject::connect(
        &Forms::registry(), &Forms::lastClosed, qApp, [] { QCoreApplication::exit(0); });
    const int status = QApplication::exec();
    QObject::disconnect(connection);
    Forms::registry().destroyAll();
    return status;
}

} // namespace peerwise
