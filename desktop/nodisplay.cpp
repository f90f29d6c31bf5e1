#include "nodisplay.h"

#include "language.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace peerwise {

namespace {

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
QtMessageHandler previousHandler = nullptr;
const char *commandName = "";
const char *programName = "";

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
        const QString command = QString::fromLocal8Bit(commandName);
        const QString name = QString::fromLocal8Bit(programName);
        QString line;
        // On X11 and Wayland a session says where its display is; Windows has no such setting.
#ifdef Q_OS_WIN
        const bool unset = false;
#else
        const bool unset = qEnvironmentVariableIsEmpty("DISPLAY")
                           && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
        if (unset)
            line = Translate("NoDisplay",
                             "%1: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is "
                             "set. Start %2 in a desktop session, set DISPLAY to a running X "
                             "server, or run it as 'xvfb-run %1'.")
                       .arg(command, name);
        else if (reason.isEmpty())
            line = Translate("NoDisplay",
                             "%1: cannot open a display. Start %2 in a desktop session, set "
                             "DISPLAY to a running X server, or run it as 'xvfb-run %1'.")
                       .arg(command, name);
        else
            //: %3 is the toolkit's own reason, in English.
            line = Translate("NoDisplay",
                             "%1: cannot open a display (%3). Start %2 in a desktop session, "
                             "set DISPLAY to a running X server, or run it as 'xvfb-run %1'.")
                       .arg(command, name, reason);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

NoDisplayGuard::NoDisplayGuard(const char *command, const char *name)
{
    commandName = command;
    programName = name;
    previousHandler = qInstallMessageHandler(holdMessage);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : heldMessages) {
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace peerwise
