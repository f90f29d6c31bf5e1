// The score editor as a widget: its events dispatched to its two modes (the line edit's own
// editing of a short text, its own of a long one) and the modes switched in one place, its keys,
// input method, focus and paint. The modes and the undo history across them are in
// scoreeditormodes.cpp, the pointer in scoreeditormouse.cpp, the menu in scoreeditormenu.cpp,
// what it tells in scoreeditorreports.cpp, the line edit's functions for the whole text in
// scoreeditorfunctions.cpp.

#include "scoreeditor.h"

#include "linecontrol.h"
#include "scoreboxaccessible.h"
#include "textediting.h"
#include "textview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include <utility>

namespace peerwise {

// What the line edit shows as blanks differs between versions of the toolkit: asked of one, the
// first time a long text is edited or a character's place is asked for. (Laying out the
// candidates looks through the fallback fonts for each: not at start-up.)
void ScoreEditor::learnBlanksOnce()
{
    static const bool learnt = [] {
        QLineEdit probe;
        probe.setText(blankCandidates());
        learnShownBlanks(probe.displayText());
        return true;
    }();
    Q_UNUSED(learnt);
}

ScoreEditor::ScoreEditor(QWidget *parent) : QLineEdit(parent)
{
    ScoreBoxAccessible::install();
    // What the line edit does itself, for the undo history across the modes (but what the box
    // tells in its name).
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!m_tellingText)
            m_bridge.lineEditChanged(!m_long);
    });
    m_quickSelection = QGuiApplication::styleHints()->mouseQuickSelectionThreshold();
    // The text is edited until editingFinished tells its editing finished, whoever emits them.
    connect(this, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(this, &QLineEdit::editingFinished, this, [this] { m_edited = false; });
    // Typing goes on in the same undo step until the text changes otherwise or the cursor
    // moves (the line edit then begins a new step); typing sets it again after its change.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        m_toldCursor = now;
        if (!m_tellingSignal)
            m_bridge.lineEditMoved();
    });
    // A word delete at the end of the text reports an empty selection, which ends nothing.
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (!m_tellingSignal && hasSelectedText())
            m_bridge.lineEditSelected();
    });
}

ScoreEditor::~ScoreEditor() = default;

QString ScoreEditor::text() const
{
    return m_long ? m_long->edit.text() : QLineEdit::text();
}

void ScoreEditor::setText(const QString &text)
{
    m_bridge.forget();
    // A text set counts as edited, as the line edit's setText counts it: editing finishes when
    // the focus leaves.
    m_edited = true;
    // Told by textChanged if it changes, as the line edit tells a new text: by the line edit
    // itself where its own text changes, else here.
    const bool changes = text != this->text();
    if (m_long) {
        // The line edit's own text shows again, then takes the new one: each step is reported
        // as it happens, the second by the line edit itself.
        const QString shown = m_long->edit.text();
        endLongEditing();
        reportTextChange(0, shown, QLineEdit::text());
        reportCursor();
    }
    if (text.size() <= m_longTextLimit) {
        const bool lineEditTells = text != QLineEdit::text();
        QLineEdit::setText(text);
        update();
        if (changes && !lineEditTells)
            tellText(text);
        return;
    }
    {
        // The line edit's text underneath is no text of the box's.
        const QSignalBlocker quiet(this);
        QLineEdit::setText(QString());
    }
    // A new text and history, as the line edit's setText starts them.
    beginLongEditing(text, int(text.size()), int(text.size()), UndoBridge::Beginning());
    reportTextChange(0, QString(), text);
    changed();
    if (changes)
        tellText(text);
}

int ScoreEditor::plainAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

bool ScoreEditor::wouldBeLong(qsizetype inserted) const
{
    return QLineEdit::text().size() - selectedText().size() + inserted > m_longTextLimit;
}

void ScoreEditor::paste(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (m_long) {
        m_long->control.paste(mode);
        return;
    }
    if (!wouldBeLong(clip.size())) {
        if (mode == QClipboard::Clipboard)
            QLineEdit::paste();
        else
            QLineEdit::insert(clip);
        return;
    }
    // The line edit keeps its text and its own history underneath; undoing the paste goes
    // back to them.
    beginLongEditing(
        QLineEdit::text(), cursorPosition(), plainAnchor(),
        m_bridge.beginning(UndoBridge::Start::Paste, plainState(), m_bridge.typingEnd()));
    m_long->control.replaceSelection(clip);
    m_long->edit.beginStep();
}

