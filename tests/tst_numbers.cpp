/*
 * Checks the number helpers against fixed expectations: reading decimal text into a double,
 * writing integers as text, rounding to 32 bits, and 16- and 32-bit arithmetic that reports
 * overflow. The reading and rounding tests are table-driven: a slot ending in _data fills rows,
 * and the slot of the same name runs once per row. ReadNumber is tested twice, first against
 * hand-written values and lengths, then against ReferenceNumber for inputs whose correct rounding
 * is hard to write by hand. Two tests change process-wide locale settings to show that the results
 * do not depend on them.
 */
#include "fixedwidth.h"
#include "numbers.h"
#include "referencenumber.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace peerwise;

// Lets Checked values travel through QVariant, which QTest columns and QFETCH rely on;
// roundToInt32_data has such a column. The macro has to stand outside any namespace, hence the
// qualified names.
Q_DECLARE_METATYPE(peerwise::Checked<std::int32_t>)
Q_DECLARE_METATYPE(peerwise::Checked<std::int16_t>)

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

} // namespace

// QTest finds the tests through the meta-object, so each must be a private slot. A _data slot is
// matched by name alone; renaming one of a pair breaks the link.
class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readNumberAgreesWithReference_data();
    void readNumberAgreesWithReference();
    void readNumberIgnoresLocale();
    void numberText();
    void roundToInt32_data();
    void roundToInt32();
    void fixedWidth();
};

