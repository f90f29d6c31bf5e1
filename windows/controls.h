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

// The layout rectangles are measured from the parent's top left corner. Where the language
// reads right to left the window is mirrored: a rectangle is measured from the top right.
template <typename W, typename... Args>
W *makeControl(QWidget *parent, const char *name, QRect geometry, Args &&...args)
{
    auto *control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1StringView(name));
    if (parent->isRightToLeft())
        geometry.moveLeft(parent->width() - geometry.left() - geometry.width());
    control->setGeometry(geometry);
    return control;
}

// A caption as it is read out: without its access key's "&", nor the "(&C)" that languages
// written without the key's letter put after the caption.
inline QString withoutAccessKey(const QString &caption)
{
    QString text = caption;
    for (qsizetype at = text.indexOf(QLatin1StringView("(&")); at >= 0;
         at = text.indexOf(QLatin1StringView("(&"), at)) {
        if (at + 3 < text.size() && text.at(at + 3) == u')') {
            qsizetype from = at;
            while (from > 0 && text.at(from - 1).isSpace())
                --from;
            text.remove(from, at + 4 - from);
            at = from;
        } else {
            at += 2;
        }
    }
    QString read;
    read.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i; // "&&" is a shown "&"; "&x" marks x
        read += text.at(i);
    }
    return read;
}

// A button that Enter and Esc never press and that its access key clicks at once; read out
// without the "&" of its access key.
inline QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption,
                               QRect geometry)
{
    auto *button = makeControl<CommandButton>(parent, name, geometry, caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setAccessibleName(withoutAccessKey(caption));
    return button;
}

} // namespace peerwise
