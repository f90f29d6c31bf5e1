// The score editor's two modes and the one undo history across them: beginning and ending the
// long text's editing, handing a short text to the line edit and taking it back, and undo and
// redo through the long text's history and the line edit's below it.

#include "scoreeditor.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QKeySequence>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace peerwise {

UndoBridge::Plain ScoreEditor::plainState() const
{
    return {cursorPosition(), plainAnchor(), isUndoAvailable()};
}

void ScoreEditor::beginLongEditing(const QString &text, int cursor, int anchor,
                                   const UndoBridge::Beginning &began)
{
    learnBlanksOnce();
    m_bridge.longEditingBegins();
    // What the line edit last reported.
    m_reported = {cursorPosition(), plainAnchor()};
    // The line edit's cursor where it last drew it (its answer is a few pixels either side):
    // the long text goes on from where the line edit placed its text.
    const int drawnCursor = cursorRect().x() + 5 - textArea().left();
    const int plainCursor = cursorPosition();
    m_long = std::make_unique<LongEditing>(text, cursor, anchor,
                                           static_cast<LineControl::Client *>(this));
    m_long->edit.setObserver(this);
    m_long->began = began;
    m_long->edit.setModified(QLineEdit::isModified());
    m_modifiedShown = QLineEdit::isModified();
    m_long->view.startFrom(plainCursor, drawnCursor);
}

void ScoreEditor::endLongEditing()
{
    m_long.reset();
    m_blink.stop();
    update();
}

// A short text is the line edit's again once it fits the box whole (the line edit then places
// it by its width alone). The line edit cannot be given the long text's undo history, so the
// box keeps it, and every event that could edit the text is the box's again (resumeLongEditing),
// the text going back to the line edit after it. The line edit's own history stays as it was:
// empty, or, where the long text's editing began over steps of the line edit's own, those steps
// and one more that gives it the short text, taken back when the box's editing resumes.
void ScoreEditor::handOverShortText()
{
    if (!m_long)
        return;
    LongEditing &l = *m_long;
    const bool overPlainSteps = l.began.beganInPlain && l.began.plainStepsBelow;
    if (!l.control.preedit().isEmpty() || m_selecting || m_dropMarker
        || l.edit.size() > m_longTextLimit || !view().fitsWhole())
        return;
    const QString text = l.edit.text();
    const int cursor = l.edit.cursor();
    const int anchor = l.edit.anchor();
    const bool modified = l.edit.isModified();
    // Over no steps of the line edit's own, the line edit's history starts with the short text.
    UndoBridge::Kept kept{.history = l.edit.takeKeptHistory(),
                          .began = overPlainSteps ? l.began : UndoBridge::Beginning{}};
    endLongEditing();
    quietly([&] {
        if (!overPlainSteps) {
            QLineEdit::setText(text);
        } else if (!QLineEdit::text().isEmpty()) {
            QLineEdit::selectAll();
            if (text.isEmpty())
                QLineEdit::del();
            else
                QLineEdit::insert(text);
            kept.lineEditStep = true;
        } else if (!text.isEmpty()) {
            // With nothing to select, clearing the empty text is what begins a step of its
            // own: the text would otherwise join the line edit's last step. (A redo through
            // such a step's beginning leaves the line edit's cursor past the end of the empty
            // text, where it would insert spaces first.)
            QLineEdit::clear();
            QLineEdit::setCursorPosition(0);
            QLineEdit::insert(text);
            kept.lineEditStep = true;
        }
        setCursorAndAnchorInPlain(cursor, anchor);
        if (QLineEdit::isModified() != modified)
            QLineEdit::setModified(modified);
    });
    m_bridge.keep(std::move(kept));
}

void ScoreEditor::resumeLongEditing()
{
    if (m_long || !m_bridge.isKept())
        return;
    bool separated = false;
    UndoBridge::Kept kept = std::move(*m_bridge.takeKept(&separated));
    beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor(), kept.began);
    LongEditing &l = *m_long;
    l.edit.keepOn(std::move(kept.history), separated);
    // Placed where the line edit drew it, as a paint places it: a text that fits whole is
    // aligned as it reads, which the box works out exactly, where the line edit's cursor is
    // only known to a pixel.
    if (view().fitsWhole())
        view().place();
    if (kept.lineEditStep) {
        // The line edit holds its own text under the long one again, as undoing the long
        // text's history back to it finds it.
        quietly([&] {
            undoInLineEdit();
            setCursorAndAnchorInPlain(kept.began.plainCursor, kept.began.plainAnchor);
        });
    }
    // Taking back the line edit's step moved its own undo history: isModified() is the long
    // text's again.
    m_modifiedShown = QLineEdit::isModified();
    tellModified();
}

// The line edit's undo as its key makes it: QLineEdit::undo() also resets the input method,
// which would end a composition the event being handled may be beginning.
void ScoreEditor::undoInLineEdit()
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Undo);
    if (isReadOnly() || keys.isEmpty()) {
        QLineEdit::undo();
        return;
    }
    const QKeyCombination key = keys.first()[0];
    QKeyEvent undo(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QLineEdit::keyPressEvent(&undo);
}

