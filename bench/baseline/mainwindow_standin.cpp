// The bare toolkit's version of Peerwise's start: the splash of splash_standin for five
// seconds, then the main window's widgets with the same captions, places, sizes and fonts,
// built directly with none of the program's layers (no forms, no calculator, no application
// set-up, no icon), shown before the splash is closed, as Peerwise does. Peerwise's start to
// its main window's first frame, and its memory with the main window on screen, are measured
// against it (bench/startup.sh); it runs until it is killed.

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

// The window was laid out in twips: 15 make a pixel at 96 dots per inch.
QRect twips(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

std::unique_ptr<QWidget> makeMainWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QStringLiteral("Peerwise v2.1"));
    QFont windowFont(QStringLiteral("Liberation Sans"));
    windowFont.setPointSizeF(8.0);
    window->setFont(windowFont);
    window->setFixedSize(4215 / 15, 4395 / 15);

    auto *outer = new QGroupBox(QStringLiteral("Social points"), window.get());
    outer->setGeometry(twips(120, 120, 3975, 1695));
    auto *inner = new QGroupBox(QStringLiteral("Social standing"), outer);
    inner->setGeometry(twips(120, 240, 3735, 1335));
    auto *scoreLabel = new QLabel(QStringLiteral("Current score:"), inner);
    scoreLabel->setGeometry(twips(240, 360, 1095, 255));
    auto *score = new QLineEdit(inner);
    score->setGeometry(twips(2040, 240, 1455, 375));
    QPalette white = score->palette();
    white.setColor(QPalette::Base, Qt::white);
    score->setPalette(white);
    auto *details = new QCheckBox(QStringLiteral("Show details"), inner);
    details->setGeometry(twips(240, 720, 1335, 375));
    auto *status = new QLabel(QStringLiteral("Status:"), inner);
    status->setGeometry(twips(1920, 840, 1455, 255));
    status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *list = new QListWidget(window.get());
    list->setGeometry(twips(120, 1920, 3975, 1290));
    QFont listFont(QStringLiteral("Verdana"));
    listFont.setPointSizeF(6.75);
    list->setFont(listFont);
    list->setPalette(white);

    const struct
    {
        const char *caption;
        QRect geometry;
    } buttons[] = {{"&Check", twips(240, 3360, 1815, 375)},
                   {"&Reset", twips(2160, 3360, 1815, 375)},
                   {"E&xit", twips(240, 3840, 1815, 375)},
                   {"&About", twips(2160, 3840, 1815, 375)}};
    for (const auto &button : buttons) {
        auto *push = new QPushButton(QString::fromLatin1(button.caption), window.get());
        push->setGeometry(button.geometry);
        push->setAutoDefault(false);
    }

    QRect frame(QPoint(), window->size());
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window->move(frame.topLeft());
    score->setFocus();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    auto splash = std::make_unique<QLabel>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    splash->setPixmap(QPixmap(QStringLiteral(":/banner.jpg")));
    splash->setFixedSize(278, 104);
    QRect frame(QPoint(), splash->size());
    frame.moveCenter(QGuiApplication::primaryScreen()->geometry().center());
    splash->move(frame.topLeft());
    splash->show();

    std::unique_ptr<QWidget> window;
    QTimer::singleShot(5000, Qt::PreciseTimer, &app, [&] {
        window = makeMainWindow();
        // Raised and given the keyboard as Peerwise does with each window it shows, so that
        // the line edit has the focus and its cursor blinks, window manager or not.
        window->show();
        window->raise();
        window->activateWindow();
        splash->hide();
        splash.release()->deleteLater();
    });

    return QApplication::exec();
}
