#pragma once

#include <QPixmap>
#include <QString>

namespace peerwise {

// One of the program's pictures (":/peerwise/<name>.jpg"), drawn from its double-size version on
// screens that scale by more than one.
QPixmap Picture(const QString &name);

} // namespace peerwise
