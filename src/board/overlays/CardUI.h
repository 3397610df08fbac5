#pragma once

#include "engine/core/Component.h"

class Label;
class States;

/// A small display on a card's face, built from a template onto the card's child "Canvas".
class CardUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Board units to a pixel of the display at which it is drawn as it was laid out.
    static constexpr float kPlainScale = 0.01f;

    Ref<SceneObject> cardUIObj;
    /// The display's looks, if it has several.
    Ref<States> states;
    Ref<SceneObject> canvas;

    /// Builds "Prefabs/" followed by the name of the class, or by `uiName`.
    void Initialize();
    void Initialize(const QString& uiName, float scale = kPlainScale);
    /// The card is held for a close look, or let go.
    virtual void CardHeld() {}
    virtual void CardDeselect() {}
    /// Removes the display and this component.
    virtual void DestroyUI();
    /// The same, but only if the display was built from the template of that name.
    void Destroy(const QString& objName);
    using Component::Destroy;

    /// The display's label of that name, shown or not.
    Ref<Label> LabelNamed(const QString& name) const;

protected:
    virtual void OnBuilt() {}
};

/// A card's place while the order of play is chosen.
class CardUIPlayAllOrder : public CardUI {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int playOrder = 0;

    Ref<Label> orderText;

    void SetHandIndex(int index);

protected:
    void OnBuilt() override;
};

/// A changed attack or cost, in "cost Text" of the state "scheme".
class CardUISchemeStat : public CardUI {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Only hides the display.
    void DestroyUI() override;
};

/// A tick, shown by the state "normal".
class CardUICheckBox : public CardUI {
    Q_OBJECT
    QML_ELEMENT
};

/// A player's name, in "name Text".
class CardUIPlayerName : public CardUI {
    Q_OBJECT
    QML_ELEMENT
};

/// A multiplier, in "cost Text".
class CardUIVorrak : public CardUI {
    Q_OBJECT
    QML_ELEMENT
};

class CardUIEvilTwin : public CardUI {
    Q_OBJECT
    QML_ELEMENT
};

class CardUIX : public CardUI {
    Q_OBJECT
    QML_ELEMENT
};
