#pragma once

// Whether a text shows whole in a control, drawn as the control's style draws its caption.

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace peerwise::testing {

// The text a control shows as its caption: a frame's title, a label's or a button's text, what
// an edit box holds, a list's rows one a line.
QString captionOf(const QWidget *w);

// Where and how a control draws a caption, in the control's coordinates.
struct CaptionRoom
{
    // Where the style draws it.
    QRect room;
    // How far it may reach: the room, but a frame's title may run on to the frame's right edge.
    QRect reach;
    int flags = 0;
    // The font it is drawn in, and the others a style may draw it in instead.
    QFont font;
    QList<QFont> otherFonts;
    // Whether a whole line's height has to fit down, or only what is inked: the space a
    // label's last line keeps below its baseline may be cut off as long as no stroke reaches it.
    bool wholeLinesDown = true;
};

// How a control's style lays out a caption, as far as the tests know it: none for a control
// that shows no caption of its own (an edit box, a list).
std::optional<CaptionRoom> captionRoom(const QWidget *control, const QString &text);

// The device pixels that a text's strokes cover when drawn into a room of the given size, with
// the room's top left at (0,0), at the control's resolution and pixel ratio. It is drawn on a
// canvas with a wide margin and without clipping, so that ink falling outside the room shows.
QRect inkRect(const QWidget *control, const QFont &font, QSize room, int flags,
              const QString &text);

// Whether a text shows whole in a control, drawn as the control's style draws its caption in
// the control's own font, at its resolution and pixel ratio: the laid-out lines fit the room
// across (and down, but for a label), and every stroke falls inside it. Returns each thing that
// is wrong, or an empty text when it fits.
QString textFitProblem(const QWidget *control, const QString &text);

// Checks that a text shows whole in the window's control of that name; without a text, the
// control's own caption, which must not be empty.
void verifyTextFits(const QWidget *window, const QString &name, QString text = {});

// Every control of a window that reaches outside its parent, and every caption that does not
// show whole, one line each.
QStringList fitProblems(const QWidget *window);

} // namespace peerwise::testing
