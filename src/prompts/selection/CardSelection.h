#pragma once

#include "engine/core/Component.h"

class Label;
class States;

/// The frame around the selected card, with a button for whatever the side panel offers to do with it.
class CardSelection : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The button's caption; empty while nothing can be done.
    Q_PROPERTY(QString offer MEMBER offer_ NOTIFY changed)
    /// The card is in the fan at the bottom of the screen.
    Q_PROPERTY(bool inFan MEMBER inFan_ NOTIFY changed)
public:
    /// "selection" and "Off".
    LINK_AS(States, states, machine);
    Ref<SceneObject> card;

    /// Attaches the panel to a card, or detaches it from the card that it is on already.
    void Initialize(SceneObject* obj, const QString& state);

    /// Acts or confirms, whichever is on offer.
    Q_INVOKABLE void TakeOffer();
    Q_INVOKABLE void _bButtonUp();
    Q_INVOKABLE void _bConfirmButtonUp();

signals:
    void changed();

protected:
    void OnLateFrame() override;

private:
    QString offer_;
    bool inFan_ = false;
};

/// Lets a window that covers the board keep its cards from being selected. Pair each add with a remove.
class ChangeSelectionMask : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void AddNone();
    Q_INVOKABLE void RemoveNone();
};
