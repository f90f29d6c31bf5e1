#include "scorebox.h"

#include "linecontrol.h"
#include "scoreboxaccessible.h"
#include "textediting.h"
#include "textview.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <QTimer>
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

// What the line edit shows as blanks differs between versions of the toolkit: asked of one, the
// first time a long text is edited or a character's place is asked for. (Laying out the
// candidates looks through the fallback fonts for each: not at start-up.)
void learnBlanksOnce()
{
    static const bool learnt = [] {
        QLineEdit probe;
        probe.setText(blankCandidates());
        learnShownBlanks(probe.displayText());
        return true;
    }();
    Q_UNUSED(learnt);
}

QString translated(const char *text)
{
    return QCoreApplication::translate("QLineEdit", text);
}

} // namespace

// A long text's editing, and how it is shown.
struct ScoreBox::LongEditing
{
    LongEditing(const QString &text, int cursor, int anchor, LineControl::Client *client)
        : control(text, cursor, anchor, client), edit(control.edit()), view(control)
    {
    }

    LineControl control;
    // The control's text, cursor, selection and history.
    TextEditing &edit;
    // The text changed since textEdited and textChanged last told it.
    bool textUntold = false;
    // How this history began over the line edit's own.
    UndoBridge::Beginning began;
    // How it is shown.
    TextView view;
};

ScoreBox::ScoreBox(QWidget *parent) : QLineEdit(parent)
{
    // Before anyone asks for the box's interface, which is then kept for the box's lifetime.
    static const bool accessible = [] {
        QAccessible::installFactory(ScoreBoxAccessible::create);
        return true;
    }();
    Q_UNUSED(accessible);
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

ScoreBox::~ScoreBox() = default;

QString ScoreBox::text() const
{
    return m_long ? m_long->edit.text() : QLineEdit::text();
}

void ScoreBox::setText(const QString &text)
{
    m_bridge.forget();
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

int ScoreBox::plainAnchor() const
{
    if (!hasSelectedText())
        return cursorPosition();
    return cursorPosition() == selectionStart() ? selectionEnd() : selectionStart();
}

bool ScoreBox::wouldBeLong(qsizetype inserted) const
{
    return QLineEdit::text().size() - selectedText().size() + inserted > m_longTextLimit;
}

UndoBridge::Plain ScoreBox::plainState() const
{
    return {cursorPosition(), plainAnchor(), isUndoAvailable()};
}

void ScoreBox::beginLongEditing(const QString &text, int cursor, int anchor,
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

void ScoreBox::endLongEditing()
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
void ScoreBox::handOverShortText()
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

void ScoreBox::resumeLongEditing()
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
void ScoreBox::undoInLineEdit()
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
void ScoreBox::quietly(const std::function<void()> &change)
{
    const QSignalBlocker quiet(this);
    const QAccessible::UpdateHandler told = QAccessible::installUpdateHandler(
        [](QAccessibleEvent *) {});
    change();
    QAccessible::installUpdateHandler(told);
}

void ScoreBox::setCursorAndAnchorInPlain(int cursor, int anchor)
{
    if (cursor == anchor)
        setCursorPosition(cursor);
    else
        setSelection(anchor, cursor - anchor);
}

void ScoreBox::paste(QClipboard::Mode mode)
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
void ScoreBox::textAboutToChange(int position, int end)
{
    view().textAboutToChange(position, end);
}

// And after it: assistive technology is told.
void ScoreBox::textReplaced(int position, const QString &removed, const QString &inserted)
{
    LongEditing &l = *m_long;
    l.view.textReplaced(int(removed.size()), int(inserted.size()));
    l.textUntold = true;
    reportTextChange(position, removed, inserted);
}

// The line edit's signals for an edit of the long text, once it is done: every change there is
// the user's (setText tells its own).
void ScoreBox::tellEditedText()
{
    if (!m_long || !m_long->textUntold)
        return;
    m_long->textUntold = false;
    const QString whole = m_long->edit.text();
    m_tellingText = true;
    emit textEdited(whole);
    m_tellingText = false;
    tellText(whole);
}

void ScoreBox::tellText(const QString &text)
{
    m_tellingText = true;
    emit textChanged(text);
    m_tellingText = false;
}

// The line edit's undo and redo, a step at a time.
void ScoreBox::undo()
{
    LongEditing &l = *m_long;
    if (!l.edit.isUndoAvailable())
        return;
    l.control.undo();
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
        if (m_bridge.undoneIntoPlain(began, stepBegun, std::move(redo)))
            m_bridge.plainUndoOrRedo([this] { QLineEdit::undo(); });
    }
    reportCursor();
    if (m_long)
        changed();
    else
        tellCursorAndSelection(selectionTouched);
}

void ScoreBox::redo()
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
    if (!m_long->edit.isRedoAvailable())
        return;
    m_long->control.redo();
    reportCursor();
    changed();
}

// The line edit redid one of its own steps undone above the long text's: the last of them
// takes the long text's first step with it where they were one step.
void ScoreBox::redoneInPlain()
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
void ScoreBox::restoreCursorBeforeLong()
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

bool ScoreBox::event(QEvent *event)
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
    }
    return QLineEdit::event(event);
}

