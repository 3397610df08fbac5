#pragma once

#include "engine/core/Component.h"

/// Asks whether to go on with a match that the game server has kept.
class SavedGameManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SavedGameManager> Reference;

    /// The question is the first of the main menu's introductions.
    void ContinueGame();
    Q_INVOKABLE void ConfirmContinue();
    Q_INVOKABLE void DenyContinue();

protected:
    void OnCreated() override { Reference = this; }
};
