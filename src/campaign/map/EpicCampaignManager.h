#pragma once

#include "engine/core/Component.h"

class Picture;
class States;

/// Switches the map between the look of the normal campaign and that of the epic one.
class EpicCampaignManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<EpicCampaignManager> Reference;

    /// The backgrounds of the three content pages.
    LINKS(Picture, expansionBackgroundImages);
    /// Two a mastermind button, in world order.
    LINKS(Picture, mmAvatarImages);
    LINKS(SceneObject, mmEpicFrames);
    LINKS(SceneObject, levelEpicFrames);
    OPTIONAL_LINK(SceneObject, levelEpicFrame);
    LINKS(SceneObject, heroCanvases);
    /// "normal" and "epic": the button offers the other campaign.
    OPTIONAL_LINK(States, epicButtonStates);
    OPTIONAL_LINK(SceneObject, epicButtonLock);
    OPTIONAL_LINK(Picture, leaderboardImage);

    Q_INVOKABLE void ToggleEpicCampaign(bool epic);
    void SetBackgrounds();
    void SetMMAvatars();
    void SetHeroCanvases();
    void SetLeaderboardButton();
    /// Every player may enter the epic stage, so the lock stays hidden.
    Q_INVOKABLE void SetEpicButtonLock(bool open);
    static void SetLevelBackground(Picture& image, const QString& name);

protected:
    void OnCreated() override { Reference = this; }

private:
    bool Epic() const;
};
