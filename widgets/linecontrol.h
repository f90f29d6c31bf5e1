// The long text's editing control: keys, the clipboard, the input method and the double click's
// word, on the text's editing, with no widget.

#pragma once

#include "textediting.h"

#include <QClipboard>
#include <QString>
#include <QVariant>

#include <utility>

class QInputMethodEvent;
class QKeyEvent;

namespace peerwise {

// Whether a key's text goes into a line edit, by the line edit's rule.
bool typesText(const QKeyEvent *event);
// Whether the keys work as under Windows (so on the toolkit's offscreen platform too).
bool windowsKeys();

// The long text's editing control, as the toolkit's line control is its line edit's: the text,
// its cursor and selection and undo history (a TextEditing), the input method's preedit, and
// what the keys by the platform's key scheme, the clipboard and the X selection, the input
// method and a double click do to them, with no widget. Every change is told to its client;
// undo and redo, whose history may reach below this one's, are its owner's to make.
//
// It keeps, as the line control does, whether the selection was touched since it was last
// asked (selectionChanged would be emitted) and whether the input method brought a change.
class LineControl
{
public:
    class Client
    {
    public:
        // After every change of the text, the cursor, the selection or the preedit.
        virtual void controlChanged() = 0;

    protected:
        ~Client() = default;
    };

    LineControl(const QString &text, int cursor, int anchor, Client *client)
        : m_edit(text, cursor, anchor), m_client(client)
    {
    }

    TextEditing &edit() { return m_edit; }
    const TextEditing &edit() const { return m_edit; }
    const QString &preedit() const { return m_preedit; }
    int preeditCursor() const { return m_preeditCursor; }

    // The line control's moves and edits; each tells the client.
    void moveTo(int position, bool select);
    void select(int anchor, int cursor);
    void selectAll();
    void deselect();
    // A double click's: the word at the position.
    void selectWordAt(int position);
    void replace(int from, int to, const QString &inserted,
                 TextEditing::Removal removal = TextEditing::Removal::Selection);
    void replaceSelection(const QString &inserted);
    void deleteSelection();
    // Delete's: the selection, or else the character after the cursor.
    void deleteForward();
    void copy(QClipboard::Mode mode) const;
    void cut();
    // As a step of its own, as the line edit pastes.
    void paste(QClipboard::Mode mode);
    // A step back or forward of this history, telling the client nothing: the owner does,
    // once it knows where the step leaves the text.
    void undo();
    void redo();

    // A key, by the platform's key scheme: whether it was taken, or is undo or redo.
    enum class Key { Ignored, Taken, Undo, Redo };
    Key processKey(QKeyEvent *event, bool editable);
    // An input method's event: its commit, replacement, preedit and selection.
    void processInputMethod(const QInputMethodEvent *event, bool editable);
    // What an input method is told of the text around the cursor; an invalid variant for the
    // other queries.
    QVariant surrounding(Qt::InputMethodQuery query) const;

    // Whether the selection was made, moved or taken away since last asked; asking forgets.
    bool takeSelectionTouched() { return std::exchange(m_selectionTouched, false); }
    bool selectionTouched() const { return m_selectionTouched; }
    // The next change tells of the selection too, as the line edit's clear, which selects the
    // whole text to take it away, tells of it.
    void touchSelection() { m_selectionTouched = true; }
    // Whether the input method is to be told since last asked: as the line edit tells it after
    // an input method's event and after every edit it finishes, whatever it changed (an undo with
    // nothing to undo, Backspace at the start); asking forgets.
    bool takeInputMethodTouched() { return std::exchange(m_inputMethodTouched, false); }
    // An edit finished, changing something or not.
    void finishEdit() { m_inputMethodTouched = true; }

private:
    void changed() { m_client->controlChanged(); }

    TextEditing m_edit;
    Client *m_client;
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_selectionTouched = false;
    bool m_inputMethodTouched = false;
};

} // namespace peerwise
