// libFuzzer target: the score box against the toolkit's own line edit. Each input is read as a
// sequence of steps (typed characters, editing keys, pastes, clicks, double clicks, drags,
// input-method text, the window left and come back to) played into a fresh score box and,
// separately, into a fresh stock QLineEdit of the same size; after every step both must show
// the same text, cursor and selection as a screen reader reads them, the cursor at the same
// place on the screen (within a pixel), and the same Undo and Redo in the context menu, and
// must have told the same through their signals and to the input method. The box is told to edit
// texts of more than a few characters itself (a limit the input chooses), so its own editing is
// what is compared. The first difference prints the steps so far, readable, and aborts, which
// libFuzzer records as a crash.
//
// Only the line edit's known fault is allowed for: after some redos its cursor is one past the
// end of its text (the box keeps it at the end), so cursors are compared within the text. The
// playing and comparing is tests/support/sidebyside.*, which the score box tests share: a
// difference found here becomes a row of theirs as it is reported.

#include "sidebyside.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace peerwise::testing;

namespace {

// What is typed, pasted and given by the input method: letters, digits, spaces, word
// separators and symbols the word rules treat apart, two-part characters (a surrogate pair, a
// letter and its accent), format and private-use characters, Hebrew letters and the
// right-to-left mark, so texts of either direction and mixed ones. Not the soft
// hyphen: at the end of the text the line edit draws it as a hyphen and widens its text only
// once it has drawn it, and where a click next to it lands then depends on the paints between.
const char16_t *const Pieces[] = {
    u"a",      u"b",      u"z",      u"7",      u"0",      u" ",          u"_",
    u"-",      u".",      u",",      u"\u20ac", u"\u00ab", u"\u00bb",     u"\u00b0",
    u"\u00b7", u"\u00d7", u"\u00e9", u"\u0301", u"\u00df", u"\U0001F600", u"\u200d",
    u"\ue000", u"'",      u"\t",     u"\u05d0", u"\u05e9", u"\u200f",
};
constexpr int PieceCount = int(sizeof Pieces / sizeof *Pieces);

constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

const QKeyCombination Keys[] = {
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::Key_Backspace,
    Qt::Key_Delete,
    Shift | Qt::Key_Left,
    Shift | Qt::Key_Right,
    Shift | Qt::Key_Home,
    Shift | Qt::Key_End,
    Ctrl | Qt::Key_Left,
    Ctrl | Qt::Key_Right,
    Ctrl | Shift | Qt::Key_Left,
    Ctrl | Shift | Qt::Key_Right,
    Ctrl | Qt::Key_Backspace,
    Ctrl | Qt::Key_Delete,
    Ctrl | Qt::Key_A,
    Ctrl | Qt::Key_Z,
    Ctrl | Shift | Qt::Key_Z,
    Ctrl | Qt::Key_Y,
    Ctrl | Qt::Key_X,
    Ctrl | Qt::Key_C,
    Ctrl | Qt::Key_V,
    Ctrl | Qt::Key_K,
    Shift | Qt::Key_Delete,
    Shift | Qt::Key_Backspace,
    Qt::Key_Up,
    Qt::Key_Down,
    // Return and Enter: returnPressed and editingFinished.
    Qt::Key_Return,
    Qt::Key_Enter,
    // The other editing keys of the Windows scheme, which the offscreen platform uses: undo and
    // redo, copy and paste by Insert, the document's start and end (which a line edit leaves
    // alone), the lines' and pages' moves (which it leaves alone too), and the word delete
    // backwards and the cut with Shift held as well.
    Alt | Qt::Key_Backspace,
    Alt | Shift | Qt::Key_Backspace,
    Ctrl | Qt::Key_Insert,
    Shift | Qt::Key_Insert,
    Ctrl | Qt::Key_Home,
    Ctrl | Qt::Key_End,
    Ctrl | Shift | Qt::Key_Home,
    Ctrl | Shift | Qt::Key_End,
    Shift | Qt::Key_Up,
    Shift | Qt::Key_Down,
    Qt::Key_PageUp,
    Qt::Key_PageDown,
    Ctrl | Shift | Qt::Key_Backspace,
    Ctrl | Shift | Qt::Key_Delete,
};
constexpr int KeyCount = int(sizeof Keys / sizeof *Keys);

// With PEERWISE_FUZZ_SCOREBOX_PLAIN set, the box is told to edit only texts too long for any
// input itself: it is then the line edit underneath throughout, and a difference is one of the
// box's own rules or one of this target's recording.
bool plain = false;

// Reads steps from the input until it runs out; a step takes one to four bytes.
class Reader
{
public:
    Reader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    int next() { return m_at < m_size ? m_data[m_at++] : 0; }
    QString pieces(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf16(Pieces[next() % PieceCount]);
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

std::vector<Step> readSteps(Reader &reader)
{
    std::vector<Step> steps;
    while (!reader.atEnd() && steps.size() < 64) {
        Step step;
        const int kind = reader.next();
        switch (kind % 16) {
        case 0:
        case 1:
        case 2:
        case 3:
            step.kind = Step::Type;
            step.text = reader.pieces(1);
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            step.kind = Step::Press;
            step.key = Keys[reader.next() % KeyCount];
            break;
        case 9:
            step.kind = Step::Paste;
            step.text = reader.pieces(reader.next() % 12);
            break;
        case 10:
            step.kind = Step::Click;
            step.x = reader.next() % SideBySideSize.width();
            break;
        case 11:
            step.kind = Step::ShiftClick;
            step.x = reader.next() % SideBySideSize.width();
            break;
        case 12:
            step.kind = Step::DoubleClick;
            step.x = reader.next() % SideBySideSize.width();
            break;
        case 13:
            if (kind / 16 % 4 == 3) {
                // Now and then the focus going away, or a text dragged from another program.
                // Or the window left for another and come back to. Or code calling one of
                // the functions, on places in the text or past it.
                static constexpr Step::Kind Elsewhere[] = {
                    Step::FocusAway,  Step::Hover,      Step::Leave, Step::Drop,
                    Step::WindowAway, Step::WindowBack, Step::Call,  Step::Call};
                step.kind = Elsewhere[reader.next() % 8];
                if (step.kind == Step::Call) {
                    step.text = QString::fromLatin1(Calls[reader.next() % std::size(Calls)]);
                    step.x = reader.next() % 16 - 1;
                    step.x2 = reader.next() % 11 - 5;
                    break;
                }
                step.x = reader.next() % SideBySideSize.width();
                break;
            }
            step.kind = Step::Drag;
            // From inside the box to anywhere near it, off either side included; half way down,
            // or off the top or the bottom by up to 30 pixels, or elsewhere inside.
            step.x = reader.next() % SideBySideSize.width();
            step.x2 = reader.next() % (SideBySideSize.width() + 40) - 20;
            switch (kind / 64) {
            case 1:
                step.y2 = -1 - reader.next() % 30;
                break;
            case 2:
                step.y2 = SideBySideSize.height() + reader.next() % 30;
                break;
            case 3:
                step.y2 = reader.next() % SideBySideSize.height();
                break;
            }
            break;
        case 14:
            step.kind = Step::InputMethod;
            step.text = reader.pieces(1 + reader.next() % 3);
            break;
        case 15:
            step.kind = Step::Preedit;
            step.text = reader.pieces(1 + reader.next() % 3);
            break;
        }
        steps.push_back(step);
    }
    return steps;
}

// Drops what the offscreen platform says each time a context menu pops up.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    plain = !qEnvironmentVariableIsEmpty("PEERWISE_FUZZ_SCOREBOX_PLAIN");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreenNotes);
    // Kept to the end of the process: destroyed with the other statics at exit, after
    // libFuzzer's last run, it would outlive parts of the toolkit it needs.
    static auto *application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Reader reader(data, size);
    // Long from a text of one to twelve characters (read in plain runs too, so that an input
    // plays the same steps either way).
    const int chosen = 1 + reader.next() % 12;
    const qsizetype limit = plain ? std::numeric_limits<int>::max() : chosen;
    const std::vector<Step> steps = readSteps(reader);
    if (steps.empty())
        return 0;

    const QString difference = firstDifference(steps, limit);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "\nfuzz_scorebox: %s", qPrintable(difference));
        std::abort();
    }
    return 0;
}