void ScoreBox::keyPressEvent(QKeyEvent *event)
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
    if (m_long && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    resumeLongEditing();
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
        handOverShortText();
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

void ScoreBox::inputMethodEvent(QInputMethodEvent *event)
{
    resumeLongEditing();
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
    handOverShortText();
}

QVariant ScoreBox::inputMethodQuery(Qt::InputMethodQuery query) const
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

void ScoreBox::mousePressEvent(QMouseEvent *event)
{
    // A third left click where a double click was, soon after it, selects all; the double
    // click may have been in either mode.
    const bool thirdClick = event->button() == Qt::LeftButton && m_tripleClick.isActive()
                            && (event->position().toPoint() - m_tripleClickPoint).manhattanLength()
                                   < QApplication::startDragDistance();
    m_pressPoint = event->position().toPoint();
    resumeLongEditing();
    if (!m_long) {
        const int anchorBefore = plainAnchor();
        // The line edit selects all itself if the double click was its own; it keeps where
        // the button went down for the drag that may follow.
        QLineEdit::mousePressEvent(event);
        if (thirdClick && selectedText().size() < QLineEdit::text().size()) {
            selectAll();
        } else if (!thirdClick && m_lastDoubleClickLong && event->button() != Qt::RightButton
                   && !QLineEdit::text().isEmpty()
                   && selectedText().size() == QLineEdit::text().size()) {
            // The line edit took it for the third click after its own last double click, not
            // knowing of the box's since: it is a click, with Shift one that selects from
            // where the selection began.
            const int position = cursorPositionAt(event->position().toPoint());
            if (event->modifiers().testFlag(Qt::ShiftModifier))
                setSelection(anchorBefore, position - anchorBefore);
            else
                setCursorPosition(position);
        }
        return;
    }
    // As in the line edit, every button but the right one puts the cursor under the pointer
    // (the middle one then pastes the X selection there); only the left one drags a selection.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (thirdClick) {
        m_long->control.selectAll();
    } else {
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()),
                               event->modifiers().testFlag(Qt::ShiftModifier));
    }
    m_selecting = event->button() == Qt::LeftButton;
    event->accept();
}

void ScoreBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_long) {
        QLineEdit::mouseMoveEvent(event);
        return;
    }
    if (m_selecting && event->buttons().testFlag(Qt::LeftButton)) {
        // As the line edit's quick selection: far enough below where the button went down, to
        // the end (the start in a right-to-left box), far enough above, to the other end.
        const QPoint at = event->position().toPoint();
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        const int end = m_long->edit.size();
        if (m_quickSelection > 0 && at.y() > m_pressPoint.y() + m_quickSelection)
            m_long->control.moveTo(mirrored ? 0 : end, true);
        else if (m_quickSelection > 0 && at.y() + m_quickSelection < m_pressPoint.y())
            m_long->control.moveTo(mirrored ? end : 0, true);
        else
            m_long->control.moveTo(view().positionAt(at.x()), true);
    }
    event->accept();
}

