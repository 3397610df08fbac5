/*
 * Sets marked-up text into a box at the largest letter size that fits. Paint steps the size down
 * and asks Fit for a layout; Fit calls LayOut at the top of the box and again lower down to centre
 * the result. LayOut cuts paragraphs into words with Words and gives each run its position, which
 * Paint then uses unchanged. Nothing is drawn before a whole layout fits.
 */
#include "Prose.h"

#include <QRegularExpression>
#include <optional>

#include "Assets.h"
#include "Emblem.h"
#include "Recipe.h"

namespace art {
namespace {

// In letter sizes.
constexpr double kLineHeight = 1.2, kParagraphGap = 0.22, kSpace = 0.27, kEmblemWidth = 1.2, kBaseline = 0.95;

/// Letters in one style, or one emblem.
struct Run {
    QString text;
    bool emblem, bold, italic;
    // The top left corner of the run's line, not its baseline; Paint adds the offset to the
    // baseline or to the emblem's centre.
    QPointF at = {};

    QFont Font(int size) const {
        QFont font = BodyFont(size, bold ? QFont::Bold : QFont::DemiBold);
        font.setItalic(italic);
        return font;
    }
    double Width(int size) const {
        return emblem ? size * kEmblemWidth : QFontMetricsF(Font(size)).horizontalAdvance(text);
    }
};

/// Runs with no blank between them, which stay on one line.
using Word = std::vector<Run>;

std::vector<Word> Words(const QString& paragraph) {
    // Group 2 marks a style tag and group 3 an emblem. "<b>+2</b>{attack} now" gives two words: a
    // bold "+2" joined to the emblem "attack", then "now".
    static const QRegularExpression kToken(R"(<(/?)([bi])>|\{(\w+)\}| |[^ <{]+)");
    // Starts with one empty word so that back() is valid for the first token. Two spaces in a row
    // leave a word without runs, which still takes up a space's width.
    std::vector<Word> words(1);
    bool bold = false, italic = false;
    for (const QRegularExpressionMatch& token : kToken.globalMatch(paragraph)) {
        if (token.hasCaptured(2)) {
            (token.captured(2) == "b" ? bold : italic) = token.captured(1).isEmpty();
        } else if (token.captured() == " ") {
            words.emplace_back();
        } else {
            words.back().push_back({token.captured(token.lastCapturedIndex()), token.hasCaptured(3), bold, italic});
        }
    }
    return words;
}

/// Where every run goes when the first line starts at `top`, and where the last line ends.
struct Layout {
    std::vector<Run> runs;
    double bottom;
};

Layout LayOut(const Prose& prose, int size, double top) {
    Layout layout{{}, top};
    for (const QString& paragraph : prose.paragraphs) {
        if (!layout.runs.empty()) layout.bottom += size * kParagraphGap;
        const std::vector<Word> words = Words(paragraph);
        for (auto word = words.begin(); word != words.end(); layout.bottom += size * kLineHeight) {
            // A line is narrowed as soon as its lower edge passes the obstacle's top, so the lines
            // above it keep the full width.
            const bool narrowed = prose.obstacle.isValid() && layout.bottom + size * kLineHeight > prose.obstacle.top();
            const double room = (narrowed ? prose.obstacle.left() : prose.box.right()) - prose.box.left();
            const size_t first = layout.runs.size();
            double used = 0;
            for (; word != words.end(); ++word) {
                double x = used > 0 ? used + size * kSpace : 0;
                Word placed = *word;
                for (Run& run : placed) {
                    run.at = {x, layout.bottom};
                    x += run.Width(size);
                }
                // The first word of a line is placed even if it is wider than the room. Without
                // the test on `used` the outer loop would never get past such a word.
                if (x > room && used > 0) break;
                layout.runs.insert(layout.runs.end(), placed.begin(), placed.end());
                used = x;
            }
            // Centres on the whole box, but moves left where that would touch the obstacle. With a
            // box 400 wide, room 300 and a line of 260, centring asks for 70 and the room allows
            // 40, so the indent is 40.
            const double indent = std::min((prose.box.width() - used) / 2, room - used);
            for (size_t i = first; i < layout.runs.size(); ++i) layout.runs[i].at.rx() += prose.box.left() + indent;
        }
    }
    return layout;
}

/// Centres the text from top to bottom, unless moving it down beside the obstacle would add a line.
std::optional<Layout> Fit(const Prose& prose, int size) {
    const Layout high = LayOut(prose, size, prose.box.top());
    const double spare = prose.box.bottom() - high.bottom;
    if (spare < 0) return {};
    for (double drop : {spare * 0.45, spare * 0.2}) {
        const Layout lower = LayOut(prose, size, prose.box.top() + drop);
        // With the same number of lines the bottom moves by exactly `drop`; the 1 absorbs
        // rounding. An extra line adds 1.2 letter sizes and fails the test, so the smaller drop is
        // tried and then the top position.
        if (lower.bottom < high.bottom + drop + 1) return lower;
    }
    return high;
}

}  // namespace

void Prose::Paint(Canvas& canvas) const {
    for (int size = largest; size >= smallest; --size) {
        const std::optional<Layout> layout = Fit(*this, size);
        if (!layout) continue;
        for (const Run& run : layout->runs) {
            if (run.emblem) {
                const QPointF centre = run.at + QPointF(kEmblemWidth, kLineHeight) * size / 2;
                Emblem::Named(run.text).Paint(canvas, centre, size * 0.56);
            } else {
                canvas.setFont(run.Font(size));
                canvas.setPen(run.bold ? keywordColour : colour);
                // drawText takes a point on the baseline, while `at` is the top of the line.
                canvas.drawText(run.at + QPointF(0, size * kBaseline), run.text);
            }
        }
        return;
    }
    throw Error("this text does not fit: " + paragraphs.join(' '));
}

}  // namespace art
