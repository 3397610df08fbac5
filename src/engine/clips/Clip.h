#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"

/// The keys of one property in a clip: `keys: [[seconds, value], [seconds, value, curve], …]`.
///
/// A value is a number, a vector (also as [x, y, z]), a colour, or null for what the property held when the clip began.
/// These are joined smoothly, unless a key names the `Curve` by which it is reached. Any other value is set at its
/// time.
class Track : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By default the player's object.
    OPTIONAL_LINK(QObject, target);
    SETTING_AS(QString, propertyName, property);
    SETTING(QVariantList, keys);

    /// Reads the keys as they are now. Throws if they do not suit the property.
    void Begin(QObject* defaultTarget);
    void Sample(float time);
    float Length() const;

private:
    using Numbers = std::array<float, 4>;
    struct Key {
        float time;
        QVariant value;
        Numbers numbers{}, slopes{};
        std::optional<Curve> curve{};
    };

    void FindSlopes();
    QVariant Between(const Key& from, const Key& to, float time) const;

    Ref<QObject> animated_;
    int propertyIndex_ = -1;
    List<Key> keys_;
};

/// A moment of a clip. Its listeners are called once in each pass, however long the frame that crosses it.
class Cue : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, time) = 0;
    EVENT(VoidEvent, onReached);
};

/// Tracks and cues that a `ClipPlayer` plays under one name.
class Clip : public SceneData {
    Q_OBJECT
    QML_ELEMENT
    /// Which of the variants was asked for. Keys bind to it; it is set before they are read.
    Q_PROPERTY(QString variant MEMBER variant_ NOTIFY variantChanged)
public:
    SETTING(QString, name);
    /// The clip also answers to "<name>_<variant>" for each of these.
    SETTINGS(QString, variants);
    SETTING(bool, loop) = false;
    /// At least this long, in seconds; later keys and cues make it longer.
    SETTING(float, duration) = 0;

    /// Whether this is the clip of that name; if so it takes on the name's variant.
    bool Choose(const QString& wanted);
    float Length();
    List<Ref<Track>> Tracks();
    /// In the order of their times.
    List<Ref<Cue>> Cues();

signals:
    void variantChanged();

private:
    QString variant_;
};
