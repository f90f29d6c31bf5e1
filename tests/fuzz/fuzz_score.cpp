// libFuzzer target for everything a typed score goes through: reading the number, rounding
// and checking the score, the standing and status line, the progress projection and its row
// texts. Each input is tried as UTF-8 text and, when its size is even, as raw UTF-16 code units
// (so unpaired surrogates and any other code unit reach the reader). Every promise the
// calculator makes is checked against a reference written here independently of it; a broken
// one prints the input and aborts, which libFuzzer records as a crash.

#include "dates.h"
#include "numbers.h"
#include "progress.h"
#include "rankladder.h"
#include "score.h"

#include <QByteArray>
#include <QDate>
#include <QLatin1StringView>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <vector>

using namespace peerwise;

namespace {

// The input being tried, for the failure report.
const std::uint8_t *currentData = nullptr;
std::size_t currentSize = 0;
const char *currentReading = "";

[[noreturn]] void checkFailed(const char *condition, const char *file, int line,
                              const QString &detail)
{
    std::fprintf(stderr, "\nfuzz_score: check failed at %s:%d: %s\n", file, line, condition);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::fprintf(stderr, "  input read as %s, %zu bytes:", currentReading, currentSize);
    for (std::size_t i = 0; i < currentSize; ++i)
        std::fprintf(stderr, " %02x", unsigned(currentData[i]));
    std::fputc('\n', stderr);
    std::abort();
}

} // namespace

