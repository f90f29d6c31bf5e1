#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace peerwise {

class Form;

// The top-level widget of every window of the program. A screen reader is told it is a
// window (a frame), where a plain top-level widget would only read as a filler. Any close that
// reaches it came from outside the program (the frame's close button, the window manager, a
// keyboard shortcut of the desktop): its form decides what that does.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FormWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

signals:
    // The window is being shown: its window handle exists, and the window system has not
    // put it on the screen yet. What keeps watching the window watches that handle, so that
    // the window's own events (every repaint) pass through nothing of the program's.
    void shown();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class Form;
    // The form that shows the window; null once the form has let it go.
    Form *m_form = nullptr;
};

// A window of the program. The Form object lives for the whole run (one per window class,
// made on first use); the on-screen window it stands for is loaded when first shown and
// unloaded when closed, taking its controls, its timers and its state with it.
class Form : public QObject
{
    Q_OBJECT

public:
    ~Form() override;

    bool isLoaded() const { return m_window != nullptr; }
    // The loaded window; null while the form is closed.
    QWidget *window() const { return m_window; }

    // Loads the window in its starting state if it is closed, otherwise brings the hidden
    // window back exactly as it was. Modeless: returns at once.
    void show();
    // Keeps the window loaded with everything in it, just not on screen.
    void hide();
    // Unloads the window. Safe to call from one of the window's own handlers: the widgets
    // are destroyed once control is back in the event loop, and nothing of them is used
    // after this returns.
    void close();

protected:
    Form() = default;

    // Builds the window in its starting state and wires its handlers. Called on show when
    // the form is closed; the form takes ownership of the window.
    virtual FormWindow *load() = 0;
    // Called once the window is gone: forget every pointer into it.
    virtual void unloaded() = 0;
    // Places a freshly loaded window before it is first shown.
    virtual void place(QWidget *window) { Q_UNUSED(window); }
    // The loaded window is being shown for the first time (see FormWindow::shown).
    virtual void firstShown(QWidget *window) { Q_UNUSED(window); }
    // The user asked the window's frame to close it. By default the window simply closes.
    virtual void closeRequestedByFrame() { close(); }

private:
    friend class FormWindow;
    QPointer<FormWindow> m_window;
};

// The program's windows, each made once on first use, and the rule by which the program ends:
// when no window is loaded. A hidden window is still loaded.
//
// The registry owns live widgets, so it must never sit in static storage: exit handlers (the
// toolkit calls exit() when the display goes away) would then tear widgets down after the
// toolkit's own globals. main() makes the one registry on its stack, after the application
// object, and it goes first; while it exists, registry() and the windows reach it.
class Forms : public QObject
{
    Q_OBJECT

public:
    Forms();
    ~Forms() override;
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // The registry that exists now; there must be one.
    static Forms &registry();

    // The one instance of a window class, made now if it does not exist yet.
    template <typename F>
    static F &get()
    {
        for (const auto &form : registry().m_forms) {
            if (auto *found = dynamic_cast<F *>(form.get()))
                return *found;
        }
        auto form = std::make_unique<F>();
        F &made = *form;
        registry().m_forms.push_back(std::move(form));
        return made;
    }

    template <typename F>
    static bool exists()
    {
        for (const auto &form : registry().m_forms) {
            if (dynamic_cast<F *>(form.get()))
                return true;
        }
        return false;
    }

    bool anyLoaded() const;

    // Destroys every form and its window, loaded or not, and any window still waiting to be
    // deleted; the next get() starts afresh. For the end of the program and between tests.
    void destroyAll();

signals:
    // The last loaded window was closed: by the end rule the program is over.
    void lastClosed();

private:
    friend class Form;
    void formUnloaded();

    std::vector<std::unique_ptr<Form>> m_forms;
    static Forms *s_current;
};

// Runs the event loop until the end rule ends it (not the toolkit's rule, which would quit
// as soon as nothing is visible), then destroys every window. Returns the exit status.
int RunUntilLastFormCloses();

} // namespace peerwise
