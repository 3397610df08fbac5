/*
 * Dresses a card object in a plain, rare or ultra-rare face, a sleeve, a play-mat or a sprite, by
 * setting a material and pictures on the `Picture` that `Face` returns. Three caches, `textures`,
 * `rareTextures` and `sprites`, keep pictures to be looked up by name later. Initializers that
 * call `NameObject` can also rename the object, and `FaceOfName` reads that name back to find the
 * face for the burn and unlit materials.
 */
#include "catalogue/faces/CardTexture.h"

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/BundledPicture.h"
#include "engine/core/Scenes.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "net/account/Profile.h"

namespace {

const QString kUltraRareFolder = "UltraRareSprites";
/// Shown where a face, sleeve or play-mat is missing, so that the player still sees a card.
const QString kBareCard = "UI/BareCard";
/// Stands in for a missing atlas, once it has been shown itself.
const QString kFallbackAtlas = "40015";
constexpr int kSheetColumns = 4, kSheetRows = 3;

Sprite Named(const List<Sprite>& cache, const QString& name) {
    const auto found = std::ranges::find(cache, name, &Sprite::Name);
    return found == cache.end() ? Sprite() : *found;
}

// What is cached is kept for the run; its pixels go when nothing shows it, and come back from its file's bytes, kept
// while they are among those most recently used.
Sprite Remember(List<Sprite>& cache, const Sprite& sprite) {
    // An empty sprite is not kept, so a missing picture is looked for again next time.
    if (sprite && !cache.Contains(sprite)) {
        sprite.KeepFile();
        cache.push_back(sprite);
    }
    return sprite;
}

// Loading goes by the whole path, so that two folders can each hold a picture of the same name.
Sprite LoadInto(List<Sprite>& cache, const QString& folder, const QString& name) {
    return Remember(cache, Sprite::Load(folder + '/' + name));
}

Sprite OrBare(const Sprite& face) {
    return face ? face : Sprite::Load(kBareCard);
}

}  // namespace

void CardTexture::Initialize(const QString& cardName) {
    ClearSkin();
    ShowPlain(Strings::folder_CardTextures, cardName);
}

void CardTexture::InitializeCheckEquipped(const QString& cardName) {
    ClearSkin();
    ShowEquipped(cardName, [](int itemId) { return Profile::Reference->IsEquipped(itemId); });
}

// The hand shows the player's own equipment. In the other two places a test from
// `equipmentOfOtherTurn` takes over when the hook is set and returns one. Any other location
// leaves the card as it was.
void CardTexture::InitializeRareDisplaySwitch(const QString& cardName, const QString& location) {
    if (location == "hand") return InitializeCheckEquipped(cardName);
    if (location != "hq" && location != "played") return;

    if (const EquippedTest theirs = equipmentOfOtherTurn ? equipmentOfOtherTurn() : nullptr)
        ShowEquipped(cardName, theirs);
    else
        InitializeCheckEquipped(cardName);
}

void CardTexture::InitializeRare(QString cardName, bool dontchangename) {
    dontChangeName = dontchangename;
    rare = true;
    bool isId = false;
    // Normalises a numeric name, so "007" becomes "7" before it serves as id and file name.
    if (const int id = cardName.toInt(&isId); isId) cardName = QString::number(id);
    rareId = CardDataBase::GetRareCardIdString(cardName);

    Face()->SetMaterial(gold);
    Face()->SetTexture("_Card", OrBare(LoadInto(textures, Strings::folder_CardTextures, cardName)));
    // The tint is looked up by `rareId`, so that must be set first.
    Face()->SetVector("_typeColor", CardDataBase::GetRareTintColor(rareId));
    if (!dontChangeLayer) layer = kRareLayer;
    NameObject(Scenes::IsLoaded("Game") ? cardName : QString::number(CardDataBase::GetRareCardId(cardName)));
}

void CardTexture::InitializeUltraRare(const QString& cardName, bool dontchangename, const QString& ultraRareId) {
    dontChangeName = dontchangename;
    ultrarare = true;
    rareId = ultraRareId.isEmpty() ? CardDataBase::GetUltraRareCardIdString(cardName) : ultraRareId;
    Log::Test({"cardName: " + cardName, "rareId: " + rareId}, "UltraRare");

    // The cache is asked first, then the bundled picture. The fallback atlas is asked of the cache
    // alone and may be empty. The overlay is not cached here and is requested on each call.
    Sprite atlas = GetClip(rareId);
    if (!atlas) atlas = Remember(rareTextures, LoadBundledPicture(kUltraRareFolder, rareId));
    Face()->SetMaterial(ultraRare);
    Face()->SetTexture("_TextureAtlas1", atlas ? atlas : GetClip(kFallbackAtlas));
    Face()->SetTexture("_TextureOverlay1", LoadBundledPicture(kUltraRareFolder, rareId + "_Overlay"));
    NameObject(cardName);
}

void CardTexture::InitializeSleeve(const QString& cardName, bool dontchangename) {
    dontChangeName = dontchangename;
    ShowPlain(Strings::folder_CardBacks, cardName);
}

// The object keeps its name, so `FaceOfName` can still find the face after the back was shown.
void CardTexture::InitializeBack(const Sprite& back) {
    ClearSkin();
    ShowOnPlainMaterial(back);
}

