// The fixed-size windows hand back a maximised or full-screen state that the window system
// puts on them, as a title bar button or a desktop shortcut would, and keep their size and
// everything in them. (Under Wayland the compositor's side of it is tests/wayland.)

#include "modalbox.h"
#include "windowfixture.h"

#include <QWindow>

using namespace peerwise;
using namespace peerwise::testing;

class TestFixedSize : public WindowTest
{
    Q_OBJECT

private slots:
    void stretchHandedBack_data();
    void stretchHandedBack();
    void resizeUndone_data();
    void resizeUndone();
};

// The main window, or the About window opened from it; null if it did not show.
static QWidget *windowUnderTest(const MainControls &c, bool about)
{
    if (!about)
        return c.window;
    QTest::mouseClick(c.cmdAbout, Qt::LeftButton);
    QWidget *window = aboutControls().window;
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

void TestFixedSize::stretchHandedBack_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<Qt::WindowState>("state");

    QTest::newRow("main window maximised") << false << Qt::WindowMaximized;
    QTest::newRow("main window full screen") << false << Qt::WindowFullScreen;
    QTest::newRow("About window maximised") << true << Qt::WindowMaximized;
    QTest::newRow("About window full screen") << true << Qt::WindowFullScreen;
}

void TestFixedSize::stretchHandedBack()
{
    QFETCH(bool, about);
    QFETCH(Qt::WindowState, state);

    QVERIFY(showMainWindow());
    MainControls c = mainControls();
    ModalBoxAnswerer answerer;
    QTest::keyClicks(c.txtCurrentScore, QStringLiteral("100"));
    QTest::mouseClick(c.optViewDetails, Qt::LeftButton, {}, QPoint(8, 12));
    QTest::mouseClick(c.cmbOk, Qt::LeftButton);
    QCOMPARE(c.lstResult->count(), 17);
    const QStringList before = describeMainWindow(c);

    QWidget *window = windowUnderTest(c, about);
    QVERIFY(window);
    const QSize size = window->size();
    QWindow *handle = window->windowHandle();
    QVERIFY(handle);

    // As the title bar does: straight to the window system.
    handle->setWindowStates(state);
    QTRY_COMPARE(handle->windowStates(), Qt::WindowStates(Qt::WindowNoState));
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(window->isVisible());

    if (about) {
        QTest::mouseClick(aboutControls().cmdContinue, Qt::LeftButton);
        QTRY_VERIFY(c.window->isVisible());
    }
    QCOMPARE(describeMainWindow(c), before);
}

void TestFixedSize::resizeUndone_data()
{
    QTest::addColumn<bool>("about");
    QTest::addColumn<QSize>("change");

    QTest::newRow("main window larger") << false << QSize(120, 90);
    QTest::newRow("main window smaller") << false << QSize(-100, -50);
    QTest::newRow("About window larger") << true << QSize(120, 90);
    QTest::newRow("About window wider only") << true << QSize(40, 0);
}

// As a compositor's resize drag that the window system follows past the window's limits.
void TestFixedSize::resizeUndone()
{
    QFETCH(bool, about);
    QFETCH(QSize, change);

    QVERIFY(showMainWindow());
    MainControls c = mainControls();
    QWidget *window = windowUnderTest(c, about);
    QVERIFY(window);
    const QSize size = window->size();
    QWindow *handle = window->windowHandle();
    QVERIFY(handle);

    handle->resize(size + change);
    QCOMPARE(handle->size(), size + change); // the window system took the new size
    QTRY_COMPARE(window->size(), size);
    QTRY_COMPARE(handle->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestFixedSize)
#include "tst_fixedsize.moc"
