/*
 * Colours alpha masks, either flat with Tinted or as a shaded figure with Relief. Relief blurs the
 * mask once and uses the result twice: Hardened turns it into the ink around the figure, and Lit
 * reads it as a height map. Shadow, ink and lit figure are then painted in that order, each over
 * the last. The code reads one byte a pixel, so masks must be 8-bit alpha images.
 */
#include "Relief.h"

#include <QPainter>
#include <vector>

namespace art {
namespace {

/// Blurs each row with a box and writes it as a column, so that two calls blur both ways.
QImage BlurRowsTransposed(const QImage& mask, int radius) {
    const int width = mask.width();
    // Fixed point with 16 fraction bits replaces a division for each pixel. At radius 1 the scale
    // is 21845, and three full pixels give (765 * 21845 + 32768) >> 16 = 255. As the scale is
    // rounded down, the result cannot pass 255.
    const int scale = 65536 / (2 * radius + 1);
    QImage result(mask.height(), width, QImage::Format_Alpha8);
    uchar* const out = result.bits();
    const qsizetype stride = result.bytesPerLine();
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        int sum = 0;
        // Starts left of the row to fill the window before the first pixel is written. Pixels
        // beyond the edges count as 0, so shapes fade out there.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) out[x * stride + y] = uchar((sum * scale + 32768) >> 16);
        }
    }
    return result;
}

QImage Blurred(QImage mask, int radius) {
    // The number of passes must be even, or the image would come back transposed. Four blur each
    // direction twice, which gives a smoother slope than a single box and reaches 2 * radius
    // pixels.
    for (int pass = 0; pass < 4; ++pass) mask = BlurRowsTransposed(mask, radius);
    return mask;
}

/// Everything that a blurred mask reaches, made solid: the shape grown outward, its thin gaps closed.
QImage Hardened(QImage mask) {
    constexpr int kFloor = 14, kGain = 9;
    uchar* const bits = mask.bits();
    for (qsizetype i = 0, end = mask.sizeInBytes(); i < end; ++i)
        bits[i] = uchar(qBound(0, (bits[i] - kFloor) * kGain, 255));
    return mask;
}

/// Reads `height` as a surface and lights it from the upper left, over tones that deepen toward the bottom.
QImage Lit(const QImage& mask, const QImage& height, int reach, const Palette& palette) {
    QImage result(mask.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    const QRgb light = Mix(palette.pale, Qt::white, 0.7).rgb();
    const QRgb shade = Mix(palette.base, palette.dark, 0.35).rgb();
    const QColor low = Mix(palette.glow, palette.base, 0.45);
    // The border of `reach` pixels is skipped because the lines below read that far in each
    // direction. It stays transparent, whatever the mask holds there.
    for (int y = reach, width = mask.width(); y < mask.height() - reach; ++y) {
        const double down = double(y) / mask.height();
        // Both formulas give 80 % of the way to the glow at 0.55, so no seam shows where they
        // meet.
        const QRgb tone = (down < 0.55 ? Mix(palette.pale, palette.glow, down * down / (0.55 * 0.55) * 0.8)
                                       : Mix(Mix(palette.pale, palette.glow, 0.8), low, (down - 0.55) / 0.45))
                              .rgb();
        const uchar* alpha = mask.constScanLine(y);
        const uchar* above = height.constScanLine(y - reach);
        const uchar* below = height.constScanLine(y + reach);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = reach; x < width - reach; ++x) {
            if (alpha[x] == 0) continue;
            // Positive where the surface rises toward the lower right and thus faces the light. A
            // slope of 128 mixes in half of the light tone, and flat parts keep the plain one.
            const int slope = below[x + reach] - above[x - reach];
            const QRgb to = slope > 0 ? light : shade;
            const int amount = qAbs(slope);
            const auto mix = [amount](int a, int b) { return a + (b - a) * amount / 256; };
            out[x] =
                qRgba(mix(qRed(tone), qRed(to)), mix(qGreen(tone), qGreen(to)), mix(qBlue(tone), qBlue(to)), alpha[x]);
        }
    }
    return result;
}

}  // namespace

QImage Tinted(const QImage& mask, const QColor& colour) {
    QImage result(mask.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(colour);
    QPainter painter(&result);
    // Keeps the fill in proportion to the mask's alpha, so a colour that is already faded is
    // thinned further.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    painter.end();
    return result;
}

QImage Relief(const QImage& mask, const Palette& palette) {
    // All distances follow the width: 512 pixels give a unit of 5, and small masks still get 1.
    const int unit = std::max(1, qRound(mask.width() / 110.0));
    const QImage soft = Blurred(mask, unit);
    const QImage ink = Hardened(soft);
    QImage result(mask.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The ink reaches up to 2 units past the mask, this blur 4 more, and the offset 1 downward.
    // These 7 units of 110, about 6.4 % of the width, must fit in the mask's margin.
    painter.drawImage(0, unit, Tinted(Blurred(ink, 2 * unit), Faded(palette.deep, 0.7)));
    painter.drawImage(0, 0, Tinted(ink, Mix(palette.deep, palette.dark, 0.3)));
    painter.drawImage(0, 0, Lit(mask, soft, (unit + 1) / 2, palette));
    painter.end();
    return result;
}

}  // namespace art
