// What a run sets up before its first window, and what it leaves for later: the window icon
// starts with its two smallest sizes (all the frameless splash needs, so that start-up decodes
// next to nothing) and gets every size once a window with a frame loads.

#include "form.h"
#include "frmabout.h"
#include "frmsplash.h"
#include "frmthisform.h"
#include "program.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace peerwise;

namespace {

QList<QSize> squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (const int side : sides)
        sizes << QSize(side, side);
    return sizes;
}

QList<QSize> sortedSizes(const QIcon &icon)
{
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
}

// The icon's own picture of that size, pixel for pixel the file it was drawn into.
bool showsItsFile(const QIcon &icon, int side)
{
    const QImage shown =
        icon.pixmap(QSize(side, side), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage file = QImage(QStringLiteral(":/icon-%1.png").arg(side))
                            .convertToFormat(QImage::Format_ARGB32);
    return !file.isNull() && shown == file;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void iconStartsWithTheSmallSizes();
    void splashNeedsNoMore();
    void mainWindowBringsEverySize();
    void aboutWindowBringsEverySize();
    void everySizeIsMadeOnce();

private:
    // The program's windows, made and destroyed under the application object, as in main().
    Forms m_forms;
};

void TestStartup::init()
{
    // As at the start of a run.
    SetUpApplication();
}

void TestStartup::cleanup()
{
    Forms::registry().destroyAll();
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestStartup::iconStartsWithTheSmallSizes()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(sortedSizes(icon), squares({16, 32}));
    QVERIFY(showsItsFile(icon, 16));
    QVERIFY(showsItsFile(icon, 32));
}

void TestStartup::splashNeedsNoMore()
{
    frmSplash::instance().show();
    QWidget *splash = frmSplash::instance().window();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    QCOMPARE(sortedSizes(splash->windowIcon()), squares({16, 32}));
    QCOMPARE(sortedSizes(QApplication::windowIcon()), squares({16, 32}));
}

void TestStartup::mainWindowBringsEverySize()
{
    frmThisForm::instance().show();
    QWidget *main = frmThisForm::instance().window();
    QVERIFY(main);
    const QList<QSize> all = squares({16, 32, 48, 64, 128, 256});
    QCOMPARE(sortedSizes(QApplication::windowIcon()), all);
    QCOMPARE(sortedSizes(main->windowIcon()), all);
    for (const QSize size : all)
        QVERIFY2(showsItsFile(main->windowIcon(), size.width()),
                 qPrintable(QStringLiteral("size %1").arg(size.width())));
}

void TestStartup::aboutWindowBringsEverySize()
{
    // The About window opens only from the main window in the program; on its own here, it
    // still must not be left with the splash's small icon.
    frmAbout::instance().show();
    QWidget *about = frmAbout::instance().window();
    QVERIFY(about);
    QCOMPARE(sortedSizes(about->windowIcon()), squares({16, 32, 48, 64, 128, 256}));
}

void TestStartup::everySizeIsMadeOnce()
{
    frmThisForm::instance().show();
    const qint64 made = QApplication::windowIcon().cacheKey();
    // About, Continue, About again: no window decodes the icon a second time.
    QWidget *main = frmThisForm::instance().window();
    for (int visit = 0; visit < 2; ++visit) {
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("cmdAbout")),
                          Qt::LeftButton);
        QWidget *about = frmAbout::instance().window();
        QVERIFY(about);
        QCOMPARE(QApplication::windowIcon().cacheKey(), made);
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdContinue")),
                          Qt::LeftButton);
    }
    QCOMPARE(QApplication::windowIcon().cacheKey(), made);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
