#include "displayloss.h"

#include "language.h"
#include "windowsystem.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

namespace peerwise {

#if QT_CONFIG(xcb)

namespace {

using HasError = int (*)(xcb_connection_t *);

xcb_connection_t *connection = nullptr;
HasError connectionHasError = nullptr;
QtMessageHandler previousHandler = nullptr;

void watchMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Every message the toolkit logs while the connection is broken is about the broken
    // connection: a failed shared-memory segment, then "The X11 connection broke".
    if (const int error = connectionHasError(connection)) {
        const QString line = Translate("DisplayLoss",
                                       "peerwise: the connection to the display was lost (X11 "
                                       "connection error %1); ending.")
                                 .arg(error);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        _exit(1);
    }
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void EndQuietlyWhenDisplayIsLost()
{
    if (!OnX11())
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // The X client library is already loaded by the toolkit's platform plugin; the program
    // only asks it one question, so it does not link it itself.
    void *library = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    connectionHasError = reinterpret_cast<HasError>(dlsym(library, "xcb_connection_has_error"));
    if (!connectionHasError)
        return;
    connection = x11->connection();
    previousHandler = qInstallMessageHandler(watchMessage);
}

#else

// A toolkit built without X11 has only Wayland's display, whose loss it handles itself.
void EndQuietlyWhenDisplayIsLost() {}

#endif

void WriteFailuresRaiseNoSignal()
{
    // A server that ends between two requests leaves the program's next write to a closed
    // connection, before it has read anything that says so. The program starts no other
    // program, so no child inherits the ignored signal.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace peerwise
