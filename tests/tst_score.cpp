/*
 * Follows a score from the text entered to the status line: ReadScore turns the text into a
 * checked score, CheckScore gives the verdict, and UpdateStanding and MakeStatusLine produce the
 * line for an accepted one. The rows pin down how text is read: a number at the start counts,
 * whatever follows it is ignored, and text without one counts as 0. The other tests cover the
 * messages and the last two functions on their own.
 */
#include "expectedtexts.h"
#include "score.h"

#include <QTest>

using namespace peerwise;

// Lets Verdict be a test data column. The macro has to stand outside any namespace, hence the
// qualified name.
Q_DECLARE_METATYPE(peerwise::Verdict)

class TestScore : public QObject
{
    Q_OBJECT

private slots:
    void messages();
    void readAndCheck_data();
    void readAndCheck();
    void statusLine();
    void updateStanding();
};

void TestScore::messages()
{
    QCOMPARE(QString(AboveMaximumMessage), testing::AboveMaximum);
    QCOMPARE(QString(ZeroScoreMessage), testing::ZeroScore);
    QCOMPARE(RefusalMessage(Verdict::AboveMaximum), AboveMaximumMessage);
    QCOMPARE(RefusalMessage(Verdict::ZeroScore), ZeroScoreMessage);
    QVERIFY(RefusalMessage(Verdict::Accepted).isEmpty());
    QCOMPARE(MaxPoints, 2160);
}

void TestScore::readAndCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Verdict>("verdict");
    // For accepted texts: the status line that a first check shows.
    QTest::addColumn<QString>("statusLine");

    const auto accepted = [](const char *name, const QString &text, const char *standing) {
        QTest::newRow(name) << text << Verdict::Accepted
                            << QStringLiteral("Status: %1").arg(standing);
    };
    // The empty status line only fills the column: readAndCheck compares it for accepted rows
    // alone.
    const auto refused = [](const char *name, const QString &text, Verdict verdict) {
        QTest::newRow(name) << text << verdict << QString();
    };

    refused("0.4 rounds to 0", "0.4", Verdict::ZeroScore);
    // Halves go to the even neighbour: 0.5 becomes 0 and is refused, while 12.5 becomes 12 and
    // stays short of Citizen 2 at 13.
    refused("0.5 rounds to even 0", "0.5", Verdict::ZeroScore);
    refused("0 is refused", "0", Verdict::ZeroScore);
    refused("empty text is 0", "", Verdict::ZeroScore);
    refused("letters are 0", "abc", Verdict::ZeroScore);
    accepted("1", "1", "Citizen 1");
    accepted("1.5 rounds to even 2", "1.5", "Citizen 1");
    accepted("12.5 rounds to even 12", "12.5", "Citizen 1");
    accepted("12.6 rounds to 13", "12.6", "Citizen 2");
    accepted("12abc reads as 12", "12abc", "Citizen 1");
    accepted("140 is lower-case knight 2", "140", "knight 2");
    accepted("2159.5 rounds to 2160", "2159.5", "Duke 3");
    accepted("2160 is the maximum", "2160", "Duke 3");
    accepted("2160.5 rounds to even 2160", "2160.5", "Duke 3");
    // The limit applies to the rounded value: 2160.5 becomes 2160 and passes, 2160.6 becomes 2161
    // and does not.
    refused("2160.6 rounds to 2161", "2160.6", Verdict::AboveMaximum);
    refused("2161 is above the maximum", "2161", Verdict::AboveMaximum);
    accepted("leading blank", " 7", "Citizen 1");
    accepted("plus sign", "+7", "Citizen 1");
    refused("negative is refused like 0", "-5", Verdict::ZeroScore);
    refused("minus zero is 0", "-0", Verdict::ZeroScore);
    refused("-0.4 rounds to 0", "-0.4", Verdict::ZeroScore);
    refused("smallest score is refused like 0", "-2147483648", Verdict::ZeroScore);
    refused(".5 rounds to 0", ".5", Verdict::ZeroScore);
    accepted("5. is 5", "5.", "Citizen 1");
    refused("1e4 is above the maximum", "1e4", Verdict::AboveMaximum);
    accepted("1e3 is 1000", "1e3", "Earl 1");
    // An exponent mark without digits is not part of the number, so only the 1 counts.
    accepted("1e is 1", "1e", "Citizen 1");
    accepted("decimal comma stops at the comma", "12,5", "Citizen 1");
    refused("inf is not a number", "inf", Verdict::ZeroScore);
    refused("nan is not a number", "nan", Verdict::ZeroScore);
    refused("0x10 reads as 0", "0x10", Verdict::ZeroScore);
    // Numbers too large for a double or for 32 bits keep their sign: positive ones are above the
    // maximum, negative ones are refused like 0.
    refused("1e400 beyond doubles is above", "1e400", Verdict::AboveMaximum);
    refused("-1e400 beyond doubles is refused like 0", "-1e400", Verdict::ZeroScore);
    refused("99999999999 beyond 32 bits is above", "99999999999", Verdict::AboveMaximum);
    refused("2147483648 just beyond 32 bits", "2147483648", Verdict::AboveMaximum);
    refused("-2147483649 just below 32 bits", "-2147483649", Verdict::ZeroScore);
    refused("100,000-digit number is above", QString(100'000, u'9'), Verdict::AboveMaximum);
    accepted("100,000-character text with a number first", "150" + QString(99'997, u'z'),
             "knight 2");
    refused("100,000 letters", QString(100'000, u'q'), Verdict::ZeroScore);
}

void TestScore::readAndCheck()
{
    QFETCH(QString, text);
    QFETCH(Verdict, verdict);
    QFETCH(QString, statusLine);

    const Checked<Score> score = ReadScore(text);
    QCOMPARE(CheckScore(score), verdict);
    // A refused score has no status line to compare, so value() is read only after acceptance.
    if (verdict == Verdict::Accepted)
        QCOMPARE(MakeStatusLine(UpdateStanding(QString(), score.value())), statusLine);
}

void TestScore::statusLine()
{
    QCOMPARE(MakeStatusLine(UpdateStanding(QString(), 2160)), QStringLiteral("Status: Duke 3"));
    QCOMPARE(MakeStatusLine(UpdateStanding(QString(), 150)), QStringLiteral("Status: knight 2"));
    QCOMPARE(MakeStatusLine(QString()), QStringLiteral("Status: "));
}

void TestScore::updateStanding()
{
    // A score in a lower band replaces a higher standing: 13 takes Earl 2 down to Citizen 2.
    QCOMPARE(UpdateStanding(QStringLiteral("Earl 2"), 13), QStringLiteral("Citizen 2"));
    // No band holds a negative score: the old standing stays.
    QCOMPARE(UpdateStanding(QStringLiteral("Earl 2"), -1), QStringLiteral("Earl 2"));
    QCOMPARE(UpdateStanding(QString(), -1), QString());
}

QTEST_GUILESS_MAIN(TestScore)
#include "tst_score.moc"
