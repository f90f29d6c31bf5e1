// What the line edit's functions read and do, for the whole text in either of the score
// editor's modes: the box's own interface (ScoreBox) asks these, where the line edit's own
// functions would read and edit the line edit's text underneath a long one.

#include "scoreeditor.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

#include <algorithm>

namespace peerwise {

QString ScoreEditor::shownText()
{
    if (!m_long)
        return QLineEdit::displayText();
    // What the line edit would show of the text: its blanks for what it draws as blanks.
    learnBlanksOnce();
    QString shown = m_long->edit.text();
    blankAsShown(shown);
    return shown;
}

QString ScoreEditor::selectedWholeText() const
{
    if (!m_long)
        return QLineEdit::selectedText();
    return m_long->edit.selectedText();
}

// While a short text keeps the long text's history, what can be undone or redone is that
// history's, as the box's own editing finds it for the next event.
bool ScoreEditor::undoAvailable()
{
    if (isReadOnly())
        return false;
    resumeLongEditing();
    const bool available = m_long ? m_long->edit.isUndoAvailable() : QLineEdit::isUndoAvailable();
    handOverShortText();
    return available;
}

bool ScoreEditor::redoAvailable()
{
    if (isReadOnly())
        return false;
    resumeLongEditing();
    const bool available = m_long ? m_long->edit.isRedoAvailable()
                                  : QLineEdit::isRedoAvailable() || m_bridge.hasRedoIntoLong();
    handOverShortText();
    return available;
}

void ScoreEditor::setCursorInText(int position)
{
    if (lineEditsAlone()) {
        QLineEdit::setCursorPosition(position);
        return;
    }
    // As the line edit's: a place past the end is none, one before the start the start.
    if (position > int(text().size()))
        return;
    position = std::max(position, 0);
    setCursorAndAnchor(position, position);
}

void ScoreEditor::setSelectionInText(int start, int length)
{
    if (lineEditsAlone()) {
        QLineEdit::setSelection(start, length);
        return;
    }
    const int size = int(text().size());
    if (start < 0 || start > size)
        return;
    if (length > 0)
        setCursorAndAnchor(std::min(start + length, size), start);
    else if (length < 0)
        setCursorAndAnchor(std::max(start + length, 0), start);
    else
        setCursorAndAnchor(start, start);
}

void ScoreEditor::selectWholeText()
{
    if (lineEditsAlone()) {
        QLineEdit::selectAll();
        return;
    }
    setCursorAndAnchor(int(text().size()), 0);
}

void ScoreEditor::deselectText()
{
    if (lineEditsAlone()) {
        QLineEdit::deselect();
        return;
    }
    const int cursor = cursorInText();
    setCursorAndAnchor(cursor, cursor);
}

// The line edit's clear: the whole text deleted in an undo step of its own, which the program
// did and no user (textChanged tells it, textEdited does not).
void ScoreEditor::clearText()
{
    if (lineEditsAlone()) {
        QLineEdit::clear();
        return;
    }
    if (hasFocus())
        QGuiApplication::inputMethod()->reset();
    resumeLongEditing();
    if (!m_long) {
        QLineEdit::clear();
        return;
    }
    m_programsChange = true;
    m_long->edit.beginStep();
    if (m_long->edit.size() > 0)
        m_long->control.touchSelection();
    m_long->control.replace(0, int(m_long->edit.size()), QString());
    m_programsChange = false;
    if (m_long)
        m_long->edit.beginStep();
    handOverShortText();
}

// The mark goes with the long text's history, where a short text keeps one.
void ScoreEditor::setModifiedText(bool modified)
{
    resumeLongEditing();
    QLineEdit::setModified(modified);
    if (m_long) {
        m_long->edit.setModified(modified);
        m_modifiedShown = modified;
    }
    handOverShortText();
}

void ScoreEditor::editAsByKey(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        return;
    // The line edit's undo and redo let go of an input method's composition first.
    if ((key == QKeySequence::Undo || key == QKeySequence::Redo) && hasFocus())
        QGuiApplication::inputMethod()->reset();
    const QKeyCombination combination = keys.first()[0];
    QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
    event(&press);
}

} // namespace peerwise
