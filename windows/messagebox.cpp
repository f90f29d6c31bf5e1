/*
 * Blocks the caller in a nested event loop until the warning is dismissed.
 */
#include "messagebox.h"

#include "version.h"

#include <QMessageBox>

namespace peerwise {

void ShowWarning(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(ProgramName), text, QMessageBox::Ok,
                    parent);
    box.setObjectName(QStringLiteral("warningBox"));
    // Otherwise text that looks like markup would be rendered as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace peerwise
