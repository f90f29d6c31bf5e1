// Speed of the standing calculator: the progress projection with its row texts, the number
// reader on short and on 10 MB texts, and reading plus checking a typed score. Each result's
// label carries the goal it is held to; bench/README.md records the figures.

#include "numbers.h"
#include "progress.h"
#include "score.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QLocale>
#include <QString>

#include <cstdlib>
#include <string>

using namespace peerwise;

namespace {

constexpr const char *ProjectionGoal = "goal < 5 us per call";
constexpr const char *LongTextGoal = "goal < 50 ms per 10 MB text";
constexpr const char *NoGoal = "no goal set";

const QDate FixedToday(2024, 3, 1);

// Projection plus every row text, as the details view produces them.
qsizetype projectAndFormat(Score score)
{
    const auto rows = ProjectProgress(score, FixedToday);
    if (!rows)
        return -1;
    qsizetype characters = 0;
    for (const ProgressRow &row : rows.value())
        characters += FormatProgressRow(row).size();
    return characters;
}

// Every accepted score in turn, one call per iteration.
void BM_ProgressRows_EveryScore(benchmark::State &state)
{
    Score score = 1;
    for (auto _ : state) {
        const qsizetype characters = projectAndFormat(score);
        if (characters < 0) {
            state.SkipWithError("projection reported overflow");
            break;
        }
        benchmark::DoNotOptimize(characters);
        score = score == MaxPoints ? 1 : score + 1;
    }
    state.SetLabel(ProjectionGoal);
}
BENCHMARK(BM_ProgressRows_EveryScore);

// One fixed score: 1 gives all 20 rows (the slowest call), 1000 gives 9, 2159 gives 1.
void BM_ProgressRows_Score(benchmark::State &state)
{
    const auto score = static_cast<Score>(state.range(0));
    for (auto _ : state) {
        const qsizetype characters = projectAndFormat(score);
        if (characters < 0) {
            state.SkipWithError("projection reported overflow");
            break;
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetLabel(ProjectionGoal);
}
BENCHMARK(BM_ProgressRows_Score)->Arg(1)->Arg(1000)->Arg(2159);

void BM_ReadNumber_Short(benchmark::State &state, const QString &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadNumber(text));
    state.SetLabel(NoGoal);
}
BENCHMARK_CAPTURE(BM_ReadNumber_Short, 2160, QStringLiteral("2160"));
BENCHMARK_CAPTURE(BM_ReadNumber_Short, 12.5, QStringLiteral("12.5"));
BENCHMARK_CAPTURE(BM_ReadNumber_Short, blank_7, QStringLiteral(" 7"));
BENCHMARK_CAPTURE(BM_ReadNumber_Short, 1e3, QStringLiteral("1e3"));
BENCHMARK_CAPTURE(BM_ReadNumber_Short, 12abc, QStringLiteral("12abc"));

// 10 MB texts: 10,000,000 characters, each one byte in UTF-8.
constexpr qsizetype LongTextSize = 10'000'000;

QString longDigits()
{
    QString text;
    text.reserve(LongTextSize);
    while (text.size() < LongTextSize)
        text += QLatin1StringView("1234567890");
    return text;
}

QString numberThenLetters()
{
    return QStringLiteral("2160") + QString(LongTextSize - 4, u'x');
}

QString blanksThenNumber()
{
    return QString(LongTextSize - 4, u' ') + QStringLiteral("2160");
}

QString longFraction()
{
    return QStringLiteral("0.") + QString(LongTextSize - 3, u'0') + QStringLiteral("1");
}

void BM_ReadNumber_10MB(benchmark::State &state, QString (*makeText)())
{
    const QString text = makeText();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadNumber(text));
    state.SetBytesProcessed(state.iterations() * LongTextSize);
    state.SetLabel(LongTextGoal);
}
BENCHMARK_CAPTURE(BM_ReadNumber_10MB, digits, longDigits)->Unit(benchmark::kMillisecond);
// Stops at the first letter: nanoseconds, not milliseconds.
BENCHMARK_CAPTURE(BM_ReadNumber_10MB, number_then_letters, numberThenLetters);
BENCHMARK_CAPTURE(BM_ReadNumber_10MB, blanks_then_number, blanksThenNumber)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadNumber_10MB, fraction_zeros, longFraction)->Unit(benchmark::kMillisecond);

void BM_ReadAndCheckScore(benchmark::State &state, const QString &text)
{
    for (auto _ : state) {
        const Checked<Score> score = ReadScore(text);
        benchmark::DoNotOptimize(CheckScore(score));
    }
    state.SetLabel(NoGoal);
}
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, 2160, QStringLiteral("2160"));
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, 12.5, QStringLiteral("12.5"));
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, blank_7, QStringLiteral(" 7"));
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, 1e3, QStringLiteral("1e3"));
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, 12abc, QStringLiteral("12abc"));
BENCHMARK_CAPTURE(BM_ReadAndCheckScore, 2161, QStringLiteral("2161"));

} // namespace

int main(int argc, char **argv)
{
    // Dates in the rows follow the default locale; the figures are for en_US.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const char *lang = std::getenv("LANG");
    benchmark::AddCustomContext("LANG", lang ? lang : "(unset)");
    benchmark::AddCustomContext("default QLocale", QLocale().name().toStdString());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
