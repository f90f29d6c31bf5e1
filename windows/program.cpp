#include "program.h"

#include "version.h"

#include <QApplication>
#include <QIcon>

namespace peerwise {

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("peerwise"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(ProgramName));
    QApplication::setApplicationVersion(QString::fromUtf8(VersionText));
    QApplication::setOrganizationName(QStringLiteral("Peerwise"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ApplicationId));

    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The fonts the windows were designed with are Windows fonts; where they are missing,
    // take ones with the same or close metrics.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
    QFont::insertSubstitutions(QStringLiteral("Liberation Sans"),
                               {QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("DejaVu Sans")});
}

QFont WindowFont()
{
    // Arial metrics at 8 points: "Current score:" needs 70 of its label's 73 pixels.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.0);
    return font;
}

QFont TitleFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setWeight(QFont::Bold);
    return font;
}

QFont DetailsFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(6.75);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace peerwise
