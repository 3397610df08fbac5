#pragma once

#include "engine/core/Component.h"

/// The first thing the program does: the internet check, on Android the asset bundles, then the version check.
class StartTheGame : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<StartTheGame> Reference;

    /// The version check has been answered.
    bool gameStarted = false;

    Q_INVOKABLE void StartGame();

private:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
