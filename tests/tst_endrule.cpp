// The program ends when its last window is unloaded, a hidden one still counting, and at no
// other time: Exit in either window ends the real event loop with nothing left behind, while
// Continue and closing the About window from its frame keep it running.

#include "keys.h"
#include "windowfixture.h"

#include "program.h"

#include <QSignalSpy>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// Where the program is when the action comes.
enum class Start { Splash, Main, About };

QWidget *windowOf(Start start)
{
    switch (start) {
    case Start::Splash:
        return frmSplash::instance().window();
    case Start::Main:
        return frmThisForm::instance().window();
    case Start::About:
        return frmAbout::instance().window();
    }
    return nullptr;
}

bool prepare(Start start)
{
    if (start == Start::Splash) {
        frmSplash::instance().show();
        return frmSplash::instance().window()
               && QTest::qWaitForWindowExposed(frmSplash::instance().window());
    }
    if (!showMainWindow())
        return false;
    if (start == Start::Main)
        return true;
    QTest::mouseClick(mainControls().cmdAbout, Qt::LeftButton);
    QWidget *about = frmAbout::instance().window();
    return about && QTest::qWaitForWindowActive(about);
}

// "click <button>", "Alt+<letter>" or "frame close", done to the window the program is in.
void act(Start start, const QString &action)
{
    QWidget *window = windowOf(start);
    QVERIFY(window);
    if (action.startsWith(u"click ")) {
        auto *button = window->findChild<QPushButton *>(action.mid(6));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action.startsWith(u"Alt+")) {
        pressKey(Qt::Key(action.at(4).toLatin1()), Qt::AltModifier, window);
    } else if (action == u"frame close") {
        // How a frame's close button reaches the window.
        window->close();
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
    }
}

// The program's windows that are loaded right now, and those on screen.
QStringList loadedForms()
{
    QStringList loaded;
    if (Forms::exists<frmSplash>() && frmSplash::instance().isLoaded())
        loaded << QStringLiteral("frmSplash");
    if (Forms::exists<frmThisForm>() && frmThisForm::instance().isLoaded())
        loaded << QStringLiteral("frmThisForm");
    if (Forms::exists<frmAbout>() && frmAbout::instance().isLoaded())
        loaded << QStringLiteral("frmAbout");
    return loaded;
}

QStringList visibleWindows()
{
    QStringList visible;
    for (const QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            visible << w->objectName();
    }
    visible.sort();
    return visible;
}

} // namespace

Q_DECLARE_METATYPE(Start)

class TestEndRule : public WindowTest
{
    Q_OBJECT

private slots:
    void endRule_data();
    void endRule();
};

void TestEndRule::endRule_data()
{
    QTest::addColumn<Start>("start");
    QTest::addColumn<QString>("action");
    // The button the action presses; none for a close from the frame.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ends");
    // Where the program is once the action is done, when it goes on.
    QTest::addColumn<QStringList>("visibleAfter");

    const QStringList none;
    const QStringList main{"frmThisForm"};
    QTest::newRow("Exit in the main window") << Start::Main << "click cmbExit"
                                             << "cmbExit" << true << none;
    QTest::newRow("Alt+X in the main window") << Start::Main << "Alt+X"
                                              << "cmbExit" << true << none;
    QTest::newRow("main window closed from its frame") << Start::Main << "frame close"
                                                       << "" << true << none;
    QTest::newRow("Exit in the About window") << Start::About << "click cmdExit"
                                              << "cmdExit" << true << none;
    QTest::newRow("Alt+X in the About window") << Start::About << "Alt+X"
                                               << "cmdExit" << true << none;
    QTest::newRow("Continue in the About window") << Start::About << "click cmdContinue"
                                                  << "cmdContinue" << false << main;
    QTest::newRow("Alt+C in the About window") << Start::About << "Alt+C"
                                               << "cmdContinue" << false << main;
    QTest::newRow("About window closed from its frame") << Start::About << "frame close"
                                                        << "" << false << main;
    QTest::newRow("splash closed from its frame before its timer") << Start::Splash << "frame close"
                                                                   << "" << true << none;
}

void TestEndRule::endRule()
{
    QFETCH(Start, start);
    QFETCH(QString, action);
    QFETCH(QString, button);
    QFETCH(bool, ends);
    QFETCH(QStringList, visibleAfter);

    QVERIFY(prepare(start));
    QSignalSpy lastClosed(&Forms::registry(), &Forms::lastClosed);

    // What the program looks like right after the action, and, when it goes on, once the
    // loop has carried on past it.
    int lastClosedRightAfter = -1;
    QStringList loadedRightAfter;
    QStringList visibleRightAfter;
    bool loopWentOn = false;
    QStringList loadedAtEnd;
    bool mainExistedAtEnd = false;
    // What is connected to this row's locals goes with them, whichever way the row ends.
    QObject row;
    connect(&Forms::registry(), &Forms::lastClosed, &row, [&] {
        loadedAtEnd = loadedForms();
        mainExistedAtEnd = Forms::exists<frmThisForm>();
    });

    const auto afterAction = [&] {
        lastClosedRightAfter = int(lastClosed.size());
        loadedRightAfter = loadedForms();
        visibleRightAfter = visibleWindows();
        if (ends)
            return;
        QTimer::singleShot(0, &row, [&] {
            loopWentOn = true;
            // End it from the main window, now that the test has seen it go on.
            QPushButton *exit = mainControls().cmbExit;
            QVERIFY(exit);
            QTest::mouseClick(exit, Qt::LeftButton);
        });
    };
    // A pressed button is looked at right after its handler has run: connected after the
    // handler, this runs next. An access key presses the button a moment after the key.
    if (!button.isEmpty()) {
        auto *pressed = windowOf(start)->findChild<QPushButton *>(button);
        QVERIFY(pressed);
        connect(pressed, &QPushButton::clicked, &row, afterAction, Qt::SingleShotConnection);
    }
    QTimer::singleShot(0, &row, [&] {
        act(start, action);
        if (button.isEmpty())
            afterAction();
    });
    // Should the program fail to end, the test fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(3); });
    watchdog.start(120000);

    // As a new application has it: only the end rule may decide, never the toolkit's own
    // rule of quitting once nothing is on screen.
    QApplication::setQuitOnLastWindowClosed(true);
    const int status = RunUntilLastFormCloses();
    watchdog.stop();

    QCOMPARE(status, 0);
    QCOMPARE(lastClosed.size(), 1);
    QCOMPARE(loadedAtEnd, QStringList());
    if (ends) {
        // At once, with nothing left loaded, on screen or hidden.
        QCOMPARE(lastClosedRightAfter, 1);
        QCOMPARE(loadedRightAfter, QStringList());
        QCOMPARE(visibleRightAfter, QStringList());
    } else {
        QCOMPARE(lastClosedRightAfter, 0);
        QCOMPARE(loadedRightAfter, QStringList({"frmThisForm"}));
        QCOMPARE(visibleRightAfter, visibleAfter);
        QVERIFY(loopWentOn);
    }
    // The splash closed early never brings up the main window.
    if (start == Start::Splash)
        QVERIFY(!mainExistedAtEnd);
    QVERIFY(!Forms::registry().anyLoaded());
    QCOMPARE(remainingTopLevels(), QStringList());
}

QTEST_MAIN(TestEndRule)
#include "tst_endrule.moc"
