// The score box: its own interface over its editing widget, answering for the whole text.

#include "scorebox.h"

#include "scoreboxaccessible.h"
#include "scoreeditor.h"

#include <QAccessible>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>

#include <algorithm>

namespace peerwise {

// The editor is made as a child of the box, so Qt deletes it along with the box. Its signals are
// connected straight to the box's signals, so no setter here needs to emit anything itself.
ScoreBox::ScoreBox(QWidget *parent) : QWidget(parent)
{
    // Runs for every box made, not only the first.
    ScoreBoxAccessible::install();
    m_editor = new ScoreEditor(this);
    m_editor->setGeometry(rect());
    setFocusPolicy(m_editor->focusPolicy());
    setFocusProxy(m_editor);
    setSizePolicy(m_editor->sizePolicy());

    connect(m_editor, &QLineEdit::textChanged, this, &ScoreBox::textChanged);
    connect(m_editor, &QLineEdit::textEdited, this, &ScoreBox::textEdited);
    connect(m_editor, &QLineEdit::cursorPositionChanged, this, &ScoreBox::cursorPositionChanged);
    connect(m_editor, &QLineEdit::selectionChanged, this, &ScoreBox::selectionChanged);
    connect(m_editor, &QLineEdit::returnPressed, this, &ScoreBox::returnPressed);
    connect(m_editor, &QLineEdit::editingFinished, this, &ScoreBox::editingFinished);
    // Comes last because the filter uses m_editor, which has to be set before the first filtered
    // event arrives. Later changes of the box's own parent are caught in event().
    watchAncestors();
}

void ScoreBox::watchAncestors()
{
    for (QWidget *ancestor = this; ancestor; ancestor = ancestor->parentWidget()) {
        // Taking the filter off first keeps a single entry on a widget that was already watched
        // when a new parent brings the walk here again.
        ancestor->removeEventFilter(this);
        ancestor->installEventFilter(this);
        // A window is painted apart from its parent widget, so nothing above it lies under the
        // editor.
        if (ancestor->isWindow())
            break;
    }
}

// A paint of a stretch that the editor paints over whole, opaquely, as it paints after: as a
// widget that paints every pixel itself spares those under it.
bool ScoreBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    // A former ancestor keeps its filter after the box moves elsewhere; its paints are let through
    // here, and mapTo below needs a real ancestor.
    if (!widget->isAncestorOf(m_editor))
        return false;
    // The region comes in the watched widget's coordinates and is moved into the editor's. With
    // the editor at (30, 40) in the window, a stretch at (35, 45) becomes (5, 5).
    const QRegion asked = static_cast<QPaintEvent *>(event)->region().translated(
        -m_editor->mapTo(widget, QPoint()));
    // (A paint of the whole editor, as when it changes, takes in its corners, which a frame
    // rounds: it is not measured for.)
    if (!m_editor->rect().contains(asked.boundingRect())
        || asked.boundingRect() == m_editor->rect())
        return false;
    // True swallows the paint, so every asked pixel must be opaque in the editor; a single one
    // outside, and the widget paints as usual. The editor itself is not watched and still gets its
    // own paint.
    return asked.subtracted(m_editor->opaqueRegion()).isEmpty();
}

ScoreBox::~ScoreBox() = default;

QString ScoreBox::text() const
{
    return m_editor->text();
}

void ScoreBox::setText(const QString &text)
{
    m_editor->setText(text);
}

QString ScoreBox::displayText() const
{
    return m_editor->shownText();
}

int ScoreBox::cursorPosition() const
{
    return m_editor->cursorInText();
}

void ScoreBox::setCursorPosition(int position)
{
    m_editor->setCursorInText(position);
}

bool ScoreBox::hasSelectedText() const
{
    // Compares positions, so a cursor standing on its anchor is no selection. The start and end
    // below rely on this.
    return m_editor->cursorInText() != m_editor->anchorInText();
}

QString ScoreBox::selectedText() const
{
    return m_editor->selectedWholeText();
}

