/*
 * Checks the projection from a score to the ranks still ahead, with the points, days and flowers
 * each one takes, and the text made from it. Most tests compare finished row texts for a fixed
 * date; the last two call ProjectProgress directly to inspect numbers and overflow. The row texts
 * depend on the default QLocale, which is set before and reset after each test. The rules that run
 * through the cases are 12 points a day, rounded up to whole days, and 3 flowers a point.
 */
#include "expectedtexts.h"
#include "progress.h"
#include "score.h"

#include <QTest>

using namespace peerwise;
using namespace peerwise::testing;

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function and each data row, even a
    // failed one. A test may therefore change the default locale without restoring it.
    void init() { QLocale::setDefault(QLocale("en_US")); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void workedExample();
    void edgeScores_data();
    void edgeScores();
    void reachDatesFollowCalendar_data();
    void reachDatesFollowCalendar();
    void otherLocale();
    void everyAcceptedScore();
    void negativeScoresReportOverflow();
};

// For the first row, 40 points at 12 a day take 4 days, from 1 to 5 March, and 40 * 3 gives 120
// flowers. For the last, 2060 / 12 rounds up to 172 days, which lands on 20 August.
void TestProgress::workedExample()
{
    const QStringList rows = expectedRows(100, QDate(2024, 3, 1));
    QCOMPARE(rows.size(), 17);
    QCOMPARE(rows.first(), QStringLiteral("3/5/2024; Knight 2; 40 pts; 120 flowers"));
    QCOMPARE(rows.at(1), QStringLiteral("3/10/2024; Knight 3; 105 pts; 315 flowers"));
    QCOMPARE(rows.at(2), QStringLiteral("3/16/2024; Baron 1; 180 pts; 540 flowers"));
    QCOMPARE(rows.last(), QStringLiteral("8/20/2024; Duke 3; 2060 pts; 6180 flowers"));
}

void TestProgress::edgeScores_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QString>("lastRow");

    // Today is 1 March 2024 throughout.
    QTest::newRow("1: every rank, Citizen 2 tomorrow")
        << 1 << 20 << "3/2/2024; Citizen 2; 12 pts; 36 flowers"
        << "8/28/2024; Duke 3; 2159 pts; 6477 flowers";
    // A need of 1 and a need of 12 both take one day, so this row and the one before it pin down
    // the rounding up.
    QTest::newRow("12: a need of 1 takes a day")
        << 12 << 20 << "3/2/2024; Citizen 2; 1 pts; 3 flowers"
        << "8/27/2024; Duke 3; 2148 pts; 6444 flowers";
    // A threshold equal to the score counts as reached, so the 20 rows become 19.
    QTest::newRow("13: Citizen 2 reached, no row for it")
        << 13 << 19 << "3/4/2024; Citizen 3; 30 pts; 90 flowers"
        << "8/27/2024; Duke 3; 2147 pts; 6441 flowers";
    QTest::newRow("2148: a need of 12 is one day")
        << 2148 << 1 << "3/2/2024; Duke 3; 12 pts; 36 flowers"
        << "3/2/2024; Duke 3; 12 pts; 36 flowers";
    // 180 is an exact multiple of 12 and must not gain an extra day: 15 days, not 16.
    QTest::newRow("1980: a need of 180 is 15 days")
        << 1980 << 1 << "3/16/2024; Duke 3; 180 pts; 540 flowers"
        << "3/16/2024; Duke 3; 180 pts; 540 flowers";
    QTest::newRow("2159: only Duke 3, tomorrow")
        << 2159 << 1 << "3/2/2024; Duke 3; 1 pts; 3 flowers"
        << "3/2/2024; Duke 3; 1 pts; 3 flowers";
    QTest::newRow("2160: nothing ahead") << 2160 << 0 << QString() << QString();
}

void TestProgress::edgeScores()
{
    QFETCH(int, score);
    QFETCH(int, rowCount);
    QFETCH(QString, firstRow);
    QFETCH(QString, lastRow);

    const QStringList rows = expectedRows(score, QDate(2024, 3, 1));
    QCOMPARE(rows.size(), rowCount);
    // The row for score 2160 yields an empty list, on which first() and last() must not be called.
    if (rowCount > 0) {
        QCOMPARE(rows.first(), firstRow);
        QCOMPARE(rows.last(), lastRow);
    }
}