void ScoreBox::mouseReleaseEvent(QMouseEvent *event)
{
    resumeLongEditing();
    const bool xSelection = QGuiApplication::clipboard()->supportsSelection();
    if (!m_long) {
        if (xSelection && event->button() == Qt::MiddleButton && !isReadOnly()) {
            const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
            if (wouldBeLong(clip.size())) {
                deselect();
                paste(QClipboard::Selection);
                event->accept();
                return;
            }
        }
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_selecting = false;
        if (xSelection)
            m_long->control.copy(QClipboard::Selection);
    } else if (event->button() == Qt::MiddleButton && xSelection && !isReadOnly()) {
        m_long->control.deselect();
        paste(QClipboard::Selection);
    }
    event->accept();
    handOverShortText();
}

void ScoreBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    resumeLongEditing();
    if (!m_long) {
        QLineEdit::mouseDoubleClickEvent(event);
        // The line edit's third click selects all: kept here too, should the text be long by
        // the third click.
        if (event->button() == Qt::LeftButton) {
            m_lastDoubleClickLong = false;
            m_tripleClickPoint = event->position().toPoint();
            m_tripleClick.start(QApplication::doubleClickInterval(), this);
        }
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_long->control.selectWordAt(view().positionAt(event->position().toPoint().x()));
        m_tripleClickPoint = event->position().toPoint();
        m_tripleClick.start(QApplication::doubleClickInterval(), this);
        m_lastDoubleClickLong = true;
    }
    event->accept();
}