int ScoreBox::selectionStart() const
{
    if (!hasSelectedText())
        return -1;
    // The cursor may stand before the anchor: with the anchor at 9 and the cursor at 4, the start
    // is 4, the end 9 and the length 5.
    return std::min(m_editor->cursorInText(), m_editor->anchorInText());
}

int ScoreBox::selectionEnd() const
{
    if (!hasSelectedText())
        return -1;
    return std::max(m_editor->cursorInText(), m_editor->anchorInText());
}

int ScoreBox::selectionLength() const
{
    // With nothing selected both are -1, and the difference is 0 without a check.
    return selectionEnd() - selectionStart();
}

void ScoreBox::setSelection(int start, int length)
{
    m_editor->setSelectionInText(start, length);
}

void ScoreBox::deselect()
{
    m_editor->deselectText();
}

bool ScoreBox::isUndoAvailable() const
{
    return m_editor->undoAvailable();
}

bool ScoreBox::isRedoAvailable() const
{
    return m_editor->redoAvailable();
}

bool ScoreBox::isModified() const
{
    return m_editor->isModified();
}

void ScoreBox::setModified(bool modified)
{
    m_editor->setModifiedText(modified);
}

int ScoreBox::maxLength() const
{
    return m_editor->maxLength();
}

void ScoreBox::setMaxLength(int length)
{
    m_editor->setMaxLength(length);
}

Qt::Alignment ScoreBox::alignment() const
{
    return m_editor->alignment();
}

void ScoreBox::setAlignment(Qt::Alignment alignment)
{
    m_editor->setAlignment(alignment);
}

bool ScoreBox::isReadOnly() const
{
    return m_editor->isReadOnly();
}

void ScoreBox::setReadOnly(bool readOnly)
{
    m_editor->setReadOnly(readOnly);
}

QString ScoreBox::placeholderText() const
{
    return m_editor->placeholderText();
}

void ScoreBox::setPlaceholderText(const QString &text)
{
    m_editor->setPlaceholderText(text);
}

QMenu *ScoreBox::createStandardContextMenu()
{
    return m_editor->makeContextMenu();
}

void ScoreBox::setLongTextLimit(qsizetype limit)
{
    m_editor->setLongTextLimit(limit);
}

bool ScoreBox::isEditingLongText() const
{
    return m_editor->isEditingLongText();
}

QVariant ScoreBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_editor->inputMethodQuery(query);
}

QSize ScoreBox::sizeHint() const
{
    return m_editor->sizeHint();
}

QSize ScoreBox::minimumSizeHint() const
{
    return m_editor->minimumSizeHint();
}

void ScoreBox::clear()
{
    m_editor->clearText();
}

void ScoreBox::selectAll()
{
    m_editor->selectWholeText();
}

void ScoreBox::undo()
{
    // This and the four slots below name a standard key instead of changing the text here, so the
    // editor decides what each does in its current mode.
    m_editor->editAsByKey(QKeySequence::Undo);
}

void ScoreBox::redo()
{
    m_editor->editAsByKey(QKeySequence::Redo);
}

void ScoreBox::cut()
{
    m_editor->editAsByKey(QKeySequence::Cut);
}

void ScoreBox::copy() const
{
    m_editor->editAsByKey(QKeySequence::Copy);
}

void ScoreBox::paste()
{
    m_editor->editAsByKey(QKeySequence::Paste);
}

bool ScoreBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        // The new ancestors have to be watched too, or they would go on painting under the editor.
        watchAncestors();
        return QWidget::event(event);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu: {
        // One its editor had and left goes on to the window, past the box.
        if (m_editor->takeLeft(event))
            return QWidget::event(event);
        const bool handled = m_editor->takeEvent(event);
        // Called for its effect alone; the box answers with what the delivery returned.
        m_editor->takeLeft(event);
        return handled;
    }
    default:
        return QWidget::event(event);
    }
}

void ScoreBox::resizeEvent(QResizeEvent *event)
{
    // No layout holds the editor, so it is resized by hand. It must start at the box's origin and
    // fill it, because pointer events and input method answers pass between the two without any
    // mapping of coordinates.
    m_editor->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace peerwise
