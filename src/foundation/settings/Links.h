#pragma once

// Small components that lead out of the program.

#include "engine/core/Component.h"
#include "engine/platform/Platform.h"

class OpenURL : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, url);

    Q_INVOKABLE void Open() { Platform::OpenLink(url); }
};

/// Opens the packaged rule book as soon as it is created, so declare it with `createWhenShown`.
class OpenPDF : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnCreated() override { Platform::OpenDocument("KZR_Rulebook"); }
};

class SocialMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE static void Twitter() { Platform::OpenLink(Platform::Address().twitter); }
    Q_INVOKABLE static void Facebook() { Platform::OpenLink(Platform::Address().facebook); }
    Q_INVOKABLE static void Youtube() { Platform::OpenLink(Platform::Address().youtube); }
    Q_INVOKABLE static void Discord() { Platform::OpenLink(Platform::Address().discord); }
    Q_INVOKABLE static void Twitch() { Platform::OpenLink(Platform::Address().twitch); }
    Q_INVOKABLE static void Website() { Platform::OpenLink(Platform::Address().website); }
};

class Share : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Offers the game's store page in the share sheet. A desktop has none, so it copies the address and says so.
    Q_INVOKABLE static void ShareApp();
};

/// Marks a control that the Android build leaves out.
class AndroidRemovedButton : public Component {
    Q_OBJECT
    QML_ELEMENT
};
