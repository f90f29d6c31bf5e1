/*
 * Loads pictures from resources, choosing by the highest screen scale.
 */
#include "pictures.h"

#include <QGuiApplication>

namespace peerwise {

QPixmap Picture(const QString &name)
{
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        QPixmap sharp(QStringLiteral(":/peerwise/%1@2x.jpg").arg(name));
        if (!sharp.isNull()) {
            // A 200-pixel width now lays out as 100.
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    // Also the fallback when the double-size picture fails to load.
    return QPixmap(QStringLiteral(":/peerwise/%1.jpg").arg(name));
}

} // namespace peerwise