// Before a change of the long text, by an edit, an undo or a redo: the text before it stays
// where it is on the screen.
void ScoreEditor::textAboutToChange(int position, int end)
{
    view().textAboutToChange(position, end);
}

// And after it: assistive technology is told.
void ScoreEditor::textReplaced(int position, const QString &removed, const QString &inserted)
{
    LongEditing &l = *m_long;
    l.view.textReplaced(int(removed.size()), int(inserted.size()));
    l.textUntold = true;
    reportTextChange(position, removed, inserted);
}

// The one place events switch the modes. While a short text handed to the line edit keeps the
// long text's history, every event that could edit it is the box's own editing's again
// (resumeLongEditing); after an event that may have made the text short, it goes back to the
// line edit if it fits (handOverShortText), unless a drag or a selection by the mouse, a drop
// marker or an input method's preedit is still under way.
bool ScoreEditor::event(QEvent *event)
{
    m_left = nullptr;
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::MouseButtonPress
        || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick
        || type == QEvent::ContextMenu || type == QEvent::DragEnter) {
        resumeLongEditing();
    }
    const bool handled = modeEvent(event);
    if (type == QEvent::KeyPress || type == QEvent::InputMethod
        || type == QEvent::MouseButtonRelease || type == QEvent::DragLeave
        || type == QEvent::Drop) {
        handOverShortText();
    }
    if (!event->isAccepted())
        m_left = event;
    return handled;
}

bool ScoreEditor::modeEvent(QEvent *event)
{
    // As the line edit does once its window is active again and the focus has settled: a box
    // without the focus lets its selection go.
    if (event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, [this] {
            if (!m_long || hasFocus() || !m_long->edit.hasSelection())
                return;
            m_long->control.deselect();
            handOverShortText();
        });
        // Not the line edit's own letting go, which would take the selection of the text it
        // keeps underneath a long one, kept for undoing, and tell of it.
        if (m_long)
            return QWidget::event(event);
    }
    return QLineEdit::event(event);
}

void ScoreEditor::keyPressEvent(QKeyEvent *event)
{
    const int typingEnd = m_bridge.typingEnd();
    // Alt with a character is an access key, never typing: when it presses no button (one that
    // is disabled, or a letter that is no access key), the box does not take the letter either.
    // Ctrl+Alt goes through, as Windows reports AltGr that way. Alt with an editing key edits
    // as in the line edit: Alt+Backspace undoes where the key scheme says so (Windows').
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held.testFlag(Qt::AltModifier) && !held.testFlag(Qt::ControlModifier) && typesText(event)) {
        event->ignore();
        return;
    }
    // Return and Enter finish the editing, as the line edit tells: its own handling of them
    // reads no text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (m_long) {
        const LineControl::Key key = m_long->control.processKey(event, !isReadOnly());
        if (key == LineControl::Key::Undo)
            undo();
        else if (key == LineControl::Key::Redo)
            redo();
        // A selection the undo or redo leaves is the X selection, as the line edit makes it.
        if (m_long && (key == LineControl::Key::Undo || key == LineControl::Key::Redo)
            && m_long->edit.hasSelection() && QGuiApplication::clipboard()->supportsSelection())
            m_long->control.copy(QClipboard::Selection);
        event->setAccepted(key != LineControl::Key::Ignored);
        return;
    }
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && !windowsKeys();
        paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // The line edit's own undo and redo keep the long text's redo steps above them.
        const bool aboveLong = !isReadOnly() && m_bridge.hasRedoIntoLong();
        if (aboveLong && event->matches(QKeySequence::Redo) && !m_bridge.plainStepsToRedo()) {
            redo();
            event->accept();
            return;
        }
        const bool undoing = aboveLong && event->matches(QKeySequence::Undo) && isUndoAvailable();
        const bool redoing = aboveLong && event->matches(QKeySequence::Redo);
        m_bridge.plainUndoOrRedo([this, event] { QLineEdit::keyPressEvent(event); });
        if (undoing)
            m_bridge.plainUndone();
        else if (redoing)
            redoneInPlain();
        return;
    }
    const bool typing = !isReadOnly() && typesText(event);
    // Typed text that makes the text long is edited by the box; so is typed text that must be
    // an undo step of its own where the line edit cannot be told to begin one.
    if (typing && (wouldBeLong(event->text().size()) || m_bridge.separatorPending())) {
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor(),
                         m_bridge.beginning(UndoBridge::Start::Typing, plainState(), typingEnd));
        m_long->control.replaceSelection(event->text());
        event->accept();
        return;
    }
    // A selection the line edit takes away ends a step that typing goes on with, as typing over
    // a selection does: a word delete (which selects to the word's end first), Ctrl+K, a cut,
    // or Delete or Backspace with a selection.
    const bool takesSelection = !isReadOnly()
                                && (event->matches(QKeySequence::DeleteEndOfWord)
                                    || event->matches(QKeySequence::DeleteStartOfWord)
                                    || (event->key() == Qt::Key_Backspace
                                        && event->modifiers().testFlag(Qt::ControlModifier))
                                    || event->matches(QKeySequence::DeleteEndOfLine)
                                    || event->matches(QKeySequence::DeleteCompleteLine)
                                    || (hasSelectedText()
                                        && (event->matches(QKeySequence::Cut)
                                            || event->matches(QKeySequence::Delete)
                                            || event->key() == Qt::Key_Backspace)));
    const qsizetype sizeBefore = QLineEdit::text().size();
    QLineEdit::keyPressEvent(event);
    if (typing && event->isAccepted())
        m_bridge.lineEditTypedTo(cursorPosition());
    else if (takesSelection && QLineEdit::text().size() < sizeBefore && !hasSelectedText())
        m_bridge.lineEditTypedTo(cursorPosition());
}

