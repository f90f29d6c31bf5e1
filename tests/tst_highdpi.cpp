// The windows on a screen that scales by one and a half or by two (QT_SCALE_FACTOR, set for
// each run of this test by CMake): every window keeps its layout in device-independent pixels
// with every caption and status line still fitting its control; at two, the banner, the
// portrait and the icon are drawn from their double-size sources, pixel for pixel.

#include "keys.h"
#include "program.h"
#include "rankladder.h"
#include "score.h"
#include "textfit.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace peerwise;
using namespace peerwise::testing;

namespace {

// The screen's scale, as CMake set it for this run.
const qreal Scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();

// The pictures' double-size sources are drawn one for one only where the screen scales by two;
// at other scales the toolkit draws them scaled.
#define SKIP_UNLESS_DOUBLE_SIZE()                                                                  \
    do {                                                                                           \
        if (Scale != 2.0)                                                                          \
            QSKIP("the double-size pictures are drawn one for one at a scale of two only");        \
    } while (false)

// Compared as they are painted, premultiplied: a premultiplied pixel turned back into a plain
// one is rounded differently by different processors' instructions.
QImage asPainted(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The first pixel where two images differ, or an empty text when they are the same.
QString firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = asPainted(actual);
    const QImage e = asPainted(expected);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != e.pixel(x, y))
                return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(e.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

class TestHighDpi : public WindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void splashBannerComesFromTheDoubleSizePicture();
    void aboutPortraitComesFromTheDoubleSizePicture();
    void windowIconOffersDoubleSizeImages_data();
    void windowIconOffersDoubleSizeImages();
    void windowsKeepTheirSize_data();
    void windowsKeepTheirSize();
    void statusLinesFitAtEveryRank();
    void captionCheckSeesTextThatDoesNotFit();
    void detailRowsStayReadable();
};

void TestHighDpi::initTestCase()
{
    // Without the scale factor every check below would pass for the wrong reason.
    QVERIFY2(Scale > 1.0, "QT_SCALE_FACTOR names no scale above one");
    QCOMPARE(qApp->devicePixelRatio(), Scale);
    WindowTest::initTestCase();
}

void TestHighDpi::splashBannerComesFromTheDoubleSizePicture()
{
    SKIP_UNLESS_DOUBLE_SIZE();
    QWidget *splash = showForm(frmSplash::instance());
    QVERIFY(splash);
    auto *banner = findControl<QLabel>(splash, "banner");
    QVERIFY(banner);

    const QPixmap picture = banner->pixmap();
    QCOMPARE(picture.devicePixelRatio(), Scale);
    QCOMPARE(picture.size(), QSize(558, 212));
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(279, 106));
    const QImage sharp(QStringLiteral(":/peerwise/banner@2x.jpg"));
    QCOMPARE(firstDifference(picture.toImage(), sharp), QString());

    // On screen the window shows the banner's device pixels one for one, not the 1x picture
    // blown up.
    const QPixmap shown = splash->grab();
    QCOMPARE(shown.devicePixelRatio(), Scale);
    QCOMPARE(shown.size(), QSize(556, 208));
    QCOMPARE(firstDifference(shown.toImage(), sharp.copy(0, 0, 556, 208)), QString());
}

void TestHighDpi::aboutPortraitComesFromTheDoubleSizePicture()
{
    SKIP_UNLESS_DOUBLE_SIZE();
    QVERIFY(showMainWindow());
    QWidget *about = showForm(frmAbout::instance());
    QVERIFY(about);
    const AboutControls c = aboutControls();
    QVERIFY(c.complete());

    const QPixmap picture = c.image1->pixmap();
    QCOMPARE(picture.devicePixelRatio(), Scale);
    QCOMPARE(picture.size(), QSize(160, 156));
    const QImage sharp(QStringLiteral(":/peerwise/portrait@2x.jpg"));
    QCOMPARE(firstDifference(picture.toImage(), sharp), QString());

    // The portrait sits inside its one-pixel ring: 82 x 80 around 80 x 78, so it starts at
    // (1,1), two device pixels in.
    QCOMPARE(c.image1->size(), QSize(82, 80));
    const QImage shown = c.image1->grab().toImage();
    QCOMPARE(shown.size(), QSize(164, 160));
    QCOMPARE(firstDifference(shown.copy(2, 2, 160, 156), sharp), QString());
}

void TestHighDpi::windowIconOffersDoubleSizeImages_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>("source");

    QTest::newRow("16 at 2x is icon-32") << 16 << QStringLiteral(":/peerwise/icon-32.png");
    QTest::newRow("24 at 2x is icon-48") << 24 << QStringLiteral(":/peerwise/icon-48.png");
    QTest::newRow("32 at 2x is icon-64") << 32 << QStringLiteral(":/peerwise/icon-64.png");
    QTest::newRow("64 at 2x is icon-128") << 64 << QStringLiteral(":/peerwise/icon-128.png");
    QTest::newRow("128 at 2x is icon-256") << 128 << QStringLiteral(":/peerwise/icon-256.png");
}

