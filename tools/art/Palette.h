#pragma once

#include <QColor>

namespace art {

inline const QColor kNight(0x0f1220);
inline const QColor kGold(0xe2b85c);
inline const QColor kPaper(0xf1e4c6);
inline const QColor kInk(0x1b1420);

QColor Mix(const QColor& from, const QColor& to, double amount);
QColor Faded(QColor colour, double alpha);

/// Five tones of one mood, darkest first. Shadows lean to the night sky and lights to the glow's hue.
struct Palette {
    QColor deep, dark, base, glow, pale;

    /// One of the names listed in docs/art.md, or any "#rrggbb".
    static Palette Named(const QString& name);
};

}  // namespace art
