#pragma once

#include <QRect>
#include <QSize>

// Window layouts are kept in twips (1/1440 inch), as they were designed; this is the one
// place they become pixels. At 96 dots per inch 15 twips make a pixel, and the toolkit's own
// high-DPI scaling takes it from there.
namespace peerwise {

inline constexpr int TwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Pixels(left), Pixels(top), Pixels(width), Pixels(height));
}

constexpr QSize TwipsSize(int width, int height)
{
    return QSize(Pixels(width), Pixels(height));
}

} // namespace peerwise
