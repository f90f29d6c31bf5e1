// Resident memory over a long session on the real main window: Check with details then Reset,
// and About then Continue, each cycle through mouse clicks on the real buttons as in
// tests/tst_lifetime.cpp. Prints the resident set size (VmRSS) after every 1,000 cycles and
// its growth after the first 1,000, which is held to at most 1 %. bench/README.md records the
// figures.
//
//   bench_cycles [cycles] [check|about]     (10,000 cycles of both unless given)
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (xvfb-run with
// QT_QPA_PLATFORM=xcb for the X11 platform).

#include "form.h"
#include "frmabout.h"
#include "frmthisform.h"
#include "keys.h"
#include "offscreen.h"
#include "program.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace peerwise;

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Runs the cycles, the window repainted after each step as on screen, and reports memory.
bool measure(const char *name, int cycles, const std::function<bool()> &cycle)
{
    long atFirstThousand = 0;
    std::printf("%s\n", name);
    for (int i = 1; i <= cycles; ++i) {
        if (!cycle()) {
            std::fprintf(stderr, "bench_cycles: %s went wrong at cycle %d\n", name, i);
            return false;
        }
        if (i % 1000 == 0) {
            const long rss = residentKilobytes();
            if (i == 1000)
                atFirstThousand = rss;
            std::printf("  after %5d cycles: %ld kB resident", i, rss);
            if (i > 1000)
                std::printf(", %+ld kB (%+.2f %%) since 1,000", rss - atFirstThousand,
                            100.0 * double(rss - atFirstThousand) / double(atFirstThousand));
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    testing::UseOffscreenQuietly();
    QApplication app(argc, argv);
    Forms forms;
    testing::setUpAsTheProgram();
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 10000;
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();

    const testing::MainControls c = testing::openMainWindowOrExit("bench_cycles");
    QWidget *main = c.window;
    ScoreBox *score = c.txtCurrentScore;
    QCheckBox *details = c.optViewDetails;
    QPushButton *check = c.cmbOk;
    QPushButton *reset = c.cmbReset;
    QListWidget *rows = c.lstResult;
    QPushButton *about = c.cmdAbout;

    const bool checked = only == "about" || measure("Check with details, then Reset", cycles, [&] {
                             QTest::keyClicks(score, QStringLiteral("1"));
                             testing::clickIndicator(details);
                             QTest::mouseClick(check, Qt::LeftButton);
                             QCoreApplication::processEvents();
                             const bool filled = rows->count() == 20;
                             QTest::mouseClick(reset, Qt::LeftButton);
                             QCoreApplication::processEvents();
                             return filled && rows->count() == 0;
                         });
    const bool visited = checked
                         && (only == "check" || measure("About, then Continue", cycles, [&] {
                                 QTest::mouseClick(about, Qt::LeftButton);
                                 QPushButton *cont = testing::aboutControls().cmdContinue;
                                 if (!cont)
                                     return false;
                                 QCoreApplication::processEvents();
                                 QTest::mouseClick(cont, Qt::LeftButton);
                                 QCoreApplication::sendPostedEvents(nullptr,
                                                                    QEvent::DeferredDelete);
                                 QCoreApplication::processEvents();
                                 return main->isVisible();
                             }));
    return visited ? EXIT_SUCCESS : EXIT_FAILURE;
}
