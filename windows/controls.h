#pragma once

#include "commandbutton.h"

#include <QLatin1StringView>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <utility>

// Small builders shared by the windows: every control is findable by its name and placed
// from its layout rectangle.
namespace peerwise {

// A title bar with minimise and close buttons and no maximise: the frame of a fixed-size window.
// On Windows its border is the thin one of a window that cannot be resized (otherwise the
// system draws a sizing border, and the pointer turns into arrows at its edges); other
// platforms take no notice of that flag.
inline constexpr Qt::WindowFlags FixedFrame = Qt::Window | Qt::CustomizeWindowHint
                                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                              | Qt::WindowMinimizeButtonHint
                                              | Qt::WindowCloseButtonHint
                                              | Qt::MSWindowsFixedSizeDialogHint;

template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *name, QRect geometry, Args &&...args)
{
    auto *control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1StringView(name));
    control->setGeometry(geometry);
    return control;
}

// A button that Enter and Esc never press and that its access key clicks at once; read out
// without the "&" of its access key.
inline QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                               QRect geometry)
{
    auto *button = makeControl<CommandButton>(parent, name, geometry, caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(QString(caption).remove(u'&'));
    return button;
}

} // namespace peerwise