void ScoreBox::contextMenuEvent(QContextMenuEvent *event)
{
    resumeLongEditing();
    QMenu *menu = nullptr;
    if (!m_long) {
        // The line edit's own menu; only its Paste goes through the box, which may have to
        // take over the text, and so does its Redo where what is to be redone is a long text
        // the line edit never held (a long paste, undone).
        menu = createStandardContextMenu();
        const QString pasteText = translated("&Paste");
        const QString redoText = translated("&Redo");
        const QString undoText = translated("&Undo");
        const bool aboveLong = !isReadOnly() && m_bridge.hasRedoIntoLong();
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(pasteText)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this,
                        [this] { paste(QClipboard::Clipboard); });
            } else if (aboveLong && action->text().startsWith(undoText)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                connect(action, &QAction::triggered, this, [this] {
                    if (!isUndoAvailable())
                        return;
                    m_bridge.plainUndoOrRedo([this] { QLineEdit::undo(); });
                    m_bridge.plainUndone();
                });
            } else if (aboveLong && action->text().startsWith(redoText)) {
                disconnect(action, &QAction::triggered, nullptr, nullptr);
                action->setEnabled(true);
                connect(action, &QAction::triggered, this, [this] {
                    if (!m_bridge.plainStepsToRedo()) {
                        redo();
                        return;
                    }
                    m_bridge.plainUndoOrRedo([this] { QLineEdit::redo(); });
                    redoneInPlain();
                });
            }
        }
    } else {
        // The line edit's own menu, with its icons, its shortcuts as the desktop shows them and
        // what else it holds; its actions do to the long text what they would do to its own.
        menu = QLineEdit::createStandardContextMenu();
        retargetMenu(menu);
        connect(menu, &QMenu::aboutToHide, this, [this] { handOverShortText(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// The line edit's menu holds, in order: Undo, Redo, Cut (when editable), Copy, Paste, Delete
// (when editable), Select All, and where the desktop writes right to left, a menu of direction
// marks and joiners to insert. Made on the line edit underneath a long text, they would act on
// that; each is given the long text's state and action instead. One this toolkit adds that the
// box does not know is greyed out, never left to edit the text underneath.
void ScoreBox::retargetMenu(QMenu *menu)
{
    const TextEditing &edit = m_long->edit;
    const bool editable = !isReadOnly();
    struct Target
    {
        bool enabled;
        std::function<void()> act;
    };
    std::vector<Target> targets;
    if (editable) {
        targets.push_back({edit.isUndoAvailable(), [this] { undo(); }});
        targets.push_back({edit.isRedoAvailable(), [this] { redo(); }});
        targets.push_back({edit.hasSelection(), [this] { m_long->control.cut(); }});
    }
    targets.push_back(
        {edit.hasSelection(), [this] { m_long->control.copy(QClipboard::Clipboard); }});
    if (editable) {
        targets.push_back({!QGuiApplication::clipboard()->text().isEmpty(),
                           [this] { paste(QClipboard::Clipboard); }});
        targets.push_back({edit.hasSelection(), [this] { m_long->control.deleteSelection(); }});
    }
    targets.push_back({edit.selectionStart() > 0 || edit.selectionEnd() < edit.size(),
                       [this] { m_long->control.selectAll(); }});
    // The menu closes before the choice is made: a short text may be the line edit's again by
    // then.
    const auto retarget = [this](QAction *action, bool enabled, std::function<void()> act) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, act = std::move(act)] {
            resumeLongEditing();
            if (m_long)
                act();
            handOverShortText();
        });
    };
    std::size_t next = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu *characters = action->menu()) {
            // Each of its actions inserts the character its text names, as typed. (The toolkit's
            // own texts, which its translations translate.)
            static constexpr struct
            {
                const char *text;
                char16_t character;
            } Characters[] = {
                {"LRM Left-to-right mark", 0x200e},
                {"RLM Right-to-left mark", 0x200f},
                {"ZWJ Zero width joiner", 0x200d},
                {"ZWNJ Zero width non-joiner", 0x200c},
                {"ZWSP Zero width space", 0x200b},
                {"LRE Start of left-to-right embedding", 0x202a},
                {"RLE Start of right-to-left embedding", 0x202b},
                {"LRO Start of left-to-right override", 0x202d},
                {"RLO Start of right-to-left override", 0x202e},
                {"PDF Pop directional formatting", 0x202c},
                {"LRI Left-to-right isolate", 0x2066},
                {"RLI Right-to-left isolate", 0x2067},
                {"FSI First strong isolate", 0x2068},
                {"PDI Pop directional isolate", 0x2069},
            };
            for (QAction *insert : characters->actions()) {
                QString typed;
                for (const auto &[text, character] : Characters) {
                    if (insert->text()
                        == QCoreApplication::translate("QUnicodeControlCharacterMenu", text))
                        typed = QString(QChar(character));
                }
                retarget(insert, editable && !typed.isEmpty(),
                         [this, typed] { m_long->control.replaceSelection(typed); });
            }
            continue;
        }
        if (next < targets.size()) {
            retarget(action, targets[next].enabled, targets[next].act);
            ++next;
        } else {
            retarget(action, false, [] {});
        }
    }
}

void ScoreBox::dragEnterEvent(QDragEnterEvent *event)
{
    resumeLongEditing();
    if (!m_long) {
        QLineEdit::dragEnterEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void ScoreBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragMoveEvent(event);
        return;
    }
    if (!isReadOnly() && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()), false);
        // The cursor shows where the text would land, focus or not, as the line edit's does.
        m_dropMarker = true;
    }
}

void ScoreBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    if (!m_long) {
        QLineEdit::dragLeaveEvent(event);
        return;
    }
    m_dropMarker = false;
    update();
    handOverShortText();
}

void ScoreBox::dropEvent(QDropEvent *event)
{
    const int typingEnd = m_bridge.typingEnd();
    m_bridge.typingEnded();
    m_dropMarker = false;
    const QString dropped = event->mimeData()->text();
    if (isReadOnly() || dropped.isNull()) {
        if (!m_long)
            QLineEdit::dropEvent(event);
        return;
    }
    if (!m_long) {
        // The line edit drops beside a selection, not over it; text dragged within the box
        // leaves its place if it is moved.
        const bool moved = event->source() == this && event->dropAction() == Qt::MoveAction;
        if (QLineEdit::text().size() + (moved ? 0 : dropped.size()) <= m_longTextLimit) {
            QLineEdit::dropEvent(event);
            // Dropped at the cursor, the text goes on from typing in the same undo step, and
            // typing goes on from it, as the line edit begins no step for a drop.
            if (!hasSelectedText())
                m_bridge.lineEditTypedTo(cursorPosition());
            return;
        }
        const int at = cursorPositionAt(event->position().toPoint());
        beginLongEditing(QLineEdit::text(), at, at,
                         m_bridge.beginning(UndoBridge::Start::Drop, plainState(), typingEnd, at));
        m_long->control.replaceSelection(dropped);
    } else {
        m_long->control.moveTo(view().positionAt(event->position().toPoint().x()), false);
        m_long->control.replaceSelection(dropped);
    }
    event->acceptProposedAction();
    handOverShortText();
}

