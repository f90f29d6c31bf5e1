#include "console.h"
#include "displayloss.h"
#include "form.h"
#include "frmsplash.h"
#include "language.h"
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

    using peerwise::Translate;
    QCommandLineParser parser;
    parser.setApplicationDescription(Translate(
        "CommandLine", "Shows the social rank a score has reached and the ranks still ahead."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  Translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     Translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOptions(toolkitOptions());

    const auto printError = [](const QString &error) {
        //: %1 says what is wrong with the command line.
        const QString text = Translate("CommandLine", "peerwise: %1\nTry 'peerwise --help' for "
                                                      "the options.")
                                 .arg(error);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    };
    if (!parser.parse(arguments)) {
        // The toolkit's own wording, in English, unless the program speaks another language.
        const QStringList unknown = parser.unknownOptionNames();
        printError(peerwise::Translated() && !unknown.isEmpty()
                       ? Translate("CommandLine", "Unknown option '%1'.").arg(unknown.first())
                       : parser.errorText());
        return Outcome::Error;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(Translate("CommandLine", "unexpected argument '%1'")
                       .arg(parser.positionalArguments().constFirst()));
        return Outcome::Error;
    }
    if (parser.isSet(help)) {
        const QString text =
            Translate("CommandLine", "Usage: peerwise [options]") + u'\n'
            + parser.applicationDescription() + QLatin1StringView("\n\n")
            + Translate("CommandLine", "Options:") + QLatin1StringView("\n  -h, --help     ")
            + help.description() + QLatin1StringView("\n  -v, --version  ") + version.description()
            + QLatin1StringView("\n\n")
            + Translate("CommandLine",
                        "The standard Qt options (such as -platform and -style) also work.")
            + u'\n';
        std::fputs(text.toLocal8Bit().constData(), stdout);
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
    // The language comes first: what the command line prints is in it too.
    peerwise::LoadTranslations(QStringLiteral(":/i18n"), QStringLiteral("peerwise"));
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
    peerwise::InstallTranslations();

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
