// What a run sets up before its first window, and what it leaves for later: no window waits
// for the icon. Each gets it right after its first frame: the frameless splash the two smallest
// sizes, the first window with a frame every size, decoded once.

#include "windowfixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

using namespace peerwise;
using namespace peerwise::testing;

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
    // Compared as they are painted, premultiplied: a premultiplied pixel turned back into a
    // plain one is rounded differently by different processors' instructions.
    const QImage shown = icon.pixmap(QSize(side, side), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage file = QImage(QStringLiteral(":/peerwise/icon-%1.png").arg(side))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !file.isNull() && shown == file;
}

// Notes the sizes of the application's icon when the window of that name is first painted:
// what the window had to wait for before its first frame. Runs `painted`, if given, there and
// then. It watches the whole application, as a window may be painted while it is shown.
class FirstPaintWatcher : public QObject
{
public:
    explicit FirstPaintWatcher(const QString &window, std::function<void()> painted = {})
        : m_window(window), m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatcher() override { qApp->removeEventFilter(this); }

    std::optional<QList<QSize>> iconAtFirstPaint;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !iconAtFirstPaint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && watched->objectName() == m_window) {
            iconAtFirstPaint = sortedSizes(QApplication::windowIcon());
            if (m_painted)
                m_painted();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_window;
    std::function<void()> m_painted;
};

const QList<QSize> EverySize = squares({16, 32, 48, 64, 128, 256});

} // namespace

class TestStartup : public WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void noIconIsDecodedAtStart();
    void splashIsDrawnFirstThenTakesTheSmallSizes();
    void mainWindowIsDrawnFirstThenBringsEverySize();
    void aboutWindowBringsEverySize();
    void everySizeIsMadeOnce();
    void windowGoneBeforeItsIconLeavesItUnmade();
};

void TestStartup::init()
{
    // As at the start of a run.
    SetUpApplication();
}

void TestStartup::noIconIsDecodedAtStart()
{
    QVERIFY(QApplication::windowIcon().isNull());
}

void TestStartup::splashIsDrawnFirstThenTakesTheSmallSizes()
{
    const FirstPaintWatcher watcher(QStringLiteral("frmSplash"));
    frmSplash::instance().show();
    QWidget *splash = frmSplash::instance().window();
    QVERIFY(splash);
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    QTRY_VERIFY(watcher.iconAtFirstPaint.has_value());
    QCOMPARE(*watcher.iconAtFirstPaint, QList<QSize>());
    QTRY_COMPARE(sortedSizes(QApplication::windowIcon()), squares({16, 32}));
    QCOMPARE(sortedSizes(splash->windowIcon()), squares({16, 32}));
    QVERIFY(showsItsFile(splash->windowIcon(), 16));
    QVERIFY(showsItsFile(splash->windowIcon(), 32));
}

void TestStartup::mainWindowIsDrawnFirstThenBringsEverySize()
{
    // As in a run: the splash first, then the main window from its timer.
    frmSplash::instance().show();
    QTRY_COMPARE(sortedSizes(QApplication::windowIcon()), squares({16, 32}));
    const FirstPaintWatcher watcher(QStringLiteral("frmThisForm"));
    frmThisForm::instance().show();
    QWidget *main = frmThisForm::instance().window();
    QVERIFY(main);
    frmSplash::instance().close();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    QTRY_VERIFY(watcher.iconAtFirstPaint.has_value());
    QCOMPARE(*watcher.iconAtFirstPaint, squares({16, 32}));
    QTRY_COMPARE(sortedSizes(QApplication::windowIcon()), EverySize);
    QCOMPARE(sortedSizes(main->windowIcon()), EverySize);
    for (const QSize size : EverySize)
        QVERIFY2(showsItsFile(main->windowIcon(), size.width()),
                 qPrintable(QStringLiteral("size %1").arg(size.width())));
}

void TestStartup::aboutWindowBringsEverySize()
{
    // The About window opens only from the main window in the program; on its own here, it
    // still must not be left without the full icon.
    const FirstPaintWatcher watcher(QStringLiteral("frmAbout"));
    frmAbout::instance().show();
    QWidget *about = frmAbout::instance().window();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QTRY_VERIFY(watcher.iconAtFirstPaint.has_value());
    QCOMPARE(*watcher.iconAtFirstPaint, QList<QSize>());
    QTRY_COMPARE(sortedSizes(about->windowIcon()), EverySize);
}

void TestStartup::everySizeIsMadeOnce()
{
    frmThisForm::instance().show();
    QTRY_COMPARE(sortedSizes(QApplication::windowIcon()), EverySize);
    const qint64 made = QApplication::windowIcon().cacheKey();
    // About, Continue, About again: no window decodes the icon a second time.
    QWidget *main = frmThisForm::instance().window();
    for (int visit = 0; visit < 2; ++visit) {
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("cmdAbout")),
                          Qt::LeftButton);
        QWidget *about = frmAbout::instance().window();
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdContinue")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(QApplication::windowIcon().cacheKey(), made);
    }
    QCOMPARE(QApplication::windowIcon().cacheKey(), made);
}

void TestStartup::windowGoneBeforeItsIconLeavesItUnmade()
{
    // The splash destroyed right after its first frame, before the event loop came round to
    // its icon: the icon goes with the window, and does not turn up later in whatever runs
    // next.
    bool gone = false;
    const FirstPaintWatcher watcher(QStringLiteral("frmSplash"), [&gone] {
        // Queued while the frame is painted, so ahead of the icon.
        QMetaObject::invokeMethod(
            qApp,
            [&gone] {
                Forms::registry().destroyAll();
                gone = true;
            },
            Qt::QueuedConnection);
    });
    frmSplash::instance().show();
    QTRY_VERIFY(gone);
    QCoreApplication::processEvents();
    QVERIFY(QApplication::windowIcon().isNull());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
