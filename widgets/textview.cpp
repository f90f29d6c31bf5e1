// How the long text is laid out, scrolled and drawn in one line, with no widget.

#include "textview.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace peerwise {

namespace {

// Characters laid out on either side of the cursor: far more than the box can ever show.
constexpr int Reach = 1024;
// The most characters shown as blanks in the laid-out stretch that are measured as they are
// for the text's height (see layout()).
constexpr int MeasuredControlCharacters = 64;

} // namespace

void TextView::setFrame(const QRect &area, const QFont &font, const QPaintDevice *device)
{
    if (area == m_area && font == m_font && device == m_device)
        return;
    m_area = area;
    m_font = font;
    m_device = device;
    changed();
}

int TextView::layoutIndex(int position) const
{
    const int index = std::clamp(position, m_layoutStart, m_layoutEnd) - m_layoutStart;
    return position > m_edit.cursor() ? index + int(m_control.preedit().size()) : index;
}

int TextView::textPosition(int index) const
{
    const int cursorIndex = m_edit.cursor() - m_layoutStart;
    if (index <= cursorIndex)
        return m_layoutStart + index;
    if (index <= cursorIndex + m_control.preedit().size())
        return m_edit.cursor();
    return m_layoutStart + index - int(m_control.preedit().size());
}