void ScoreEditor::inputMethodEvent(QInputMethodEvent *event)
{
    const int typingEnd = m_bridge.typingEnd();
    if (!m_long) {
        const bool ownStep = m_bridge.separatorPending() && !event->commitString().isEmpty();
        if (isReadOnly() || (!wouldBeLong(event->commitString().size()) && !ownStep)) {
            // Input takes the place of the selection; what is typed next goes on from it in
            // the same undo step, and so does committed text.
            const bool input = !event->commitString().isEmpty()
                               || (hasSelectedText()
                                   && (!event->preeditString().isEmpty()
                                       || event->replacementLength() > 0));
            QLineEdit::inputMethodEvent(event);
            m_plainPreedit = !event->preeditString().isEmpty();
            if (input && !isReadOnly())
                m_bridge.lineEditTypedTo(cursorPosition());
            return;
        }
        if (m_plainPreedit) {
            // The line edit drops its preedit first; this event brings its text, or a new
            // one. (While it holds one, it would refuse its context menu.)
            QInputMethodEvent end;
            QLineEdit::inputMethodEvent(&end);
            m_plainPreedit = false;
        }
        // Committed text goes on from typing as typed text does (see keyPressEvent).
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor(),
                         m_bridge.beginning(UndoBridge::Start::Typing, plainState(), typingEnd));
    }
    m_long->control.processInputMethod(event, !isReadOnly());
    event->accept();
}

QVariant ScoreEditor::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_long)
        return QLineEdit::inputMethodQuery(query);
    const LongEditing &l = *m_long;
    // The line edit's answer is as wide as its own, whatever its text.
    const auto plainCursorWidth = [this] {
        return QLineEdit::inputMethodQuery(Qt::ImCursorRectangle).toRect().width();
    };
    switch (query) {
    case Qt::ImCursorRectangle:
        return view().cursorRect(l.edit.cursor(), plainCursorWidth());
    case Qt::ImAnchorRectangle:
        return view().cursorRect(l.edit.anchor(), plainCursorWidth());
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImCurrentSelection:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        return l.control.surrounding(query);
    case Qt::ImMaximumTextLength:
        return QVariant();
    default:
        return QLineEdit::inputMethodQuery(query);
    }
}

void ScoreEditor::focusInEvent(QFocusEvent *event)
{
    if (!m_long) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Not the line edit's own select-all on Tab: it would select the text it keeps underneath,
    // and report that selection.
    QFocusEvent underneath(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&underneath);
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && !m_long->edit.hasSelection())
        m_long->control.selectAll();
    restartBlinking();
    update();
}

void ScoreEditor::focusOutEvent(QFocusEvent *event)
{
    // As in the line edit, editing finishes when the focus leaves, but for the box's own menu.
    const Qt::FocusReason reason = event->reason();
    const QWidget *popup = QApplication::activePopupWidget();
    const bool finishes = reason != Qt::PopupFocusReason || !popup || popup->parentWidget() != this;
    const bool selected = !m_long && hasSelectedText();
    {
        // The line edit's own handling tells nothing: whether the text was edited since editing
        // last finished is the box's to know, in either mode (the line edit also counts what the
        // box does to it underneath, which no user did).
        const QSignalBlocker quiet(this);
        if (!m_long) {
            QLineEdit::focusOutEvent(event);
        } else {
            // Nor its deselecting: the text underneath keeps its selection for undoing the
            // paste.
            QFocusEvent underneath(event->type(), reason == Qt::PopupFocusReason
                                                      ? reason
                                                      : Qt::ActiveWindowFocusReason);
            QLineEdit::focusOutEvent(&underneath);
        }
    }
    if (!m_long) {
        if (selected && !hasSelectedText())
            emit selectionChanged();
    } else {
        m_blink.stop();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_long->control.deselect();
        else
            changed();
    }
    if (finishes && m_edited && hasAcceptableInput())
        emit editingFinished();
}

