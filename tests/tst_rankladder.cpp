/*
 * Checks the program's rank table and its lookup of a standing by score against a second copy of
 * the ladder kept here. One test compares the two tables entry by entry. The data-driven tests go
 * through standingOf, which turns a missing standing into a text, so that one QCOMPARE serves both
 * outcomes. Published also supplies the boundary rows, so a change to the ladder must be made in
 * both tables.
 */
#include "rankladder.h"

#include <QTest>

using namespace peerwise;

namespace {

// The ladder as the game publishes it, written out here independently of the program's table.
struct Expected
{
    int threshold;
    const char *listName;
    // Kept apart from listName because the two differ at 140: "Knight 2" in one, "knight 2" in the
    // other.
    const char *statusText;
};
// Must stay in ascending order, since thresholds_data takes the previous entry as the standing
// just below each threshold.
constexpr Expected Published[] = {
    {13, "Citizen 2", "Citizen 2"},    {43, "Citizen 3", "Citizen 3"},
    {86, "Knight 1", "Knight 1"},      {140, "Knight 2", "knight 2"},
    {205, "Knight 3", "Knight 3"},     {280, "Baron 1", "Baron 1"},
    {363, "Baron 2", "Baron 2"},       {456, "Baron 3", "Baron 3"},
    {557, "Viscount 1", "Viscount 1"}, {666, "Viscount 2", "Viscount 2"},
    {783, "Viscount 3", "Viscount 3"}, {908, "Earl 1", "Earl 1"},
    {1040, "Earl 2", "Earl 2"},        {1179, "Earl 3", "Earl 3"},
    {1325, "Marquis 1", "Marquis 1"},  {1479, "Marquis 2", "Marquis 2"},
    {1639, "Marquis 3", "Marquis 3"},  {1806, "Duke 1", "Duke 1"},
    {1980, "Duke 2", "Duke 2"},        {2160, "Duke 3", "Duke 3"},
};

QString standingOf(Score score)
{
    const auto standing = LookUpStanding(score);
    return standing ? QString(*standing) : QStringLiteral("<none>");
}

} // namespace

class TestRankLadder : public QObject
{
    Q_OBJECT

private slots:
    void tableMatchesPublishedLadder();
    void thresholds_data();
    void thresholds();
    void lookUp_data();
    void lookUp();
};

void TestRankLadder::tableMatchesPublishedLadder()
{
    // The sizes come first: a mismatch ends the test here, before the loop could read past the end
    // of Published.
    QCOMPARE(RankLadder.size(), std::size(Published));
    for (std::size_t i = 0; i < RankLadder.size(); ++i) {
        QCOMPARE(RankLadder[i].threshold, Published[i].threshold);
        QCOMPARE(RankLadder[i].listName, QLatin1StringView(Published[i].listName));
        QCOMPARE(RankLadder[i].statusText, QLatin1StringView(Published[i].statusText));
    }
    QCOMPARE(BaseRankEntry.threshold, 0);
    QCOMPARE(BaseRankEntry.statusText, QLatin1StringView("Citizen 1"));
}

void TestRankLadder::thresholds_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("atThreshold");
    QTest::addColumn<QString>("justBelow");

    // Trails one step behind the loop: the row for 13 expects Citizen 1 at 12, the row for 43
    // expects Citizen 2 at 42.
    const char *beneath = "Citizen 1";
    for (const Expected &step : Published) {
        QTest::addRow("%d", step.threshold) << step.threshold << step.statusText << beneath;
        beneath = step.statusText;
    }
}

void TestRankLadder::thresholds()
{
    QFETCH(int, threshold);
    QFETCH(QString, atThreshold);
    QFETCH(QString, justBelow);
    QCOMPARE(standingOf(threshold), atThreshold);
    QCOMPARE(standingOf(threshold - 1), justBelow);
}

void TestRankLadder::lookUp_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("standing");

    QTest::newRow("0 is Citizen 1") << 0 << "Citizen 1";
    QTest::newRow("12 is Citizen 1") << 12 << "Citizen 1";
    QTest::newRow("42 is Citizen 2") << 42 << "Citizen 2";
    QTest::newRow("140 is lower-case knight 2") << 140 << "knight 2";
    QTest::newRow("204 is lower-case knight 2") << 204 << "knight 2";
    QTest::newRow("2159 is Duke 2") << 2159 << "Duke 2";
    QTest::newRow("2160 is Duke 3") << 2160 << "Duke 3";
    QTest::newRow("above the top is Duke 3") << 99999 << "Duke 3";
    // The column is declared as int, so this row fits only while Score is that same type.
    QTest::newRow("largest score is Duke 3") << std::numeric_limits<Score>::max() << "Duke 3";
    QTest::newRow("-1 has none") << -1 << "<none>";
    QTest::newRow("smallest score has none") << std::numeric_limits<Score>::min() << "<none>";
}

void TestRankLadder::lookUp()
{
    QFETCH(int, score);
    QFETCH(QString, standing);
    QCOMPARE(standingOf(score), standing);
}

QTEST_GUILESS_MAIN(TestRankLadder)
#include "tst_rankladder.moc"
