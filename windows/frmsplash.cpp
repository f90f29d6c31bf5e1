#include "frmsplash.h"

#include "frmthisform.h"
#include "pictures.h"
#include "placement.h"
#include "program.h"
#include "twips.h"
#include "version.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace peerwise {

namespace {

constexpr QSize ClientSize = TwipsSize(4170, 1560);

} // namespace

FormWindow *frmSplash::load()
{
    auto *window = new FormWindow(Qt::SplashScreen | Qt::FramelessWindowHint);
    UseSplashIconOnceDrawn(window);
    window->setObjectName(QStringLiteral("frmSplash"));
    // Shown in a task list, never drawn. The main window, which is mapped while this one is
    // still on the screen, has the program's name: a window manager would number a duplicate.
    //: A window title. It ends with %1, the program's name: the toolkit adds the name to a
    //: title that does not end with it.
    window->setWindowTitle(QCoreApplication::translate("frmSplash", "Starting %1")
                               .arg(QString::fromUtf8(ProgramName)));
    window->setFixedSize(ClientSize);
    window->setAccessibleName(QString::fromUtf8(ProgramName));

    // The banner is drawn at its own size from the top-left corner and covers the window.
    auto *banner = new QLabel(window);
    banner->setObjectName(QStringLiteral("banner"));
    const QPixmap picture = Picture(QStringLiteral("banner"));
    banner->setPixmap(picture);
    banner->setGeometry(QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize()));
    banner->setAccessibleName(
        QCoreApplication::translate("frmSplash", "%1 banner").arg(QString::fromUtf8(ProgramName)));

    // A coarse timer may fire up to 5 % early; the main window must not come sooner.
    m_tmrTimer = new QTimer(window);
    m_tmrTimer->setObjectName(QStringLiteral("tmrTimer"));
    m_tmrTimer->setTimerType(Qt::PreciseTimer);
    m_tmrTimer->setInterval(TimerInterval);
    connect(m_tmrTimer, &QTimer::timeout, this, &frmSplash::tmrTimer_Timer);
    m_tmrTimer->start();
    return window;
}

void frmSplash::place(QWidget *window)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->move(CentredTopLeft(window->size(), screen->geometry()));
}

void frmSplash::tmrTimer_Timer()
{
    frmThisForm::instance().show();
    close();
}

} // namespace peerwise
