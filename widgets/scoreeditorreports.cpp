// What the score editor tells of its editing, as the line edit tells its own: the line edit's
// signals and flags, the events assistive technology is sent, and the editing state it reads
// and edits through the box's accessible interface, in either mode.

#include "scoreeditor.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace peerwise {

namespace {

// The most of a change's text one accessibility event carries. An event goes to every screen
// reader listening as one D-Bus message, which may hold at most 128 MiB: a change of more is
// reported as consecutive changes of at most this many characters (3 MiB in UTF-8 at most),
// so that a screen reader's copy of the text stays whole.
constexpr qsizetype ReportedText = qsizetype(1) << 20;

// The pieces of a change's text that are reported one by one: [start, end) in it, never
// splitting a surrogate pair.
std::vector<std::pair<qsizetype, qsizetype>> reportedPieces(const QString &text)
{
    std::vector<std::pair<qsizetype, qsizetype>> pieces;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(start + ReportedText, text.size());
        if (end < text.size() && text.at(end - 1).isHighSurrogate()
            && text.at(end).isLowSurrogate())
            --end;
        pieces.emplace_back(start, end);
        start = end;
    }
    return pieces;
}

} // namespace

// The line edit's signals for an edit of the long text, once it is done: every change there is
// the user's (setText tells its own).
void ScoreEditor::tellEditedText()
{
    if (!m_long || !m_long->textUntold)
        return;
    m_long->textUntold = false;
    const QString whole = m_long->edit.text();
    if (!m_programsChange) {
        m_tellingText = true;
        emit textEdited(whole);
        m_tellingText = false;
    }
    tellText(whole);
}

void ScoreEditor::tellText(const QString &text)
{
    m_tellingText = true;
    emit textChanged(text);
    m_tellingText = false;
}

void ScoreEditor::telling(const std::function<void()> &emission)
{
    const bool was = m_tellingSignal;
    m_tellingSignal = true;
    emission();
    m_tellingSignal = was;
}

// As the line edit tells them: the selection first, then where the cursor went.
void ScoreEditor::tellCursorAndSelection(bool selectionTouched)
{
    if (selectionTouched) {
        telling([this] { emit selectionChanged(); });
    }
    tellCursor();
}

void ScoreEditor::tellCursor()
{
    const int cursor = cursorInText();
    if (cursor != m_toldCursor) {
        const int old = m_toldCursor;
        m_toldCursor = cursor;
        telling([this, old, cursor] { emit cursorPositionChanged(old, cursor); });
    }
}

// isModified() is the line edit's own flag, set for the long text. One set since through the
// line edit marks the long text as it stands.
void ScoreEditor::tellModified()
{
    if (!m_long)
        return;
    if (QLineEdit::isModified() != m_modifiedShown)
        m_long->edit.setModified(QLineEdit::isModified());
    m_modifiedShown = m_long->edit.isModified();
    if (QLineEdit::isModified() != m_modifiedShown)
        QLineEdit::setModified(m_modifiedShown);
}

int ScoreEditor::cursorInText() const
{
    return m_long ? m_long->edit.cursor() : cursorPosition();
}

int ScoreEditor::anchorInText() const
{
    return m_long ? m_long->edit.anchor() : plainAnchor();
}

void ScoreEditor::setCursorAndAnchor(int cursor, int anchor)
{
    resumeLongEditing();
    if (m_long) {
        m_long->control.select(anchor, cursor);
        handOverShortText();
    } else {
        setCursorAndAnchorInPlain(cursor, anchor);
    }
}

void ScoreEditor::replaceRange(int from, int to, const QString &inserted)
{
    if (isReadOnly() || (from == to && inserted.isEmpty()))
        return;
    resumeLongEditing();
    if (m_long) {
        m_long->control.replace(from, to, inserted);
        handOverShortText();
        return;
    }
    const QString plain = QLineEdit::text();
    if (plain.size() - (to - from) + inserted.size() <= m_longTextLimit) {
        // The line edit's own editing, which its undo history and reports follow.
        setSelection(from, to - from);
        if (inserted.isEmpty())
            del();
        else
            insert(inserted);
        return;
    }
    beginLongEditing(plain, cursorPosition(), plainAnchor(),
                     m_bridge.beginning(UndoBridge::Start::Other, plainState(), -1));
    m_long->control.replace(from, to, inserted);
}

QRect ScoreEditor::characterRect(int position)
{
    if (m_long)
        return view().characterRect(position);
    const QRect area = textArea();
    const QFontMetricsF metrics(font());
    const int top = area.top() + qRound((area.height() - metrics.height() + 1) / 2);
    const int height = qCeil(metrics.height());
    // The line edit scrolls its text out of reach: placed by where it draws the cursor.
    learnBlanksOnce();
    QString shown = QLineEdit::text();
    if (position < 0 || position >= shown.size())
        return QRect();
    blankAsShown(shown);
    QTextLayout layout(shown, font());
    QTextOption option;
    option.setTextDirection(QLineEdit::text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal x = line.cursorToX(position);
    const qreal next = line.cursorToX(layout.nextCursorPosition(position));
    const qreal shift = cursorRect().center().x() - line.cursorToX(cursorPosition());
    return QRect(qRound(shift + std::min(x, next)), top, qMax(1, qRound(std::abs(next - x))),
                 height);
}

int ScoreEditor::positionAtPoint(QPoint point)
{
    return m_long ? view().positionAt(point.x()) : cursorPositionAt(point);
}

void ScoreEditor::reportTextChange(int position, const QString &removed, const QString &inserted)
{
    const int cursor = cursorInText();
    const auto whole = [](const QString &text, qsizetype start, qsizetype end) {
        return start == 0 && end == text.size() ? text : text.sliced(start, end - start);
    };
    // The removed text goes piece by piece from the same place; the inserted text is put in
    // piece after piece.
    for (const auto &[start, end] : reportedPieces(removed)) {
        QAccessibleTextRemoveEvent event(this, position, whole(removed, start, end));
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
    for (const auto &[start, end] : reportedPieces(inserted)) {
        QAccessibleTextInsertEvent event(this, position + int(start), whole(inserted, start, end));
        event.setCursorPosition(cursor);
        QAccessible::updateAccessibility(&event);
    }
}

// As the line edit reports them: a selection with its cursor, or else a moved cursor.
void ScoreEditor::reportCursor()
{
    const Reported now{cursorInText(), anchorInText()};
    const bool selected = now.cursor != now.anchor;
    const bool wasSelected = m_reported.cursor != m_reported.anchor;
    if (selected ? (now.cursor != m_reported.cursor || now.anchor != m_reported.anchor)
                 : wasSelected) {
        const int start = selected ? std::min(now.cursor, now.anchor) : -1;
        const int end = selected ? std::max(now.cursor, now.anchor) : -1;
        QAccessibleTextSelectionEvent event(this, start, end);
        event.setCursorPosition(now.cursor);
        QAccessible::updateAccessibility(&event);
    }
    if (!selected && now.cursor != m_reported.cursor) {
        QAccessibleTextCursorEvent event(this, now.cursor);
        QAccessible::updateAccessibility(&event);
    }
    m_reported = now;
}

} // namespace peerwise
