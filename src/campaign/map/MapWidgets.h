#pragma once

#include "campaign/levels/CampaignRecords.h"
#include "catalogue/cards/Character.h"
#include "engine/core/Component.h"

class Picture;
class PositionStates;

enum class pathType { Mastermind, Hero, None };

/// One road of level nodes on the path map: a mastermind's world or a hero's leg. Child n is the node of level n;
/// a tap on it asks for that level and brings it to the middle of the view.
class CampaignPath : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A `pathType`, as its number.
    SETTING_AS(int, kind, pathType) = 0;
    /// The roster name of the road's mastermind or hero.
    SETTING(QString, character);
    SETTING(QString, world);
    Character characterClass;

    Q_INVOKABLE void UpdateValues();
    Q_INVOKABLE void SetHighestLevelUnlocked(int highestLevel);
    Q_INVOKABLE void SetUnlocked();
    void SetVp(const List<HeroStarVP>& stars);
    /// The nodes: the children with the three looks.
    List<Ref<SceneObject>> Nodes() const;

protected:
    void OnCreated() override;

private:
    ::pathType Kind() const { return ::pathType(kind); }
};

/// Glides the path map so that a chosen node comes to the middle of the view.
class MapMover : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MapMover> Reference;

    static constexpr float kGlideSeconds = 0.5f;

    /// The view's Flickable, and the content that it moves.
    LINK(QQuickItem, view);
    LINK(SceneObject, map);

    /// Not for a locked node.
    Q_INVOKABLE void _SetPosition(SceneObject* node);
    Q_INVOKABLE void SetPositionInstantly(SceneObject* node);
    /// Ends a glide where it is.
    Q_INVOKABLE void RemoveParent() { glide_ = -1; }

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;

private:
    QPointF TargetFor(const SceneObject& node) const;

    QPointF from_, to_;
    float glide_ = -1;
};

/// Zooms the path map: two fingers apart or together, or the mouse wheel over it.
class PinchZoom : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float kLeastPinch = 0.2f, kMostPinch = 1;
    static constexpr float kLeastWheel = 0.41f, kMostWheel = 0.9f;

    /// What is scaled, from its top left corner.
    LINK(SceneObject, mapScaler);
    /// The Flickable, which stops panning while two fingers are down.
    LINK(QQuickItem, scroll);
    SETTING(float, scaleMultiplier) = 0.002f;
    SETTING(float, scrollSpeed) = 100;
    float dist = 0, highestDist = 0;
    bool onTwoFingersDown = false;

    /// The wheel's turn in pixels, away from the player positive.
    Q_INVOKABLE void OnScroll(float delta);
    float Scale() const;

protected:
    void OnFrame() override;
};

/// The road drawn between two nodes: it sits half way and points from one to the other.
class PathArtUI : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, target1);
    LINK(SceneObject, target2);

protected:
    void OnFrame() override;
};

/// The stage boss's node, which shows its masterminds in turn.
class StageBossNodeAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTINGS(QString, mastermindSprites);
    LINK(Picture, image1);
    LINK(Picture, image2);
    /// Seconds a picture.
    SETTING(float, animationSpeed) = 2;

    Q_INVOKABLE void SwitchPicture();
    void IncrementIndex();

protected:
    void OnStarted() override { SwitchPicture(); }
    void OnFrame() override;

private:
    int index_ = 0;
    float shown_ = 0;
};
