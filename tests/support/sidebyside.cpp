#include "sidebyside.h"

#include "scorebox.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace peerwise::testing {

namespace {

QString written(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x7f && c.isPrint() && c != u'\\' && c != u'|')
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return shown;
}

QString unwritten(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\\' && text.mid(i + 1, 1) == QStringLiteral("u")
            && i + 6 <= text.size()) {
            bool ok = false;
            const ushort unit = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                plain += QChar(unit);
                // The escape is six characters long: five are skipped here and the sixth by the
                // loop's own increment.
                i += 5;
                continue;
            }
        }
        plain += text.at(i);
    }
    return plain;
}

// The events go straight to the widget, whatever has the focus, and one press can carry a text of
// several characters.
void sendKey(QWidget *edit, Qt::Key key, Qt::KeyboardModifiers held, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, held, text);
    QApplication::sendEvent(edit, &press);
    QKeyEvent release(QEvent::KeyRelease, key, held, text);
    QApplication::sendEvent(edit, &release);
}

// The text a keyboard gives with a key, whatever else is held: a control character for
// Backspace, Tab, Return, Enter and Escape (which a line edit, and the box's rule that Alt with a
// key that gives text is an access key, look at), none for the moves and the rest.
QString keyText(Qt::Key key)
{
    const char ascii = QTest::keyToAscii(key);
    return ascii > 0 && ascii < 0x20 ? QString(QChar(ascii)) : QString();
}

} // namespace

QWidget *taker(QWidget *edit)
{
    return edit->focusProxy() ? edit->focusProxy() : edit;
}

