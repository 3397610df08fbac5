#pragma once

#include "foundation/events/AnimationEvent.h"
#include "foundation/events/EventSources.h"
#include "foundation/lists/ListSources.h"
#include "foundation/lists/Pool.h"

/// Writes down what a scene's listeners tell it. It is also a list of `names`.
class Probe : public Component, public ReturnInt, public ReturnString, public IAnimationEventReceiver {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QStringList, names);
    Action kept;

    Q_INVOKABLE void Note(const QString& what) { notes_.append(what); }
    Q_INVOKABLE void Keep(const Action& action) { kept = action; }
    /// What has been noted since the last call, joined by blanks.
    QString Take() { return std::exchange(notes_, {}).join(' '); }

    int GetInt(bool) override { return names.size(); }
    QString GetStringByVarName(int index, const QString&, bool) override { return names.value(index); }
    void AnimationEvent() override { Note("cue"); }
    void AnimationEvent(int i) override { Note("cue" + QString::number(i)); }

private:
    QStringList notes_;
};

/// A list cell that shows its id as its object's `text`.
class EchoCell : public CellContent {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(const QString& itemId) override { Object()->setProperty("text", itemId); }
};