void ScoreEditor::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_blinkOn = !m_blinkOn;
        update();
    } else if (event->timerId() == m_tripleClick.timerId()) {
        m_tripleClick.stop();
    } else {
        QLineEdit::timerEvent(event);
    }
}

void ScoreEditor::restartBlinking()
{
    m_blinkOn = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (m_long && hasFocus() && !isReadOnly() && flashTime >= 2)
        m_blink.start(flashTime / 2, this);
    else
        m_blink.stop();
}

// After every change of the long text, its cursor, its selection or its preedit. The signals go
// last: what a slot of the program's does to the box comes after the box is done.
void ScoreEditor::changed()
{
    const bool touched = m_long->control.takeInputMethodTouched() || m_long->textUntold
                         || m_long->control.selectionTouched()
                         || m_long->edit.cursor() != m_toldCursor;
    m_long->view.changed();
    restartBlinking();
    update();
    reportCursor();
    tellModified();
    // The input method reads the surrounding text and the cursor's place again, as the line
    // edit tells it after an input method's event and any change.
    if (touched)
        updateMicroFocus();
    tellEditedText();
    tellCursorAndSelection(m_long && m_long->control.takeSelectionTouched());
}

QRegion ScoreEditor::opaqueRegion() const
{
    if (!isVisible() || !updatesEnabled() || testAttribute(Qt::WA_TranslucentBackground))
        return {};
    // Both modes begin their paint with the style's panel, drawn with this option.
    // At a scale of a fraction, the editor's pixels are not the window's: none is its whole.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::round(ratio))
        return {};
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    Opaque &o = m_opaque;
    if (o.rect == panel.rect && o.state == panel.state && o.palette == panel.palette.cacheKey()
        && o.style == style() && o.ratio == ratio && o.lineWidth == panel.lineWidth
        && o.direction == panel.direction)
        return o.region;
    QImage drawn((QSizeF(panel.rect.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.translate(-panel.rect.topLeft());
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    }
    // A pixel of the widget is opaque where every device pixel it touches is.
    const auto opaque = [&](int x, int y) {
        const int left = int(std::floor(x * ratio));
        const int right = std::min(int(std::ceil((x + 1) * ratio)), drawn.width());
        const int top = int(std::floor(y * ratio));
        const int bottom = std::min(int(std::ceil((y + 1) * ratio)), drawn.height());
        for (int v = top; v < bottom; ++v) {
            const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(v));
            for (int h = left; h < right; ++h) {
                if (qAlpha(line[h]) != 255)
                    return false;
            }
        }
        return left < right && top < bottom;
    };
    // Each line's runs of opaque pixels, from the top down and left to right, as a region
    // holds its rectangles.
    QList<QRect> runs;
    for (int y = 0; y < panel.rect.height(); ++y) {
        int run = -1;
        for (int x = 0; x <= panel.rect.width(); ++x) {
            const bool inside = x < panel.rect.width() && opaque(x, y);
            if (inside && run < 0)
                run = x;
            if (!inside && run >= 0) {
                runs << QRect(run, y, x - run, 1).translated(panel.rect.topLeft());
                run = -1;
            }
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    o = {region,  panel.rect, panel.state,     panel.palette.cacheKey(),
         style(), ratio,      panel.lineWidth, panel.direction};
    return region;
}

QRect ScoreEditor::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    return area.adjusted(TextView::Margin, 0, -TextView::Margin, 0);
}

TextView &ScoreEditor::view() const
{
    m_long->view.setFrame(textArea(), font(), this);
    return m_long->view;
}

void ScoreEditor::paintEvent(QPaintEvent *event)
{
    if (!m_long) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const bool cursorShown = ((hasFocus() && m_blinkOn) || m_dropMarker) && !isReadOnly();
    view().draw(&painter, palette(), cursorShown,
                style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, this));
}

} // namespace peerwise