namespace {

bool isModified(QWidget *edit)
{
    if (auto *box = qobject_cast<ScoreBox *>(edit))
        return box->isModified();
    return qobject_cast<QLineEdit *>(edit)->isModified();
}

// The same rectangle, but that its left edge may be a pixel off.
bool near(QRect a, QRect b)
{
    // With equal sizes and tops, left edges at 10 and 11 match, but 10 and 12 do not.
    return std::abs(a.x() - b.x()) <= 1 && a.y() == b.y() && a.size() == b.size();
}

// What a drag from another program carries.
const QMimeData &draggedText()
{
    // Made at first use and kept until the program ends, since the drag events hold a mere pointer
    // to it.
    static QMimeData *const text = [] {
        auto *data = new QMimeData;
        data->setText(QStringLiteral("dd"));
        return data;
    }();
    return *text;
}

// The line edit a drag from elsewhere is over, which it entered and has not left.
QPointer<QWidget> dragOver;

void hover(QWidget *edit, int x)
{
    const QPoint at(x, SideBySideSize.height() / 2);
    if (dragOver != edit) {
        QDragEnterEvent enter(at, Qt::CopyAction, &draggedText(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(taker(edit), &enter);
        dragOver = edit;
    }
    QDragMoveEvent move(at, Qt::CopyAction, &draggedText(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(taker(edit), &move);
}

// Another window of the program, which a step activates so that the line edit's window is no
// longer active: the line edit's window's own, shown once it is first wanted.
QWidget *elsewhere(QWidget *window)
{
    const QString name = QStringLiteral("elsewhere");
    auto *other = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (!other) {
        other = new QWidget(window, Qt::Window);
        other->setObjectName(name);
        other->resize(60, 40);
    }
    return other;
}

// A window a step activated that never became active, if any: no comparison after it holds.
QString neverActive;

} // namespace

bool activated(QWidget *window)
{
    window->show();
    bool active = false;
    // Under Wine the window system now and then lets a request to activate a window go
    // unanswered: it is asked again, as a user clicks again.
    for (int attempt = 0; attempt < 3 && !active; ++attempt) {
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window)
                 && QTest::qWaitFor([window] { return window->isActiveWindow(); });
    }
    QCoreApplication::processEvents();
    return active;
}

namespace {

void activate(QWidget *window)
{
    if (!activated(window) && neverActive.isEmpty())
        neverActive = window->objectName().isEmpty() ? QStringLiteral("a line edit's window")
                                                     : QStringLiteral("the other window");
}

// A call step, through the box's functions or the line edit's.
template <class Edit>
void call(Edit *edit, const Step &step)
{
    const QString &name = step.text;
    if (name == QStringLiteral("undo"))
        edit->undo();
    else if (name == QStringLiteral("redo"))
        edit->redo();
    else if (name == QStringLiteral("selectAll"))
        edit->selectAll();
    else if (name == QStringLiteral("deselect"))
        edit->deselect();
    else if (name == QStringLiteral("clear"))
        edit->clear();
    else if (name == QStringLiteral("cut"))
        edit->cut();
    else if (name == QStringLiteral("copy"))
        edit->copy();
    else if (name == QStringLiteral("paste"))
        edit->paste();
    else if (name == QStringLiteral("setSelection"))
        edit->setSelection(step.x, step.x2);
    else if (name == QStringLiteral("setCursorPosition"))
        edit->setCursorPosition(step.x);
}

// What the line edit's functions read, through the box's functions or the line edit's.
template <class Edit>
QString functionsOf(Edit *edit)
{
    const auto yes = [](bool answer) {
        return answer ? QStringLiteral("yes") : QStringLiteral("no");
    };
    // Asking whether undo and redo are available first: that must leave all else be.
    const QString undo = yes(edit->isUndoAvailable());
    const QString redo = yes(edit->isRedoAvailable());
    return QStringLiteral("text %1, shown %2, cursor %3, selection %4 %5+%6 \"%7\", undo %8, "
                          "redo %9, %10")
        .arg(edit->text().size())
        .arg(edit->displayText().size())
        .arg(edit->cursorPosition())
        .arg(yes(edit->hasSelectedText()))
        .arg(edit->selectionStart())
        .arg(edit->selectionLength())
        .arg(written(edit->selectedText()), undo, redo,
             edit->isModified() ? QStringLiteral("modified") : QStringLiteral("not modified"));
}

QString undoAndRedo(QWidget *edit)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, edit->rect().center(),
                            edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(taker(edit), &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return QStringLiteral("no menu");
    QStringList found;
    for (QAction *action : menu->actions()) {
        const QString name = action->text().section(u'\t', 0, 0);
        if (name == QStringLiteral("&Undo") || name == QStringLiteral("&Redo"))
            found << name.mid(1) + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    menu->close();
    delete menu;
    return found.join(u' ');
}

} // namespace

void endDrag(QWidget *edit)
{
    if (dragOver != edit)
        return;
    QDragLeaveEvent leave;
    QApplication::sendEvent(taker(edit), &leave);
    dragOver = nullptr;
}

void comeBack(QWidget *edit)
{
    if (!edit->window()->isActiveWindow())
        activate(edit->window());
    // What the line edit was to do on a timer of no time, as its window was activated before,
    // done now: not during another step, nor while the other line edit plays.
    QCoreApplication::processEvents();
}

QString Step::describe() const
{
    switch (kind) {
    case Type:
        return QStringLiteral("type:") + written(text);
    case Press:
        return QStringLiteral("keys:") + QKeySequence(key).toString();
    case Paste:
        return QStringLiteral("paste:") + written(text);
    case Click:
        return QStringLiteral("click:%1").arg(x);
    case ShiftClick:
        return QStringLiteral("shift-click:%1").arg(x);
    case DoubleClick:
        return QStringLiteral("double-click:%1").arg(x);
    case Drag:
        return QStringLiteral("drag:%1-%2").arg(x).arg(x2)
               + (y2 ? QStringLiteral("@%1").arg(*y2) : QString());
    case InputMethod:
        return QStringLiteral("input-method:") + written(text);
    case Preedit:
        return QStringLiteral("preedit-then-commit:") + written(text);
    case FocusAway:
        return QStringLiteral("focus-away");
    case Hover:
        return QStringLiteral("hover:%1").arg(x);
    case Leave:
        return QStringLiteral("leave");
    case Drop:
        return QStringLiteral("drop:%1").arg(x);
    case WindowAway:
        return QStringLiteral("window-away");
    case WindowBack:
        return QStringLiteral("window-back");
    case Call:
        if (text == QStringLiteral("setSelection"))
            return QStringLiteral("call:setSelection:%1,%2").arg(x).arg(x2);
        if (text == QStringLiteral("setCursorPosition"))
            return QStringLiteral("call:setCursorPosition:%1").arg(x);
        return QStringLiteral("call:") + text;
    }
    return {};
}

std::vector<Step> parseSteps(const QString &writtenSteps)
{
    std::vector<Step> steps;
    for (const QString &part : writtenSteps.split(u'|')) {
        const QString kind = part.section(u':', 0, 0);
        const QString argument = part.section(u':', 1);
        Step step;
        bool ok = true;
        if (kind == QStringLiteral("type")) {
            step.kind = Step::Type;
            step.text = unwritten(argument);
        } else if (kind == QStringLiteral("keys")) {
            step.kind = Step::Press;
            const QKeySequence sequence(argument);
            ok = sequence.count() == 1;
            if (ok)
                step.key = sequence[0];
        } else if (kind == QStringLiteral("paste")) {
            step.kind = Step::Paste;
            step.text = unwritten(argument);
        } else if (kind == QStringLiteral("input-method")) {
            step.kind = Step::InputMethod;
            step.text = unwritten(argument);
        } else if (kind == QStringLiteral("preedit-then-commit")) {
            step.kind = Step::Preedit;
            step.text = unwritten(argument);
        } else if (kind == QStringLiteral("drag")) {
            step.kind = Step::Drag;
            // "40-5", "0--20", "40-5@-12": the second number and the y may be negative.
            const qsizetype at = argument.indexOf(u'@');
            const QString xs = at < 0 ? argument : argument.left(at);
            const qsizetype dash = xs.indexOf(u'-', 1);
            bool ok2 = false;
            step.x = xs.left(dash).toInt(&ok);
            step.x2 = xs.mid(dash + 1).toInt(&ok2);
            ok = ok && ok2 && dash > 0;
            if (at >= 0) {
                bool ok3 = false;
                step.y2 = argument.mid(at + 1).toInt(&ok3);
                ok = ok && ok3;
            }
        } else if (kind == QStringLiteral("focus-away")) {
            step.kind = Step::FocusAway;
        } else if (kind == QStringLiteral("leave")) {
            step.kind = Step::Leave;
        } else if (kind == QStringLiteral("window-away")) {
            step.kind = Step::WindowAway;
        } else if (kind == QStringLiteral("window-back")) {
            step.kind = Step::WindowBack;
        } else if (kind == QStringLiteral("call")) {
            step.kind = Step::Call;
            step.text = argument.section(u':', 0, 0);
            const QStringList numbers = argument.section(u':', 1).split(u',');
            ok = std::any_of(std::begin(Calls), std::end(Calls), [&](const char *name) {
                return step.text == QLatin1StringView(name);
            });
            const int needed = step.text == QStringLiteral("setSelection")        ? 2
                               : step.text == QStringLiteral("setCursorPosition") ? 1
                                                                                  : 0;
            bool ok2 = true;
            bool ok3 = true;
            if (needed >= 1)
                step.x = numbers.value(0).toInt(&ok2);
            if (needed == 2)
                step.x2 = numbers.value(1).toInt(&ok3);
            ok = ok && ok2 && ok3 && (needed == 0 || numbers.size() == needed);
        } else {
            step.x = argument.toInt(&ok);
            if (kind == QStringLiteral("hover"))
                step.kind = Step::Hover;
            else if (kind == QStringLiteral("drop"))
                step.kind = Step::Drop;
            else if (kind == QStringLiteral("click"))
                step.kind = Step::Click;
            else if (kind == QStringLiteral("shift-click"))
                step.kind = Step::ShiftClick;
            else if (kind == QStringLiteral("double-click"))
                step.kind = Step::DoubleClick;
            else
                ok = false;
        }
        if (!ok)
            return {};
        steps.push_back(step);
    }
    return steps;
}

// A count beyond the end of the list just describes all the steps.
QString describeSteps(const std::vector<Step> &steps, std::size_t count)
{
    QStringList parts;
    for (std::size_t i = 0; i < count && i < steps.size(); ++i)
        parts << steps[i].describe();
    return parts.join(u'|');
}

void play(QWidget *box, const Step &step)
{
    // Every event goes where a real one would: to the widget under the pointer or with the
    // focus (a score box's editor, which lies over the whole box and is its focus proxy).
    QWidget *edit = taker(box);
    const int y = SideBySideSize.height() / 2;
    switch (step.kind) {
    case Step::Type:
        sendKey(edit, Qt::Key(0), Qt::NoModifier, step.text);
        break;
    case Step::Press:
        sendKey(edit, step.key.key(), step.key.keyboardModifiers(), keyText(step.key.key()));
        break;
    case Step::Paste:
        QGuiApplication::clipboard()->setText(step.text);
        sendKey(edit, Qt::Key_V, Qt::ControlModifier, QString());
        break;
    case Step::Click:
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(step.x, y));
        break;
    case Step::ShiftClick:
        QTest::mouseClick(edit, Qt::LeftButton, Qt::ShiftModifier, QPoint(step.x, y));
        break;
    case Step::DoubleClick:
        QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(step.x, y));
        break;
    case Step::Drag: {
        const QPoint end(step.x2, step.y2.value_or(y));
        QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(step.x, y));
        QTest::mouseMove(edit, end);
        QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, end);
        break;
    }
    case Step::InputMethod: {
        QInputMethodEvent event;
        event.setCommitString(step.text);
        QApplication::sendEvent(edit, &event);
        break;
    }
    case Step::Preedit: {
        QInputMethodEvent preedit(step.text, {});
        QApplication::sendEvent(edit, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(step.text);
        QApplication::sendEvent(edit, &commit);
        break;
    }
    case Step::FocusAway:
        edit->clearFocus();
        break;
    case Step::Hover:
        hover(box, step.x);
        break;
    case Step::Leave:
        endDrag(box);
        break;
    case Step::Drop: {
        // As a real drag comes: it enters, moves and drops there.
        hover(box, step.x);
        QDropEvent drop(QPointF(step.x, y), Qt::CopyAction, &draggedText(), Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        dragOver = nullptr;
        break;
    }
    case Step::WindowAway:
        activate(elsewhere(box->window()));
        break;
    case Step::WindowBack:
        activate(box->window());
        break;
    case Step::Call:
        if (auto *scoreBox = qobject_cast<ScoreBox *>(box))
            call(scoreBox, step);
        else
            call(qobject_cast<QLineEdit *>(box), step);
        break;
    }
}

QString EditState::describe() const
{
    const auto rect = [](QRect r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const auto told = [](const std::optional<QString> &text) {
        return text ? QStringLiteral("\"%1\"").arg(written(*text)) : QStringLiteral("nothing");
    };
    const QString moved = cursorMoved ? QStringLiteral("cursor %1->%2")
                                            .arg(cursorMoved->first)
                                            .arg(cursorMoved->second)
                                      : QStringLiteral("cursor nothing");
    return QStringLiteral("\"%1\" cursor %2%3 selection %4-%5; cursor at %6, anchor at %7; "
                          "menu: %8; edited: %9, changed: %10; functions: %11")
               .arg(written(text))
               .arg(cursor)
               .arg(cursorPastTheEnd ? QStringLiteral(" (past the end)") : QString())
               .arg(selectionStart)
               .arg(selectionEnd)
               .arg(rect(cursorRect), rect(anchorRect), menu, told(edited), told(changed),
                    functions)
           + QStringLiteral("; %1, selection %2, returnPressed %3, editingFinished %4; %5; input "
                            "method %6")
                 .arg(moved,
                      selectionChanged ? QStringLiteral("changed") : QStringLiteral("nothing"))
                 .arg(returnPressed)
                 .arg(editingFinished)
                 .arg(modified ? QStringLiteral("modified") : QStringLiteral("not modified"),
                      inputMethodTold ? QStringLiteral("told") : QStringLiteral("not told"));
}

EditState stateOf(QWidget *edit)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(taker(edit))
                                         ->textInterface();
    EditState state;
    const int size = text->characterCount();
    state.text = text->text(0, size);
    state.cursor = text->cursorPosition();
    state.cursorPastTheEnd = state.cursor > size;
    state.cursor = std::min(state.cursor, size);
    text->selection(0, &state.selectionStart, &state.selectionEnd);
    taker(edit)->repaint();
    state.cursorRect = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    state.anchorRect = edit->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
    state.menu = undoAndRedo(edit);
    if (auto *box = qobject_cast<ScoreBox *>(edit))
        state.functions = functionsOf(box);
    else
        state.functions = functionsOf(qobject_cast<QLineEdit *>(edit));
    return state;
}

bool same(const EditState &box, const EditState &lineEdit)
{
    return box.text == lineEdit.text && box.cursor == lineEdit.cursor
           && box.selectionStart == lineEdit.selectionStart
           && box.selectionEnd == lineEdit.selectionEnd && near(box.cursorRect, lineEdit.cursorRect)
           && near(box.anchorRect, lineEdit.anchorRect) && box.menu == lineEdit.menu
           && box.functions == lineEdit.functions && box.edited == lineEdit.edited
           && box.changed == lineEdit.changed && box.cursorMoved == lineEdit.cursorMoved
           && box.selectionChanged == lineEdit.selectionChanged
           && box.returnPressed == lineEdit.returnPressed
           && box.editingFinished == lineEdit.editingFinished && box.modified == lineEdit.modified
           && box.inputMethodTold == lineEdit.inputMethodTold;
}

namespace {

// The box and a stock line edit of the same size, each in a window of its own at the same place
// in it, shown and painted; the box's window active. (What the toolkit keeps of the line edit
// with the focus, where the input method's items are in their window among it, is then the same
// whichever plays; and a window left and come back to for one leaves the other alone.)
struct SideBySide
{
    QWidget boxWindow;
    QWidget stockWindow;
    ScoreBox *box = nullptr;
    QLineEdit *stock = nullptr;

    SideBySide()
    {
        // Before each line edit, another control that takes the focus, as the main window's
        // buttons do: a window activated with its focus gone gives it to that one, and the line
        // edit is left without the focus, as in the main window.
        for (QWidget *window : {&boxWindow, &stockWindow}) {
            auto *control = new QWidget(window);
            control->setFocusPolicy(Qt::StrongFocus);
            control->setGeometry(0, SideBySideSize.height() + 5, 10, 10);
        }
        box = new ScoreBox(&boxWindow);
        stock = new QLineEdit(&stockWindow);
        box->setMaxLength(std::numeric_limits<int>::max());
        stock->setMaxLength(std::numeric_limits<int>::max());
        for (QWidget *edit : {static_cast<QWidget *>(box), static_cast<QWidget *>(stock)}) {
            edit->resize(SideBySideSize);
            edit->move(0, 0);
            edit->window()->resize(SideBySideSize + QSize(20, 20));
        }
        stockWindow.move(boxWindow.pos() + QPoint(SideBySideSize.width() + 40, 0));
        // A third click where a double click was selects all while this lasts: long enough
        // that both see the same clicks alike, however slowly they are played.
        QApplication::setDoubleClickInterval(std::numeric_limits<int>::max() / 2);
        stockWindow.show();
        // Painted from the first step on: the line edit scrolls its text as it paints. What
        // the box does as its window is activated, on a timer of no time, is done before the
        // first step: a selection made with the focus gone would go in the first step that
        // lets the timer run.
        shown = QTest::qWaitForWindowExposed(&stockWindow) && activated(&boxWindow);
    }
    ~SideBySide() { QApplication::setDoubleClickInterval(doubleClickInterval); }
    SideBySide(const SideBySide &) = delete;
    SideBySide &operator=(const SideBySide &) = delete;

    // Member initialisers run before the constructor's body, so this holds the interval from
    // before it was raised, and the destructor can put it back.
    const int doubleClickInterval = QApplication::doubleClickInterval();
    bool shown = false;
};

// What a line edit's signals, and the input method's, tell while a step plays; not what they
// tell as its state is read (its context menu opening and closing among it).
class Recorder
{
public:
    explicit Recorder(QWidget *edit)
    {
        if (auto *box = qobject_cast<ScoreBox *>(edit))
            listen(box);
        else
            listen(qobject_cast<QLineEdit *>(edit));
    }
    ~Recorder()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    void start()
    {
        m_told = EditState();
        m_on = true;
    }
    void stop() { m_on = false; }
    void tell(EditState &state) const
    {
        state.edited = m_told.edited;
        state.changed = m_told.changed;
        state.cursorMoved = m_told.cursorMoved;
        state.selectionChanged = m_told.selectionChanged;
        state.returnPressed = m_told.returnPressed;
        state.editingFinished = m_told.editingFinished;
        state.inputMethodTold = m_told.inputMethodTold;
    }

private:
    // The same signals, a score box's or a line edit's.
    template <class Edit>
    void listen(Edit *edit)
    {
        m_connections = {
            QObject::connect(edit, &Edit::textEdited, edit,
                             [this](const QString &text) {
                                 if (m_on)
                                     m_told.edited = text;
                             }),
            QObject::connect(edit, &Edit::textChanged, edit,
                             [this](const QString &text) {
                                 if (m_on)
                                     m_told.changed = text;
                             }),
            QObject::connect(edit, &Edit::cursorPositionChanged, edit,
                             [this](int from, int to) {
                                 if (!m_on)
                                     return;
                                 if (m_told.cursorMoved)
                                     m_told.cursorMoved->second = to;
                                 else
                                     m_told.cursorMoved = std::pair(from, to);
                             }),
            QObject::connect(edit, &Edit::selectionChanged, edit,
                             [this] { m_told.selectionChanged |= m_on; }),
            QObject::connect(edit, &Edit::returnPressed, edit,
                             [this] { m_told.returnPressed += m_on ? 1 : 0; }),
            QObject::connect(edit, &Edit::editingFinished, edit,
                             [this] { m_told.editingFinished += m_on ? 1 : 0; }),
            QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged,
                             edit, [this] { m_told.inputMethodTold |= m_on; }),
        };
    }

    bool m_on = false;
    EditState m_told;
    std::vector<QMetaObject::Connection> m_connections;
};

std::vector<EditState> playAll(QWidget *edit, const std::vector<Step> &steps,
                               std::vector<QString> *notes)
{
    std::vector<EditState> states;
    // Both start from the same clipboard, and in their window active; a copy or a cut changes
    // the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("b7 "));
    comeBack(edit);
    edit->setFocus();
    auto *box = qobject_cast<ScoreBox *>(edit);
    Recorder recorder(edit);
    for (const Step &step : steps) {
        recorder.start();
        play(edit, step);
        recorder.stop();
        const bool modified = isModified(edit);
        const QRect before = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const bool longBefore = box && box->isEditingLongText();
        states.push_back(stateOf(edit));
        recorder.tell(states.back());
        states.back().modified = modified;
        QString note;
        // Whatever reads the line edit's text property gets the whole text.
        if (edit->property("text").toString() != states.back().text)
            note = QStringLiteral("the box's text property is another text");
        // Out of long mode the line edit the box's editor is holds the whole text.
        if (box && !box->isEditingLongText()
            && qobject_cast<QLineEdit *>(taker(box))->text() != states.back().text)
            note = QStringLiteral("the line edit underneath holds another text");
        // The box's own editing keeps its cursor and selection sound where the line edit's
        // bookkeeping goes astray. (Out of long mode the box is the line edit, faults and all,
        // and is compared with it as it is.)
        const bool ownEditing = box && box->isEditingLongText();
        if (ownEditing && states.back().cursorPastTheEnd)
            note = QStringLiteral("the box's cursor is past the end of its text");
        if (ownEditing && states.back().selectionAstray())
            note = QStringLiteral("the box's selection does not end at its cursor");
        // In long mode the box knows where its cursor is before it paints. (The line edit,
        // and the box in plain mode, know it once they have painted.)
        if (longBefore && before != states.back().cursorRect) {
            note = QStringLiteral("before painting, the box said its cursor was at %1,%2")
                       .arg(before.x())
                       .arg(before.y());
        }
        if (notes)
            notes->push_back(note);
    }
    endDrag(edit);
    // Left as it began, in its window active.
    comeBack(edit);
    return states;
}

} // namespace

QString firstDifference(const std::vector<Step> &steps, qsizetype limit)
{
    SideBySide edits;
    if (!edits.shown)
        return QStringLiteral("the window was never shown and active");
    edits.box->setLongTextLimit(limit);
    std::vector<QString> notes;
    neverActive.clear();
    const std::vector<EditState> ours = playAll(edits.box, steps, &notes);
    const std::vector<EditState> theirs = playAll(edits.stock, steps, nullptr);
    if (!neverActive.isEmpty())
        return neverActive + QStringLiteral(" was never active after ")
               + describeSteps(steps, steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The input method must be told of a step that moved or changed anything, as the line
        // edit tells it. Of a step that changed nothing, the line edit tells it or not by how
        // it got there (it does after any edit it finishes, Delete at the end included), and
        // the box by how it did (taking a short text back from the line edit and giving it
        // back, as for every event that could edit it, tells it too): telling it then again is
        // harmless, and is not compared.
        const EditState &before = i > 0 ? theirs[i - 1] : EditState();
        const bool changes = i == 0 || theirs[i].text != before.text
                             || theirs[i].cursor != before.cursor
                             || theirs[i].selectionStart != before.selectionStart
                             || theirs[i].selectionEnd != before.selectionEnd
                             || theirs[i].cursorRect != before.cursorRect
                             || theirs[i].anchorRect != before.anchorRect;
        EditState lineEdit = theirs[i];
        if (!changes)
            lineEdit.inputMethodTold = ours[i].inputMethodTold;
        if (notes[i].isEmpty() && lineEdit.selectionAstray()) {
            EditState expected = lineEdit;
            expected.selectionStart = ours[i].selectionStart;
            expected.selectionEnd = ours[i].selectionEnd;
            expected.anchorRect = ours[i].anchorRect;
            expected.functions = ours[i].functions;
            if (same(ours[i], expected))
                return {};
        }
        if (notes[i].isEmpty() && same(ours[i], lineEdit))
            continue;
        // After some redos the line edit's cursor is one past the end of its text (its fault):
        // what it tells of that cursor as it gets there and leaves, and of a selection there, is
        // its own; the box tells of its cursor within the text.
        if (notes[i].isEmpty()
            && (theirs[i].cursorPastTheEnd || (i > 0 && theirs[i - 1].cursorPastTheEnd))) {
            EditState expected = lineEdit;
            expected.cursorMoved = ours[i].cursorMoved;
            expected.selectionChanged = ours[i].selectionChanged;
            expected.functions = ours[i].functions;
            if (same(ours[i], expected))
                continue;
            // An edit from that cursor is the line edit's fault too (a word delete from past
            // the end deletes nothing): the comparison ends there, as where its selection goes
            // astray.
            if (i > 0 && theirs[i - 1].cursorPastTheEnd)
                return {};
        }
        QString report = QStringLiteral("the box and the line edit differ after step %1, the box "
                                        "long from %2 characters (%3 in long mode at the end)%4\n"
                                        "  steps: %5\n")
                             .arg(i + 1)
                             .arg(limit + 1)
                             .arg(edits.box->isEditingLongText() ? "still" : "no longer")
                             .arg(notes[i].isEmpty() ? QString() : QStringLiteral(": ") + notes[i],
                                  describeSteps(steps, i + 1));
        for (std::size_t j = 0; j <= i; ++j) {
            report += QStringLiteral("  %1. %2\n     box:       %3\n     line edit: %4\n")
                          .arg(j + 1)
                          .arg(steps[j].describe(), ours[j].describe(), theirs[j].describe());
        }
        return report;
    }
    return {};
}

QString drawingDifference(const std::vector<Step> &steps, qsizetype limit)
{
    SideBySide edits;
    if (!edits.shown)
        return QStringLiteral("the window was never shown and active");
    edits.box->setLongTextLimit(limit);
    QImage drawn[2];
    neverActive.clear();
    for (int i = 0; i < 2; ++i) {
        QWidget *edit = i == 0 ? static_cast<QWidget *>(edits.box) : edits.stock;
        QGuiApplication::clipboard()->setText(QStringLiteral("b7 "));
        comeBack(edit);
        edit->setFocus();
        for (const Step &step : steps) {
            play(edit, step);
            taker(edit)->repaint();
        }
        // Drawn in the window active, as the line edit is drawn there (an inactive window's
        // selection has colours of its own).
        comeBack(edit);
        taker(edit)->repaint();
        drawn[i] = edit->grab().toImage();
        endDrag(edit);
    }
    if (!neverActive.isEmpty())
        return neverActive + QStringLiteral(" was never active after ")
               + describeSteps(steps, steps.size());
    if (drawn[0].size() != drawn[1].size())
        return QStringLiteral("the pictures differ in size");
    int count = 0;
    int most = 0;
    QRect where;
    for (int y = 0; y < drawn[0].height(); ++y) {
        for (int x = 0; x < drawn[0].width(); ++x) {
            const QRgb ours = drawn[0].pixel(x, y);
            const QRgb theirs = drawn[1].pixel(x, y);
            if (ours != theirs) {
                ++count;
                where |= QRect(x, y, 1, 1);
                most = std::max({most, std::abs(qRed(ours) - qRed(theirs)),
                                 std::abs(qGreen(ours) - qGreen(theirs)),
                                 std::abs(qBlue(ours) - qBlue(theirs))});
            }
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, within %2,%3 %4x%5, by up to %6 shades (the box %7 "
                          "in long mode)")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(most)
        .arg(edits.box->isEditingLongText() ? "was" : "was not");
}

} // namespace peerwise::testing