void ScoreBox::focusInEvent(QFocusEvent *event)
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

void ScoreBox::focusOutEvent(QFocusEvent *event)
{
    // As in the line edit, editing finishes when the focus leaves, but for the box's own menu.
    const Qt::FocusReason reason = event->reason();
    const QWidget *popup = QApplication::activePopupWidget();
    const bool finishes = reason != Qt::PopupFocusReason || !popup || popup->parentWidget() != this;
    if (!m_long) {
        QLineEdit::focusOutEvent(event);
    } else {
        // Nor its deselecting: the text underneath keeps its selection for undoing the paste.
        QFocusEvent underneath(
            event->type(), reason == Qt::PopupFocusReason ? reason : Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&underneath);
        m_blink.stop();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_long->control.deselect();
        else
            changed();
    }
    // The line edit tells of its own editing; the box, of the long text's, which the line edit
    // never saw.
    if (finishes && m_edited && hasAcceptableInput())
        emit editingFinished();
}

void ScoreBox::timerEvent(QTimerEvent *event)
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

void ScoreBox::restartBlinking()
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
void ScoreBox::changed()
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

void ScoreBox::telling(const std::function<void()> &emission)
{
    const bool was = m_tellingSignal;
    m_tellingSignal = true;
    emission();
    m_tellingSignal = was;
}

// As the line edit tells them: the selection first, then where the cursor went.
void ScoreBox::tellCursorAndSelection(bool selectionTouched)
{
    if (selectionTouched) {
        telling([this] { emit selectionChanged(); });
    }
    const int cursor = cursorInText();
    if (cursor != m_toldCursor) {
        const int old = m_toldCursor;
        m_toldCursor = cursor;
        telling([this, old, cursor] { emit cursorPositionChanged(old, cursor); });
    }
}

// isModified() is the line edit's own flag, set for the long text. One set since through the
// line edit marks the long text as it stands.
void ScoreBox::tellModified()
{
    if (!m_long)
        return;
    if (QLineEdit::isModified() != m_modifiedShown)
        m_long->edit.setModified(QLineEdit::isModified());
    m_modifiedShown = m_long->edit.isModified();
    if (QLineEdit::isModified() != m_modifiedShown)
        QLineEdit::setModified(m_modifiedShown);
}

QRect ScoreBox::textArea() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    return area.adjusted(TextView::Margin, 0, -TextView::Margin, 0);
}

TextView &ScoreBox::view() const
{
    m_long->view.setFrame(textArea(), font(), this);
    return m_long->view;
}

void ScoreBox::paintEvent(QPaintEvent *event)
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

int ScoreBox::cursorInText() const
{
    return m_long ? m_long->edit.cursor() : cursorPosition();
}

int ScoreBox::anchorInText() const
{
    return m_long ? m_long->edit.anchor() : plainAnchor();
}

void ScoreBox::setCursorAndAnchor(int cursor, int anchor)
{
    resumeLongEditing();
    if (m_long) {
        m_long->control.select(anchor, cursor);
        handOverShortText();
    } else {
        setCursorAndAnchorInPlain(cursor, anchor);
    }
}

void ScoreBox::replaceRange(int from, int to, const QString &inserted)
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

QRect ScoreBox::characterRect(int position)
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

int ScoreBox::positionAtPoint(QPoint point)
{
    return m_long ? view().positionAt(point.x()) : cursorPositionAt(point);
}

void ScoreBox::reportTextChange(int position, const QString &removed, const QString &inserted)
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
void ScoreBox::reportCursor()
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
