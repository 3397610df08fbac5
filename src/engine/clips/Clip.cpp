/*
 * Moves properties along keyed values and gathers what a clip is made of. Begin must come before
 * Sample: it finds the property, converts each key to the property's type and has FindSlopes
 * prepare the joins. Sample then finds the keys on either side of a time, and Between mixes them
 * as up to four floats. Choose has to come before Begin, since keys may bind to the variant it
 * sets.
 */
#include "engine/clips/Clip.h"

#include <QMetaProperty>

#include "engine/core/Maths.h"
#include "engine/core/Templates.h"

namespace {

using Numbers = std::array<float, 4>;

template <class T>
List<Ref<T>> DeclaredIn(SceneData& owner) {
    List<Ref<T>> found;
    QQmlListProperty<QObject> nested = owner.Nested();
    for (qsizetype i = 0; i < nested.count(&nested); ++i) {
        if (auto* one = qobject_cast<T*>(nested.at(&nested, i))) found.push_back(one);
    }
    return found;
}

// Gives nothing for a type that cannot be mixed, such as an int or a string; Between then holds
// the earlier key.
std::optional<Numbers> ToNumbers(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Float:
        case QMetaType::Double: return Numbers{value.toFloat()};
        case QMetaType::QVector3D: {
            const auto vector = value.value<QVector3D>();
            return Numbers{vector.x(), vector.y(), vector.z()};
        }
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            return Numbers{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        default: return std::nullopt;
    }
}

QVariant FromNumbers(const Numbers& n, int type) {
    if (type == QMetaType::QVector3D) return QVector3D(n[0], n[1], n[2]);
    // A key's curve may overshoot and carry a channel outside 0 to 1.
    if (type == QMetaType::QColor) return QColor::fromRgbF(Clamp01(n[0]), Clamp01(n[1]), Clamp01(n[2]), Clamp01(n[3]));
    return n[0];
}

}  // namespace

void Track::Begin(QObject* defaultTarget) {
    keys_.clear();
    animated_ = target ? target.Get() : defaultTarget;
    propertyIndex_ = animated_->metaObject()->indexOfProperty(propertyName.toUtf8());
    if (propertyIndex_ < 0) throw StepError(ClassOf(animated_) + " has no property " + propertyName + " to animate");

    // Read before this track writes anything, as null keys stand for it: with the property at 5,
    // [[0, null], [1, 10]] runs from 5 to 10.
    const QVariant start = animated_->metaObject()->property(propertyIndex_).read(animated_);
    for (const QVariant& entry : std::as_const(keys)) {
        const QVariantList parts = entry.toList();
        Key key{parts.value(0).toFloat(), parts.value(1).isNull() ? start : parts[1]};
        if (key.value.typeId() == QMetaType::QVariantList) {
            const QVariantList xyz = key.value.toList();
            key.value = QVector3D(xyz.value(0).toFloat(), xyz.value(1).toFloat(), xyz.value(2).toFloat());
        }
        // The conversion happens in place, so the numbers below come from the property's own type.
        // Equal times are allowed and make a jump.
        if (parts.size() < 2 || !key.value.convert(start.metaType()) ||
            (!keys_.empty() && key.time < keys_.back().time)) {
            throw StepError(QString("key %1 of %2 is faulty").arg(keys_.size()).arg(propertyName));
        }
        key.numbers = ToNumbers(key.value).value_or(Numbers{});
        if (parts.size() > 2) key.curve.emplace(parts[2].toString());
        keys_.push_back(key);
    }
    FindSlopes();
}

// The harmonic mean of the slopes on either side never carries a value past a key.
void Track::FindSlopes() {
    // The first and last keys keep slope 0, so motion starts and ends at rest. Slopes of 1 and 3
    // give 2 * 1 * 3 / 4 = 1.5; where the direction turns, the slope stays 0.
    for (int i = 1; i + 1 < keys_.size(); ++i) {
        Key &before = keys_[i - 1], &key = keys_[i], &after = keys_[i + 1];
        if (before.time == key.time || key.time == after.time) continue;
        for (size_t axis = 0; axis < key.slopes.size(); ++axis) {
            const float in = (key.numbers[axis] - before.numbers[axis]) / (key.time - before.time);
            const float out = (after.numbers[axis] - key.numbers[axis]) / (after.time - key.time);
            if (in * out > 0) key.slopes[axis] = 2 * in * out / (in + out);
        }
    }
}

QVariant Track::Between(const Key& from, const Key& to, float time) const {
    if (!ToNumbers(from.value)) return from.value;
    // Sample passes a later key as `to`, so the span is above 0.
    const float span = to.time - from.time, t = (time - from.time) / span;
    // The default is a cubic Hermite join, completed by the slopes below. From 0 to 10 with flat
    // slopes, t = 0.25 gives 0.15625, hence 1.5625.
    const float progress = to.curve ? to.curve->Evaluate(t) : t * t * (3 - 2 * t);
    Numbers mixed;
    for (size_t axis = 0; axis < mixed.size(); ++axis) {
        mixed[axis] = std::lerp(from.numbers[axis], to.numbers[axis], progress);
        if (!to.curve) mixed[axis] += span * t * (1 - t) * ((1 - t) * from.slopes[axis] - t * to.slopes[axis]);
    }
    return FromNumbers(mixed, from.value.typeId());
}

void Track::Sample(float time) {
    if (!animated_ || keys_.empty()) return;
    // The first key later than the time, so of two keys at 1 s the second holds from exactly 1 s
    // on.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    const QVariant value = next == keys_.begin() ? next->value
                           : next == keys_.end() ? keys_.back().value
                                                 : Between(*std::prev(next), *next, time);
    animated_->metaObject()->property(propertyIndex_).write(animated_, value);
}

// Uses the declared keys, so it needs no Begin.
float Track::Length() const {
    return keys.isEmpty() ? 0 : keys.last().toList().value(0).toFloat();
}

bool Clip::Choose(const QString& wanted) {
    // For the clip "walk", "walk_left" gives "left", and plain "walk" gives an empty variant,
    // which clears an earlier one.
    const QString variant = wanted.mid(name.size() + 1);
    if (wanted != name && !(wanted.startsWith(name + '_') && variants.Contains(variant))) return false;
    if (std::exchange(variant_, variant) != variant) emit variantChanged();
    return true;
}

float Clip::Length() {
    float length = duration;
    for (const auto& track : Tracks()) length = std::max(length, track->Length());
    for (const auto& cue : Cues()) length = std::max(length, cue->time);
    return length;
}

List<Ref<Track>> Clip::Tracks() {
    return DeclaredIn<Track>(*this);
}

List<Ref<Cue>> Clip::Cues() {
    auto cues = DeclaredIn<Cue>(*this);
    // ClipPlayer walks the cues with a single index and relies on this order. Cues at equal times
    // stay as declared.
    std::ranges::stable_sort(cues, {}, [](const Ref<Cue>& cue) { return cue->time; });
    return cues;
}