void TestProgress::reachDatesFollowCalendar_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("firstRow");

    // Score 2159: Duke 3 is one day away.
    QTest::newRow("31 Dec + 1") << QDate(2024, 12, 31) << "1/1/2025; Duke 3; 1 pts; 3 flowers";
    QTest::newRow("28 Feb + 1, leap year")
        << QDate(2024, 2, 28) << "2/29/2024; Duke 3; 1 pts; 3 flowers";
    QTest::newRow("28 Feb + 1, common year")
        << QDate(2023, 2, 28) << "3/1/2023; Duke 3; 1 pts; 3 flowers";
}

void TestProgress::reachDatesFollowCalendar()
{
    QFETCH(QDate, today);
    QFETCH(QString, firstRow);
    // Comparing the whole list also proves that no second row appears.
    QCOMPARE(expectedRows(2159, today), QStringList{firstRow});
}

void TestProgress::otherLocale()
{
    // Replaces the locale set by init, and must come before the rows are built. Only the date
    // changes its form; 2060 and 6180 stay without a group separator.
    QLocale::setDefault(QLocale("de_DE"));
    const QStringList rows = expectedRows(100, QDate(2024, 3, 1));
    QCOMPARE(rows.first(), QStringLiteral("05.03.2024; Knight 2; 40 pts; 120 flowers"));
    QCOMPARE(rows.last(), QStringLiteral("20.08.2024; Duke 3; 2060 pts; 6180 flowers"));
}

// Works out the expected rows from RankLadder for each score, independently of ProjectProgress,
// and compares them field by field.
void TestProgress::everyAcceptedScore()
{
    const QDate today(2024, 3, 1);
    for (Score score = 1; score <= MaxPoints; ++score) {
        const auto rows = ProjectProgress(score, today);
        QVERIFY2(rows.ok(), qPrintable(QString::number(score)));

        // The ranks ahead are exactly those with a threshold above the score, in ladder order.
        std::vector<const char *> ahead;
        QList<int> thresholdsAhead;
        for (const RankStep &step : RankLadder) {
            if (step.threshold > score)
                thresholdsAhead << step.threshold;
        }
        // Must come before the loop: a mismatch returns here, so the index into thresholdsAhead
        // below stays in range.
        QCOMPARE(qsizetype(rows.value().size()), thresholdsAhead.size());
        for (std::size_t i = 0; i < rows.value().size(); ++i) {
            const ProgressRow &row = rows.value()[i];
            const int need = thresholdsAhead[qsizetype(i)] - score;
            QCOMPARE(row.pointsNeeded, need);
            QVERIFY(row.pointsNeeded > 0);
            // Adding 11 before the integer division rounds up: a need of 12 gives 23 / 12 = 1 day,
            // a need of 13 gives 24 / 12 = 2.
            QCOMPARE(int(today.daysTo(row.reachDate)), (need + 11) / 12);
            QCOMPARE(int(row.flowersNeeded), need * 3);
            const QString text = FormatProgressRow(row);
            QVERIFY(text.endsWith(QLatin1StringView(" flowers")));
            // The separators on both sides make the name match a whole field, not just part of a
            // longer one.
            QVERIFY(text.contains(QLatin1StringView("; ") + row.listName + u';'));
        }
    }
}

void TestProgress::negativeScoresReportOverflow()
{
    // Far below zero a need no longer fits its width: reported, never wrapped.
    QVERIFY(ProjectProgress(-8762, QDate(2024, 3, 1)).ok());
    // The top rank at 2160 needs 10923 points, so 32769 flowers, past the 16-bit maximum of 32767.
    // One point higher, at -8762, it is 32766 and still fits. A single row out of range fails the
    // whole projection.
    const auto flowers = ProjectProgress(-8763, QDate(2024, 3, 1));
    QVERIFY(!flowers.ok());
    QCOMPARE(flowers.overflow(), Overflow::AboveRange);
    QVERIFY(!ProjectProgress(std::numeric_limits<Score>::min(), QDate(2024, 3, 1)).ok());

    // Far above the top there is simply nothing ahead.
    const auto above = ProjectProgress(std::numeric_limits<Score>::max(), QDate(2024, 3, 1));
    // Having no ranks left is a success with an empty list, distinct from an overflow.
    QVERIFY(above.ok());
    QVERIFY(above.value().empty());
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
