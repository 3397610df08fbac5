#pragma once

#include "engine/core/Component.h"

class StateSequence;

/// The picture that covers the change between the menus and a match.
class StartGameTransition : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<StartGameTransition> Reference;

    LINK(StateSequence, sequence);
    LINK(SceneObject, transitionSwitch);
    LINK(SceneObject, mastermindSwitch);
    LINK(SceneObject, vsSwitch);
    LINK(SceneObject, playerSwitch);
    LINK(SceneObject, loadingSwitch);
    LINK(SceneObject, villains);
    LINK(SceneObject, heroes);
    bool returnedFromGameScene = false;

    /// A fresh one, in place of any that exists. It belongs to the menu scene, so it outlives a match.
    static Ref<StartGameTransition> Make();

    /// An empty `imageName` stands for a random pick.
    void SetObject(const QString& objName, const QString& folder, QString imageName);
    void SetPlayerCount(int count);
    void SetPlayers(const List<QString>& playerNames, const List<QString>& avatarIds);
    void SetHeroes(const List<QString>& names) { SetPortraits("hero_avatar_", names); }
    void SetVillains(const List<QString>& names) { SetPortraits("villain_avatar_", names); }

    /// `onCloseMethod` runs once the screen is covered, and asks for the match.
    void ShowTransition(std::function<void()> onCloseMethod = {});
    void HideTransition();
    void ShowLoadingTransition(std::function<void()> onCloseMethod = {});
    void HideLoadingTransition();
    void Destroy() { Object()->Destroy(); }

protected:
    void OnCreated() override { Reference = this; }

private:
    Ref<SceneObject> Named(const QString& objName) const;
    void SetPortraits(const QString& slotPrefix, const List<QString>& names);
    void Cover(const Ref<SceneObject>& panel, std::function<void()> then);
    Routine HideIfNoMatchComes();

    Routine watch;
};
