#pragma once

#include "engine/core/Component.h"

class AudioMixer;

/// A channel of the mixer. What plays on it is also weighted by the group that it is declared in.
class MixerGroup : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, decibels) = 0;
    /// The name of a mixer parameter whose value is added to `decibels`.
    SETTING(QString, parameter);

    /// The factor on everything that plays here, with the enclosing groups' included.
    float Gain() const;

private:
    friend class MixerSnapshot;

    float SnapshotDecibels() const;
    void FadeTo(float snapshotDecibels, float seconds);

    float fadeFrom_ = 0, fadeTo_ = 0, fadeSeconds_ = 0;
    double fadeStart_ = 0;
};

/// One mixing: decibels added to some groups. The mixer's other groups return to their own level.
class MixerSnapshot : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(MixerGroup, groups);
    SETTINGS(float, decibels);

    Q_INVOKABLE void FadeIn(float seconds);
};

/// Holds the groups and snapshots declared inside it, and the levels that code sets by name.
class AudioMixer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void SetParameter(const QString& name, float decibels) { parameters_[name] = decibels; }
    Q_INVOKABLE float Parameter(const QString& name) const { return parameters_.value(name); }

private:
    QHash<QString, float> parameters_;
};
