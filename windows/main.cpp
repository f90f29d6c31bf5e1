#include "displayloss.h"
#include "form.h"
#include "frmsplash.h"
#include "program.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#ifdef Q_OS_UNIX
#include <pthread.h>
#include <signal.h>
#endif

namespace {

enum class Outcome { Run, Exit, Error };

// The toolkit's own options, handled when the application object is made; accepted here so
// that only options nobody knows are refused.
QList<QCommandLineOption> toolkitOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
          "display", "geometry", "title", "name"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    for (const char *name :
         {"reverse", "widgetcount", "nograb", "dograb", "sync", "visual", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        options << option;
    }
    return options;
}

// Reads the command line before any display is opened, so --help and --version work
// anywhere and a mistyped option is reported plainly.
Outcome parseCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the social rank a score has reached and the ranks still ahead."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(toolkitOptions());

    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "peerwise: %s\nTry 'peerwise --help' for the options.\n",
                     qPrintable(parser.errorText()));
        return Outcome::Error;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr,
                     "peerwise: unexpected argument '%s'\nTry 'peerwise --help' for the options.\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return Outcome::Error;
    }
    if (parser.isSet(help)) {
        std::printf("Usage: peerwise [options]\n%s\n\nOptions:\n"
                    "  -h, --help     Show this help and exit.\n"
                    "  -v, --version  Show the version and exit.\n\n"
                    "The standard Qt options (such as -platform and -style) also work.\n",
                    qPrintable(parser.applicationDescription()));
        return Outcome::Exit;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", peerwise::ProgramName, peerwise::VersionText);
        return Outcome::Exit;
    }
    return Outcome::Run;
}

// While the application object is made, the toolkit's messages are held back: if no display
// can be opened, the user gets one clear line instead of the toolkit's abort and core dump.
struct HeldMessage
{
    QtMsgType type;
    // The context's strings are literals of the code that logged, so pointers to them last.
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The platform's own warning says which display failed; the fatal text after it is
        // a page of advice on plugins that does not apply here.
        QString reason;
        for (const HeldMessage &message : heldMessages) {
            if (reason.isEmpty() && message.category
                && qstrncmp(message.category, "qt.qpa", 6) == 0)
                reason = message.text;
        }
        if (!reason.isEmpty())
            reason = QStringLiteral(" (%1)").arg(reason);
        std::fprintf(stderr,
                     "peerwise: cannot open a display%s. Start Peerwise in a desktop session, set "
                     "DISPLAY to a running X server, or run it as 'xvfb-run peerwise'.\n",
                     qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

// SIGTERM, SIGINT and SIGHUP end the program at once, by the signal's own default action: the
// process ends as killed by that signal (a parent sees which one), with no core, and there is
// nothing to save or tear down first. The toolkit and the libraries it loads may set handlers
// of their own, so the default action is put back once they are loaded; a signal the program
// was started with ignored (as nohup does for SIGHUP) stays ignored: that was the caller's
// choice.
#ifdef Q_OS_UNIX
class SessionSignals
{
public:
    SessionSignals()
    {
        for (std::size_t i = 0; i < std::size(Signals); ++i) {
            struct sigaction current = {};
            m_ignoredAtStart[i] = sigaction(Signals[i], nullptr, &current) == 0
                                  && current.sa_handler == SIG_IGN;
        }
    }

    void restoreDefaultActions() const
    {
        sigset_t unblock;
        sigemptyset(&unblock);
        for (std::size_t i = 0; i < std::size(Signals); ++i) {
            if (m_ignoredAtStart[i])
                continue;
            struct sigaction action = {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            sigaction(Signals[i], &action, nullptr);
            sigaddset(&unblock, Signals[i]);
        }
        pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
    }

private:
    static constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
    bool m_ignoredAtStart[std::size(Signals)] = {};
};
#else
class SessionSignals
{
public:
    void restoreDefaultActions() const {}
};
#endif

} // namespace

int main(int argc, char **argv)
{
    switch (parseCommandLine(argc, argv)) {
    case Outcome::Exit:
        return EXIT_SUCCESS;
    case Outcome::Error:
        return 2;
    case Outcome::Run:
        break;
    }

    const SessionSignals sessionSignals;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();

    sessionSignals.restoreDefaultActions();
    peerwise::EndQuietlyWhenDisplayIsLost();

    // Every window lives in this registry, on main's stack: it goes before the application
    // object, and when the toolkit ends the process with exit() (the display went away) no
    // exit handler has a widget to tear down.
    peerwise::Forms forms;
    peerwise::SetUpApplication();
    peerwise::frmSplash::instance().show();
    return peerwise::RunUntilLastFormCloses();
}
