#pragma once

#include "engine/core/Component.h"

/// A card's picture on the prompt screen. It is blank until a prompt fills it, and a tap shows it in the side panel.
class PromptFace : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// For a picture that is hidden and shown again within one prompt.
    SETTING(bool, keepsFace) = false;

    /// In the local player's skin.
    Q_INVOKABLE void Show(const QString& cardName);
    void ShowPlain(const QString& cardName);

protected:
    void OnCreated() override;
    void OnDisabled() override {
        if (!keepsFace) Clear();
    }
    void OnPointerClicked(int count) override;

private:
    void Clear();
    /// False for the empty name, which clears the picture.
    bool Identify(const QString& cardName);
};
