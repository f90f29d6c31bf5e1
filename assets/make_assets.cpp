// make_assets.cpp - draws Peerwise's pictures and program icon.
//
//   QT_QPA_PLATFORM=offscreen peerwise-make-assets <output-folder>
//
// Everything is drawn with QPainter from the code below; nothing is loaded
// from disk. The output depends only on this code, Qt and the installed
// fonts, so running it twice on the same machine gives identical bytes.
//
// Written files:
//   banner.jpg, banner@2x.jpg       start-up banner, 279 x 106 (and 2x)
//   portrait.jpg, portrait@2x.jpg   About window portrait, 80 x 78 (and 2x)
//   icon-<N>.png                    program icon, N = 16 32 48 64 128 256
//   peerwise.ico                    low-colour Windows icon: 32 x 32 2 colours,
//                                   32 x 32 16 colours, 16 x 16 16 colours

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Colours shared by the pictures

const QColor kGold(0xf2, 0xc2, 0x4b);
const QColor kGoldDeep(0xb8, 0x84, 0x1e);
const QColor kGoldPale(0xff, 0xe6, 0x9a);
const QColor kNight(0x1b, 0x27, 0x57);
const QColor kWine(0x5e, 0x1d, 0x47);
const QColor kRoyal(0x2f, 0x52, 0xb0);
const QColor kRoyalDeep(0x18, 0x28, 0x66);
const QColor kCrimson(0xa3, 0x1f, 0x3a);
const QColor kCrimsonDeep(0x66, 0x10, 0x24);
const QColor kRuby(0xd8, 0x2b, 0x3c);
const QColor kSapphire(0x3d, 0x7b, 0xe0);

// Fixed physical resolution written into the files (96 dpi), so the
// metadata does not depend on the screen the tool happens to run on.
constexpr int kDotsPerMeter = 3780;

// ---------------------------------------------------------------------------
// Fonts

QString g_fontFamily;

// Picks the first installed family from our preferred list. Liberation Sans
// comes from fonts-liberation, DejaVu Sans from fonts-dejavu-core.
void chooseFontFamily()
{
    const QStringList wanted{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
    for (const QString &family : wanted) {
        QFont probe(family);
        probe.setPixelSize(20);
        if (QFontInfo(probe).family().compare(family, Qt::CaseInsensitive) == 0) {
            g_fontFamily = family;
            return;
        }
    }
    g_fontFamily = wanted.front();
    std::fprintf(stderr,
                 "make_assets: warning: neither Liberation Sans nor DejaVu Sans is installed; "
                 "text will use a fallback font\n");
}

QFont font(int pixelSize, QFont::Weight weight)
{
    QFont f(g_fontFamily);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    // No hinting: the 1x and 2x pictures then have the same proportions.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------------------
// Shapes

// A three-pointed crown filling `box`: a band at the bottom and three
// points, with a ball on each tip if `balls`. `detail` adds the band line
// and jewels.
void drawCrown(QPainter &p, const QRectF &box, const QBrush &fill, const QPen &outline, bool detail,
               bool balls = true)
{
    const qreal x = box.x();
    const qreal y = box.y();
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal ball = w * 0.075;
    const qreal top = balls ? y + ball : y; // tips sit below the balls
    const qreal bandTop = y + h * 0.70;

    QPainterPath body;
    body.moveTo(x + w * 0.04, y + h);
    body.lineTo(x, top + h * 0.10);
    body.lineTo(x + w * 0.27, y + h * 0.48);
    body.lineTo(x + w * 0.50, top);
    body.lineTo(x + w * 0.73, y + h * 0.48);
    body.lineTo(x + w, top + h * 0.10);
    body.lineTo(x + w * 0.96, y + h);
    body.closeSubpath();
    if (balls) {
        body.addEllipse(QPointF(x, top + h * 0.10 - ball * 0.4), ball, ball);
        body.addEllipse(QPointF(x + w * 0.50, top - ball * 0.4), ball, ball);
        body.addEllipse(QPointF(x + w, top + h * 0.10 - ball * 0.4), ball, ball);
    }
    body.setFillRule(Qt::WindingFill);

    p.save();
    p.setPen(outline);
    p.setBrush(fill);
    p.drawPath(body.simplified());

    if (detail) {
        QPen line(outline);
        p.setPen(line);
        p.drawLine(QPointF(x + w * 0.025, bandTop), QPointF(x + w * 0.975, bandTop));
        const qreal gem = h * 0.085;
        const qreal gy = (bandTop + y + h) / 2.0;
        p.setPen(Qt::NoPen);
        p.setBrush(kRuby);
        p.drawEllipse(QPointF(x + w * 0.50, gy), gem * 1.15, gem);
        p.setBrush(kSapphire);
        p.drawEllipse(QPointF(x + w * 0.22, gy), gem * 0.8, gem * 0.8);
        p.drawEllipse(QPointF(x + w * 0.78, gy), gem * 0.8, gem * 0.8);
    }
    p.restore();
}

QBrush goldBrush(const QRectF &box)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, kGoldPale);
    g.setColorAt(0.55, kGold);
    g.setColorAt(1.0, kGoldDeep);
    return QBrush(g);
}

