#pragma once

#include "foundation/lists/Pool.h"

class Label;
class Picture;

// The contents of the cells of the older collection lists. They show nothing of their item: the book's pages took
// their place, and only their scene references remain.

class AvatarContent : public CellContent {
    Q_OBJECT
    QML_ELEMENT
};

class PlaymatContent : public CellContent {
    Q_OBJECT
    QML_ELEMENT
};

class SleeveContent : public CellContent {
    Q_OBJECT
    QML_ELEMENT
};

/// A hero's cell, which leaves the class-wide list when it is hidden.
class HeroContent : public CellContent {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline List<Ref<HeroContent>> heroContentObjects;

protected:
    void OnDisabled() override { heroContentObjects.Remove(Ref<HeroContent>(this)); }
};

/// A hero with the rare and ultra-rare art of its cards.
class HeroCharacterContent : public CellContent {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Picture, heroImage);
    OPTIONAL_LINK(Label, heroName);
    OPTIONAL_LINK(SceneObject, spawnCards);
    OPTIONAL_LINK(SceneObject, parent);
    OPTIONAL_LINK(SceneObject, rareParent);
    OPTIONAL_LINK(SceneObject, ultraRareParent);
    OPTIONAL_LINK(SceneObject, secretRareParent);
    LINKS(SceneObject, cards);
    List<Ref<SceneObject>> rareCells, ultraRareCells;
};
