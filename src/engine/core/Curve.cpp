/*
 * Turns a curve's text into keys with slopes and evaluates them as cubic Hermite pieces. The named
 * curves are two keys with fixed slopes; other texts go through ReadKeys, which derives the
 * slopes. Construction leaves at least one key or throws, and Evaluate relies on that.
 */
#include "engine/core/Curve.h"

#include <QStringList>
#include <algorithm>

#include "engine/core/Errors.h"

Curve::Curve(const QString& text) : text_(text) {
    const auto unit = [this](float firstSlope, float lastSlope) { keys_ = {{0, 0, firstSlope}, {1, 1, lastSlope}}; };
    if (text == "linear") {
        unit(1, 1);
    } else if (text == "easeIn") {
        // End slopes of 0 and 2 make the cubic exactly t * t.
        unit(0, 2);
    } else if (text == "easeOut") {
        unit(2, 0);
    } else if (text == "easeInOut") {
        unit(0, 0);
    } else {
        ReadKeys();
    }
}

void Curve::ReadKeys() {
    for (const QString& key : text_.split(',')) {
        bool hasTime = false, hasValue = false;
        keys_.push_back({key.section(':', 0, 0).toFloat(&hasTime), key.section(':', 1).toFloat(&hasValue), 0});
        const bool ordered = keys_.size() == 1 || keys_.back().time > keys_[keys_.size() - 2].time;
        if (!hasTime || !hasValue || !ordered) throw StepError('"' + text_ + "\" is not a curve");
    }
    if (keys_.size() == 1) return;

    const auto slopeAfter = [this](size_t i) {
        return (keys_[i + 1].value - keys_[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    // An end key sees its only neighbouring piece on both sides and so takes that slope. A key
    // where the direction turns is flat.
    for (size_t i = 0; i < keys_.size(); ++i) {
        const float before = slopeAfter(i == 0 ? 0 : i - 1);
        const float after = slopeAfter(std::min(i, keys_.size() - 2));
        keys_[i].slope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

float Curve::Evaluate(float time) const {
    // Also catches NaN; a curve of one key returns here or on the next line.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const Key &a = *(next - 1), &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, u = 1 - t;
    return u * u * ((1 + 2 * t) * a.value + t * span * a.slope) + t * t * ((3 - 2 * t) * b.value - u * span * b.slope);
}
