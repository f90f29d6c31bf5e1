// The splash and About windows: the splash's five-second hand-over to the main window, and
// the About window standing in for the main window until Continue.

#include "controltable.h"
#include "keys.h"
#include "textfit.h"
#include "windowfixture.h"

#include "program.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QPointer>
#include <QSignalSpy>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// Shows the main window and opens the About window from its About button.
AboutControls openAbout()
{
    // A test may call this twice, as aboutOpenedAgainIsFresh does; the main window is still loaded
    // then and is not shown afresh. Each failure returns an empty AboutControls, so a caller has
    // to check complete() before it uses a pointer.
    if (!frmThisForm::instance().isLoaded() && !showMainWindow())
        return {};
    QPushButton *cmdAbout = mainControls().cmdAbout;
    if (!cmdAbout)
        return {};
    QTest::mouseClick(cmdAbout, Qt::LeftButton);
    const AboutControls about = aboutControls();
    // Keyboard focus is only reported once a window is active, and the callers go on to compare
    // QApplication::focusWidget(), so exposure alone would not be enough.
    if (!about.complete() || !QTest::qWaitForWindowActive(about.window))
        return {};
    return about;
}

} // namespace

// The splash tests drive frmSplash directly and expect no main window until its timer fires. The
// About tests begin at the main window, mostly through openAbout(), because the About window is
// reached from its button.
class TestSplashAbout : public WindowTest
{
    Q_OBJECT

private slots:
    void splashStartingState();
    void splashIgnoresInput_data();
    void splashIgnoresInput();
    void splashTimerHandsOverOnce();

    void aboutStartingControls_data();
    void aboutStartingControls();
    void aboutWindow();
    void aboutThenContinue_data();
    void aboutThenContinue();
    void aboutOpenedAgainIsFresh();
    void aboutEnterAndEscPressNothing_data();
    void aboutEnterAndEscPressNothing();
    void aboutTextFits_data();
    void aboutTextFits();
};

// The two checks of Forms::exists enclose the showing of the splash, so a main window made early,
// before the timer has fired, fails the test.
void TestSplashAbout::splashStartingState()
{
    QVERIFY(!Forms::exists<frmThisForm>());
    frmSplash::instance().show();
    QWidget *splash = frmSplash::instance().window();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    QCOMPARE(splash->objectName(), QStringLiteral("frmSplash"));
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The icon is waited for, so it may come after the window is exposed; the other properties
    // must hold at once.
    QTRY_VERIFY(!splash->windowIcon().isNull());
    QCOMPARE(splash->size(), QSize(278, 104));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(splash->minimumSize(), splash->maximumSize());

    // The banner covers the whole window.
    const auto *banner = findControl<QLabel>(splash, "banner");
    QVERIFY(banner);
    QVERIFY(!banner->pixmap().isNull());
    // A banner of 278 by 104 at 0,0 passes. The same banner moved one pixel right fails, as the
    // first column of the window would show through.
    QVERIFY(banner->geometry().contains(splash->rect()));

    // Five seconds, on a timer that never comes early.
    QTimer *timer = frmSplash::instance().timer();
    QVERIFY(timer);
    // Being a child of the window, the timer is destroyed with it. splashTimerHandsOverOnce relies
    // on this for there being no second firing.
    QCOMPARE(timer->parent(), splash);
    QCOMPARE(timer->interval(), 5000);
    // Qt's default coarse timer may be off by 5 percent, so 5000 ms could end at 4750. A precise
    // one does not time out early.
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(timer->isActive());
    QVERIFY(!Forms::exists<frmThisForm>());
}

// The text of a row is both its name in the test output and the key splashIgnoresInput compares,
// so the two lists of strings must stay the same.
void TestSplashAbout::splashIgnoresInput_data()
{
    QTest::addColumn<QString>("input");

    for (const char *input : {"left click", "right click", "double click", "Enter", "Esc", "Space",
                              "letter x", "Alt+F4"})
        QTest::newRow(input) << QString::fromLatin1(input);
}