// ---------------------------------------------------------------------------
// Banner, 279 x 106 logical pixels

constexpr int kBannerW = 279;
constexpr int kBannerH = 106;

void drawBanner(QPainter &p)
{
    const QRectF all(0, 0, kBannerW, kBannerH);

    // Night-blue to wine diagonal background.
    QLinearGradient bg(0, 0, kBannerW, kBannerH);
    bg.setColorAt(0.0, kNight);
    bg.setColorAt(1.0, kWine);
    p.fillRect(all, bg);

    // Soft glow behind the crest.
    const QPointF crest(50, 51);
    QRadialGradient glow(crest, 72);
    glow.setColorAt(0.0, QColor(255, 255, 255, 46));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(all, glow);

    // Faint rising steps along the bottom right: the ranks, Citizen to Duke.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    for (int i = 0; i < 6; ++i) {
        const qreal w = 26;
        const qreal h = 10 + i * 9;
        p.drawRect(QRectF(kBannerW - 6 * w + i * w, kBannerH - 4 - h, w - 2, h));
    }

    // Gold rule along the bottom edge.
    QLinearGradient rule(0, 0, kBannerW, 0);
    rule.setColorAt(0.0, kGoldDeep);
    rule.setColorAt(0.5, kGoldPale);
    rule.setColorAt(1.0, kGoldDeep);
    p.fillRect(QRectF(0, kBannerH - 4, kBannerW, 4), rule);

    // Crest: a dark medallion with a gold ring, a crown over a short ladder.
    {
        const qreal r = 37;
        QRadialGradient disc(crest - QPointF(8, 10), r * 1.3);
        disc.setColorAt(0.0, QColor(0x2c, 0x3a, 0x7a));
        disc.setColorAt(1.0, QColor(0x10, 0x16, 0x36));
        p.setBrush(disc);
        p.setPen(QPen(kGold, 2.5));
        p.drawEllipse(crest, r, r);
        p.setPen(QPen(QColor(0xf2, 0xc2, 0x4b, 90), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(crest, r - 4, r - 4);

        // Ladder: two rails and three rungs under the crown.
        p.save();
        QPainterPath clip;
        clip.addEllipse(crest, r - 5, r - 5);
        p.setClipPath(clip);
        const qreal railL = crest.x() - 11;
        const qreal railR = crest.x() + 11;
        QPen rail(kGold, 3.0, Qt::SolidLine, Qt::RoundCap);
        p.setPen(rail);
        p.drawLine(QPointF(railL, crest.y() + 10), QPointF(railL, crest.y() + 40));
        p.drawLine(QPointF(railR, crest.y() + 10), QPointF(railR, crest.y() + 40));
        QPen rung(kGold, 2.4, Qt::SolidLine, Qt::FlatCap);
        p.setPen(rung);
        for (int i = 0; i < 3; ++i) {
            const qreal ry = crest.y() + 16 + i * 8;
            p.drawLine(QPointF(railL, ry), QPointF(railR, ry));
        }
        p.restore();

        const QRectF crownBox(crest.x() - 21, crest.y() - 24, 42, 30);
        drawCrown(p, crownBox, goldBrush(crownBox),
                  QPen(kGoldDeep, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin), true);
    }

    // Title, version and subtitle.
    const qreal textX = 100;
    const QFont title = font(35, QFont::Bold);
    const QFontMetricsF titleMetrics(title);
    const QString name = QStringLiteral("Peerwise");
    const qreal titleBase = 50;

    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(textX + 1, titleBase + 1.5), name);
    p.setPen(QColor(0xff, 0xfb, 0xf0));
    p.drawText(QPointF(textX, titleBase), name);

    // Thin gold line under the title.
    const qreal lineY = titleBase + 9;
    QLinearGradient underline(textX, 0, kBannerW - 12, 0);
    underline.setColorAt(0.0, kGold);
    underline.setColorAt(1.0, QColor(0xf2, 0xc2, 0x4b, 0));
    p.fillRect(QRectF(textX, lineY, kBannerW - 12 - textX, 1.2), underline);

    const QFont sub = font(13, QFont::Normal);
    p.setFont(sub);
    p.setPen(QColor(0xe4, 0xdd, 0xf4));
    p.drawText(QPointF(textX, lineY + 17), QStringLiteral("Social rank planner"));

    // Version in a small gold tag under the subtitle.
    const QFont tagFont = font(11, QFont::Bold);
    const QFontMetricsF tagMetrics(tagFont);
    const QString version = QStringLiteral("v2.1");
    const qreal tagW = tagMetrics.horizontalAdvance(version) + 12;
    const QRectF tag(textX, lineY + 25, tagW, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(goldBrush(tag));
    p.drawRoundedRect(tag, 7.5, 7.5);
    p.setFont(tagFont);
    p.setPen(QColor(0x3a, 0x22, 0x08));
    p.drawText(tag, Qt::AlignCenter, version);

    const QFont note = font(10, QFont::Normal);
    p.setFont(note);
    p.setPen(QColor(0xd8, 0xc6, 0x93));
    p.drawText(QPointF(tag.right() + 8, tag.bottom() - 4), QStringLiteral("Citizen to Duke"));
}

// ---------------------------------------------------------------------------
// Portrait, 80 x 78 logical pixels: a noble in a crimson robe with an
// ermine collar and a crown, on a dark blue ground inside a gold frame.

constexpr int kPortraitW = 80;
constexpr int kPortraitH = 78;

void drawPortrait(QPainter &p)
{
    const QRectF all(0, 0, kPortraitW, kPortraitH);

    QRadialGradient bg(QPointF(40, 30), 58);
    bg.setColorAt(0.0, QColor(0x4a, 0x5f, 0xa8));
    bg.setColorAt(1.0, QColor(0x15, 0x1c, 0x40));
    p.fillRect(all, bg);

    const QColor skin(0xf3, 0xcc, 0xa6);
    const QColor skinShade(0xd9, 0xa8, 0x80);
    const QColor hair(0x5a, 0x36, 0x1c);
    const QColor ink(0x2a, 0x1a, 0x12);

    // Hair behind the head, falling to the shoulders.
    {
        QPainterPath back;
        back.moveTo(24, 36);
        back.cubicTo(22, 22, 58, 22, 56, 36);
        back.cubicTo(58, 46, 60, 54, 56, 60);
        back.lineTo(24, 60);
        back.cubicTo(20, 54, 22, 46, 24, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawPath(back);
    }

    // Robe.
    {
        QPainterPath robe;
        robe.moveTo(4, kPortraitH + 1);
        robe.cubicTo(6, 66, 14, 58, 28, 56);
        robe.lineTo(52, 56);
        robe.cubicTo(66, 58, 74, 66, 76, kPortraitH + 1);
        robe.closeSubpath();
        QLinearGradient g(0, 56, 0, kPortraitH);
        g.setColorAt(0.0, kCrimson);
        g.setColorAt(1.0, kCrimsonDeep);
        p.setBrush(g);
        p.drawPath(robe);
        // Gold clasp line down the front.
        p.setPen(QPen(kGold, 1.4));
        p.drawLine(QPointF(40, 66), QPointF(40, kPortraitH));
    }

    // Neck.
    p.setPen(Qt::NoPen);
    p.setBrush(skinShade);
    p.drawRect(QRectF(34.5, 46, 11, 12));

    // Ermine collar: white fur with black tail marks.
    {
        QPainterPath collar;
        collar.moveTo(20, 60);
        collar.cubicTo(26, 53, 54, 53, 60, 60);
        collar.cubicTo(56, 70, 46, 69, 40, 66);
        collar.cubicTo(34, 69, 24, 70, 20, 60);
        p.setBrush(QColor(0xfb, 0xf8, 0xf0));
        p.setPen(QPen(QColor(0xc9, 0xc0, 0xb0), 0.8));
        p.drawPath(collar);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const std::array<QPointF, 4> marks{QPointF(27, 61), QPointF(34, 62.5), QPointF(46, 62.5),
                                           QPointF(53, 61)};
        for (const QPointF &m : marks) {
            QPolygonF tail;
            tail << QPointF(m.x() - 1.1, m.y() - 1.4) << QPointF(m.x() + 1.1, m.y() - 1.4)
                 << QPointF(m.x(), m.y() + 1.8);
            p.drawPolygon(tail);
        }
    }

    // Head.
    {
        QRadialGradient face(QPointF(37, 36), 17);
        face.setColorAt(0.0, skin.lighter(104));
        face.setColorAt(0.8, skin);
        face.setColorAt(1.0, skinShade);
        p.setBrush(face);
        p.setPen(QPen(skinShade.darker(115), 0.8));
        p.drawEllipse(QPointF(40, 38), 12.5, 14.5);

        // Fringe of hair across the brow.
        QPainterPath fringe;
        fringe.moveTo(27.5, 36);
        fringe.cubicTo(28, 27, 52, 27, 52.5, 36);
        fringe.cubicTo(48, 31, 33, 31, 27.5, 36);
        p.setPen(Qt::NoPen);
        p.setBrush(hair);
        p.drawPath(fringe);

        // Eyes, brows, cheeks, mouth.
        p.setBrush(ink);
        p.drawEllipse(QPointF(35.2, 39.5), 1.3, 1.5);
        p.drawEllipse(QPointF(44.8, 39.5), 1.3, 1.5);
        p.setPen(QPen(hair, 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(32.8, 36.2), QPointF(37.4, 35.8));
        p.drawLine(QPointF(42.6, 35.8), QPointF(47.2, 36.2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xe8, 0x80, 0x78, 70));
        p.drawEllipse(QPointF(33, 44.5), 2.6, 1.8);
        p.drawEllipse(QPointF(47, 44.5), 2.6, 1.8);
        QPainterPath mouth;
        mouth.moveTo(37.2, 46.2);
        mouth.quadTo(40, 48.6, 42.8, 46.2);
        p.setPen(QPen(QColor(0x9a, 0x48, 0x3c), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(mouth);
        p.setPen(QPen(skinShade.darker(110), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(40, 40.5), QPointF(39.2, 43.5));
    }

    // Crown on the head.
    const QRectF crownBox(27.5, 12, 25, 19);
    drawCrown(p, crownBox, goldBrush(crownBox),
              QPen(kGoldDeep, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin), true);

    // Frame.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGoldDeep, 2.0));
    p.drawRect(all.adjusted(1, 1, -1, -1));
    p.setPen(QPen(kGoldPale, 0.8));
    p.drawRect(all.adjusted(2.4, 2.4, -2.4, -2.4));
}

// ---------------------------------------------------------------------------
// Icon: a royal-blue shield with a gold rim and a gold crown, designed on a
// 256-unit grid. At 32 px the straight rim edges fall on whole pixels, and
// at 16 px the icon is laid out pixel by pixel, so the small sizes stay crisp.

enum class IconStyle {
    Full,     // gradients, antialiasing; for the PNG icons
    LowColour // flat fills in exact VGA colours, no antialiasing; for the .ico
};

QPainterPath shieldPath()
{
    QPainterPath s;
    s.moveTo(24, 24);
    s.lineTo(232, 24);
    s.lineTo(232, 118);
    s.cubicTo(232, 182, 186, 218, 128, 240);
    s.cubicTo(70, 218, 24, 182, 24, 118);
    s.closeSubpath();
    return s;
}

// At 16 px and below the icon is laid out on a 16 x 16 grid, one cell per
// pixel at 16 px, so every edge is sharp: 'o' rim, 'b' shield, '#' crown.
void drawIconOnGrid(QPainter &p, int size, IconStyle style)
{
    static const char *const rows[16] = {
        "................", ".oooooooooooooo.", ".obbbbbbbbbbbbo.", ".obbbbb##bbbbbo.",
        ".obb#bb##bb#bbo.", ".obb##b##b##bbo.", ".obb########bbo.", ".obb########bbo.",
        ".obb########bbo.", ".obb########bbo.", ".obbbbbbbbbbbbo.", "..obbbbbbbbbbo..",
        "...obbbbbbbbo...", "....obbbbbbo....", ".....obbbbo.....", "......oooo......",
    };
    const qreal cell = size / 16.0;
    const bool full = style == IconStyle::Full;

    QBrush rim(QColor(255, 255, 0));
    QBrush body(QColor(0, 0, 128));
    QBrush crown(QColor(255, 255, 0));
    if (full) {
        rim = goldBrush(QRectF(0, cell, size, 15 * cell));
        QLinearGradient fill(0, 2 * cell, 0, 15 * cell);
        fill.setColorAt(0.0, kRoyal);
        fill.setColorAt(1.0, kRoyalDeep);
        body = QBrush(fill);
        crown = goldBrush(QRectF(4 * cell, 3 * cell, 8 * cell, 7 * cell));
    }

    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRectF r(x * cell, y * cell, cell, cell);
            switch (rows[y][x]) {
            case 'o':
                p.fillRect(r, rim);
                break;
            case 'b':
                p.fillRect(r, body);
                break;
            case '#':
                p.fillRect(r, crown);
                break;
            default:
                break;
            }
        }
    }
}

void drawIcon(QPainter &p, int size, IconStyle style)
{
    if (size <= 16) {
        drawIconOnGrid(p, size, style);
        return;
    }
    p.scale(size / 256.0, size / 256.0);
    const QPainterPath shield = shieldPath();
    const bool full = style == IconStyle::Full;
    // The rim is a little heavier on the small sizes.
    const qreal rim = size <= 32 ? 16.0 : 12.0;

    if (full) {
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient fill(0, 24, 0, 240);
        fill.setColorAt(0.0, kRoyal);
        fill.setColorAt(1.0, kRoyalDeep);
        p.setBrush(fill);
        p.setPen(QPen(QBrush(goldBrush(QRectF(0, 24, 256, 222))), rim, Qt::SolidLine, Qt::SquareCap,
                      Qt::MiterJoin));
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(QColor(0, 0, 128));
        p.setPen(QPen(QColor(255, 255, 0), rim, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    }
    p.drawPath(shield);

    // Big sizes get faintly lighter quarters, like a quartered shield.
    if (full && size >= 48) {
        p.save();
        p.setClipPath(shield);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 22));
        p.drawRect(QRectF(24, 24, 104, 110));
        p.setBrush(QColor(255, 255, 255, 12));
        p.drawRect(QRectF(128, 134, 104, 112));
        p.restore();
    }

    // Crown. Small sizes get a bolder, plainer crown.
    const bool compact = size <= 32;
    const QRectF crownBox = compact ? QRectF(60, 66, 136, 110) : QRectF(66, 72, 124, 104);
    if (full) {
        const qreal outline = compact ? 0.0 : 256.0 / size; // 1 device pixel
        QPen pen = outline > 0
                       ? QPen(kGoldDeep, outline, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin)
                       : QPen(Qt::NoPen);
        drawCrown(p, crownBox, goldBrush(crownBox), pen, size >= 48, !compact);
    } else {
        drawCrown(p, crownBox, QColor(255, 255, 0), Qt::NoPen, false, !compact);
    }
}

QImage renderIcon(int size, IconStyle style)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDotsPerMeterX(kDotsPerMeter);
    img.setDotsPerMeterY(kDotsPerMeter);
    QPainter p(&img);
    drawIcon(p, size, style);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------
// Picture rendering and writing

template <typename Draw>
QImage renderOpaque(int w, int h, int scale, Draw draw)
{
    QImage img(w * scale, h * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    img.setDotsPerMeterX(kDotsPerMeter);
    img.setDotsPerMeterY(kDotsPerMeter);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.scale(scale, scale);
    draw(p);
    p.end();
    return img;
}

bool writeImage(const QImage &img, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(img)) {
        std::fprintf(stderr, "make_assets: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Windows .ico with palette images (1 and 4 bits per pixel)

// The sixteen colours of the classic VGA palette, in their usual order.
const std::vector<QRgb> kVgaPalette{
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
    qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff),
};

const std::vector<QRgb> kMonoPalette{qRgb(0, 0, 0), qRgb(0xff, 0xff, 0xff)};

// Index of the palette entry closest to `c`. For a two-entry black and
// white palette this becomes a luminance threshold.
int nearestIndex(QRgb c, const std::vector<QRgb> &palette)
{
    if (palette.size() == 2) {
        const int luma = (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
        return luma >= 128 ? 1 : 0;
    }
    int best = 0;
    long bestDist = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void putU8(QByteArray &out, unsigned v)
{
    out.append(static_cast<char>(v & 0xff));
}

void putU16(QByteArray &out, unsigned v)
{
    putU8(out, v);
    putU8(out, v >> 8);
}

void putU32(QByteArray &out, std::uint32_t v)
{
    putU16(out, v & 0xffff);
    putU16(out, v >> 16);
}

struct IcoImage
{
    int size = 0;
    int bitCount = 0;
    int colourCount = 0;
    QByteArray data; // BITMAPINFOHEADER, palette, XOR bitmap, AND mask
};

// Quantises `argb` to `palette` and packs it as an icon bitmap. Pixels with
// alpha below one half become transparent: AND mask bit 1, colour index 0
// (black), so the XOR step leaves the screen untouched.
IcoImage packIcoImage(const QImage &argb, const std::vector<QRgb> &palette, int bitCount)
{
    const int w = argb.width();
    const int h = argb.height();
    const int xorStride = ((w * bitCount + 31) / 32) * 4;
    const int andStride = ((w + 31) / 32) * 4;
    QByteArray xorBits(xorStride * h, '\0');
    QByteArray andBits(andStride * h, '\0');

    for (int y = 0; y < h; ++y) {
        const int row = h - 1 - y; // bitmaps are stored bottom-up
        for (int x = 0; x < w; ++x) {
            const QRgb c = argb.pixel(x, y);
            const bool transparent = qAlpha(c) < 128;
            const int index = transparent ? 0 : nearestIndex(c, palette);
            if (transparent)
                andBits[row * andStride + x / 8] = static_cast<char>(
                    andBits[row * andStride + x / 8] | (0x80 >> (x % 8)));
            if (bitCount == 1) {
                if (index != 0)
                    xorBits[row * xorStride + x / 8] = static_cast<char>(
                        xorBits[row * xorStride + x / 8] | (0x80 >> (x % 8)));
            } else {
                const int shift = (x % 2 == 0) ? 4 : 0;
                xorBits[row * xorStride + x / 2] = static_cast<char>(
                    xorBits[row * xorStride + x / 2] | (index << shift));
            }
        }
    }

    IcoImage img;
    img.size = w;
    img.bitCount = bitCount;
    img.colourCount = static_cast<int>(palette.size());

    QByteArray &d = img.data;
    putU32(d, 40); // biSize
    putU32(d, static_cast<std::uint32_t>(w));
    putU32(d, static_cast<std::uint32_t>(h * 2)); // XOR and AND bitmaps together
    putU16(d, 1);                                 // biPlanes
    putU16(d, static_cast<unsigned>(bitCount));
    putU32(d, 0); // biCompression = BI_RGB
    putU32(d, static_cast<std::uint32_t>(xorBits.size() + andBits.size()));
    putU32(d, 0); // biXPelsPerMeter
    putU32(d, 0); // biYPelsPerMeter
    putU32(d, 0); // biClrUsed: 0 = full palette for the bit count
    putU32(d, 0); // biClrImportant
    for (QRgb c : palette) {
        putU8(d, static_cast<unsigned>(qBlue(c)));
        putU8(d, static_cast<unsigned>(qGreen(c)));
        putU8(d, static_cast<unsigned>(qRed(c)));
        putU8(d, 0);
    }
    d.append(xorBits);
    d.append(andBits);
    return img;
}

QByteArray buildIco(const std::vector<IcoImage> &images)
{
    QByteArray out;
    putU16(out, 0); // reserved
    putU16(out, 1); // type: icon
    putU16(out, static_cast<unsigned>(images.size()));

    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (const IcoImage &img : images) {
        putU8(out, static_cast<unsigned>(img.size)); // bWidth (0 would mean 256)
        putU8(out, static_cast<unsigned>(img.size)); // bHeight
        putU8(out, static_cast<unsigned>(img.colourCount));
        putU8(out, 0);  // bReserved
        putU16(out, 1); // wPlanes
        putU16(out, static_cast<unsigned>(img.bitCount));
        putU32(out, static_cast<std::uint32_t>(img.data.size()));
        putU32(out, offset);
        offset += static_cast<std::uint32_t>(img.data.size());
    }
    for (const IcoImage &img : images)
        out.append(img.data);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }

    chooseFontFamily();

    bool ok = true;
    for (int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
        ok &= writeImage(renderOpaque(kBannerW, kBannerH, scale, drawBanner),
                         out.filePath(QStringLiteral("banner%1.jpg").arg(suffix)), "jpeg", 90);
        ok &= writeImage(renderOpaque(kPortraitW, kPortraitH, scale, drawPortrait),
                         out.filePath(QStringLiteral("portrait%1.jpg").arg(suffix)), "jpeg", 90);
    }

    for (int size : {16, 32, 48, 64, 128, 256})
        ok &= writeImage(renderIcon(size, IconStyle::Full),
                         out.filePath(QStringLiteral("icon-%1.png").arg(size)), "png", -1);

    const std::vector<IcoImage> ico{
        packIcoImage(renderIcon(32, IconStyle::LowColour), kMonoPalette, 1),
        packIcoImage(renderIcon(32, IconStyle::LowColour), kVgaPalette, 4),
        packIcoImage(renderIcon(16, IconStyle::LowColour), kVgaPalette, 4),
    };
    ok &= writeFile(out.filePath(QStringLiteral("peerwise.ico")), buildIco(ico));

    return ok ? 0 : 1;
}
