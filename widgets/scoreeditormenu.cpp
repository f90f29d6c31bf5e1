// The score editor's context menu: the line edit's own in either mode, its actions doing to the
// text what they would do to the line edit's, through the box's editing and undo history.

#include "scoreeditor.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

#include <functional>
#include <vector>

namespace peerwise {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("QLineEdit", text);
}

} // namespace

void ScoreEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = contextMenu();
    // The long text goes back to the line edit once the menu is done with.
    if (m_long)
        connect(menu, &QMenu::aboutToHide, this, [this] { handOverShortText(); });
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *ScoreEditor::makeContextMenu()
{
    resumeLongEditing();
    QMenu *menu = contextMenu();
    handOverShortText();
    return menu;
}

QMenu *ScoreEditor::contextMenu()
{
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
    }
    return menu;
}

// The line edit's menu holds, in order: Undo, Redo, Cut (when editable), Copy, Paste, Delete
// (when editable), Select All, and where the desktop writes right to left, a menu of direction
// marks and joiners to insert. Made on the line edit underneath a long text, they would act on
// that; each is given the long text's state and action instead. One this toolkit adds that the
// box does not know is greyed out, never left to edit the text underneath.
void ScoreEditor::retargetMenu(QMenu *menu)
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

} // namespace peerwise
