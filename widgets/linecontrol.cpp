// The long text's editing control: keys, the clipboard, the input method and the double click's
// word, on the text's editing, with no widget.

#include "linecontrol.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>

namespace peerwise {

namespace {

// Whether a word delete with a selection first moves the cursor to the word's boundary,
// keeping the selection's anchor, and so deletes the selection with the rest of the word. The
// line edit of Qt 6.4 does; that of Qt 6.8 deletes just the selection (the releases between
// were not tried).
constexpr bool WordDeletesExtendSelection = QT_VERSION < QT_VERSION_CHECK(6, 5, 0);
// Around a position, the text an input method is told about.
constexpr int SurroundingReach = 256;

} // namespace

// Whether a key's text goes into a line edit, by the line edit's rule: a format character (a
// joiner, a direction mark, the soft hyphen) whatever is held; otherwise nothing while Ctrl or
// Ctrl+Shift is held (AltGr, which is Ctrl+Alt, still types), then a printable character, a
// private-use one, or one beyond 16 bits (a surrogate pair: most emoji).
bool typesText(const QKeyEvent *event)
{
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    const QChar first = typed.at(0);
    if (first.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers held = event->modifiers();
    if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse
           || (first.isHighSurrogate() && typed.size() > 1 && typed.at(1).isLowSurrogate());
}

// Whether the keys work as under Windows (so on the toolkit's offscreen platform too): Left or
// Right with a selection then moves on from the cursor, where elsewhere it goes to the
// selection's end, and Ctrl+Shift+Insert pastes the clipboard, not the X selection. The line
// edit asks the platform's theme; a program learns it from the theme's key bindings, where
// only Windows' keys have no key that deletes to the end of the line.
bool windowsKeys()
{
    return QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine).isEmpty();
}

void LineControl::moveTo(int position, bool select)
{
    // A move that selects tells of its selection, even an unchanged one; one that does not,
    // of the selection it takes away.
    m_selectionTouched = m_selectionTouched || select || m_edit.hasSelection();
    m_edit.moveTo(position, select);
    changed();
}

void LineControl::select(int anchor, int cursor)
{
    const int size = m_edit.size();
    const int newAnchor = std::clamp(anchor, 0, size);
    const int newCursor = std::clamp(cursor, 0, size);
    if ((m_edit.hasSelection() || newAnchor != newCursor)
        && (newAnchor != m_edit.anchor() || newCursor != m_edit.cursor()))
        m_selectionTouched = true;
    m_edit.select(anchor, cursor);
    changed();
}

void LineControl::selectAll()
{
    m_selectionTouched = true;
    m_edit.selectAll();
    changed();
}

void LineControl::deselect()
{
    m_selectionTouched = m_selectionTouched || m_edit.hasSelection();
    m_edit.deselect();
    changed();
}

void LineControl::selectWordAt(int position)
{
    const auto [start, end] = m_edit.wordAt(position);
    moveTo(start, false);
    moveTo(end, true);
    if (QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
}

void LineControl::replace(int from, int to, const QString &inserted, TextEditing::Removal removal)
{
    finishEdit();
    // The line edit takes its selection away first, whatever replaces it.
    m_selectionTouched = m_selectionTouched || m_edit.hasSelection();
    m_edit.replace(from, to, inserted, removal);
    changed();
}

void LineControl::replaceSelection(const QString &inserted)
{
    replace(m_edit.selectionStart(), m_edit.selectionEnd(), inserted);
}

void LineControl::deleteSelection()
{
    if (m_edit.hasSelection())
        replaceSelection(QString());
}

// The line edit's Delete: the selection, or else the character after the cursor.
void LineControl::deleteForward()
{
    if (m_edit.hasSelection())
        deleteSelection();
    else
        replace(m_edit.cursor(), m_edit.nextGrapheme(m_edit.cursor()), QString(),
                TextEditing::Removal::Delete);
}

void LineControl::copy(QClipboard::Mode mode) const
{
    if (m_edit.hasSelection())
        QGuiApplication::clipboard()->setText(m_edit.selectedText(), mode);
}

void LineControl::cut()
{
    if (!m_edit.hasSelection())
        return;
    copy(QClipboard::Clipboard);
    deleteSelection();
}

void LineControl::paste(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (clip.isEmpty() && !m_edit.hasSelection())
        return;
    m_edit.beginStep();
    replaceSelection(clip);
    m_edit.beginStep();
}

void LineControl::undo()
{
    finishEdit();
    m_selectionTouched = m_selectionTouched || m_edit.hasSelection();
    m_edit.undo();
}

void LineControl::redo()
{
    finishEdit();
    m_selectionTouched = m_selectionTouched || m_edit.hasSelection();
    m_edit.redo();
}

LineControl::Key LineControl::processKey(QKeyEvent *event, bool editable)
{
    const TextEditing &edit = m_edit;
    // The arrows go by the text's direction, as the line edit's do, whatever the box's own.
    const int forward = edit.isRightToLeft() ? -1 : 1;
    const auto step = [&edit](int position, int direction) {
        return direction > 0 ? edit.nextGrapheme(position) : edit.previousGrapheme(position);
    };
    const auto word = [&edit](int position, int direction) {
        return direction > 0 ? edit.nextWord(position) : edit.previousWord(position);
    };
    const int end = int(edit.size());

    // Undo and redo are the owner's, whose history may reach below this one's.
    if (event->matches(QKeySequence::Undo))
        return editable ? Key::Undo : Key::Taken;
    if (event->matches(QKeySequence::Redo))
        return editable ? Key::Redo : Key::Taken;
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && !windowsKeys();
        if (editable)
            paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Cut)) {
        if (editable)
            cut();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        if (editable) {
            select(edit.cursor(), end);
            copy(QClipboard::Clipboard);
            deleteSelection();
        }
    } else if (event->matches(QKeySequence::MoveToStartOfLine)
               || event->matches(QKeySequence::MoveToStartOfBlock)) {
        moveTo(0, false);
    } else if (event->matches(QKeySequence::MoveToEndOfLine)
               || event->matches(QKeySequence::MoveToEndOfBlock)) {
        moveTo(end, false);
    } else if (event->matches(QKeySequence::SelectStartOfLine)
               || event->matches(QKeySequence::SelectStartOfBlock)) {
        moveTo(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfLine)
               || event->matches(QKeySequence::SelectEndOfBlock)) {
        moveTo(end, true);
    } else if (event->matches(QKeySequence::MoveToNextChar)) {
        if (edit.hasSelection() && !windowsKeys())
            moveTo(forward > 0 ? edit.selectionEnd() : edit.selectionStart(), false);
        else
            moveTo(step(edit.cursor(), forward), false);
    } else if (event->matches(QKeySequence::MoveToPreviousChar)) {
        if (edit.hasSelection() && !windowsKeys())
            moveTo(forward > 0 ? edit.selectionStart() : edit.selectionEnd(), false);
        else
            moveTo(step(edit.cursor(), -forward), false);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        moveTo(step(edit.cursor(), forward), true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        moveTo(step(edit.cursor(), -forward), true);
    } else if (event->matches(QKeySequence::MoveToNextWord)) {
        moveTo(word(edit.cursor(), forward), false);
    } else if (event->matches(QKeySequence::MoveToPreviousWord)) {
        moveTo(word(edit.cursor(), -forward), false);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        moveTo(word(edit.cursor(), forward), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        moveTo(word(edit.cursor(), -forward), true);
    } else if (event->matches(QKeySequence::Delete)) {
        if (editable) {
            deleteForward();
        }
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (editable) {
            if (!edit.hasSelection() || WordDeletesExtendSelection)
                moveTo(edit.nextWord(edit.cursor()), true);
            // Qt 6.4's line edit then deletes as Delete does, whatever is selected: with the
            // move back onto the anchor, the character after the cursor.
            if (WordDeletesExtendSelection)
                deleteForward();
            else
                deleteSelection();
        }
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        if (editable) {
            if (!edit.hasSelection() || WordDeletesExtendSelection)
                moveTo(edit.previousWord(edit.cursor()), true);
            deleteSelection();
        }
    } else if (event->key() == Qt::Key_Backspace
               && event->modifiers().testFlag(Qt::ControlModifier)) {
        // Backspace with Ctrl and more, which no key binding names: the line edit selects back
        // to the word's start, then deletes as Delete does, the selection or else the character
        // after the cursor.
        if (editable) {
            moveTo(edit.previousWord(edit.cursor()), true);
            deleteForward();
        }
    } else if (event->matches(QKeySequence::DeleteCompleteLine)) {
        if (editable) {
            select(0, end);
            copy(QClipboard::Clipboard);
            deleteSelection();
        }
    } else if (event->key() == Qt::Key_Backspace) {
        // One character at a time, as the line edit does: a combining mark can go alone.
        if (editable) {
            if (edit.hasSelection()) {
                deleteSelection();
            } else if (edit.cursor() > 0) {
                int from = edit.cursor() - 1;
                if (from > 0 && edit.text().at(from).isLowSurrogate()
                    && edit.text().at(from - 1).isHighSurrogate())
                    --from;
                replace(from, edit.cursor(), QString(), TextEditing::Removal::Backspace);
            } else {
                // Nothing before the cursor: an edit that changes nothing, which the line edit
                // still finishes.
                finishEdit();
                changed();
            }
        }
    } else {
        if (!editable || !typesText(event))
            return Key::Ignored;
        replaceSelection(event->text());
        return Key::Taken;
    }
    if (m_edit.hasSelection() && QGuiApplication::clipboard()->supportsSelection())
        copy(QClipboard::Selection);
    return Key::Taken;
}

void LineControl::processInputMethod(const QInputMethodEvent *event, bool editable)
{
    // Text coming in, committed or composed, takes the selection's place first, as in the line
    // edit: what it replaces is then counted from where the selection was.
    const bool input = !event->commitString().isEmpty() || event->preeditString() != m_preedit
                       || event->replacementLength() > 0;
    if (editable && input && m_edit.hasSelection()) {
        // Told with the rest of the event, as one change.
        m_selectionTouched = true;
        finishEdit();
        m_edit.replaceSelection(QString());
    }
    if (editable) {
        if (event->replacementLength() > 0) {
            const int from = std::clamp(m_edit.cursor() + event->replacementStart(), 0,
                                        int(m_edit.size()));
            const int to = std::clamp(from + event->replacementLength(), from, int(m_edit.size()));
            replace(from, to, event->commitString());
        } else if (!event->commitString().isEmpty()) {
            replaceSelection(event->commitString());
        }
    }
    m_preedit = event->preeditString();
    m_preeditCursor = int(m_preedit.size());
    m_inputMethodTouched = true;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCursor = std::clamp(attribute.start, 0, int(m_preedit.size()));
        else if (attribute.type == QInputMethodEvent::Selection)
            select(attribute.start, attribute.start + attribute.length);
    }
    changed();
}

QVariant LineControl::surrounding(Qt::InputMethodQuery query) const
{
    const auto [from, to] = wholeCharacters(m_edit.text(), m_edit.cursor() - SurroundingReach,
                                            m_edit.cursor() + SurroundingReach);
    switch (query) {
    case Qt::ImSurroundingText:
        return m_edit.text().mid(from, to - from);
    case Qt::ImCursorPosition:
        return m_edit.cursor() - from;
    case Qt::ImAnchorPosition:
        return std::clamp(m_edit.anchor(), from, to) - from;
    case Qt::ImCurrentSelection:
        return m_edit.selectedText();
    case Qt::ImTextBeforeCursor:
        return m_edit.text().mid(from, m_edit.cursor() - from);
    case Qt::ImTextAfterCursor:
        return m_edit.text().mid(m_edit.cursor(), to - m_edit.cursor());
    default:
        return QVariant();
    }
}

} // namespace peerwise
