#pragma once

// A window's controls checked against a table, a row a control.

#include <QRect>
#include <QString>
#include <qnamespace.h>

class QWidget;

namespace peerwise::testing {

// A window's controls as a table, a row a control: its class, its parent by name, its place in
// pixels, its caption, whether Tab reaches it, and a label's horizontal alignment (0 for every
// other kind of control).
void addControlColumns();

void addControlRow(const char *name, const char *kind, const char *parent, QRect geometry,
                   const QString &caption, bool takesFocus, Qt::Alignment alignment = {});

// Checks the control of the current table row in a window as it starts: the only one of its
// name, of its class, in its parent, in its place, with its caption, enabled and on show,
// reached by Tab or not, a button that neither Enter nor Esc presses, a label aligned as given.
void verifyControlRow(const QWidget *window);

} // namespace peerwise::testing