void CardTexture::InitializeGameBoard(const QString& cardName, bool dontchangename) {
    dontChangeName = dontchangename;
    ShowPlain(Strings::folder_GameBoards, cardName);
}

void CardTexture::InitializeSprite(const QString& folder, const QString& spriteName, bool dontchangename) {
    dontChangeName = dontchangename;
    InitializeSpriteRenderer(folder, spriteName);
    NameObject(spriteName);
}

void CardTexture::InitializeSpriteRenderer(const QString& folder, const QString& spriteName) {
    Face()->SetMaterial(normal);
    Face()->SetSprite(LoadInto(sprites, folder, spriteName));
}

// The picture is found by the card's title, while the object is named after the item id. "coming
// soon" is a picture name itself and skips the lookup.
void CardTexture::InitializeRareSprite(const QString& folder, const QString& itemId) {
    InitializeSpriteRenderer(folder, itemId == "coming soon" ? itemId : CardDataBase::GetRareCardName(itemId));
    NameObject(itemId);
}

void CardTexture::SetBurnMaterial() {
    Face()->SetMaterial(burn);
    Face()->SetTexture("_CardArt", FaceOfName());
}

void CardTexture::SetUnlitMaterial(bool b) {
    Face()->SetMaterial(b ? unlit : normal);
    Face()->SetSprite(FaceOfName());
}

void CardTexture::offSetTexture() {
    // The sheet's first column is never shown.
    constexpr int kStepsInRow = kSheetColumns - 1;
    // Steps run from 0 to 8, three to a row. Step 4 gives column 4 % 3 + 1 = 2 and row 4 / 3 + 1 =
    // 2, hence offsets 2/4 = 0.5 and 2/3. After step 8 the count returns to 0.
    const float offsetX = float(sheetStep % kStepsInRow + 1) / kSheetColumns;
    const float offsetY = float(sheetStep / kStepsInRow + 1) / kSheetRows;
    Face()->SetTextureOffset({offsetX, offsetY});
    sheetStep = (sheetStep + 1) % (kStepsInRow * kSheetRows);
}

Sprite CardTexture::FaceOf(const QString& cardName) {
    return OrBare(LoadInto(textures, Strings::folder_CardTextures, cardName));
}

Sprite CardTexture::GetTexture2D(const QString& name) {
    return Named(textures, name);
}

Sprite CardTexture::GetSprite(const QString& name) {
    return Named(sprites, name);
}

Sprite CardTexture::GetClip(const QString& name) {
    return Named(rareTextures, name);
}

void CardTexture::OnEdited() {
    // The switch resets itself, so setting it acts like pressing a button. The first press lists
    // the cached names; later ones empty the cache first and so leave the list empty.
    if (!std::exchange(displayLoadedTextures, false)) return;
    if (std::exchange(watchingCache, true)) textures.clear();
    loadedTextures.clear();
    for (const Sprite& texture : textures) loadedTextures.push_back(texture.Name());
}

Ref<Picture> CardTexture::Face() const {
    return rend ? rend : Picture::Of(Object());
}

Sprite CardTexture::FaceOfName() const {
    // A card that has only ever been shown in its ultra-rare skin has no face in the cache yet.
    const Sprite cached = GetTexture2D(Object()->Name());
    return cached ? cached : FaceOf(Object()->Name());
}

// Both flags must be off for a rename. `Initialize` and `InitializeRareSprite` do not set
// `dontChangeName`, so the value left by an earlier initializer still applies to them.
void CardTexture::NameObject(const QString& name) {
    if (!forceDontChangeName && !dontChangeName) Object()->SetName(name);
}

// `InitializeRare` and `InitializeUltraRare` each set their own flag and leave the other alone, so
// clearing both first keeps an old skin from lingering.
void CardTexture::ClearSkin() {
    rare = ultrarare = false;
    layer = kPlainLayer;
}

void CardTexture::ShowPlain(const QString& folder, const QString& name) {
    ShowOnPlainMaterial(LoadInto(textures, folder, name));
    NameObject(name);
}

void CardTexture::ShowOnPlainMaterial(const Sprite& face) {
    Face()->SetMaterial(normal);
    Face()->SetSprite(OrBare(face));
}

// Rare is tested before ultra-rare, so it wins when both are equipped. The id -1 means the card
// has no such art and is never passed to the test.
void CardTexture::ShowEquipped(const QString& cardName, const EquippedTest& isEquipped) {
    const auto wears = [&](int skinId) { return skinId != -1 && isEquipped(skinId); };
    if (wears(CardDataBase::GetRareCardId(cardName)))
        InitializeRare(cardName, false);
    else if (wears(CardDataBase::GetUltraRareCardId(cardName)))
        InitializeUltraRare(cardName, false, {});
    else
        Initialize(cardName);
}

// Loads the paths one by one until a picture's own name matches, so a late match costs many loads;
// no match gives an empty sprite.
Sprite TextureManager::GetTexture2D(const QString& name) const {
    for (const QString& path : textures2D)
        if (const Sprite texture = Sprite::Load(path); texture.Name() == name) return texture;
    return {};
}
