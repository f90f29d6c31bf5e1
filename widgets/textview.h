// How the long text is laid out, scrolled and drawn in one line, with no widget.

#pragma once

#include "linecontrol.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTextLayout>

class QPaintDevice;
class QPainter;

namespace peerwise {

// How a long text is laid out, scrolled and drawn in one line, as the toolkit's line edit lays
// out, scrolls and draws its own: a view of a LineControl with no widget, given the rectangle
// the text goes in, the font and the device the font is measured for. Only the stretch of text
// around the cursor that can be seen is laid out.
//
// Scrolling is the line edit's: the text stays where it is on the screen unless the cursor
// would leave the text area; a change keeps the text before it in place (after it, when the
// text reads right to left). A paint places the text and keeps where it drew it; between
// paints, the view answers where the next paint will draw.
class TextView
{
public:
    // The line edit's margins on either side of its text, in pixels.
    static constexpr int Margin = 2;

    explicit TextView(const LineControl &control) : m_control(control), m_edit(control.edit()) {}

    // The text area (the line edit's contents less its margins), in widget coordinates, the
    // font and the device it is measured on; a change lays the text out again.
    void setFrame(const QRect &area, const QFont &font, const QPaintDevice *device);
    const QRect &area() const { return m_area; }

    // The text, the cursor, the selection or the preedit changed.
    void changed() { ++m_revision; }
    // Before [from, to) of the text is replaced, and after: where the text is kept in place.
    void textAboutToChange(int from, int to);
    void textReplaced(int removed, int inserted);
    // Goes on from where another drew the text: the cursor at that position was drawn at x
    // within the text area.
    void startFrom(int position, qreal x);

    // The laid-out stretch [layoutStart(), layoutEnd()) of the text, the preedit in it.
    const QTextLayout &layout() const;
    int layoutStart() const { return (layout(), m_layoutStart); }
    int layoutEnd() const { return (layout(), m_layoutEnd); }
    // Whether the whole text is laid out and fits the area.
    bool fitsWhole() const;

    // As the next paint will draw it: the cursor's rectangle for an input method at that
    // position (the line edit's answer: a few pixels either side, from the line's top, as tall
    // as the line, `width` wide), a character's rectangle (empty far out of sight), and the
    // position under x, all in widget coordinates.
    QRect cursorRect(int position, int width) const;
    QRect characterRect(int position) const;
    int positionAt(int x) const;

    // Places the text as a paint does: the next paint goes on from there.
    void place();
    // Places the text and draws it, with the selection and, if shown, the
    // cursor, clipped as the line edit clips its own.
    void draw(QPainter *painter, const QPalette &palette, bool cursorShown, int cursorWidth);

private:
    // Where the text is kept on the screen: nowhere known yet (as when the text was set), the
    // whole text's left edge at x, or a text position at x (laid-out stretches start at
    // different places, so the place is kept by a position, not by an offset).
    struct Place
    {
        enum Kind { Unknown, LeftEdge, Position };
        Kind kind = Unknown;
        int position = 0;
        qreal x = 0;
        // The position is after the text being changed, so it moves with the change.
        bool afterChange = false;
    };

    // A text position as an index into the laid-out stretch, and back (the preedit sits at the
    // cursor).
    int layoutIndex(int position) const;
    int textPosition(int index) const;
    qreal cursorX() const;
    // The top of the line as drawn.
    int lineTop() const;
    // Where the laid-out stretch's start is from the area's left edge, by the place kept, if
    // that place is in the stretch.
    bool keptOffset(qreal *offset) const;
    // Where the next paint draws it.
    qreal offset() const;
    qreal placedOffset() const;

    const LineControl &m_control;
    const TextEditing &m_edit;
    QRect m_area;
    QFont m_font;
    const QPaintDevice *m_device = nullptr;
    // Bumped by every change of what is shown.
    quint64 m_revision = 0;
    Place m_place;

    mutable QTextLayout m_layout;
    mutable quint64 m_layoutRevision = ~quint64(0);
    mutable int m_layoutStart = 0;
    mutable int m_layoutEnd = 0;
    // The height of the laid-out stretch's ink, the preedit's with it, in whole pixels.
    mutable int m_inkHeight = 0;
    // offset() for m_offsetRevision.
    mutable qreal m_offset = 0;
    mutable quint64 m_offsetRevision = ~quint64(0);
};

} // namespace peerwise
