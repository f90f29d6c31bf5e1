#pragma once

#include <QString>

class QWidget;

namespace peerwise {

// A modal warning with a single OK button, titled with the program's name; a line feed in
// the text starts a new line. Returns once the user has pressed OK.
void ShowWarning(QWidget *parent, const QString &text);

} // namespace peerwise