const QTextLayout &TextView::layout() const
{
    if (m_layoutRevision == m_revision)
        return m_layout;
    const auto [from, to] = wholeCharacters(m_edit.text(), m_edit.cursor() - Reach,
                                            m_edit.cursor() + Reach);
    m_layoutStart = from;
    m_layoutEnd = to;
    QString shown = m_edit.text().mid(from, to - from);
    shown.insert(m_edit.cursor() - from, m_control.preedit());
    blankAsShown(shown);
    // Kept shaped between paints, as the line edit keeps its own: drawing makes a soft hyphen
    // at the end visible, and the cursor then goes after it.
    m_layout.setCacheEnabled(true);
    m_layout.setText(shown);
    m_layout.setFont(m_font);
    // In the whole text's direction, which the stretch's own first letters may not have.
    QTextOption option;
    option.setTextDirection(m_edit.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout.setTextOption(option);
    // The preedit is part of the layout's formats, as in the line edit; the selection is only
    // drawn over the text (a format would shape the selected text apart from the rest).
    QList<QTextLayout::FormatRange> formats;
    if (!m_control.preedit().isEmpty()) {
        QTextLayout::FormatRange preedit;
        preedit.start = m_edit.cursor() - from;
        preedit.length = int(m_control.preedit().size());
        preedit.format.setFontUnderline(true);
        formats << preedit;
    }
    m_layout.setFormats(formats);
    m_layout.beginLayout();
    m_layout.createLine();
    m_layout.endLayout();
    // Measured as the line edit measures its text to centre it: the text as it is, then the
    // preedit, shaped apart from the layout. For each control character the toolkit looks
    // through every fallback font in vain (some 15 microseconds each with the Noto fonts,
    // tens of milliseconds for a stretch of random bytes), so past a few the text is measured
    // blanked instead: the same height but where blanks join runs of text the control
    // characters kept apart, whose ink then reaches a pixel further (Arabic, emoji).
    QString measured = m_edit.text().mid(from, to - from);
    if (std::count_if(measured.cbegin(), measured.cend(),
                      [](QChar c) { return isShownAsBlank(c.unicode()); })
        > MeasuredControlCharacters)
        blankAsShown(measured);
    m_inkHeight =
        QFontMetrics(m_font, m_device).boundingRect(measured + m_control.preedit()).height();
    m_layoutRevision = m_revision;
    return m_layout;
}

bool TextView::fitsWhole() const
{
    const QTextLayout &laidOut = layout();
    return m_layoutStart == 0 && m_layoutEnd == m_edit.size()
           && qRound(laidOut.lineAt(0).naturalTextWidth()) + 1 <= m_area.width();
}

// The line edit centres its line in whole pixels by the font's height, or by the text's ink
// where that is taller, then moves it by how much the line's own ascent, rounded, passes the
// font's: a fallback font (Hebrew in DejaVu under Noto Sans, CJK) shifts the baseline. Both
// are the laid-out stretch's here, the line edit's are its whole text's: a taller character
// far out of sight moves the line edit's baseline, not the box's.
int TextView::lineTop() const
{
    const QTextLayout &laidOut = layout();
    const QFontMetrics metrics(m_font, m_device);
    const int height = std::max(m_inkHeight, metrics.height());
    return m_area.top() + (m_area.height() - height + 1) / 2
           - (qRound(laidOut.lineAt(0).ascent()) - metrics.ascent());
}

qreal TextView::cursorX() const
{
    const QTextLayout &laidOut = layout();
    return laidOut.lineAt(0).cursorToX(layoutIndex(m_edit.cursor()) + m_control.preeditCursor());
}

// Before [from, to) of the text changes: the line edit keeps the text's left end where it is
// on the screen, and so the text before the change stays in place when it reads left to right,
// the text after it when it reads right to left.
void TextView::textAboutToChange(int from, int to)
{
    m_place.afterChange = false;
    qreal offset = 0;
    if (!keptOffset(&offset))
        return;
    // Where the stretch laid out holds that edge, it is kept itself, whatever the change does
    // to the text's direction.
    if (m_edit.isRightToLeft() ? m_layoutEnd == m_edit.size() : m_layoutStart == 0) {
        m_place = {Place::LeftEdge, 0, offset, false};
        return;
    }
    int kept = to;
    if (m_edit.isRightToLeft()) {
        m_place.afterChange = true;
        if (m_place.kind == Place::Position && m_place.position >= to)
            return;
    } else {
        // What the change inserts may join the character before it into one cluster (a joiner,
        // an accent), which moves the places within that character: the text before it stays.
        kept = from > 0 ? m_edit.previousGrapheme(from) : from;
        if (m_place.kind != Place::Position || m_place.position <= kept)
            return;
    }
    if (kept < m_layoutStart || kept > m_layoutEnd) {
        m_place = Place();
        return;
    }
    m_place = {Place::Position, kept, layout().lineAt(0).cursorToX(layoutIndex(kept)) + offset,
               false};
}

// And after it: a place kept after the change is as far from the text's end as it was.
void TextView::textReplaced(int removed, int inserted)
{
    if (m_place.afterChange && m_place.kind == Place::Position)
        m_place.position += inserted - removed;
    m_place.afterChange = false;
    changed();
}

void TextView::startFrom(int position, qreal x)
{
    if (position <= m_edit.size())
        m_place = {Place::Position, position, x, false};
    changed();
}

bool TextView::keptOffset(qreal *offset) const
{
    const QTextLayout &laidOut = layout();
    if (m_place.kind == Place::LeftEdge) {
        if (m_edit.isRightToLeft() ? m_layoutEnd != m_edit.size() : m_layoutStart != 0)
            return false;
        *offset = m_place.x;
        return true;
    }
    if (m_place.kind != Place::Position || m_place.position < m_layoutStart
        || m_place.position > m_layoutEnd)
        return false;
    *offset = m_place.x - laidOut.lineAt(0).cursorToX(layoutIndex(m_place.position));
    return true;
}

qreal TextView::offset() const
{
    if (m_offsetRevision != m_revision) {
        m_offset = placedOffset();
        m_offsetRevision = m_revision;
    }
    return m_offset;
}

// Where the line edit would draw the text now: from the place kept, unless the cursor would
// leave the area or the text would leave room at its end.
qreal TextView::placedOffset() const
{
    const QTextLine line = layout().lineAt(0);
    const qreal width = m_area.width();
    const bool atStart = m_layoutStart == 0;
    const bool atEnd = m_layoutEnd == m_edit.size();
    // The line edit scrolls by x in its whole text's layout. Whether the stretch's left edge
    // is the whole text's (its start, or its end when it reads right to left), and its right
    // edge.
    const bool rightToLeft = m_edit.isRightToLeft();
    const bool leftEdge = rightToLeft ? atEnd : atStart;
    const bool rightEdge = rightToLeft ? atStart : atEnd;
    // From the text's left edge the line edit's positions are whole pixels.
    const qreal cursor = leftEdge ? std::round(cursorX()) : cursorX();
    qreal offset = 0;
    if (!keptOffset(&offset)) {
        if (m_place.kind == Place::Position && (m_edit.cursor() < m_place.position) != rightToLeft)
            offset = -cursor; // out of sight to the left: at that edge
        else
            offset = width - 1 - cursor; // to the right, or a new text: at that edge
    }
    // The text's width and the cursor after it; the font's bearings play no part.
    const qreal used = std::round(line.naturalTextWidth()) + 1;
    if (atStart && atEnd && used <= width)
        offset = rightToLeft ? width - 1 - used : 0; // it fits: aligned as it reads
    else if (cursor + offset >= width)
        offset = width - 1 - cursor; // the cursor went out to the right
    else if (cursor + offset < 0 && (!rightEdge || -offset < used))
        offset = -cursor; // or to the left
    else if (rightEdge && used + offset < width)
        offset = width - 1 - used; // room after the right edge: the text's edge there
    else if (leftEdge)
        offset = std::min(offset, 0.0);
    if (leftEdge)
        offset = std::round(offset);
    return offset;
}

// As a paint places the text: the next places it again from where this one drew it, as the
// line edit's does (which is not always where the last placing put it).
void TextView::place()
{
    const qreal offset = placedOffset();
    m_offset = offset;
    m_offsetRevision = m_revision;
    const bool leftEdge = m_edit.isRightToLeft() ? m_layoutEnd == m_edit.size()
                                                 : m_layoutStart == 0;
    if (leftEdge) {
        // The whole text's left edge: the line edit keeps its own place by it.
        m_place = {Place::LeftEdge, 0, offset, false};
    } else {
        m_place = {
            Place::Position, m_edit.cursor(),
            layout().lineAt(0).cursorToX(layoutIndex(m_edit.cursor()) + m_control.preeditCursor())
                + offset,
            false};
    }
}

QRect TextView::cursorRect(int position, int width) const
{
    // Where the text is drawn now, even if it has not been painted since it changed.
    const qreal offset = this->offset();
    const QTextLine line = layout().lineAt(0);
    const int index = layoutIndex(position)
                      + (position == m_edit.cursor() ? m_control.preeditCursor() : 0);
    const int x = qRound(m_area.left() + offset + line.cursorToX(index));
    return QRect(x - 5, lineTop(), width, int(line.height() + 1));
}

QRect TextView::characterRect(int position) const
{
    const QFontMetricsF metrics(m_font);
    const int top = m_area.top() + qRound((m_area.height() - metrics.height() + 1) / 2);
    const int height = qCeil(metrics.height());
    // Where it is painted; only the stretch around the cursor is laid out, the rest is far out
    // of sight.
    const qreal offset = this->offset();
    if (position < m_layoutStart || position >= m_layoutEnd)
        return QRect();
    const QTextLayout &laidOut = layout();
    const QTextLine line = laidOut.lineAt(0);
    const int index = layoutIndex(position);
    const qreal x = line.cursorToX(index);
    const qreal next = line.cursorToX(laidOut.nextCursorPosition(index));
    const qreal left = m_area.left() + offset + std::min(x, next);
    return QRect(qRound(left), top, qMax(1, qRound(std::abs(next - x))), height);
}

int TextView::positionAt(int x) const
{
    // Where the text was last drawn, as the line edit maps a click: a change since keeps the
    // text before it in place, and the next paint may scroll. A text never drawn yet is taken
    // where it will be drawn.
    const QTextLine line = layout().lineAt(0);
    qreal offset = 0;
    if (!keptOffset(&offset))
        offset = this->offset();
    return textPosition(line.xToCursor(x - m_area.left() - offset));
}

void TextView::draw(QPainter *painter, const QPalette &palette, bool cursorShown, int cursorWidth)
{
    // The line edit clips its text to its contents, margins included: a glyph cut by the edge
    // shows up to it.
    const QRect contents = m_area.adjusted(-Margin, 0, Margin, 0);
    painter->setClipRect(contents);
    const QTextLayout &laidOut = layout();
    place();
    const QPointF origin(m_area.left() + m_offset, lineTop());
    painter->setPen(palette.text().color());
    QList<QTextLayout::FormatRange> selections;
    if (m_edit.hasSelection()) {
        QTextLayout::FormatRange selection;
        selection.start = layoutIndex(m_edit.selectionStart());
        selection.length = layoutIndex(m_edit.selectionEnd()) - selection.start;
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections << selection;
    }
    // Given the clip too, as the line edit gives it: the selection's region and the rest of
    // the text are then cut at its edges, and a glyph reaching across the edge of a selection
    // scrolled out of sight is drawn to the same pixel.
    laidOut.draw(painter, origin, selections, contents);
    if (cursorShown)
        laidOut.drawCursor(painter, origin,
                           layoutIndex(m_edit.cursor()) + m_control.preeditCursor(), cursorWidth);
}

} // namespace peerwise