void TestSplashAbout::splashIgnoresInput()
{
    QFETCH(QString, input);

    frmSplash::instance().show();
    // A QPointer turns null when its object is destroyed, so a splash or timer lost to the input
    // is not compared through a stale address.
    const QPointer<QWidget> splash = frmSplash::instance().window();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    const QPointer<QTimer> timer = frmSplash::instance().timer();
    QVERIFY(timer && timer->isActive());
    QLabel *banner = findControl<QLabel>(splash, "banner");
    QVERIFY(banner);
    // Both spies are in place before the input, so they count whatever it sets off: the last
    // window closing, or the timer firing.
    QSignalSpy lastClosed(&Forms::registry(), &Forms::lastClosed);
    QSignalSpy fired(timer.data(), &QTimer::timeout);

    // Mouse input goes to the banner, since it covers the window, and keys go to the splash
    // itself. The last branch takes every string not matched above, so a new row without its own
    // branch would send Alt+F4.
    if (input == u"left click")
        QTest::mouseClick(banner, Qt::LeftButton);
    else if (input == u"right click")
        QTest::mouseClick(banner, Qt::RightButton);
    else if (input == u"double click")
        QTest::mouseDClick(banner, Qt::LeftButton);
    else if (input == u"Enter")
        QTest::keyClick(splash, Qt::Key_Return);
    else if (input == u"Esc")
        QTest::keyClick(splash, Qt::Key_Escape);
    else if (input == u"Space")
        QTest::keyClick(splash, Qt::Key_Space);
    else if (input == u"letter x")
        QTest::keyClick(splash, Qt::Key_X);
    else
        QTest::keyClick(splash, Qt::Key_F4, Qt::AltModifier);

    // It must be the same window and the same timer, not just a loaded splash: one closed and
    // loaded again would have other objects.
    QVERIFY(frmSplash::instance().isLoaded());
    QCOMPARE(frmSplash::instance().window(), splash.data());
    QVERIFY(splash->isVisible());
    QCOMPARE(frmSplash::instance().timer(), timer.data());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 5000);
    QCOMPARE(fired.size(), 0);
    QVERIFY(!Forms::exists<frmThisForm>());
    QCOMPARE(lastClosed.size(), 0);
}

// Waits for the real timer, notes the state at the moment it fires, then checks the order of the
// windows and finally that the splash and its timer are destroyed.
void TestSplashAbout::splashTimerHandsOverOnce()
{
    // Started before the splash, so the measured wait is never shorter than the timer's.
    QElapsedTimer sinceStart;
    sinceStart.start();
    // Made before show(), so that the splash's own appearance is the first entry.
    WindowEventLog log;
    frmSplash::instance().show();
    const QPointer<QWidget> splash = frmSplash::instance().window();
    const QPointer<QTimer> timer = frmSplash::instance().timer();
    QVERIFY(splash && timer);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QSignalSpy fired(timer.data(), &QTimer::timeout);
    QSignalSpy lastClosed(&Forms::registry(), &Forms::lastClosed);

    // Connected after the splash's own handler, so this runs right after the handler.
    qint64 firedAfter = -1;
    // These start as the opposite of what is expected, as firedAfter does with -1, so the checks
    // fail if the handler below never runs.
    bool mainVisible = false;
    bool splashLoaded = true;
    bool timerActive = true;
    connect(timer.data(), &QTimer::timeout, this, [&] {
        firedAfter = sinceStart.elapsed();
        // Forms::exists is asked first and && stops there when it is false, so instance() is not
        // called for a main window that has not been made.
        mainVisible = Forms::exists<frmThisForm>() && frmThisForm::instance().window()
                      && frmThisForm::instance().window()->isVisible();
        splashLoaded = frmSplash::instance().isLoaded();
        timerActive = timer && timer->isActive();
    });

    // The usual limit of QTRY_VERIFY is five seconds, no longer than the timer itself, hence the
    // wider one. The spy and the handler above run in the same emission, so the noted values are
    // set by the time this wait ends.
    QTRY_VERIFY_WITH_TIMEOUT(fired.size() > 0, 60000);
    QVERIFY2(firedAfter >= 5000, qPrintable(QString::number(firedAfter)));
    QVERIFY(mainVisible);
    QVERIFY(!splashLoaded);
    QVERIFY(!timerActive);
    QCOMPARE(log.entries,
             QStringList({"frmSplash shown", "frmThisForm shown", "frmSplash hidden"}));
    // The splash is still on the screen when the main window comes.
    QCOMPARE(log.sharedTitles, QStringList());
    // At least one window was loaded all through the hand-over.
    QCOMPARE(lastClosed.size(), 0);

    // The splash went with its timer, so there is no second firing.
    QTRY_VERIFY(splash.isNull());
    // No wait is needed here, as the timer goes in the destruction of its parent, just seen. The
    // spy outlives the timer and keeps its count.
    QVERIFY(timer.isNull());
    QCOMPARE(fired.size(), 1);
    QVERIFY(frmSplash::instance().timer() == nullptr);

    // The main window in its starting state.
    const MainControls main = mainControls();
    QVERIFY(main.complete());
    QVERIFY(QTest::qWaitForWindowActive(main.window));
    // The score box hands its focus to a proxy, so the application reports the proxy as the focus
    // widget and never the box.
    QCOMPARE(QApplication::focusWidget(), main.txtCurrentScore->focusProxy());
    QCOMPARE(main.lblDisplayStanding->text(), QStringLiteral("Status:"));
}