// The line edit changing underneath, with nothing told to the program or a screen reader: the
// box's text stays as it was.
void ScoreEditor::quietly(const std::function<void()> &change)
{
    const QSignalBlocker quiet(this);
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(
        [](QAccessibleEvent *) {});
    change();
    QAccessible::installUpdateHandler(told);
}

void ScoreEditor::setCursorAndAnchorInPlain(int cursor, int anchor)
{
    if (cursor == anchor)
        setCursorPosition(cursor);
    else
        setSelection(anchor, cursor - anchor);
}

// The line edit's undo and redo, a step at a time.
void ScoreEditor::undo()
{
    LongEditing &l = *m_long;
    if (!l.edit.isUndoAvailable()) {
        // The line edit finishes an undo with nothing to undo, and tells the input method.
        updateMicroFocus();
        return;
    }
    l.control.undo();
    // As the line edit's undo tells it: where the cursor went, then the text. (An undo that
    // goes on back into the line edit's own step is told as that step's undo, below.)
    if (l.edit.isUndoAvailable() || !l.began.beganInPlain)
        tellCursor();
    tellEditedText();
    if (!m_long)
        return;
    bool selectionTouched = false;
    if (!l.edit.isUndoAvailable() && l.began.beganInPlain) {
        // Back to the line edit, which still holds the text, selection and history it had.
        const UndoBridge::Beginning began = l.began;
        const bool stepBegun = l.edit.beginsStep();
        const bool modified = l.edit.isModified();
        selectionTouched = l.control.takeSelectionTouched();
        TextEditing::History redo = l.edit.takeHistory();
        endLongEditing();
        // The line edit is as unmodified as it was, where its text was.
        if (!modified && QLineEdit::isModified())
            QLineEdit::setModified(false);
        if (m_bridge.undoneIntoPlain(began, stepBegun, std::move(redo))) {
            // The line edit undoes its own last step in the same step, telling nothing itself:
            // the cursor it would tell a move from is the one it keeps underneath, not the one
            // last told. The box tells the step as the line edit's undo would.
            {
                const QSignalBlocker quiet(this);
                m_bridge.plainUndoOrRedo([this] {
                    QLineEdit::undo();
                    m_bridge.lineEditChanged(true);
                    m_bridge.lineEditMoved();
                });
            }
            const QString text = QLineEdit::text();
            m_tellingText = true;
            emit textEdited(text);
            emit textChanged(text);
            m_tellingText = false;
        }
    }
    reportCursor();
    if (m_long) {
        changed();
    } else {
        updateMicroFocus();
        tellCursorAndSelection(selectionTouched);
    }
}

void ScoreEditor::redo()
{
    if (!m_long) {
        // Redo from the line edit's text into the long one undone before.
        UndoBridge::RedoIntoLong redo = m_bridge.takeRedoIntoLong();
        if (redo.history.empty())
            return;
        UndoBridge::Beginning began = m_bridge.beginning(UndoBridge::Start::Other, plainState(),
                                                         -1);
        began.joinsPlainTyping = redo.joinsPlainTyping;
        began.separatedFromPlain = redo.separatedFromPlain;
        beginLongEditing(QLineEdit::text(), cursorPosition(), plainAnchor(), began);
        m_long->edit.setUndoneHistory(std::move(redo.history));
        if (redo.beginsStep)
            m_long->edit.beginStep();
    }
    if (!m_long->edit.isRedoAvailable()) {
        updateMicroFocus();
        return;
    }
    m_long->control.redo();
    // As the line edit's redo tells it: where the cursor went, then the text.
    tellCursor();
    reportCursor();
    changed();
}

// The line edit redid one of its own steps undone above the long text's: the last of them
// takes the long text's first step with it where they were one step.
void ScoreEditor::redoneInPlain()
{
    switch (m_bridge.plainRedone()) {
    case UndoBridge::AfterPlainRedo::RedoIntoLong:
        redo(); // the line edit's last step went on into the long text
        break;
    case UndoBridge::AfterPlainRedo::RestoreCursor:
        restoreCursorBeforeLong();
        break;
    case UndoBridge::AfterPlainRedo::Nothing:
        break;
    }
}

// Where the line edit would put the cursor and selection at the end of redoing its last step
// before the long text's history: as they were when that history began.
void ScoreEditor::restoreCursorBeforeLong()
{
    const TextEditing::Command &first = m_bridge.firstRedo();
    const int size = int(QLineEdit::text().size());
    if (first.kind == TextEditing::Command::SetSelection
        && first.selectionStart < first.selectionEnd) {
        const int length = first.selectionEnd - first.selectionStart;
        if (first.cursor == first.selectionStart)
            setSelection(first.selectionEnd, -length);
        else
            setSelection(first.selectionStart, length);
    } else if (first.kind == TextEditing::Command::Insert) {
        // The line edit counts the first character as typed already; within the text here.
        setCursorPosition(std::min(first.position + 1, size));
    }
}

} // namespace peerwise
