// Speed of the main window's Check handler with "Show details" ticked, on the real window, on
// the offscreen platform: score 1, so every one of the 20 ranks ahead gets a row. Before each
// timed part the window has been repainted, so a timed part pays only for what it changes.
//
//   CheckWithDetails          a mouse click on cmbOk: the press and release, with what the
//                             toolkit repaints at once (the button drawn pressed and released,
//                             and what changes as the focus moves from the score box to the
//                             button), and the handler: reading and checking the score, the
//                             status line, disabling cmbOk, projecting the 20 rows and appending
//                             their texts to lstResult. The Reset that makes the next Check
//                             possible runs with the clock stopped. Goal: under 0.2 ms.
//   CheckHandler              the handler alone, run through the button's clicked signal
//                             (QAbstractButton::click): no mouse events, no repaint.
//   CheckWithDetailsAndPaint  the mouse click, then the window repainted from what it left
//                             (the status label, cmbOk and the 20 new rows drawn into the
//                             window's buffer).
//   Reset                     a mouse click on cmbReset after such a check (the check untimed):
//                             the 20 rows go, cmbOk is enabled, the box is emptied and unticked.
//
// bench/README.md records the figures.

#include "form.h"
#include "frmthisform.h"
#include "offscreen.h"
#include "program.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace peerwise;
using testing::MainControls;

namespace {

constexpr const char *CheckGoal = "goal < 0.2 ms per Check";

MainControls &mainWindow()
{
    static MainControls main = testing::openMainWindowOrExit("bench_window");
    return main;
}

// Score 1 typed, details ticked, cmbOk enabled and the list empty: ready for a Check.
void prepareCheck(MainControls &main)
{
    main.txtCurrentScore->setText(QStringLiteral("1"));
    main.optViewDetails->setChecked(true);
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void verifyChecked(benchmark::State &state, const MainControls &main)
{
    if (main.lstResult->count() != 20 || main.cmbOk->isEnabled())
        state.SkipWithError("Check did not append the 20 rows of score 1");
}

void verifyReset(benchmark::State &state, const MainControls &main)
{
    if (main.lstResult->count() != 0 || !main.cmbOk->isEnabled())
        state.SkipWithError("Reset did not empty the list");
}

// Repaints whatever is waiting to be drawn, outside the timed parts.
void settle()
{
    QCoreApplication::processEvents();
}

} // namespace

// The timed parts, each a function of its own so that callgrind can count their instructions
// alone (bench/window-instructions.sh).
namespace timed {

// ClobberMemory keeps each call from becoming a jump that callgrind would not see return.
[[gnu::noipa]] void checkClick(MainControls &main)
{
    click(main.cmbOk);
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void checkHandler(MainControls &main)
{
    main.cmbOk->click();
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void checkClickAndPaint(MainControls &main)
{
    click(main.cmbOk);
    QCoreApplication::processEvents();
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void resetClick(MainControls &main)
{
    click(main.cmbReset);
    benchmark::ClobberMemory();
}

} // namespace timed

namespace {

void BM_CheckWithDetails(benchmark::State &state)
{
    MainControls &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkClick(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.cmbReset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel(CheckGoal);
}
BENCHMARK(BM_CheckWithDetails)->Unit(benchmark::kMicrosecond);

void BM_CheckHandler(benchmark::State &state)
{
    MainControls &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkHandler(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.cmbReset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel("no goal set: the handler within the Check above");
}
BENCHMARK(BM_CheckHandler)->Unit(benchmark::kMicrosecond);

void BM_CheckWithDetailsAndPaint(benchmark::State &state)
{
    MainControls &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkClickAndPaint(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.cmbReset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel("no goal set: the Check above and its repaint");
}
BENCHMARK(BM_CheckWithDetailsAndPaint)->Unit(benchmark::kMicrosecond);

void BM_Reset(benchmark::State &state)
{
    MainControls &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        click(main.cmbOk);
        verifyChecked(state, main);
        settle();
        state.ResumeTiming();

        timed::resetClick(main);

        state.PauseTiming();
        verifyReset(state, main);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel("no goal set");
}
BENCHMARK(BM_Reset)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    testing::UseOffscreenQuietly();
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");

    QApplication app(argc, argv);
    Forms forms;
    // As the program sets up, with row dates as an American user sees them ("3/5/2024"), like
    // bench_calculator.
    testing::setUpAsTheProgram();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
