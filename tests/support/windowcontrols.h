#pragma once

// The program's windows as a test reaches them: their controls by name, everything the user
// can see of the main window, the windows coming and going.

#include "form.h"
#include "frmabout.h"
#include "frmsplash.h"
#include "frmthisform.h"
#include "program.h"
#include "scorebox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace peerwise::testing {

template <typename W>
W *findControl(const QWidget *window, const char *name)
{
    return window ? window->findChild<W *>(QLatin1StringView(name)) : nullptr;
}

// The main window's controls, found by their names in the loaded window.
struct MainControls
{
    QWidget *window = nullptr;
    QGroupBox *fraContainer = nullptr;
    QGroupBox *fraSocStanding = nullptr;
    QLabel *label1 = nullptr;
    ScoreBox *txtCurrentScore = nullptr;
    QCheckBox *optViewDetails = nullptr;
    QLabel *lblDisplayStanding = nullptr;
    QListWidget *lstResult = nullptr;
    QPushButton *cmbOk = nullptr;
    QPushButton *cmbReset = nullptr;
    QPushButton *cmbExit = nullptr;
    QPushButton *cmdAbout = nullptr;

    bool complete() const
    {
        return window && fraContainer && fraSocStanding && label1 && txtCurrentScore
               && optViewDetails && lblDisplayStanding && lstResult && cmbOk && cmbReset && cmbExit
               && cmdAbout;
    }

    QList<QPushButton *> buttons() const { return {cmbOk, cmbReset, cmbExit, cmdAbout}; }
};

MainControls mainControls();

// The About window's controls.
struct AboutControls
{
    QWidget *window = nullptr;
    QPushButton *cmdContinue = nullptr;
    QPushButton *cmdExit = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;
    QLabel *label3 = nullptr;
    QLabel *image1 = nullptr;

    bool complete() const
    {
        return window && cmdContinue && cmdExit && label1 && label2 && label3 && image1;
    }
};

AboutControls aboutControls();

// Everything the user can see of the main window, and the remembered standing, one line per
// item, so that a comparison names the first thing that differs.
QStringList describeMainWindow(const MainControls &c);

// A list's rows, top to bottom.
QStringList listRows(const QListWidget *list);

// Shows the main window as the splash's timer does and waits until it has the keyboard.
bool showMainWindow();

// Shows a window of the program and waits until it is on the screen; none if it does not come.
QWidget *showForm(Form &form);

// For a program of its own (a benchmark), where no test can fail: shows the main window as the
// splash's timer does, waits until it is exposed and returns its controls; if it does not come
// up whole, says so on stderr, named by `program`, and ends the process.
MainControls openMainWindowOrExit(const char *program);

// Gives the keyboard back to a window after a modal box has gone, as a window manager does; the
// offscreen platform leaves no window active once the box is closed.
bool reactivate(QWidget *window);

// Records, in order, every window of the program being shown or hidden by the program
// ("frmAbout shown", "frmThisForm hidden"), while it exists.
class WindowEventLog : public QObject
{
public:
    WindowEventLog() { qApp->installEventFilter(this); }
    ~WindowEventLog() override { qApp->removeEventFilter(this); }

    QStringList entries;
    // "frmA and frmB: title" for each window shown while another one on the screen has its
    // title (a window manager would number the second).
    QStringList sharedTitles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void noteSharedTitles(const QWidget *shown);
};

// The top-level widgets still in existence once pending deletions are done, by class and
// name; empty when every window of the program is gone.
QStringList remainingTopLevels();

// The control with the keyboard focus: the widget with it, or the score box whose editor it is.
QWidget *focusedControl();

// Checks a window of the program with a frame: its size is fixed at `size`, and its title bar
// offers minimise and close but no maximise; it has the program's icon (waited for: it comes
// right after the window's first frame).
void verifyFixedFrame(const QWidget *window, QSize size);

} // namespace peerwise::testing