// As an example of the division, a left edge of 3840 twips gives 256 pixels and a width of 1095
// gives 73.
void TestSplashAbout::aboutStartingControls_data()
{
    addControlColumns();

    // Geometry in pixels: the layout's twips divided by 15.
    // clang-format off
    addControlRow("cmdContinue", "QPushButton", "frmAbout", QRect(256, 16, 73, 25),
                  "&Continue",     true);
    // The ampersand marks the access key, here Alt+X. The one in "&Continue" is what
    // aboutThenContinue presses as Alt+C.
    addControlRow("cmdExit",     "QPushButton", "frmAbout", QRect(256, 48, 73, 25),
                  "E&xit",         true);
    addControlRow("Label1",      "QLabel",      "frmAbout", QRect(96, 16, 153, 17),
                  "Peerwise v2.1", false, Qt::AlignHCenter);
    addControlRow("Label2",      "QLabel",      "frmAbout", QRect(96, 32, 153, 25),
                  "Version 1.00",  false, Qt::AlignHCenter);
    addControlRow("Label3",      "QLabel",      "frmAbout", QRect(128, 88, 209, 17),
                  QStringLiteral("\u00a9 The Peerwise developers"), false, Qt::AlignLeft);
    // Two pixels wider and higher than the 80 by 78 portrait checked in aboutWindow, which leaves
    // one pixel on each side for the ring.
    addControlRow("Image1",      "QLabel",      "frmAbout", QRect(8, 16, 82, 80),
                  "",              false, Qt::AlignHCenter);
    // clang-format on
}

void TestSplashAbout::aboutStartingControls()
{
    const AboutControls about = openAbout();
    QVERIFY(about.complete());
    verifyControlRow(about.window);
}

