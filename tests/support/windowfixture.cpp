/*
 * Prepares the application once per test object, then opens the main window before each test
 * function that wants it and destroys the windows after each.
 */
#include "windowfixture.h"

#include "fontset.h"
#include "offscreen.h"
#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>

namespace peerwise::testing {

void setUpAsTheProgram()
{
    SetUpApplication();
    QuietOffscreenNotes();
    QApplication::setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void WindowTest::initTestCase()
{
    setUpAsTheProgram();
    // Under a font set of the suite's own, a run under other fonts proves nothing.
    verifyFontSet({WindowFont()});
}

void WindowTest::cleanup()
{
    QGuiApplication::clipboard()->clear();
    Forms::registry().destroyAll();
    QCOMPARE(remainingTopLevels(), QStringList());
}

void MainWindowTest::init()
{
    QVERIFY(showMainWindow());
    m_c = mainControls();
    QVERIFY(m_c.complete());
    // Qt reports the proxy as the focus widget, not the box that passes focus on.
    QCOMPARE(QApplication::focusWidget(), m_c.txtCurrentScore->focusProxy());
}

void MainWindowTest::cleanup()
{
    // Dropped first, since these pointers would dangle once the base clean-up destroys the
    // windows.
    m_c = {};
    WindowTest::cleanup();
}

} // namespace peerwise::testing
