#pragma once

#include "engine/core/Component.h"

class ModalSlides;
class States;

/// The frame of the menu scene. All navigation goes through it: one menu at a time, and a modal over it.
class Menu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Menu> Reference;

    LINK(States, menuStates);
    LINK(States, modalStates);
    OPTIONAL_LINK(States, shopStates);
    OPTIONAL_LINK(States, vsFriendsStates);
    OPTIONAL_LINK(States, settingsStates);
    LINK(SceneObject, blackBackground);
    OPTIONAL_LINK(ModalSlides, modalSlides);
    LINK(SceneObject, connectingCanvas);
    OPTIONAL_LINK(SceneObject, shine);
    OPTIONAL_LINK(SceneObject, mainCamera);
    /// Calls of OpenMainMenuOnLogin since the last sign-in.
    SETTING(int, openMenuCounter) = 0;
    /// Whole seconds on "MatchFinding".
    SETTING(int, timeInQueue) = 0;
    float timeInQueueTimer = 0;

    static Ref<Menu> GetReference() { return FindAny<Menu>(); }

    Q_INVOKABLE QString GetCurrentMenuState() const;
    Q_INVOKABLE QString GetCurrentModalState() const;

    /// Also sends the requests that fill the screen.
    Q_INVOKABLE void OpenMenu(const QString& state);
    Q_INVOKABLE void OpenModal(const QString& state);
    /// Leaves the queue of modals as it is.
    Q_INVOKABLE void CloseModals();
    Q_INVOKABLE void OpenSlides(const QString& topic) { OpenSlides(topic, {}); }
    void OpenSlides(const QString& topic, std::function<void()> onClosed);
    Q_INVOKABLE void OpenConnectingOverlay() { connectingCanvas->SetActive(true); }
    /// A sign-in calls this twice, for the profile and for the game server's word that no match is to be resumed; the
    /// second call opens the main menu.
    Q_INVOKABLE void OpenMainMenuOnLogin();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void OpenAndFill(const QString& state);
};
