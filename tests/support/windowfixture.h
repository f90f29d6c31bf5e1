#pragma once

// The fixture of the window tests: each test function starts where the program starts and
// leaves no window behind.

#include "form.h"
#include "windowcontrols.h"

#include <QObject>

namespace peerwise::testing {

// Every window test starts where the program starts: its own set-up, the toolkit's quit rule
// off (see RunUntilLastFormCloses), the user's date format pinned to the one the expected rows
// are written in, the offscreen platform's notes dropped. (The fixture's initTestCase also
// checks the font set the test was run under, if any: see fontset.h.)
void setUpAsTheProgram();

// A test object of the program's windows. Its slots are the Qt Test fixture: the set-up as
// the program's once, and after each test function every window destroyed (the registry on
// the test object stands for main's), the clipboard emptied, and a check that no top-level
// widget is left. A test that needs more declares the slot itself and calls this one.
class WindowTest : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void cleanup();

protected:
    Forms m_forms;
};

// The same, with each test function starting on the main window as the splash's timer shows
// it: on screen, active, its controls found, the keyboard focus in the score box.
class MainWindowTest : public WindowTest
{
    Q_OBJECT

protected slots:
    void init();
    void cleanup();

protected:
    MainControls m_c;
};

} // namespace peerwise::testing
