#pragma once

// What every benchmark of the real windows does before it makes its QApplication.

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace peerwise {

// The offscreen platform unless the caller chose another, and only the messages worth reading:
// not debug messages, not the offscreen platform's word that it cannot raise a window, and not
// the fonts' lack of OpenType support for a script (the paste benchmark types every script).
inline void UseOffscreenQuietly()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtDebugMsg || text == QLatin1StringView("This plugin does not support raise()")
            || text.contains(QLatin1StringView("OpenType support missing")))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

} // namespace peerwise
