#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class Label;
class Picture;
class States;

/// The avatar frame that the player's level and prestige give: a new frame every five levels, a set per prestige.
/// The prestige modal shows the frame worn, the next level's and the next prestige's first.
class UpdateUI_Prestige : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Prestige> Reference;

    static constexpr int kHighestFrame = 10;
    static constexpr int kLevelsPerFrame = 5;
    static constexpr int kHighestPrestigeShown = 13;
    static constexpr int kPrestigeFrameItem = 90000;
    static inline const QString upgradeState_ShowBoth = "showBoth", upgradeState_ShowUpgraded = "showUpgraded";

    LINKS(Picture, prestigeFrames);
    LINK(Picture, prestigeUpFrame);
    LINKS(Picture, nextLevelFrames);
    LINKS(Picture, nextPrestigeFrames);
    /// "showBoth" before the request, "showUpgraded" after the server's answer.
    LINK(States, upgradeStates);
    OPTIONAL_LINK(Label, nextFrameText);

    static int ConvertLevelToFrame(int level);
    static int GetNextFrameLevel(int currentLevel);
    static Sprite GetCurrentFrame();
    static QString FramePath(int prestige, int frame);

    void SetPrestige(int level, int prestige, int avatarFrame);
    void SetNextLevelFrames(int currentFrame, int prestige);
    void SetNextPrestigeFrames(int prestige);
    void SetUpgraded();
    Q_INVOKABLE void Reset();

protected:
    void OnCreated() override { Reference = this; }
};

/// Asks to begin the levels again at the next prestige. The server decides.
class PrestigeManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PrestigeManager> Reference;

    Q_INVOKABLE void PrestigeUp();

protected:
    void OnCreated() override { Reference = this; }
};
