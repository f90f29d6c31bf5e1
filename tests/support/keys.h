#pragma once

// Keys and clicks as the user gives them.

#include <initializer_list>
#include <qnamespace.h>

class QCheckBox;
class QWidget;

namespace peerwise::testing {

// Rows of (focus, key, modifiers): Enter, keypad Enter and Esc with the focus on each control.
void addEnterAndEscRows(std::initializer_list<const char *> focusNames);

// Sends a key to whatever has the keyboard focus, as the keyboard would; when a window is
// given, the focus has to be in it.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QWidget *window = nullptr);

// Ticks or unticks a check box the way the user does: a click on its indicator.
void clickIndicator(QCheckBox *box);

} // namespace peerwise::testing
