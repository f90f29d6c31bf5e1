/*
 * Checks date arithmetic, the short date pattern of a locale, date text and today's date. Qt Test
 * runs each private slot in turn, and a slot with a matching _data slot once for every row of its
 * table. The date text functions take no locale argument, so their tests steer them through the
 * process-wide default locale, which is put back to C after each run.
 */
#include "dates.h"

#include <QTest>

using namespace peerwise;

class TestDates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, including failed ones, so a
    // default locale set by one test cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void addDays_data();
    void addDays();
    void shortDatePattern_data();
    void shortDatePattern();
    void dateTextFollowsDefaultLocale();
    void dateTextMatchesLocaleEverywhere();
    void todayIsLocalDate();
};

void TestDates::addDays_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("expected");

    QTest::newRow("31 Dec + 1 is the next year") << QDate(2024, 12, 31) << 1 << QDate(2025, 1, 1);
    QTest::newRow("28 Feb + 1 in a leap year") << QDate(2024, 2, 28) << 1 << QDate(2024, 2, 29);
    QTest::newRow("28 Feb + 1 in a common year") << QDate(2023, 2, 28) << 1 << QDate(2023, 3, 1);
    QTest::newRow("28 Feb 1900 + 1, no leap day") << QDate(1900, 2, 28) << 1 << QDate(1900, 3, 1);
    QTest::newRow("28 Feb 2000 + 1, leap day") << QDate(2000, 2, 28) << 1 << QDate(2000, 2, 29);
    QTest::newRow("30 Apr + 1") << QDate(2024, 4, 30) << 1 << QDate(2024, 5, 1);
    // 30 days reach 31 Dec, then 31, 28, 31, 30 and 30 more reach 30 May, since February 2025 has
    // 28 days.
    QTest::newRow("180 days across a year end") << QDate(2024, 12, 1) << 180 << QDate(2025, 5, 30);
    QTest::newRow("0 days") << QDate(2024, 3, 1) << 0 << QDate(2024, 3, 1);
    QTest::newRow("backwards across a year start")
        << QDate(2025, 1, 1) << -1 << QDate(2024, 12, 31);
}

void TestDates::addDays()
{
    QFETCH(QDate, from);
    QFETCH(int, days);
    QFETCH(QDate, expected);
    QCOMPARE(AddDays(from, days), expected);
}

void TestDates::shortDatePattern_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");

    QTest::newRow("en_US two-digit year widened") << QLocale("en_US") << "3/5/2024";
    QTest::newRow("de_DE two-digit year widened") << QLocale("de_DE") << "05.03.2024";
    QTest::newRow("en_GB already full") << QLocale("en_GB") << "05/03/2024";
    QTest::newRow("ja_JP year first") << QLocale("ja_JP") << "2024/03/05";
    QTest::newRow("ko_KR year first, two digits widened") << QLocale("ko_KR") << "2024. 3. 5.";
}

void TestDates::shortDatePattern()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    const QString pattern = ShortDatePattern(locale);
    QCOMPARE(locale.toString(QDate(2024, 3, 5), pattern), text);
    // Exactly four y's: a two-digit year left as it was would count 2, and one widened twice would
    // count more than 4.
    QVERIFY2(pattern.count(u'y') == 4, qPrintable(pattern));
}

void TestDates::dateTextFollowsDefaultLocale()
{
    QLocale::setDefault(QLocale("en_US"));
    QCOMPARE(DateText(QDate(2024, 8, 20)), QStringLiteral("8/20/2024"));
    QLocale::setDefault(QLocale("de_DE"));
    QCOMPARE(DateText(QDate(2024, 8, 20)), QStringLiteral("20.08.2024"));
    // Going back to a locale used before shows that no pattern is kept from the last one: a
    // leftover de_DE pattern would give 31.12.1999.
    QLocale::setDefault(QLocale("en_US"));
    QCOMPARE(DateText(QDate(1999, 12, 31)), QStringLiteral("12/31/1999"));
}

void TestDates::dateTextMatchesLocaleEverywhere()
{
    // The date text is written from the pattern without asking the locale each time; in every
    // locale the toolkit knows it must read exactly as the locale itself writes it.
    const QList<QDate> dates{QDate(2024, 3, 5), QDate(2025, 12, 31), QDate(2024, 2, 29),
                             QDate(999, 1, 2), QDate(10000, 7, 8)};
    const QList<QLocale> locales = QLocale::matchingLocales(
        QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // An empty or tiny list would let the loop below pass having checked next to nothing.
    QVERIFY(locales.size() > 100);
    for (const QLocale &locale : locales) {
        QLocale::setDefault(locale);
        const QString pattern = ShortDatePattern(locale);
        for (const QDate &date : dates) {
            // Text already in the string must survive, as the date is added behind it.
            QString appended = QStringLiteral("row ");
            AppendDateText(appended, date);
            QCOMPARE(appended, QStringLiteral("row ") + locale.toString(date, pattern));
            QCOMPARE(DateText(date), locale.toString(date, pattern));
        }
    }
}

void TestDates::todayIsLocalDate()
{
    // Compare with the local clock read around the call, so a midnight in between is no fault.
    const QDate before = QDateTime::currentDateTime().date();
    const QDate today = Today();
    const QDate after = QDateTime::currentDateTime().date();
    // If midnight falls between the readings, before and after differ by a day and either one is
    // right.
    QVERIFY(today == before || today == after);
    QVERIFY(!today.isNull());
}

// Needs no display: this main creates a QCoreApplication, which is enough for dates and locales.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
