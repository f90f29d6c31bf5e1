#pragma once

#include <QString>

class QWidget;

namespace peerwise {

// Has a screen reader speak a text at once, wherever the keyboard focus is: a result the user
// is waiting for. A label's new text alone is not read out, as the label never has the focus.
// The text goes out as a notification from the widget that shows it.
void Announce(QWidget *source, const QString &text);

} // namespace peerwise