#define CHECK_DETAIL(condition, detail)                                                            \
    do {                                                                                           \
        if (!(condition))                                                                          \
            checkFailed(#condition, __FILE__, __LINE__, (detail));                                 \
    } while (false)
#define CHECK(condition) CHECK_DETAIL(condition, QString())

namespace {

const QLatin1StringView ExpectedAboveMaximum{
    "The maximum points is 2160.\nThis item cannot be processed."};
const QLatin1StringView ExpectedZeroScore{
    "The item cannot be processed.\nPlease input a correct numeric format."};

// The days the progress rows count from.
const std::array<QDate, 4> Todays{QDate(2024, 2, 28), QDate(2024, 12, 31), QDate(2023, 2, 28),
                                  QDate(1999, 12, 31)};

QString doubleText(double value)
{
    return QString::number(value, 'g', 17)
           + QStringLiteral(" (bits %1)")
                 .arg(std::bit_cast<std::uint64_t>(value), 16, 16, QLatin1Char('0'));
}

// The length of the longest prefix of the text that is a number as the score box takes it:
//   [ \t]* [+-]? ( D+ ( "." D* )? | "." D+ ) ( [eE] [+-]? D+ )?
// A state machine that remembers the last accepting position, deliberately unlike the
// reader's own loops.
qsizetype longestNumberPrefix(QStringView text)
{
    enum class State {
        Blanks,
        Sign,
        Whole,        // accepting
        LeadingPoint, // a point with no digit before it
        Point,        // accepting: digits and a point
        Fraction,     // accepting
        ExponentMark,
        ExponentSign,
        ExponentDigits, // accepting
        Dead
    };
    State state = State::Blanks;
    qsizetype longest = 0;
    for (qsizetype i = 0; i < text.size() && state != State::Dead; ++i) {
        const char16_t c = text[i].unicode();
        const bool digit = c >= u'0' && c <= u'9';
        const bool sign = c == u'+' || c == u'-';
        const bool exponent = c == u'e' || c == u'E';
        switch (state) {
        case State::Blanks:
            if (c == u' ' || c == u'\t')
                state = State::Blanks;
            else if (sign)
                state = State::Sign;
            else if (digit)
                state = State::Whole;
            else if (c == u'.')
                state = State::LeadingPoint;
            else
                state = State::Dead;
            break;
        case State::Sign:
            state = digit ? State::Whole : c == u'.' ? State::LeadingPoint : State::Dead;
            break;
        case State::Whole:
            state = digit       ? State::Whole
                    : c == u'.' ? State::Point
                    : exponent  ? State::ExponentMark
                                : State::Dead;
            break;
        case State::LeadingPoint:
            state = digit ? State::Fraction : State::Dead;
            break;
        case State::Point:
        case State::Fraction:
            state = digit ? State::Fraction : exponent ? State::ExponentMark : State::Dead;
            break;
        case State::ExponentMark:
            state = digit ? State::ExponentDigits : sign ? State::ExponentSign : State::Dead;
            break;
        case State::ExponentSign:
        case State::ExponentDigits:
            state = digit ? State::ExponentDigits : State::Dead;
            break;
        case State::Dead:
            break;
        }
        if (state == State::Whole || state == State::Point || state == State::Fraction
            || state == State::ExponentDigits)
            longest = i + 1;
    }
    return longest;
}

// The C library's correctly rounded reader under the "C" locale, on a numeric prefix.
double referenceValue(QStringView prefix)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    CHECK(cLocale != locale_t(nullptr));
    const QByteArray latin1 = prefix.toLatin1();
    char *end = nullptr;
    const double value = strtod_l(latin1.constData(), &end, cLocale);
    // The C library must take the whole prefix as one number too.
    CHECK_DETAIL(end == latin1.constData() + latin1.size(),
                 QStringLiteral("strtod stopped after %1 of %2 characters")
                     .arg(end - latin1.constData())
                     .arg(latin1.size()));
    return value;
}

// The value rounded to an integer, halves to even, or how it misses the 32-bit range.
Checked<Score> referenceScore(double value)
{
    const double rounded = std::nearbyint(value); // round-to-nearest-even, set up at start
    if (rounded > 2147483647.0)
        return Overflow::AboveRange;
    if (rounded < -2147483648.0)
        return Overflow::BelowRange;
    return static_cast<Score>(rounded);
}

Verdict referenceVerdict(double value)
{
    const double rounded = std::nearbyint(value);
    if (rounded > 2160.0)
        return Verdict::AboveMaximum;
    if (rounded < 1.0)
        return Verdict::ZeroScore;
    return Verdict::Accepted;
}

QString referenceStanding(Score score)
{
    QLatin1StringView standing = BaseRankEntry.statusText;
    for (const RankStep &step : RankLadder) {
        if (step.threshold <= score)
            standing = step.statusText;
    }
    return standing;
}

// The rows for a score: one per rank above it, in ladder order, with its need, the day it is
// reached at 12 points a day, the flowers at 3 a point, and the row text.
void checkProjection(Score score, QDate today, bool mustSucceed)
{
    const Checked<std::vector<ProgressRow>> projection = ProjectProgress(score, today);
    if (!projection.ok()) {
        CHECK_DETAIL(!mustSucceed, QStringLiteral("score %1 reported overflow").arg(score));
        return;
    }
    const std::vector<ProgressRow> &rows = projection.value();
    std::size_t next = 0;
    for (const RankStep &step : RankLadder) {
        if (step.threshold <= score)
            continue;
        CHECK_DETAIL(next < rows.size(),
                     QStringLiteral("score %1: no row for %2").arg(score).arg(step.listName));
        const ProgressRow &row = rows[next++];
        const std::int64_t need = std::int64_t{step.threshold} - score;
        const QString detail = QStringLiteral("score %1, today %2, rank %3")
                                   .arg(score)
                                   .arg(today.toString(Qt::ISODate), step.listName);
        CHECK_DETAIL(row.listName == step.listName, detail);
        CHECK_DETAIL(row.pointsNeeded == need, detail);
        CHECK_DETAIL(row.pointsNeeded > 0, detail);
        const std::int64_t days = today.daysTo(row.reachDate);
        // The fewest whole days whose points cover the need.
        CHECK_DETAIL(days * 12 >= need && (days - 1) * 12 < need, detail);
        CHECK_DETAIL(std::int64_t{row.flowersNeeded} == 3 * need, detail);

        const QString text = FormatProgressRow(row);
        const QString date = DateText(row.reachDate);
        const QString rowDetail = detail + QStringLiteral(", row \"%1\"").arg(text);
        CHECK_DETAIL(text.startsWith(date + QLatin1StringView("; ")), rowDetail);
        CHECK_DETAIL(text.endsWith(QLatin1StringView(" flowers")), rowDetail);
        CHECK_DETAIL(text
                         == date + QLatin1StringView("; ") + step.listName + QLatin1StringView("; ")
                                + QString::number(need) + QLatin1StringView(" pts; ")
                                + QString::number(3 * need) + QLatin1StringView(" flowers"),
                     rowDetail);
        // The date text is the locale's short format with the full year: it reads back.
        const QLocale locale;
        CHECK_DETAIL(locale.toDate(date, ShortDatePattern(locale)) == row.reachDate, rowDetail);
    }
    CHECK_DETAIL(next == rows.size(), QStringLiteral("score %1: %2 rows for %3 ranks ahead")
                                          .arg(score)
                                          .arg(rows.size())
                                          .arg(next));
}

// The projection depends on the score alone here (the days and the locales are fixed), and
// nearly every input reads as one of a few thousand scores, so each score near the ladder is
// projected the first time it comes up only: the fuzzing time goes to the reader. Scores
// further out overflow at the first rank and are cheap to project every time.
bool firstProjectionOf(Score score)
{
    constexpr Score Reach = 20'000;
    static std::vector<bool> projected(2 * Reach + 1, false);
    if (score < -Reach || score > Reach)
        return true;
    auto &&flag = projected[std::size_t(score + Reach)];
    const bool first = !flag;
    flag = true;
    return first;
}

void checkText(QStringView text)
{
    // The reader: the longest numeric prefix, valued exactly as the C library values it.
    const NumberReading reading = ReadNumber(text);
    CHECK(reading.length >= 0 && reading.length <= text.size());
    CHECK_DETAIL(reading.length == longestNumberPrefix(text),
                 QStringLiteral("reader took %1 characters, the longest number has %2")
                     .arg(reading.length)
                     .arg(longestNumberPrefix(text)));
    const QStringView prefix = text.first(reading.length);
    for (const QChar c : prefix)
        CHECK(c.unicode() < 0x80);
    const double reference = referenceValue(prefix);
    CHECK_DETAIL(std::bit_cast<std::uint64_t>(reading.value)
                     == std::bit_cast<std::uint64_t>(reference),
                 QStringLiteral("reader %1, C library %2")
                     .arg(doubleText(reading.value), doubleText(reference)));

    // Rounding and checking.
    const Checked<Score> score = ReadScore(text);
    const Checked<Score> expectedScore = referenceScore(reference);
    CHECK_DETAIL(score == expectedScore,
                 QStringLiteral("value %1 read as %2")
                     .arg(doubleText(reference))
                     .arg(score.ok() ? QString::number(score.value())
                                     : QStringLiteral("overflow %1").arg(int(score.overflow()))));
    const Verdict verdict = CheckScore(score);
    CHECK_DETAIL(
        verdict == referenceVerdict(reference),
        QStringLiteral("value %1, verdict %2").arg(doubleText(reference)).arg(int(verdict)));

    const QLatin1StringView message = RefusalMessage(verdict);
    if (verdict != Verdict::Accepted) {
        CHECK(message == ExpectedAboveMaximum || message == ExpectedZeroScore);
        CHECK(message
              == (verdict == Verdict::AboveMaximum ? ExpectedAboveMaximum : ExpectedZeroScore));
        // A refused score that fits is never projected by the program, but the projection
        // must still not misbehave: it may report overflow (its fixed widths hold needs of
        // about +-10,000 points only), and whatever it does return keeps the row promises.
        if (score.ok() && firstProjectionOf(score.value()))
            checkProjection(score.value(), Todays[0], score.value() == 0);
        return;
    }
    CHECK(message.isEmpty());

    // An accepted score.
    CHECK(score.ok());
    const Score points = score.value();
    CHECK_DETAIL(points >= 1 && points <= 2160, QString::number(points));
    CHECK(MaxPoints == 2160);

    const QString standing = referenceStanding(points);
    for (const QString &previous : {QString(), QStringLiteral("Earl 2"), QStringLiteral("x")}) {
        const QString updated = UpdateStanding(previous, points);
        CHECK_DETAIL(updated == standing,
                     QStringLiteral("score %1 gave standing \"%2\"").arg(points).arg(updated));
    }
    const QString statusLine = MakeStatusLine(UpdateStanding(QString(), points));
    CHECK_DETAIL(statusLine == QLatin1StringView("Status: ") + standing, statusLine);

    if (firstProjectionOf(points)) {
        // Under the process's default locale, then under two whose short date has a two-digit
        // year that the row text must widen, then back.
        static const QLocale processDefault;
        for (const QLocale &locale :
             {processDefault, QLocale(QLocale::English, QLocale::UnitedStates),
              QLocale(QLocale::German, QLocale::Germany)}) {
            QLocale::setDefault(locale);
            for (const QDate &today : Todays)
                checkProjection(points, today, true);
        }
        QLocale::setDefault(processDefault);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The reference rounding relies on the default rounding mode.
    std::fesetround(FE_TONEAREST);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    currentData = data;
    currentSize = size;

    currentReading = "UTF-8";
    checkText(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));

    if (size % 2 == 0) {
        currentReading = "UTF-16";
        QString units(qsizetype(size / 2), Qt::Uninitialized);
        if (size > 0)
            std::memcpy(units.data(), data, size);
        checkText(units);
    }
    return 0;
}