// The length column counts the characters used up to the end of the number, including skipped
// leading blanks: " \t 7" gives 4. When no number is found, both value and length are 0, even if
// blanks or a sign came first.
void TestNumbers::readNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("length");

    QTest::newRow("empty reads as 0") << "" << 0.0 << 0;
    QTest::newRow("integer") << "2160" << 2160.0 << 4;
    QTest::newRow("fraction") << "12.5" << 12.5 << 4;
    QTest::newRow("leading blanks and tabs skipped") << " \t 7" << 7.0 << 4;
    QTest::newRow("plus sign") << "+7" << 7.0 << 2;
    QTest::newRow("minus sign") << "-5" << -5.0 << 2;
    QTest::newRow("minus zero keeps its sign") << "-0" << -0.0 << 2;
    QTest::newRow("no digits before the point") << ".5" << 0.5 << 2;
    QTest::newRow("no digits after the point") << "5." << 5.0 << 2;
    QTest::newRow("lone point is no number") << "." << 0.0 << 0;
    QTest::newRow("sign and point are no number") << "-.e1" << 0.0 << 0;
    QTest::newRow("lone sign is no number") << "+" << 0.0 << 0;
    QTest::newRow("exponent") << "1e3" << 1000.0 << 3;
    QTest::newRow("capital exponent with sign") << "25E-1" << 2.5 << 5;
    // An exponent counts only if at least one digit follows it. Otherwise the number ends before
    // the "e", so "1e" and "1e+" both give length 1.
    QTest::newRow("exponent without digits is left") << "1e" << 1.0 << 1;
    QTest::newRow("exponent sign without digits is left") << "1e+" << 1.0 << 1;
    QTest::newRow("trailing letters ignored") << "12abc" << 12.0 << 2;
    QTest::newRow("comma ends the number") << "12,5" << 12.0 << 2;
    QTest::newRow("blank ends the number") << "1 2" << 1.0 << 1;
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2 << 3;
    QTest::newRow("letters read as 0") << "abc" << 0.0 << 0;
    QTest::newRow("inf is not a number here") << "inf" << 0.0 << 0;
    QTest::newRow("infinity is not a number here") << "-Infinity" << 0.0 << 0;
    QTest::newRow("nan is not a number here") << "nan" << 0.0 << 0;
    QTest::newRow("hex prefix stops at x") << "0x10" << 0.0 << 1;
    QTest::newRow("sign after blanks only") << "- 5" << 0.0 << 0;
    QTest::newRow("non-breaking space is not skipped") << QStringLiteral(u"\u00a07") << 0.0 << 0;
    QTest::newRow("full-width digits are not digits") << QStringLiteral(u"\uff17") << 0.0 << 0;
    QTest::newRow("arabic-indic digits are not digits") << QStringLiteral(u"\u0667") << 0.0 << 0;
    QTest::newRow("1e400 overflows to infinity") << "1e400" << Inf << 5;
    QTest::newRow("-1e400 overflows to -infinity") << "-1e400" << -Inf << 6;
    QTest::newRow("1e-400 underflows to 0") << "1e-400" << 0.0 << 6;
    // The exponent has more digits than a 64-bit integer can hold, so a counter that wrapped could
    // give a finite value. All 25 characters still belong to the number.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999999" << Inf << 25;
    QTest::newRow("huge negative exponent digits") << "1e-99999999999999999999" << 0.0 << 23;
    // Zero stays zero whatever the exponent; scaling by an infinite power of ten would give NaN
    // instead.
    QTest::newRow("zero with huge exponent") << "0e999999" << 0.0 << 8;
    QTest::newRow("leading zeros") << "000012.500" << 12.5 << 10;
    // 2^53 + 1 lies midway between the doubles 9007199254740992 and 9007199254740994; the tie goes
    // to the first, whose significand is even.
    QTest::newRow("digits past 2^53 round to even")
        << "9007199254740993" << 9007199254740992.0 << 16;
    QTest::newRow("largest double")
        << "1.7976931348623157e308" << std::numeric_limits<double>::max() << 22;
    QTest::newRow("just past the largest double") << "1.7976931348623159e308" << Inf << 22;
    QTest::newRow("smallest subnormal")
        << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min() << 23;
    QTest::newRow("100,000-digit number") << ("1" + QString(99'999, u'0')) << Inf << 100'000;
    QTest::newRow("100,000 characters of which 1 digit")
        << ("7" + QString(99'999, u'x')) << 7.0 << 1;
    // Blanks count towards the length only when a number follows them, so the result is 0, not
    // 100,000.
    QTest::newRow("100,000 blanks") << QString(100'000, u' ') << 0.0 << 0;
}

void TestNumbers::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, length);

    const NumberReading reading = ReadNumber(text);
    // 17 significant digits are enough to tell any two different doubles apart in the failure
    // message.
    QVERIFY2(sameDouble(reading.value, value), qPrintable(QString::number(reading.value, 'g', 17)));
    QCOMPARE(reading.length, length);
}

// There is no expected column, because ReferenceNumber supplies the value. Each row must be a
// number from first to last character, since the test also requires the length to equal the text
// size.
void TestNumbers::readNumberAgreesWithReference_data()
{
    QTest::addColumn<QString>("text");

    // Cases where a naive digit-by-digit reader goes wrong: halfway points, values that need
    // hundreds of digits to decide, tails of zeros that hide a last non-zero digit.
    QTest::newRow("halfway between two doubles, even below") << "9007199254740993";
    // The final 1, after 5000 zeros, puts the value just above the midpoint, so it rounds up to
    // 9007199254740994. Dropping that digit would turn it into a tie and give 9007199254740992.
    QTest::newRow("halfway, decided by a far digit")
        << ("9007199254740993." + QString(5000, u'0') + "1");
    QTest::newRow("halfway rounding up to even") << "9007199254740995";
    QTest::newRow("0.1") << "0.1";
    QTest::newRow("many fraction digits") << ("0." + QString(3000, u'3'));
    QTest::newRow("long integer") << QString(1000, u'9');
    // The 900-digit integer part alone is beyond the range of a double, yet the exponent brings
    // the value to about 4.4e-101. Digits and exponent must be combined before deciding on
    // overflow.
    QTest::newRow("long integer with fraction and exponent")
        << (QString(900, u'4') + "." + QString(900, u'6') + "e-1000");
    QTest::newRow("smallest normal") << "2.2250738585072011e-308";
    // This is slightly less than half of the smallest subnormal, so it rounds to 0. The next row
    // differs in the last digit only and rounds up to the smallest subnormal.
    QTest::newRow("halfway under the smallest subnormal") << "2.4703282292062327208828439643e-324";
    QTest::newRow("just over halfway under the smallest subnormal")
        << "2.4703282292062327208828439644e-324";
    QTest::newRow("subnormal") << "3.5e-320";
    // The fraction alone is about 1.23e-351, which would underflow to 0, but with the exponent the
    // value is about 1.23e-11.
    QTest::newRow("leading zeros in fraction") << ("0." + QString(350, u'0') + "123e340");
    QTest::newRow("thousands of digits past the kept ones")
        << ("1." + QString(780, u'0') + "5" + QString(4000, u'0') + "1e2");
    QTest::newRow("negative") << "-123456789.987654321e-5";
}

void TestNumbers::readNumberAgreesWithReference()
{
    QFETCH(QString, text);
    const NumberReading reading = ReadNumber(text);
    const double expected = ReferenceNumber(text.toLatin1());
    QVERIFY2(sameDouble(reading.value, expected), qPrintable(QStringLiteral("got %1, reference %2")
                                                                 .arg(reading.value, 0, 'g', 17)
                                                                 .arg(expected, 0, 'g', 17)));
    QCOMPARE(reading.length, text.size());
}

void TestNumbers::readNumberIgnoresLocale()
{
    // A locale whose decimal separator is a comma must not change what "12.5" or "12,5" mean.
    const char *previous = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the string behind the returned pointer, so the name is
    // copied before the locale changes.
    const QByteArray saved = previous ? QByteArray(previous) : QByteArray("C");
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        QSKIP("no locale with a decimal comma is installed");
    // Both readings are taken before the locale is restored and compared only afterwards, because
    // a failing QCOMPARE returns at once and would leave the changed locale in force.
    const double point = ReadNumber(u"12.5").value;
    const double comma = ReadNumber(u"12,5").value;
    std::setlocale(LC_NUMERIC, saved.constData());
    QCOMPARE(point, 12.5);
    QCOMPARE(comma, 12.0);
}

void TestNumbers::numberText()
{
    QCOMPARE(NumberText(0), QStringLiteral("0"));
    QCOMPARE(NumberText(6477), QStringLiteral("6477"));
    QCOMPARE(NumberText(-2147), QStringLiteral("-2147"));
    QCOMPARE(NumberText(1234567), QStringLiteral("1234567"));
    // German formatting groups thousands with points, so text built through the default locale
    // would come out as "-1.234.567".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(NumberText(-1234567), QStringLiteral("-1234567"));
    QLocale::setDefault(QLocale::c());
}

// Ties go to the even neighbour, and the range check applies to the rounded result, not to the
// input. Values that do not fit are expected as an Overflow naming the side.
void TestNumbers::roundToInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<Checked<std::int32_t>>("expected");

    QTest::newRow("0.4 down") << 0.4 << Checked<std::int32_t>(0);
    QTest::newRow("0.5 to even 0") << 0.5 << Checked<std::int32_t>(0);
    QTest::newRow("1.5 to even 2") << 1.5 << Checked<std::int32_t>(2);
    QTest::newRow("2.5 to even 2") << 2.5 << Checked<std::int32_t>(2);
    QTest::newRow("12.6 up") << 12.6 << Checked<std::int32_t>(13);
    QTest::newRow("2159.5 to even 2160") << 2159.5 << Checked<std::int32_t>(2160);
    QTest::newRow("2160.5 to even 2160") << 2160.5 << Checked<std::int32_t>(2160);
    QTest::newRow("2160.6 up") << 2160.6 << Checked<std::int32_t>(2161);
    QTest::newRow("-0.5 to even 0") << -0.5 << Checked<std::int32_t>(0);
    QTest::newRow("-1.5 to even -2") << -1.5 << Checked<std::int32_t>(-2);
    QTest::newRow("-2.6 down") << -2.6 << Checked<std::int32_t>(-3);
    QTest::newRow("largest int") << 2147483647.4 << Checked<std::int32_t>(2147483647);
    // The tie is between 2147483647 and 2147483648. The even one is 2^31, one more than the type
    // holds, whereas 2147483646.5 below rounds down to an even value that fits.
    QTest::newRow("halfway above largest int")
        << 2147483647.5 << Checked<std::int32_t>(Overflow::AboveRange);
    QTest::newRow("halfway below largest int") << 2147483646.5 << Checked<std::int32_t>(2147483646);
    // The input is below the smallest int, but the tie goes to the even -2147483648, which fits.
    // At -2147483648.6 the nearest integer is -2147483649, which does not.
    QTest::newRow("smallest int") << -2147483648.5 << Checked<std::int32_t>(-2147483648);
    QTest::newRow("below smallest int")
        << -2147483648.6 << Checked<std::int32_t>(Overflow::BelowRange);
    QTest::newRow("99999999999") << 99999999999.0 << Checked<std::int32_t>(Overflow::AboveRange);
    QTest::newRow("infinity") << Inf << Checked<std::int32_t>(Overflow::AboveRange);
    QTest::newRow("-infinity") << -Inf << Checked<std::int32_t>(Overflow::BelowRange);
    // NaN fails every ordered comparison, so range checks alone do not settle it; the expected
    // result is BelowRange.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                  << Checked<std::int32_t>(Overflow::BelowRange);
}

void TestNumbers::roundToInt32()
{
    QFETCH(double, value);
    QFETCH(Checked<std::int32_t>, expected);
    QVERIFY(RoundToInt32(value) == expected);
}

void TestNumbers::fixedWidth()
{
    constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

    QVERIFY(Subtract32(2160, 100) == Checked<std::int32_t>(2060));
    QVERIFY(Subtract32(13, 2160) == Checked<std::int32_t>(-2147));
    QVERIFY(Subtract32(Min32, 1) == Checked<std::int32_t>(Overflow::BelowRange));
    QVERIFY(Subtract32(Max32, -1) == Checked<std::int32_t>(Overflow::AboveRange));
    // 0 - Min32 is 2^31, one above Max32.
    QVERIFY(Subtract32(0, Min32) == Checked<std::int32_t>(Overflow::AboveRange));
    // The result is 2^31 - 1, exactly Max32. Subtracting by adding the negated operand would fail
    // here, because -Min32 does not fit in 32 bits.
    QVERIFY(Subtract32(-1, Min32) == Checked<std::int32_t>(Max32));

    QVERIFY(Multiply32(2159, 3) == Checked<std::int32_t>(6477));
    // The product is 2^32, whose low 32 bits are all zero, so a wrapped result would look like a
    // valid 0.
    QVERIFY(Multiply32(65536, 65536) == Checked<std::int32_t>(Overflow::AboveRange));
    QVERIFY(Multiply32(-65536, 65536) == Checked<std::int32_t>(Overflow::BelowRange));
    QVERIFY(Multiply32(-65536, -65536) == Checked<std::int32_t>(Overflow::AboveRange));
    QVERIFY(Multiply32(Min32, -1) == Checked<std::int32_t>(Overflow::AboveRange));
    QVERIFY(Multiply32(Min32, 1) == Checked<std::int32_t>(Min32));

    QVERIFY(NarrowTo16(32767) == Checked<std::int16_t>(32767));
    QVERIFY(NarrowTo16(32768) == Checked<std::int16_t>(Overflow::AboveRange));
    QVERIFY(NarrowTo16(-32768) == Checked<std::int16_t>(-32768));
    QVERIFY(NarrowTo16(-32769) == Checked<std::int16_t>(Overflow::BelowRange));

    QVERIFY(Add16(179, 1) == Checked<std::int16_t>(180));
    QVERIFY(Add16(32767, 1) == Checked<std::int16_t>(Overflow::AboveRange));
    QVERIFY(Add16(-32768, -1) == Checked<std::int16_t>(Overflow::BelowRange));
    QVERIFY(Add16(-32768, 32767) == Checked<std::int16_t>(-1));
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