void TestSplashAbout::aboutWindow()
{
    const AboutControls about = openAbout();
    QVERIFY(about.complete());
    QWidget *window = about.window;
    QCOMPARE(window->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(window->windowTitle(), QStringLiteral("About Peerwise v2.1"));
    verifyFixedFrame(window, QSize(338, 108));
    // A failed check inside a helper returns from the helper only, so the test has to stop itself
    // here.
    if (QTest::currentTestFailed())
        return;
    // With no parent and no modality, the main window is kept out of use by being hidden, not by
    // being blocked.
    QVERIFY(!window->parentWidget());
    QCOMPARE(window->windowModality(), Qt::NonModal);

    // Centred over the main window it stands in for. The window is placed before it has a
    // frame, so it may sit off by up to half its frame's extra width and height.
    const QPoint offset = window->frameGeometry().center()
                          - frmThisForm::instance().window()->frameGeometry().center();
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    // The added one allows for rounding in whole-pixel centres. A frame adding 16 to the width and
    // 39 to the height allows 9 across and 20 down.
    QVERIFY2(qAbs(offset.x()) <= frameExtra.width() / 2 + 1
                 && qAbs(offset.y()) <= frameExtra.height() / 2 + 1,
             qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

    // The title in "MS Sans Serif" or its stand-in, 8.25 pt bold; the rest in the window font.
    const QFont title = about.label1->font();
    QCOMPARE(title.pointSizeF(), 8.25);
    QCOMPARE(title.weight(), QFont::Bold);
    QVERIFY(!title.italic() && !title.underline() && !title.strikeOut());
    // QFontInfo tells which family is really used after font matching, while the QFont would only
    // repeat the one asked for.
    const QString family = QFontInfo(title).family();
    QVERIFY2(
        QStringList({"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"}).contains(family),
        qPrintable(family));
    // The list's type is spelled out because buttons and labels are different pointer types, from
    // which none could be deduced.
    for (const QWidget *w : std::initializer_list<const QWidget *>{about.cmdContinue, about.cmdExit,
                                                                   about.label2, about.label3})
        QVERIFY2(w->font() == WindowFont(), qPrintable(w->objectName()));

    // The portrait at its own size inside the one-pixel ring.
    const QPixmap portrait = about.image1->pixmap();
    QVERIFY(!portrait.isNull());
    // This size is divided by the pixel ratio, so a portrait of 160 by 156 pixels at ratio 2 also
    // passes.
    QCOMPARE(portrait.deviceIndependentSize().toSize(), QSize(80, 78));

    // Focus starts on Continue and only the two buttons take it.
    QCOMPARE(QApplication::focusWidget(), about.cmdContinue);
    // The second Tab coming back to Continue shows there is no third stop, and Shift+Tab then
    // wraps the other way.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.cmdExit);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.cmdContinue);
    pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), about.cmdExit);
}

// Two starting states by three ways back make six rows. The text in "how" also picks the branch in
// aboutThenContinue, where anything but the first two means closing from the frame.
void TestSplashAbout::aboutThenContinue_data()
{
    QTest::addColumn<bool>("withDetails");
    QTest::addColumn<QString>("how");

    for (const bool details : {true, false}) {
        for (const char *how : {"Continue clicked", "Alt+C", "closed from its frame"}) {
            const QString name = QStringLiteral("%1, %2").arg(
                details ? QStringLiteral("details shown")
                        : QStringLiteral("score typed, box ticked"),
                QLatin1StringView(how));
            QTest::newRow(qPrintable(name)) << details << QString::fromLatin1(how);
        }
    }
}

// Describes the main window, goes to the About window and back, and expects the same description,
// whether a check has been made or input is merely waiting in the controls.
void TestSplashAbout::aboutThenContinue()
{
    QFETCH(bool, withDetails);
    QFETCH(QString, how);

    QVERIFY(showMainWindow());
    const MainControls main = mainControls();
    QVERIFY(main.complete());
    // The day is fixed before the check, so nothing that reads it differs from one run to the
    // next.
    frmThisForm::instance().setToday([] { return QDate(2024, 3, 1); });
    // Without details, "abc" is typed but OK is not clicked, so what must survive is unchecked
    // input rather than a result.
    QTest::keyClicks(main.txtCurrentScore,
                     withDetails ? QStringLiteral("100") : QStringLiteral("abc"));
    QTest::mouseClick(main.optViewDetails, Qt::LeftButton);
    if (withDetails) {
        QTest::mouseClick(main.cmbOk, Qt::LeftButton);
        QCOMPARE(main.lstResult->count(), 17);
        QVERIFY(!main.cmbOk->isEnabled());
    }
    const QStringList before = describeMainWindow(main);

    WindowEventLog log;
    QTest::mouseClick(main.cmdAbout, Qt::LeftButton);
    // The About window is on screen before the main window goes.
    QCOMPARE(log.entries, QStringList({"frmAbout shown", "frmThisForm hidden"}));
    QCOMPARE(log.sharedTitles, QStringList());
    QVERIFY(frmThisForm::instance().isLoaded());
    QVERIFY(main.window->isHidden());
    const AboutControls about = aboutControls();
    QVERIFY(about.complete());
    QVERIFY(QTest::qWaitForWindowActive(about.window));
    // Kept as a QPointer because the window is destroyed before the test ends, and the last check
    // is that it is.
    const QPointer<QWidget> aboutWindow = about.window;

    // Cleared so that the entries compared below are those of the way back alone.
    log.entries.clear();
    // close() returns false when the window refuses the close event. The program then unloads the
    // window itself, so all three ways end in the same wait below.
    if (how == u"Continue clicked")
        QTest::mouseClick(about.cmdContinue, Qt::LeftButton);
    else if (how == u"Alt+C")
        pressKey(Qt::Key_C, Qt::AltModifier);
    else
        QVERIFY(!about.window->close()); // the program closes it itself

    // An access key presses its button a moment later.
    QTRY_VERIFY(!frmAbout::instance().isLoaded());
    // The order differs from that of opening: there the new window came before the old one went,
    // here the About window goes first.
    QCOMPARE(log.entries, QStringList({"frmAbout hidden", "frmThisForm shown"}));
    // The main window was hidden, not rebuilt, so the pointers in main still hold for the
    // description below.
    QCOMPARE(frmThisForm::instance().window(), main.window);
    QVERIFY(QTest::qWaitForWindowActive(main.window));
    QCOMPARE(describeMainWindow(main), before);
    // The About window is unloaded: its widgets go.
    QTRY_VERIFY(aboutWindow.isNull());
}

