/*
 * Puts a filter in front of the Qt message handler that swallows a few known notes and passes the
 * rest on. The second entry point also picks the platform plugin first.
 */
#include "offscreen.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

namespace peerwise::testing {

namespace {

QtMessageHandler previousHandler = nullptr;

bool isOffscreenNote(const QString &message)
{
    // The first two must match whole; the font note is searched for inside a longer message.
    return message == QLatin1StringView("This plugin does not support raise()")
           || message == QLatin1StringView("This plugin does not support propagateSizeHints()")
           || message.contains(QLatin1StringView("OpenType support missing"));
}

void dropOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isOffscreenNote(message))
        previousHandler(type, context, message);
}

} // namespace

void QuietOffscreenNotes()
{
    // Installed once: a second call would make the filter its own previous handler.
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(dropOffscreenNotes);
        return true;
    }();
    Q_UNUSED(installed);
}

void UseOffscreenQuietly()
{
    // A variable set to an empty value counts as unset, so it is overwritten too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietOffscreenNotes();
}

} // namespace peerwise::testing
