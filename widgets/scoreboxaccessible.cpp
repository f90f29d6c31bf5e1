// The score box's accessible interface: one object, in either mode, that reads and edits the
// whole text.

#include "scoreboxaccessible.h"

#include "scorebox.h"
#include "scoreeditor.h"

#include <QMetaMethod>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace peerwise {

namespace {

// Around an offset, the first stretch searched for the item there.
constexpr int FirstReach = 512;

struct Range
{
    int start = -1;
    int end = -1;
    bool isEmpty() const { return start >= end; }
};

// Where characters, words or sentences begin and end in a stretch of text.
class ItemEdges
{
public:
    ItemEdges(QTextBoundaryFinder::BoundaryType type, QStringView stretch)
        : m_finder(type, stretch.data(), stretch.size()), m_size(int(stretch.size()))
    {
    }

    // The nearest edge at or before position, or the stretch's start.
    int atOrBefore(int position)
    {
        m_finder.setPosition(position);
        while (position > 0 && !isEdge())
            position = int(m_finder.toPreviousBoundary());
        return std::max(position, 0);
    }

    // The nearest edge before position, or the stretch's start.
    int before(int position)
    {
        m_finder.setPosition(position);
        for (;;) {
            const qsizetype previous = m_finder.toPreviousBoundary();
            if (previous <= 0)
                return 0;
            if (isEdge())
                return int(previous);
        }
    }

    // The nearest edge after position, or the stretch's end.
    int after(int position)
    {
        m_finder.setPosition(position);
        for (;;) {
            const qsizetype next = m_finder.toNextBoundary();
            if (next < 0)
                return m_size;
            if (isEdge())
                return int(next);
        }
    }

private:
    bool isEdge() const
    {
        return m_finder.boundaryReasons()
               & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    }

    QTextBoundaryFinder m_finder;
    int m_size;
};

// A stretch [from, to) of the text that does not cut a surrogate pair in two.
std::pair<int, int> wholeCharacters(const QString &text, qint64 from, qint64 to)
{
    const int size = int(text.size());
    int start = int(std::clamp<qint64>(from, 0, size));
    int end = int(std::clamp<qint64>(to, start, size));
    if (start > 0 && start < size && text.at(start).isLowSurrogate())
        --start;
    if (end > 0 && end < size && text.at(end).isLowSurrogate())
        ++end;
    return {start, end};
}

// The item on one side of offset, found in stretches around it, each larger than the last
// until the item's edges lie well inside: a word or a sentence may run on for megabytes, but
// the character or word a screen reader reads at the cursor takes a few hundred characters.
Range itemRange(const QString &text, QTextBoundaryFinder::BoundaryType type, int side, int offset)
{
    const int size = int(text.size());
    for (qint64 reach = FirstReach;; reach *= 8) {
        const auto [from, to] = wholeCharacters(text, offset - reach, offset + reach);
        ItemEdges edges(type, QStringView(text).sliced(from, to - from));
        const int at = offset - from;
        const int length = to - from;
        Range found;
        if (side < 0) {
            found.end = edges.atOrBefore(at);
            found.start = found.end > 0 ? edges.before(found.end) : 0;
        } else {
            found.start = side == 0 ? edges.atOrBefore(at) : edges.after(at);
            found.end = found.start < length ? edges.after(found.start) : length;
        }
        // The stretch's own ends are edges too; the text's edges near them are judged on too
        // little of what lies beyond.
        const qint64 margin = reach / 2;
        if ((from == 0 || found.start > margin) && (to == size || found.end < length - margin))
            return {found.start + from, found.end + from};
    }
}

// Lines end after a line feed: the box shows one line, but a pasted text may hold several.
Range lineRange(const QString &text, int side, int offset)
{
    const int size = int(text.size());
    if (side > 0) {
        const qsizetype feed = text.indexOf(QChar::LineFeed, std::min(offset, size - 1));
        if (feed < 0)
            return {};
        offset = int(feed) + 1;
    } else if (side < 0) {
        const qsizetype feed = text.lastIndexOf(QChar::LineFeed, std::max(offset - 1, 0));
        if (feed < 0)
            return {};
        offset = int(feed);
    }
    Range line;
    line.start = offset > 0 ? int(text.lastIndexOf(QChar::LineFeed, offset - 1)) + 1 : 0;
    line.end = offset < size ? int(text.indexOf(QChar::LineFeed, offset)) + 1 : 0;
    if (line.end <= 0)
        line.end = size;
    return line;
}

} // namespace

