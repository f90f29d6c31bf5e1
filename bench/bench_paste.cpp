// A large paste into the real main window, painting included. For each kind of pasted text:
//
//   paste     Ctrl+V into the score box (the clipboard holds the text, decoded from its bytes as
//             UTF-8, the way the X clipboard hands it over), and the repaint after it;
//   Check     a click on Check (a refusal's warning box is answered at once), and its repaint;
//             the verdict must be the calculator's own for the same text;
//   events    what follows, each with the repaint it causes, as the user goes on: a click into
//             the box, the whole window repainted, a cursor blink (the box repainted), Right,
//             Shift+Left, End, typing "5", Backspace, Home, then Ctrl+A and "5" over it all (the
//             text goes back to the line edit), Ctrl+Z (the long text again) and Ctrl+Shift+Z.
//             The slowest is reported; the goal is under 0.1 s each, for up to 1 MB;
//   Exit      a click on Exit until the window and its controls are destroyed (goal: the
//             program ends within 2 s, for up to 50 MB);
//   memory    the peak resident memory (VmHWM) of the process, per pasted byte, less what it
//             was before the paste (goal: under 40 bytes per byte). Run one kind per process
//             for this figure: the peak of a process never comes down.
//
//   bench_paste [bytes] [kind...]   (1,000,000 bytes and every kind unless given)
//   kinds: digits, 100+junk, random, invalid-utf8, nul, rtl-marks, combining
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. bench/README.md
// records the figures.

#include "form.h"
#include "frmthisform.h"
#include "offscreen.h"
#include "program.h"
#include "score.h"
#include "windowcontrols.h"
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace peerwise;

namespace {

long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The bytes a user might have on the clipboard, `size` of them.
QByteArray pastedBytes(const QByteArray &kind, qsizetype size)
{
    QRandomGenerator random(20261213);
    QByteArray bytes;
    bytes.reserve(size);
    if (kind == "digits") {
        bytes.fill('7', size);
    } else if (kind == "100+junk") {
        bytes = "100 ";
        while (bytes.size() < size)
            bytes += char(random.bounded(256));
    } else if (kind == "random") {
        while (bytes.size() < size)
            bytes += char(random.bounded(256));
    } else if (kind == "invalid-utf8") {
        while (bytes.size() < size)
            bytes += char(0x80 + random.bounded(0x40)); // continuation bytes with no lead
    } else if (kind == "nul") {
        bytes = "100";
        bytes += QByteArray(size - 3, '\0');
    } else if (kind == "rtl-marks") {
        bytes = "100";
        while (bytes.size() + 3 <= size)
            bytes += "\u200f";
    } else if (kind == "combining") {
        bytes = "100";
        while (bytes.size() + 2 <= size)
            bytes += "\u0301";
    } else {
        std::fprintf(stderr, "bench_paste: unknown kind %s\n", kind.constData());
        std::exit(EXIT_FAILURE);
    }
    return bytes;
}

// Milliseconds an action and the repaint it leaves take.
double timed(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Answers a refusal's warning box as soon as it is up.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_text = box->text();
                box->done(QMessageBox::Ok);
            }
        });
        m_poll.start(1);
    }
    QString m_text;

private:
    QTimer m_poll;
};

bool run(const QByteArray &kind, qsizetype size)
{
    const QByteArray bytes = pastedBytes(kind, size);
    const testing::MainControls c = testing::openMainWindowOrExit("bench_paste");
    c.txtCurrentScore->setFocus();
    QCoreApplication::processEvents();
    const long residentBefore = statusKilobytes("VmRSS:");

    const double paste = timed([&] {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(bytes));
        QTest::keyClick(c.txtCurrentScore, Qt::Key_V, Qt::ControlModifier);
    });
    // What Check must say: the calculator's verdict on the same text.
    const QString text = QString::fromUtf8(bytes);
    const Verdict expected = CheckScore(ReadScore(text));
    QString said;
    const double check = timed([&] {
        BoxAnswerer answerer;
        QTest::mouseClick(c.cmbOk, Qt::LeftButton);
        said = answerer.m_text;
    });
    const bool right = expected == Verdict::Accepted
                           ? said.isEmpty()
                                 && c.lblDisplayStanding->text() != QStringLiteral("Status:")
                           : said == RefusalMessage(expected);

    const QPoint inBox = c.txtCurrentScore->rect().center();
    const std::vector<std::pair<const char *, std::function<void()>>> events = {
        {"click", [&] { QTest::mouseClick(c.txtCurrentScore, Qt::LeftButton, {}, inBox); }},
        {"repaint", [&] { c.window->repaint(); }},
        {"blink", [&] { c.txtCurrentScore->repaint(); }},
        {"Right", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_Right); }},
        {"Shift+Left",
         [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_Left, Qt::ShiftModifier); }},
        {"End", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_End); }},
        {"type 5", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_5); }},
        {"Backspace", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_Backspace); }},
        {"Home", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_Home); }},
        {"Ctrl+A", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_A, Qt::ControlModifier); }},
        // The text short again: the line edit's, the long text's history kept.
        {"5 over all", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_5); }},
        {"Ctrl+Z", [&] { QTest::keyClick(c.txtCurrentScore, Qt::Key_Z, Qt::ControlModifier); }},
        {"Ctrl+Shift+Z",
         [&] {
             QTest::keyClick(c.txtCurrentScore, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         }},
    };
    double slowest = 0;
    const char *slowestName = "";
    for (const auto &[name, action] : events) {
        const double ms = timed(action);
        if (ms > slowest) {
            slowest = ms;
            slowestName = name;
        }
    }

    const bool handedBack = c.txtCurrentScore->text() == QStringLiteral("5")
                            && !c.txtCurrentScore->isEditingLongText();
    if (!handedBack)
        std::fprintf(stderr, "%s: the short text is not the line edit's again\n", kind.constData());

    QPointer<QWidget> window = c.window;
    const double exit = timed([&] {
        QTest::mouseClick(c.cmbExit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const long peak = statusKilobytes("VmHWM:");
    std::printf("%-13s %10lld %10.1f %10.1f %8s %10.1f %-11s %10.1f %12.1f\n", kind.constData(),
                (long long)size, paste, check, right ? "right" : "WRONG", slowest, slowestName,
                exit, 1024.0 * double(peak - residentBefore) / double(size));
    std::fflush(stdout);
    return right && handedBack && !window;
}

} // namespace

int main(int argc, char **argv)
{
    testing::UseOffscreenQuietly();
    QApplication app(argc, argv);
    Forms forms;
    testing::setUpAsTheProgram();

    const qsizetype size = argc > 1 ? std::atoll(argv[1]) : 1000000;
    QList<QByteArray> kinds;
    for (int i = 2; i < argc; ++i)
        kinds << argv[i];
    if (kinds.isEmpty())
        kinds = {"digits", "100+junk", "random", "invalid-utf8", "nul", "rtl-marks", "combining"};

    std::printf("%-13s %10s %10s %10s %8s %10s %-11s %10s %12s\n", "kind", "bytes", "paste ms",
                "Check ms", "verdict", "event ms", "(slowest)", "Exit ms", "peak B/byte");
    bool ok = true;
    for (const QByteArray &kind : kinds)
        ok = run(kind, size) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
