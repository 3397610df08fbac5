#pragma once

#include <QString>
#include <vector>

/// A function of time, held at its first and last value outside its keys.
///
/// Written as "linear", "easeIn", "easeOut" or "easeInOut", which go from (0, 0) to (1, 1), or as keys
/// "time:value, time:value, …", which are joined smoothly and without overshoot.
class Curve {
public:
    Curve(const char* text = "linear") : Curve(QString::fromUtf8(text)) {}
    /// Throws on a text that is neither a name nor keys.
    explicit Curve(const QString& text);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Length() const { return keys_.back().time; }
    const QString& Text() const { return text_; }

private:
    struct Key {
        float time, value, slope;
    };

    void ReadKeys();

    QString text_;
    std::vector<Key> keys_;
};
