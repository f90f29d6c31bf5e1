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

namespace {

constexpr const char *CheckGoal = "goal < 0.2 ms per Check";

struct MainWindow
{
    QWidget *window = nullptr;
    QLineEdit *score = nullptr;
    QCheckBox *details = nullptr;
    QPushButton *check = nullptr;
    QPushButton *reset = nullptr;
    QListWidget *rows = nullptr;
};

MainWindow &mainWindow()
{
    static MainWindow main = [] {
        frmThisForm::instance().show();
        MainWindow found;
        found.window = frmThisForm::instance().window();
        found.score = found.window->findChild<QLineEdit *>(QStringLiteral("txtCurrentScore"));
        found.details = found.window->findChild<QCheckBox *>(QStringLiteral("optViewDetails"));
        found.check = found.window->findChild<QPushButton *>(QStringLiteral("cmbOk"));
        found.reset = found.window->findChild<QPushButton *>(QStringLiteral("cmbReset"));
        found.rows = found.window->findChild<QListWidget *>(QStringLiteral("lstResult"));
        if (!found.score || !found.details || !found.check || !found.reset || !found.rows) {
            std::fprintf(stderr, "bench_window: the main window lacks a control\n");
            std::exit(EXIT_FAILURE);
        }
        if (!QTest::qWaitForWindowExposed(found.window)) {
            std::fprintf(stderr, "bench_window: the main window was never exposed\n");
            std::exit(EXIT_FAILURE);
        }
        return found;
    }();
    return main;
}

// Score 1 typed, details ticked, cmbOk enabled and the list empty: ready for a Check.
void prepareCheck(MainWindow &main)
{
    main.score->setText(QStringLiteral("1"));
    main.details->setChecked(true);
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void verifyChecked(benchmark::State &state, const MainWindow &main)
{
    if (main.rows->count() != 20 || main.check->isEnabled())
        state.SkipWithError("Check did not append the 20 rows of score 1");
}

void verifyReset(benchmark::State &state, const MainWindow &main)
{
    if (main.rows->count() != 0 || !main.check->isEnabled())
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
[[gnu::noipa]] void checkClick(MainWindow &main)
{
    click(main.check);
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void checkHandler(MainWindow &main)
{
    main.check->click();
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void checkClickAndPaint(MainWindow &main)
{
    click(main.check);
    QCoreApplication::processEvents();
    benchmark::ClobberMemory();
}

[[gnu::noipa]] void resetClick(MainWindow &main)
{
    click(main.reset);
    benchmark::ClobberMemory();
}

} // namespace timed

namespace {

void BM_CheckWithDetails(benchmark::State &state)
{
    MainWindow &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkClick(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.reset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel(CheckGoal);
}
BENCHMARK(BM_CheckWithDetails)->Unit(benchmark::kMicrosecond);

void BM_CheckHandler(benchmark::State &state)
{
    MainWindow &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkHandler(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.reset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel("no goal set: the handler within the Check above");
}
BENCHMARK(BM_CheckHandler)->Unit(benchmark::kMicrosecond);

void BM_CheckWithDetailsAndPaint(benchmark::State &state)
{
    MainWindow &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        settle();
        state.ResumeTiming();

        timed::checkClickAndPaint(main);

        state.PauseTiming();
        verifyChecked(state, main);
        click(main.reset);
        settle();
        state.ResumeTiming();
    }
    state.SetLabel("no goal set: the Check above and its repaint");
}
BENCHMARK(BM_CheckWithDetailsAndPaint)->Unit(benchmark::kMicrosecond);

void BM_Reset(benchmark::State &state)
{
    MainWindow &main = mainWindow();
    for (auto _ : state) {
        state.PauseTiming();
        prepareCheck(main);
        click(main.check);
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
    SetUpApplication();
    // Row dates as an American user sees them ("3/5/2024"), like bench_calculator.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