ScoreBoxAccessible::ScoreBoxAccessible(ScoreEditor *editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
    // As the line edit's interface names them.
    for (const QMetaMethod &signal : {QMetaMethod::fromSignal(&QLineEdit::textChanged),
                                      QMetaMethod::fromSignal(&QLineEdit::returnPressed)})
        addControllingSignal(QString::fromLatin1(signal.methodSignature()));
}

namespace {

// The box around its editor, as assistive technology sees it: a filler, named as the box is,
// that holds the text box and is never focused itself (its editor is).
class ScoreBoxFrameAccessible : public QAccessibleWidget
{
public:
    explicit ScoreBoxFrameAccessible(ScoreBox *box) : QAccessibleWidget(box, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        state.focusable = false;
        return state;
    }

    // Its editor, when that has the focus.
    QAccessibleInterface *focusChild() const override
    {
        QWidget *editor = widget()->focusProxy();
        return editor && editor->hasFocus() ? QAccessible::queryAccessibleInterface(editor)
                                            : nullptr;
    }
};

} // namespace

void ScoreBoxAccessible::install()
{
    // Before anyone asks for a box's interface, which is then kept for the box's lifetime.
    static const bool installed = [] {
        QAccessible::installFactory(create);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface *ScoreBoxAccessible::create(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ScoreEditor::staticMetaObject.className())) {
        if (auto *editor = qobject_cast<ScoreEditor *>(object))
            return new ScoreBoxAccessible(editor);
    } else if (className == QLatin1StringView(ScoreBox::staticMetaObject.className())) {
        if (auto *box = qobject_cast<ScoreBox *>(object))
            return new ScoreBoxFrameAccessible(box);
    }
    return nullptr;
}

ScoreEditor *ScoreBoxAccessible::box() const
{
    return static_cast<ScoreEditor *>(widget());
}

QAccessibleInterface *ScoreBoxAccessible::frame() const
{
    QWidget *holder = widget()->parentWidget();
    return holder ? QAccessible::queryAccessibleInterface(holder) : nullptr;
}

void *ScoreBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The box always shows its text: no echo modes to hide it behind.
QString ScoreBoxAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        const QString value = box()->text();
        if (!value.isEmpty())
            return value;
    }
    QString text = QAccessibleWidget::text(type);
    // Named, described and labelled as the program names the box.
    QAccessibleInterface *holder = frame();
    if (text.isEmpty() && holder && type != QAccessible::Value)
        text = holder->text(type);
    if (text.isEmpty() && type == QAccessible::Description)
        text = box()->placeholderText();
    return text;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ScoreBoxAccessible::relations(QAccessible::Relation match) const
{
    auto relations = QAccessibleWidget::relations(match);
    if (QAccessibleInterface *holder = frame()) {
        for (const auto &relation :
             holder->relations(QAccessible::Relation(match & QAccessible::Label)))
            relations.append(relation);
    }
    return relations;
}

void ScoreBoxAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(type, text);
}

QAccessible::State ScoreBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (box()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (box()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void ScoreBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    const int cursor = box()->cursorInText();
    const int anchor = box()->anchorInText();
    *startOffset = cursor == anchor ? -1 : std::min(cursor, anchor);
    *endOffset = cursor == anchor ? -1 : std::max(cursor, anchor);
}

int ScoreBoxAccessible::selectionCount() const
{
    return box()->cursorInText() == box()->anchorInText() ? 0 : 1;
}

void ScoreBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void ScoreBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    const int cursor = box()->cursorInText();
    box()->setCursorAndAnchor(cursor, cursor);
}

void ScoreBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int count = characterCount();
    if (selectionIndex != 0 || startOffset < 0 || startOffset > count)
        return;
    box()->setCursorAndAnchor(std::clamp(endOffset, 0, count), startOffset);
}

int ScoreBoxAccessible::cursorPosition() const
{
    return box()->cursorInText();
}

void ScoreBoxAccessible::setCursorPosition(int position)
{
    if (position > characterCount())
        return;
    position = std::max(position, 0);
    box()->setCursorAndAnchor(position, position);
}

QString ScoreBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return QString();
    // A slice of the text: the whole of it is shared, not copied.
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString ScoreBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return textBy(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString ScoreBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return textBy(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString ScoreBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return textBy(Side::At, offset, boundaryType, startOffset, endOffset);
}

// The toolkit's conventions: -2 is the cursor, -1 the text's end; the item before the start,
// after the end or at the end has no text and offsets of -1.
QString ScoreBoxAccessible::textBy(Side side, int offset,
                                   QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                   int *endOffset) const
{
    *startOffset = *endOffset = -1;
    const QString text = box()->text();
    const int size = int(text.size());
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = size;
    const bool inside = side == Side::Before  ? offset > 0 && offset <= size
                        : side == Side::After ? offset >= 0 && offset < size
                                              : offset >= 0 && offset <= size;
    if (!inside
        || (side == Side::At && boundaryType == QAccessible::CharBoundary && offset == size))
        return QString();
    const int direction = side == Side::Before ? -1 : side == Side::After ? 1 : 0;

    Range found;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        found = itemRange(text, QTextBoundaryFinder::Grapheme, direction, offset);
        break;
    case QAccessible::WordBoundary:
        found = itemRange(text, QTextBoundaryFinder::Word, direction, offset);
        break;
    case QAccessible::SentenceBoundary:
        found = itemRange(text, QTextBoundaryFinder::Sentence, direction, offset);
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        found = lineRange(text, direction, offset);
        break;
    case QAccessible::NoBoundary:
        if (side == Side::At)
            found = {0, size};
        break;
    }
    if (found.isEmpty())
        return QString();
    *startOffset = found.start;
    *endOffset = found.end;
    return text.mid(found.start, found.end - found.start);
}

int ScoreBoxAccessible::characterCount() const
{
    return int(box()->text().size());
}

QRect ScoreBoxAccessible::characterRect(int offset) const
{
    const QRect rect = box()->characterRect(offset);
    if (rect.isEmpty())
        return QRect();
    return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
}

int ScoreBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->positionAtPoint(box()->mapFromGlobal(point));
}

void ScoreBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // As the line edit: the cursor goes to the end, then to the start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString ScoreBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One style for the whole text, so no attributes, in one run over all of it. A screen
    // reader builds the line it speaks from the runs: the toolkit's line edit answers an empty
    // run at the offset (start = end = offset), and Orca then leaves out the character at the
    // cursor, reading "10" for a score of 100 when the focus comes back to the box.
    const int count = characterCount();
    if (offset < 0 || offset > count) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    *startOffset = 0;
    *endOffset = count;
    return QString();
}

void ScoreBoxAccessible::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, QString());
}

void ScoreBoxAccessible::insertText(int offset, const QString &text)
{
    edit(offset, offset, text);
}

void ScoreBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit(startOffset, endOffset, text);
}

// An end of -1 is the text's end.
void ScoreBoxAccessible::edit(int from, int to, const QString &inserted)
{
    const int count = characterCount();
    if (to < 0)
        to = count;
    from = std::clamp(from, 0, count);
    to = std::clamp(to, from, count);
    box()->replaceRange(from, to, inserted);
}

} // namespace peerwise
