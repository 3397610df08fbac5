/*
 * Builds a small scene with the catalogue and the library, drives it with clicks and one drag, and
 * checks what the library's widgets show. Set-up waits until a character's name can be read, so
 * the tests start on a library that is already filled. The helpers find an entry by the exact text
 * on its button and click its centre. What the widgets reached through lore then show is compared
 * with the catalogue's records or with fixed values.
 */
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "catalogue/lore/ButtonManager_Lore.h"
#include "catalogue/lore/CharacterLoreStrings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "support/ClientTest.h"

namespace {

class LibraryTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        Show("ScreenLayer { DeviceInfo {} Catalogue {} Library {} }");
        lore = ButtonManager_Lore::Reference;
        ASSERT_TRUE(WaitForText("Quillandra Dawnmere"));
    }

    // The title is looked up only after the drop-down has been clicked and given 0.1 s, because
    // ButtonReading searches the panel as it stands at that moment.
    void ChooseExpansion(const QString& title) {
        Click("DropDownButton");
        Wait(0.1f);
        driver.Click(Driver::CentreOf(ButtonReading(lore->ExpansionSelectorPanel, title)));
        Wait(0.1f);
    }

    void ChooseCharacter(const QString& firstName) {
        const QQuickItem* cell = ButtonReading(lore->Content, firstName);
        // A cell scrolled out of view has its centre outside the visible area, so it is revealed
        // before the click point is worked out.
        lore->Content->FindAbove<ScrollView>()->Reveal(cell);
        driver.Click(Driver::CentreOf(cell));
        Step();
    }

    // Returns the parent of the first label whose text matches exactly and whose parent has a
    // Button; a plain label with the same text is passed over. A miss throws, so callers use the
    // result without a null check.
    static Ref<SceneObject> ButtonReading(SceneObject* parent, const QString& text) {
        for (const Ref<Label>& label : parent->FindAll<Label>(true))
            if (label->Text() == text && label->Parent()->Find<Button>()) return label->Parent();
        throw StepError("Nothing reads " + text);
    }

    static Ref<Picture> CardIn(SceneObject* slot) { return slot->FindBelow<Picture>(); }

    Ref<ButtonManager_Lore> lore;
};

TEST_F(LibraryTest, EveryCharacterOfEveryExpansionCanBeRead) {
    const std::pair<QString, expansion> sets[] = {{"Heroes of Amber Fell", expansion::Amberfell},
                                                  {"The Lanterns", expansion::Quib6},
                                                  {"The Curse of Zembrith", expansion::ThreeD},
                                                  {"Squire Muster", expansion::SquireMuster},
                                                  {"Calderis", expansion::Core}};
    for (const auto& [title, set] : sets) {
        ChooseExpansion(title);
        EXPECT_EQ(lore->DropDownButton->Text(), title);
        EXPECT_FALSE(lore->ExpansionSelectorPanel->IsActive());
        Wait(0.3f);
        Shot(ToText(set));

        int listed = 0;
        for (const Character* character : CardDataBase::characterList) {
            // Epic records and those without a card type are not expected in the list, so they
            // stay out of the count that is compared with the buttons below.
            if (character->expansion != set || character->epic || character->cardType == cardType::None) continue;
            ++listed;
            ChooseCharacter(character->firstName);
            EXPECT_EQ(lore->CharacterNameText->Text(), character->name);
            // Compares two booleans: the placeholder has to show for each character outside the
            // core set and for none inside it.
            EXPECT_EQ(lore->LoreText->Text() == "Coming soon.", set != expansion::Core) << qPrintable(character->name);
            EXPECT_TRUE(CardIn(lore->IconContainer)->HasSprite());
            EXPECT_EQ(CardIn(lore->Card1)->Source(), "CardTextures/" + character->cards[0]->cardName);
            // A character with a single card is shown enlarged at once; with several, the enlarged
            // card stays hidden.
            EXPECT_EQ(lore->BigCard->IsActive(), character->cards.size() == 1);
        }
        // The loop proves that each expected character is there; the equal count proves that no
        // other button is.
        EXPECT_EQ(lore->Content->FindAll<Button>(true).size(), listed);
    }
    EXPECT_EQ(CharacterLoreStrings::Lores.size(), 32);
}

TEST_F(LibraryTest, AnEnlargedCardFollowsTheSkinAndASkinThatIsMissingFallsBack) {
    Click("Card3");
    EXPECT_FALSE(driver.CanClick("Card1"));
    Click("Rare");
    EXPECT_EQ(CardIn(lore->BigCard)->CurrentMaterial(), Picture::Gold);
    EXPECT_EQ(CardIn(lore->BigCard)->Source(), "CardTextures/Dawn Chorus");
    Wait(0.3f);
    Shot("rare");

    Click("Ultra rare");
    EXPECT_FALSE(lore->RareToggle->IsOn());
    Click("BigCard");
    // The chosen skin outlasts the character: Skelp's card must come up ultra-rare without another
    // click on the toggle.
    ChooseCharacter("Skelp");
    EXPECT_EQ(CardIn(lore->Card4)->CurrentMaterial(), Picture::UltraRare);
    Wait(0.3f);
    Shot("ultra-rare");

    ChooseExpansion("Heroes of Amber Fell");
    EXPECT_EQ(CardIn(lore->Card4)->CurrentMaterial(), Picture::Normal);
    // Both halves must be false: the toggle is hidden and also switched off, so a hidden choice
    // cannot linger.
    EXPECT_FALSE(lore->UltraRareToggle->IsActive() || lore->UltraRareToggle->IsOn());
    EXPECT_TRUE(driver.CanClick("RareToggle"));
    ChooseCharacter("Quessa");
    EXPECT_FALSE(driver.CanClick("RareToggle"));
}

TEST_F(LibraryTest, LargerTextMakesTheStoryScroll) {
    EXPECT_EQ(lore->LoreContainer->MaxOffset(), 0);
    // Card3 serves only as the point where the drag is let go. The font size of 40 below belongs
    // to that position, so a change of layout may change it.
    driver.Drag("TextSlider", "Card3");
    Step();
    EXPECT_EQ(lore->LoreText->property("fontSize"), 40);
    EXPECT_GT(lore->LoreContainer->MaxOffset(), 0);
    Click("DropDownButton");
    Shot("selector");
}

}  // namespace
