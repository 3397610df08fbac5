#pragma once

#include "engine/core/Component.h"

class Button;
class CellSpawner;
class Label;
class States;

/// The menus' header: its title and description, and where the back button leads from each screen.
class BackButton : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<BackButton> Reference;

    OPTIONAL_LINK(States, vsFriendsStates);
    OPTIONAL_LINK(States, campaignStates);
    OPTIONAL_LINK(States, settingsStates);
    LINK(Label, menuName);
    LINK(Label, menuDescription);
    LINK(SceneObject, backButton);
    OPTIONAL_LINK(CellSpawner, schemeCellSpawner);
    /// Debug builds: goes back without leaving the queue.
    OPTIONAL_LINK(Button, debugStayQueuedButton);

    Q_INVOKABLE void BackButtonPressed(bool stayQueued);
    Q_INVOKABLE void ChangeMenuName(const QString& stateName);
    Q_INVOKABLE void ChangeMenuDescription(const QString& stateDescription);
    Q_INVOKABLE void _OpenSettings();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
