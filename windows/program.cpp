#include "program.h"

#include "form.h"
#include "version.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <span>

namespace peerwise {

namespace {

// The sizes the icon is drawn in (assets/generated/icon-<size>.png), smallest first.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr std::span<const int> SplashIconSizes(IconSizes, 2);

// One size of the icon. Named as PNG, the picture goes straight to the toolkit's own PNG
// reader; left to find out for itself, the reader first loads every image format plugin to
// ask each whether it reads PNG.
QPixmap iconPicture(int size)
{
    QImageReader reader(QStringLiteral(":/peerwise/icon-%1.png").arg(size),
                        QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon programIcon(std::span<const int> sizes)
{
    QIcon icon;
    for (const int size : sizes)
        icon.addPixmap(iconPicture(size));
    return icon;
}

// Whether a font family is installed under that very name. Listing the families reads the
// font database, which the first window with text reads anyway; QFontDatabase::hasFamily
// would also have fontconfig resolve the name as an alias, a million instructions more.
bool isInstalled(const QString &family)
{
    const QStringList families = QFontDatabase::families();
    // A family made by several foundries is listed once for each, as "Family [Foundry]".
    const QString byFoundry = family + QStringLiteral(" [");
    return std::any_of(families.cbegin(), families.cend(), [&](const QString &listed) {
        return listed.compare(family, Qt::CaseInsensitive) == 0
               || listed.startsWith(byFoundry, Qt::CaseInsensitive);
    });
}

// Whether the application's icon has as many sizes as these already.
bool hasIconSizes(std::span<const int> sizes)
{
    return QApplication::windowIcon().availableSizes().size() >= qsizetype(sizes.size());
}

// Gives the application, and so every window without an icon of its own, the icon in these
// sizes, unless it has them already.
void useWindowIcon(std::span<const int> sizes)
{
    if (!hasIconSizes(sizes))
        QApplication::setWindowIcon(programIcon(sizes));
}

// Waits for a window's first frame: the first time the window system shows the window, the
// window is painted and the frame handed over before the event loop takes its next event; the
// icon is queued behind it. Only the window's handle is watched (from the window's first
// show, when it exists), so the window's own events pass through nothing of this.
class IconAfterFirstFrame : public QObject
{
public:
    IconAfterFirstFrame(FormWindow *window, std::span<const int> sizes)
        : QObject(window), m_window(window), m_sizes(sizes)
    {
        connect(window, &FormWindow::shown, this, &IconAfterFirstFrame::watch,
                Qt::SingleShotConnection);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_handle && event->type() == QEvent::Expose && m_handle->isExposed()) {
            m_handle->removeEventFilter(this);
            // The window is painted and its frame handed over as this event is handled. The
            // icon comes after it and after anything that painting queued; posted to this
            // child of the window, a window destroyed before its turn takes it along.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
        }
        return false;
    }

    void customEvent(QEvent *event) override
    {
        if (event->type() == QEvent::User) {
            useWindowIcon(m_sizes);
            deleteLater();
        }
    }

private:
    void watch()
    {
        m_handle = m_window->windowHandle();
        if (m_handle)
            m_handle->installEventFilter(this);
        else
            deleteLater();
    }

    FormWindow *m_window;
    QWindow *m_handle = nullptr;
    std::span<const int> m_sizes;
};

void useWindowIconOnceDrawn(FormWindow *window, std::span<const int> sizes)
{
    if (!hasIconSizes(sizes))
        new IconAfterFirstFrame(window, sizes);
}

} // namespace

void SetUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("peerwise"));
    QApplication::setApplicationDisplayName(QString::fromUtf8(ProgramName));
    QApplication::setApplicationVersion(QString::fromUtf8(VersionText));
    QApplication::setOrganizationName(QStringLiteral("Peerwise"));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(ApplicationId));

    // Every picture of an icon is decoded as it is added, and the window system takes every
    // size of a window's icon when the window is made. So no window waits for the icon: each
    // gets it right after its first frame (UseSplashIconOnceDrawn, UseFullWindowIconOnceDrawn).
    QApplication::setWindowIcon(QIcon());

    // The fonts the windows were designed with are Windows fonts; where they are missing,
    // take ones with the same or close metrics.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"),
                                                           QStringLiteral("Bitstream Vera Sans")});
    // Liberation Sans, the windows' own font, gets its fallbacks with the first window that
    // uses it (WindowFont).
}

void UseSplashIconOnceDrawn(FormWindow *window)
{
    useWindowIconOnceDrawn(window, SplashIconSizes);
}

void UseFullWindowIconOnceDrawn(FormWindow *window)
{
    useWindowIconOnceDrawn(window, IconSizes);
}

QFont WindowFont()
{
    // Where Liberation Sans is missing, take ones with the same or close metrics. Only there:
    // the toolkit gathers every fallback of a family that has substitutes as soon as it first
    // draws with it (2.6 million instructions before the main window's first frame), where
    // otherwise it looks for them only when a character is missing from the font.
    // Decided once, by the first window.
    const QString family = QStringLiteral("Liberation Sans");
    static const bool decided = [&family] {
        if (QFont::substitutes(family).isEmpty() && !isInstalled(family))
            QFont::insertSubstitutions(family, {QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                                QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(decided);
    // Arial metrics at 8 points: "Current score:" needs 70 of its label's 73 pixels.
    QFont font(family);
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
