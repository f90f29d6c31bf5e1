// Windows that close really go, and nothing piles up over a long session: the About window
// opened and continued, and the main window's Check with details and Reset, each many times
// through the real handlers. The number of cycles comes from PEERWISE_LIFETIME_CYCLES (1000
// unless set), so a run under valgrind can use fewer.

#include "keys.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace peerwise;
using namespace peerwise::testing;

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

QString cycleText(int cycle, qsizetype live, qsizetype start)
{
    return QStringLiteral("cycle %1: %2 live widgets, %3 at the start")
        .arg(cycle)
        .arg(live)
        .arg(start);
}

} // namespace

class TestLifetime : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutOpenedAndContinuedAgainAndAgain();
    void checkWithDetailsAndResetAgainAndAgain();

private:
    int m_cycles = 0;
};

void TestLifetime::initTestCase()
{
    MainWindowTest::initTestCase();
    m_cycles = cyclesFromEnvironment();
    qInfo("%d cycles per scenario", m_cycles);
}

void TestLifetime::aboutOpenedAndContinuedAgainAndAgain()
{
    QWidget *mainWindow = m_c.window;
    const qsizetype start = liveWidgets();

    for (int cycle = 1; cycle <= m_cycles; ++cycle) {
        QTest::mouseClick(m_c.cmdAbout, Qt::LeftButton);
        QWidget *about = frmAbout::instance().window();
        QVERIFY2(about && about->isVisible(), qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        QVERIFY(!mainWindow->isVisible());
        // Each opening builds the window afresh: more widgets now than at the start.
        QVERIFY(QApplication::allWidgets().size() > start);
        const QPointer<QWidget> aboutAlive(about);

        QTest::mouseClick(aboutControls().cmdContinue, Qt::LeftButton);
        QVERIFY(!frmAbout::instance().isLoaded());
        QVERIFY(mainWindow->isVisible());

        const qsizetype live = liveWidgets();
        QVERIFY2(aboutAlive.isNull(), qPrintable(QStringLiteral("cycle %1: the About window "
                                                                "was not deleted")
                                                     .arg(cycle)));
        QVERIFY2(live == start, qPrintable(cycleText(cycle, live, start)));
    }
    QCOMPARE(frmThisForm::instance().window(), mainWindow);
}

void TestLifetime::checkWithDetailsAndResetAgainAndAgain()
{
    ScoreBox *txtCurrentScore = m_c.txtCurrentScore;
    QCheckBox *optViewDetails = m_c.optViewDetails;
    QPushButton *cmbOk = m_c.cmbOk;
    QPushButton *cmbReset = m_c.cmbReset;
    QListWidget *lstResult = m_c.lstResult;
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