void TestSplashAbout::aboutOpenedAgainIsFresh()
{
    AboutControls about = openAbout();
    QVERIFY(about.complete());
    // The mark shows whether the window is a new one. Comparing addresses would not, as a new
    // window may be given the address of the old.
    about.window->setProperty("visitedBefore", true);
    // Focus is moved off Continue, so that a window kept from the first visit would come back with
    // it on Exit.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about.cmdExit);
    QTest::mouseClick(about.cmdContinue, Qt::LeftButton);
    // No wait, unlike after Alt+C: the simulated click is handled before mouseClick returns.
    QVERIFY(!frmAbout::instance().isLoaded());

    about = openAbout();
    QVERIFY(about.complete());
    QVERIFY(!about.window->property("visitedBefore").isValid());
    QCOMPARE(QApplication::focusWidget(), about.cmdContinue);
    QVERIFY(mainControls().window->isHidden());
}

void TestSplashAbout::aboutEnterAndEscPressNothing_data()
{
    addEnterAndEscRows({"cmdContinue", "cmdExit"});
}

void TestSplashAbout::aboutEnterAndEscPressNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const AboutControls about = openAbout();
    QVERIFY(about.complete());
    QWidget *target = about.window->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    // The spies catch a button pressed by the key; the checks on the windows below catch one that
    // closes or swaps them without a click.
    QSignalSpy continueClicked(about.cmdContinue, &QPushButton::clicked);
    QSignalSpy exitClicked(about.cmdExit, &QPushButton::clicked);

    // The data columns carry the key and its modifiers as plain integers, so they are turned back
    // into Qt's types here.
    pressKey(Qt::Key(key), Qt::KeyboardModifiers::fromInt(modifiers));

    QCOMPARE(continueClicked.size(), 0);
    QCOMPARE(exitClicked.size(), 0);
    QVERIFY(frmAbout::instance().isLoaded());
    QCOMPARE(frmAbout::instance().window(), about.window);
    QVERIFY(about.window->isVisible());
    QVERIFY(frmThisForm::instance().isLoaded());
    QVERIFY(frmThisForm::instance().window()->isHidden());
    QCOMPARE(QApplication::focusWidget(), target);
}

// Image1 is left out, as its text is empty in the table of controls.
void TestSplashAbout::aboutTextFits_data()
{
    QTest::addColumn<QString>("control");
    for (const char *name : {"cmdContinue", "cmdExit", "Label1", "Label2", "Label3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSplashAbout::aboutTextFits()
{
    QFETCH(QString, control);

    const AboutControls about = openAbout();
    QVERIFY(about.complete());
    verifyTextFits(about.window, control);
}

// The class with Q_OBJECT is defined in a .cpp, so the generated moc code has to be included after
// it.
QTEST_MAIN(TestSplashAbout)
#include "tst_splashabout.moc"
