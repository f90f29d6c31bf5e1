#pragma once

class QWidget;

namespace peerwise {

// Gives a control that shows its text on white (the score box, the list) colours that read on
// white in every colour group, whatever scheme the desktop uses: text, caret, placeholder and
// selection. The desktop's own colours stay where they already read on white; the selection
// keeps the desktop's hue, darkened as far as white text on it needs. Only these roles become
// the control's own, so its frame and scroll bars go on following the desktop, and later
// changes of the application's palette or style do not undo them.
void UseInkOnWhite(QWidget *control);

} // namespace peerwise
