// Windows that close really go, and nothing piles up over a long session: the About window
// opened and continued, and the main window's Check with details and Reset, each many times
// through the real handlers. The number of cycles comes from PEERWISE_LIFETIME_CYCLES (1000
// unless set), so a run under valgrind can use fewer.

#include "form.h"
#include "frmabout.h"
#include "frmthisform.h"
#include "program.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace peerwise;

namespace {

int cyclesFromEnvironment()
{
    bool ok = false;
    const int cycles = qEnvironmentVariableIntValue("PEERWISE_LIFETIME_CYCLES", &ok);
    return ok && cycles > 0 ? cycles : 1000;
}

// Widgets still alive once every window waiting to be deleted has gone.
qsizetype liveWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

template <typename W>
W *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<W *>(QLatin1StringView(name));
    if (!found)
        qFatal("no control named %s in %s", name, qPrintable(window->objectName()));
    return found;
}

// Ticks or unticks a check box the way the user does: a click on its indicator.
void clickIndicator(QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option,
                                                         box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
}

// The offscreen platform cannot raise a window and says so at every show; a thousand shows
// would drown every other message.
QtMessageHandler testLogHandler = nullptr;
void dropRaiseWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text == QLatin1StringView("This plugin does not support raise()"))
        return;
    testLogHandler(type, context, text);
}

QString cycleText(int cycle, qsizetype live, qsizetype start)
{
    return QStringLiteral("cycle %1: %2 live widgets, %3 at the start")
        .arg(cycle)
        .arg(live)
        .arg(start);
}

} // namespace

class TestLifetime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aboutOpenedAndContinuedAgainAndAgain();
    void checkWithDetailsAndResetAgainAndAgain();

private:
    int m_cycles = 0;
    QWidget *m_main = nullptr;

    // The program's windows, made and destroyed under the application object, as in main().
    Forms m_forms;
};

void TestLifetime::initTestCase()
{
    testLogHandler = qInstallMessageHandler(dropRaiseWarning);
    SetUpApplication();
    m_cycles = cyclesFromEnvironment();
    qInfo("%d cycles per scenario", m_cycles);
}

void TestLifetime::cleanupTestCase()
{
    qInstallMessageHandler(testLogHandler);
}

void TestLifetime::init()
{
    frmThisForm::instance().show();
    m_main = frmThisForm::instance().window();
    QVERIFY(m_main);
    QVERIFY(QTest::qWaitForWindowExposed(m_main));
}

void TestLifetime::cleanup()
{
    Forms::registry().destroyAll();
    m_main = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window outlived its form");
}

void TestLifetime::aboutOpenedAndContinuedAgainAndAgain()
{
    auto *cmdAbout = control<QPushButton>(m_main, "cmdAbout");
    const qsizetype start = liveWidgets();

    for (int cycle = 1; cycle <= m_cycles; ++cycle) {
        QTest::mouseClick(cmdAbout, Qt::LeftButton);
        QWidget *about = frmAbout::instance().window();
        QVERIFY2(about && about->isVisible(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        QVERIFY(!m_main->isVisible());
        // Each opening builds the window afresh: more widgets now than at the start.
        QVERIFY(QApplication::allWidgets().size() > start);
        const QPointer<QWidget> aboutAlive(about);

        QTest::mouseClick(control<QPushButton>(about, "cmdContinue"), Qt::LeftButton);
        QVERIFY(!frmAbout::instance().isLoaded());
        QVERIFY(m_main->isVisible());

        const qsizetype live = liveWidgets();
        QVERIFY2(aboutAlive.isNull(), qPrintable(QStringLiteral("cycle %1: the About window "
                                                                "was not deleted")
                                                     .arg(cycle)));
        QVERIFY2(live == start, qPrintable(cycleText(cycle, live, start)));
    }
    QCOMPARE(frmThisForm::instance().window(), m_main);
}

void TestLifetime::checkWithDetailsAndResetAgainAndAgain()
{
    auto *txtCurrentScore = control<QLineEdit>(m_main, "txtCurrentScore");
    auto *optViewDetails = control<QCheckBox>(m_main, "optViewDetails");
    auto *cmbOk = control<QPushButton>(m_main, "cmbOk");
    auto *cmbReset = control<QPushButton>(m_main, "cmbReset");
    auto *lstResult = control<QListWidget>(m_main, "lstResult");
    const qsizetype start = liveWidgets();

    for (int cycle = 1; cycle <= m_cycles; ++cycle) {
        QTest::keyClicks(txtCurrentScore, QStringLiteral("1"));
        QCOMPARE(txtCurrentScore->text(), QStringLiteral("1"));
        clickIndicator(optViewDetails);
        QVERIFY(optViewDetails->isChecked());

        QTest::mouseClick(cmbOk, Qt::LeftButton);
        // Score 1 has every rank ahead of it.
        QVERIFY2(
            lstResult->count() == 20,
            qPrintable(QStringLiteral("cycle %1: %2 rows").arg(cycle).arg(lstResult->count())));
        QVERIFY(!cmbOk->isEnabled());

        QTest::mouseClick(cmbReset, Qt::LeftButton);
        QVERIFY2(lstResult->count() == 0,
                 qPrintable(QStringLiteral("cycle %1: %2 rows left after Reset")
                                .arg(cycle)
                                .arg(lstResult->count())));
        QVERIFY(cmbOk->isEnabled());
        QVERIFY(txtCurrentScore->text().isEmpty());
        // The box's undo history starts afresh: one kept across Resets grows every cycle.
        QVERIFY2(!txtCurrentScore->isUndoAvailable(),
                 qPrintable(QStringLiteral("cycle %1: Reset left an undo history").arg(cycle)));
        QVERIFY(!optViewDetails->isChecked());

        const qsizetype live = liveWidgets();
        QVERIFY2(live == start, qPrintable(cycleText(cycle, live, start)));
    }
    QCOMPARE(frmThisForm::instance().standing(), QStringLiteral("Citizen 1"));
}

QTEST_MAIN(TestLifetime)
#include "tst_lifetime.moc"
