#include "console.h"
#include "displayloss.h"
#include "form.h"
#include "frmsplash.h"
#include "nodisplay.h"
#include "program.h"
#include "sessionsignals.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <optional>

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

} // namespace

int main(int argc, char **argv)
{
    // Only a command line that names options can have anything to print.
    if (argc > 1)
        peerwise::PrintToTheCallersConsole();
    switch (parseCommandLine(argc, argv)) {
    case Outcome::Exit:
        return EXIT_SUCCESS;
    case Outcome::Error:
        return 2;
    case Outcome::Run:
        break;
    }

    const peerwise::SessionSignals sessionSignals;
    peerwise::WriteFailuresRaiseNoSignal();
    std::optional<peerwise::NoDisplayGuard> noDisplay(std::in_place, "peerwise", "Peerwise");
    QApplication app(argc, argv);
    noDisplay.reset();

    sessionSignals.endTheProgramWithTheSession();
    peerwise::EndQuietlyWhenDisplayIsLost();

    // Every window lives in this registry, on main's stack: it goes before the application
    // object, and when the toolkit ends the process with exit() (the display went away) no
    // exit handler has a widget to tear down.
    peerwise::Forms forms;
    peerwise::SetUpApplication();
    peerwise::frmSplash::instance().show();
    return peerwise::RunUntilLastFormCloses();
}
