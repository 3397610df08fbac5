#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

/// Loads a packaged picture by name for the scene's listeners; a miss gives them no picture.
class LoadResourceImage : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Goes before the name.
    SETTING(QString, path);
    SETTING(bool, removeWhiteSpace) = false;
    QString lastReceivedVariable;
    EVENT(Event<Sprite>, OnLoadedTexture);

    Q_INVOKABLE void LoadImage(QString imageName);
};

/// Replaces the loaded scenes.
class LoadScene : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// 0 is "Menu" and 1 is "Game".
    SETTING(int, scene) = 0;

    Q_INVOKABLE void Load();
};

/// Shows one set of objects on a desktop and another on a phone.
class SteamObjects : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Edit it in the console to see either set.
    SETTING(bool, debugSteam) = false;
    LINKS(SceneObject, steamOnObjects);
    LINKS(SceneObject, steamOffObjects);

    Q_INVOKABLE void SetObjects(const QString& os);
    void OnEdited() override { SetObjects(debugSteam ? "windows" : ""); }

protected:
    void OnStarted() override;
};

/// Collects objects, and later frees them all from their parents.
class UnParent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(SceneObject, children);

    Q_INVOKABLE void AddToParent(SceneObject* go) { children.push_back(go); }
    Q_INVOKABLE void RemoveFromParent();
};

class ChangeObjectName : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ChangeName(const QString& name) { Object()->SetName(name); }
};
