#pragma once

#include "engine/core/Component.h"
#include "engine/picture/Picture.h"

/// Dresses a card-shaped object with a face, a rare or ultra-rare skin, a sleeve, a play-mat or a sprite. It also
/// renames the object after what it shows, because the match finds its cards by name.
///
/// A face, sleeve or play-mat that does not exist leaves the object a bare card: a frame and its colours, without an
/// illustration.
class CardTexture : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr int kPlainLayer = 0, kRareLayer = 8;

    /// What has been shown so far in this run: sprites; faces, sleeves and play-mats; ultra-rare atlases.
    static inline List<Sprite> sprites, textures, rareTextures;

    /// The picture that shows the face; by default the object itself, or else its first picture.
    OPTIONAL_LINK(Picture, rend);
    SETTING(Picture::Material, gold) = Picture::Gold;
    SETTING(Picture::Material, normal) = Picture::Normal;
    SETTING(Picture::Material, unlit) = Picture::Unlit;
    SETTING(Picture::Material, burn) = Picture::Burn;
    SETTING(Picture::Material, ultraRare) = Picture::UltraRare;
    SETTING(bool, forceDontChangeName) = false;
    SETTING(bool, dontChangeLayer) = false;

    SETTING(bool, rare) = false;
    SETTING(bool, ultrarare) = false;
    /// The item id of the skin last shown.
    SETTING(QString, rareId);
    /// Keeps the value last given to an operation that takes it.
    SETTING(bool, dontChangeName) = false;
    SETTING(int, layer) = kPlainLayer;

    /// Set from the console, it lists `textures` in `loadedTextures`; set again, it empties them.
    SETTING(bool, displayLoadedTextures) = false;
    SETTINGS(QString, loadedTextures);

    /// The plain face.
    Q_INVOKABLE void Initialize(const QString& cardName);
    /// The skin that the local player has equipped.
    Q_INVOKABLE void InitializeCheckEquipped(const QString& cardName);
    /// In "hand" the local player's skin, in "hq" and "played" that of the player on turn; elsewhere no change.
    void InitializeRareDisplaySwitch(const QString& cardName, const QString& location);
    /// Takes a title or a rare id. In a match the object is named by that, in the menus by the rare id.
    Q_INVOKABLE void InitializeRare(QString cardName, bool dontchangename);
    /// An empty `ultraRareId` stands for the card's own.
    Q_INVOKABLE void InitializeUltraRare(const QString& cardName, bool dontchangename, const QString& ultraRareId);
    void InitializeSleeve(const QString& cardName, bool dontchangename);
    void InitializeGameBoard(const QString& cardName, bool dontchangename);
    void InitializeSprite(const QString& folder, const QString& spriteName, bool dontchangename);
    /// Shows a sprite and leaves the name alone.
    void InitializeSpriteRenderer(const QString& folder, const QString& spriteName);
    /// The sprite of the card whose skin has this item id.
    void InitializeRareSprite(const QString& folder, const QString& itemId);
    void InitializeLoadLater(const QString& cardName) { NameObject(cardName); }

    // These three show the face that the object is named after.
    void SetBurnMaterial();
    void SetNormalMaterial() { SetUnlitMaterial(false); }
    void SetUnlitMaterial(bool b);
    /// Steps to the next cell of a sprite sheet.
    Q_INVOKABLE void offSetTexture();

    /// The plain face of a card, or the bare card when there is no such face.
    static Sprite FaceOf(const QString& cardName);

    static Sprite GetTexture2D(const QString& name);
    static Sprite GetSprite(const QString& name);
    static Sprite GetClip(const QString& name);
    static bool TextureIsLoaded(const QString& name) { return bool(GetTexture2D(name)); }
    static bool SpriteIsLoaded(const QString& name) { return bool(GetSprite(name)); }
    static bool VideoIsLoaded(const QString& name) { return bool(GetClip(name)); }

    using EquippedTest = std::function<bool(int itemId)>;
    /// Set by the match. On another player's turn it gives the test for that player's items, otherwise none.
    static inline std::function<EquippedTest()> equipmentOfOtherTurn;

    void OnEdited() override;

private:
    Ref<Picture> Face() const;
    Sprite FaceOfName() const;
    void NameObject(const QString& name);
    void ClearSkin();
    void ShowPlain(const QString& folder, const QString& name);
    void ShowEquipped(const QString& cardName, const EquippedTest& isEquipped);

    int sheetStep = 0;
    bool watchingCache = false;
};

/// Finds by name one of the pictures that the scene lists for it.
class TextureManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Resource paths.
    SETTINGS(QString, textures2D);

    Sprite GetTexture2D(const QString& name) const;
    bool TextureIsLoaded(const QString& name) const { return bool(GetTexture2D(name)); }
};