void TestHighDpi::windowIconOffersDoubleSizeImages()
{
    QFETCH(int, requested);
    QFETCH(QString, source);
    SKIP_UNLESS_DOUBLE_SIZE();

    QVERIFY(showMainWindow());
    // The larger sizes come right after the window's first frame.
    QWidget *window = frmThisForm::instance().window();
    QTRY_COMPARE(window->windowIcon().availableSizes().size(), qsizetype(6));
    const QIcon icon = window->windowIcon();

    // What the title bar and the task bar ask for on this screen.
    const QPixmap pixmap = icon.pixmap(QSize(requested, requested), Scale);
    QCOMPARE(pixmap.devicePixelRatio(), Scale);
    QCOMPARE(pixmap.size(), QSize(2 * requested, 2 * requested));
    // The larger rendering itself, not a smaller one scaled up.
    QCOMPARE(firstDifference(pixmap.toImage(), QImage(source)), QString());
}

void TestHighDpi::windowsKeepTheirSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");

    QTest::newRow("splash 278x104") << QStringLiteral("frmSplash") << QSize(278, 104);
    QTest::newRow("main 281x293") << QStringLiteral("frmThisForm") << QSize(281, 293);
    QTest::newRow("About 338x108") << QStringLiteral("frmAbout") << QSize(338, 108);
}

void TestHighDpi::windowsKeepTheirSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QWidget *window = nullptr;
    if (name == u"frmSplash") {
        window = showForm(frmSplash::instance());
    } else {
        QVERIFY(showMainWindow());
        window = name == u"frmAbout" ? showForm(frmAbout::instance())
                                     : frmThisForm::instance().window();
    }
    QVERIFY(window);
    QCOMPARE(window->objectName(), name);

    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->devicePixelRatio(), Scale);
    // The same layout in as many more device pixels as the screen scales, rounded as the
    // toolkit rounds a window's size.
    const QPixmap shown = window->grab();
    QCOMPARE(shown.size(), size * Scale);

    const QStringList problems = fitProblems(window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestHighDpi::statusLinesFitAtEveryRank()
{
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    // The lowest score of every band (0 is refused, so the base band is checked with 1),
    // through the real Check button.
    QList<Score> scores{1};
    for (const RankStep &step : RankLadder)
        scores << step.threshold;
    QStringList problems;
    for (const Score score : scores) {
        c.txtCurrentScore->setText(QString::number(score));
        QTest::mouseClick(c.cmbOk, Qt::LeftButton);
        const QString expected = MakeStatusLine(QString(*LookUpStanding(score)));
        QCOMPARE(c.lblDisplayStanding->text(), expected);
        const QString problem = textFitProblem(c.lblDisplayStanding, expected);
        if (!problem.isEmpty())
            problems << QStringLiteral("score %1: ").arg(score) + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestHighDpi::captionCheckSeesTextThatDoesNotFit()
{
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    // The checks above would mean nothing if this one could not fail: the status label holds
    // the widest status line, but not a longer one, nor a second line.
    QCOMPARE(textFitProblem(c.lblDisplayStanding, QStringLiteral("Status: Viscount 3")), QString());
    QVERIFY(!textFitProblem(c.lblDisplayStanding, QStringLiteral("Status: Viscount 3 and more"))
                 .isEmpty());
    QVERIFY(!textFitProblem(c.lblDisplayStanding, QStringLiteral("Status:\nViscount 3")).isEmpty());
    c.cmbOk->setText(QStringLiteral("&Check the score and list the ranks ahead"));
    QCOMPARE(fitProblems(c.window).size(), 1);
}

void TestHighDpi::detailRowsStayReadable()
{
    QVERIFY(showMainWindow());
    const MainControls c = mainControls();
    QVERIFY(c.complete());

    c.txtCurrentScore->setText(QStringLiteral("1"));
    clickIndicator(c.optViewDetails);
    QVERIFY(c.optViewDetails->isChecked());
    QTest::mouseClick(c.cmbOk, Qt::LeftButton);
    QCOMPARE(c.lstResult->count(), 20);
    QVERIFY(!c.cmbOk->isEnabled());

    // A score of 1 gives the longest rows. Each is as tall as its font needs and as wide as
    // the list shows without scrolling sideways.
    const QFontMetrics metrics(c.lstResult->font());
    const int shownWidth = c.lstResult->viewport()->width();
    QStringList problems;
    for (int i = 0; i < c.lstResult->count(); ++i) {
        const QString text = c.lstResult->item(i)->text();
        const QRect row = c.lstResult->visualItemRect(c.lstResult->item(i));
        const int width = metrics.horizontalAdvance(text);
        if (row.height() < metrics.height() || width > shownWidth)
            problems << QStringLiteral("row \"%1\" is %2 high for a %3 high font and %4 wide "
                                       "where the list shows %5")
                            .arg(text)
                            .arg(row.height())
                            .arg(metrics.height())
                            .arg(width)
                            .arg(shownWidth);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QVERIFY(!c.lstResult->horizontalScrollBar()->isVisible());
    const QStringList clipped = fitProblems(c.window);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u'\n')));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
