// The bare toolkit's splash: a frameless 278 x 104 window showing the banner picture, and
// nothing else. Peerwise's start-up is measured against it (bench/startup.sh); it runs until
// it is killed.

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QLabel splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    splash.setPixmap(QPixmap(QStringLiteral(":/banner.jpg")));
    splash.setFixedSize(278, 104);
    QRect frame(QPoint(), splash.size());
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    splash.move(frame.topLeft());
    splash.show();

    return QApplication::exec();
}
