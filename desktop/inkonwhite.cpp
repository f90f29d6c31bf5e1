#include "inkonwhite.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace peerwise {

namespace {

// Text needs 4.5 to 1 against its background (WCAG 2); the colours aim at 7 to 1, WCAG's
// enhanced level, so that the anti-aliased edges of small glyphs reach 4.5 to 1 too.
constexpr double AimedContrast = 7.0;

// For disabled text and placeholders: visibly dimmer than black, still 7.5 to 1 on white.
const QColor DimInk(0x55, 0x55, 0x55);

double linearChannel(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// WCAG 2: 0 for black, 1 for white.
double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF())
           + 0.0722 * linearChannel(rgb.blueF());
}

// From 1 (the same) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a colour with transparency shows as, drawn on white.
QColor overWhite(const QColor &colour)
{
    const double alpha = colour.alphaF();
    const auto blend = [alpha](double channel) { return channel * alpha + (1.0 - alpha); };
    return QColor::fromRgbF(float(blend(colour.redF())), float(blend(colour.greenF())),
                            float(blend(colour.blueF())));
}

QColor readableOnWhiteOr(const QColor &wanted, const QColor &fallback)
{
    const QColor shown = overWhite(wanted);
    return contrastRatio(shown, Qt::white) >= AimedContrast ? shown : fallback;
}

// The same hue and saturation, only as much darker as white text on it needs.
QColor darkenedForWhiteText(const QColor &wanted)
{
    const QColor shown = overWhite(wanted).toHsl();
    QColor darker = shown;
    for (int lightness = shown.lightness();
         lightness > 0 && contrastRatio(darker, Qt::white) < AimedContrast; --lightness)
        darker.setHsl(shown.hslHue(), shown.hslSaturation(), lightness - 1);
    return darker.toRgb();
}

} // namespace

void UseInkOnWhite(QWidget *control)
{
    const QPalette desktop = control->palette();
    QPalette palette = desktop;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor ink = group == QPalette::Disabled ? DimInk : QColor(Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text,
                         readableOnWhiteOr(desktop.color(group, QPalette::Text), ink));
        palette.setColor(
            group, QPalette::PlaceholderText,
            readableOnWhiteOr(desktop.color(group, QPalette::PlaceholderText), DimInk));
        palette.setColor(group, QPalette::Highlight,
                         darkenedForWhiteText(desktop.color(group, QPalette::Highlight)));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    control->setPalette(palette);
}

} // namespace peerwise
