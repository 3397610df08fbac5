/*
 * Runs the card flights, effects and overlays on a resumed match and checks where cards end up,
 * what is left in the scene and what is shown. A test adds an animation component to a card and
 * initializes it, lets time pass, then looks at the card's place, parent and labels. Rigs, the
 * helper objects that play clips, are looked up by template name, so that leftovers can be found
 * after a flight ends or is cut short. The speed test at the top needs no match and shows just an
 * AnimationManager.
 */
#include "board/BoardTest.h"
#include "board/effects/AttackRecruitFX.h"
#include "board/flights/AttackAnimations.h"
#include "board/flights/CardPlayerDeck.h"
#include "board/flights/HeroAnimations.h"
#include "board/flights/VillagerAnimations.h"
#include "board/flights/VillainAnimations.h"
#include "board/moments/GameStartAnimation.h"
#include "board/moments/TiltForBystander.h"
#include "board/moments/VictoryPointAnimation.h"
#include "board/motion/AnimationManager.h"
#include "board/motion/SlerpToDiscard.h"
#include "board/overlays/AdjustedAttackRecruit.h"
#include "board/overlays/CardCounters.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/stage/StageObject.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "match/player/Player.h"
#include "prompts/gestures/Drag.h"
#include "prompts/selection/SelectionManager.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

using AnimationSpeedTest = ClientTest;

TEST_F(AnimationSpeedTest, AStoredSpeedCountsOnlyOnceThePlayerHasChosenIt) {
    Preferences::SetFloat("AnimationSpeed", 2);
    Show("SceneObject { AnimationManager {} }");
    // The stored 2 lacks the mark that the player chose it, so it is replaced by 1 in the
    // preferences too, not just in the manager.
    EXPECT_EQ(Preferences::GetFloat("AnimationSpeed"), 1);
    EXPECT_NEAR(AnimationManager::Reference->promptMultiplier, 0.91667, 1e-4);
    EXPECT_NEAR(AnimationManager::Reference->discardTravelTime, 0.56667, 1e-4);

    // Has to be stored again, because the first manager has overwritten it with 1.
    Preferences::SetFloat("AnimationSpeed", 2);
    Preferences::SetInt("PlayerChangedAnimationSpeed", 1);
    Show("SceneObject { AnimationManager {} }");
    EXPECT_FLOAT_EQ(AnimationManager::Reference->animationSpeed, 2);
}

class CardAnimationTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The match is built here, before the test body runs; a later change to the snapshot would
        // need another Resume to reach the screen.
        Resume();
    }

    static Ref<SceneObject> AtVillainDeck(const QString& name) {
        // Starts face down and away from the usual goals, so a flight has to both move and turn
        // the card to pass ExpectLiesAt.
        return Board().MakeCard(name, Board().villainDeckSlot->Position(), board::kFaceDown);
    }
    /// The rigs that stand in the match scene.
    static QStringList Rigs() {
        QStringList names;
        for (const auto& clips : Scenes::Root("Game")->FindAll<ClipPlayer>(true)) {
            // Other objects may own a ClipPlayer as well; one counts as a rig if a prefab template
            // bears its name.
            if (HasTemplate("Prefabs/" + clips->Object()->Name())) names << clips->Object()->Name();
        }
        return names;
    }
    static void ExpectLiesAt(const Ref<SceneObject>& card, QVector3D place) {
        EXPECT_LT(Distance(card->Position(), place), 0.15) << card->Name();
        EXPECT_LT(AngleBetween(card->Rotation(), board::kFaceUp), 1) << card->Name();
        // A card still attached to a rig can be in the right place and yet go wrong later, so the
        // parent is checked as well.
        EXPECT_EQ(card->Parent(), Scenes::Root("Game")) << card->Name();
    }
    // Gives an empty text both for a label that is missing and for one that is there but hidden; a
    // test for "" covers either case.
    static QString Shown(const Ref<SceneObject>& card, const QString& label) {
        const auto found = card->Descendant(label).As<Label>();
        return found && found->IsLive() ? found->Text() : QString();
    }
};

// The arguments are fixed at compile time, so an instance such as Play<CardDrawHero, 3, true>
// takes just the card and fits the table of cases below. Animations that need lists, callbacks or
// run-time places use a lambda instead.
template <class Animation, auto... arguments>
void Play(SceneObject& card) {
    card.Add<Animation>()->Initialize(arguments...);
}

TEST_F(CardAnimationTest, EachFlightLeavesItsCardWhereItBelongsAndNoRigBehind) {
    const QVector3D city = Board().citySlots[0]->Position(), showcase(0, 8.45, 0), somewhere(1, 2, 3);
    struct Case {
        std::function<void(SceneObject&)> play;
        /// Nowhere, for a card that is destroyed.
        std::optional<QVector3D> end;
    };
    const Case cases[] = {
        {Play<CardShowVillainDraw>, showcase},
        {Play<CardDrawVillain>, city},
        {Play<CardAmbush>, showcase},
        {Play<CardAmbushCornerToCity>, city},
        {Play<CardPlaceAmbush>, city},
        {Play<CardMasterStrikeDraw>, Board().mastermindSlot->Position()},
        {Play<CardSchemeTwistDraw>, Board().schemeSlot->Position()},
        {Play<CardRecruitSuccess>, Board().discardSlot->Position()},
        {Play<CardDrawHero, 3, true>, Board().hqSlots[3]->Position()},
        {Play<CardVillainEscape, 4>, {}},
        {Play<CardAddToDiscard>, {}},
        {Play<CardDropToDiscard>, {}},
        {Play<CardKO>, {}},
        {[](SceneObject& card) {
             card.Add<CardPlaceBystanderHQ>()->Initialize(2, {0, 0, 1, 0, 0});
         },
         {}},
        {[](SceneObject& card) { card.Add<CardVillainEscapeBystander>()->Initialize(0.2f); }, {}},
        {[&](SceneObject& card) { card.Add<CardDrawFlip>()->Initialize(somewhere, 1, {}); }, somewhere},
        {[](SceneObject& card) { card.Add<AmbushCardPlacement>()->Initialize({}); }, city},
    };
    for (const Case& one : cases) {
        // The distance from the start of the array is the number of the case, counted from 0: a
        // failure traced as 9 is CardVillainEscape. This needs the loop to run by reference.
        SCOPED_TRACE(&one - cases);
        const auto card = AtVillainDeck("Bog Ogre");
        one.play(*card);
        Wait(1.6);
        EXPECT_THAT(Rigs(), ElementsAre());
        // The reference turns false once its card is destroyed. A mismatch must stop the test, as
        // the lines below use both the card and its end place.
        ASSERT_EQ(bool(card), one.end.has_value());
        if (!card) continue;
        ExpectLiesAt(card, *one.end);
        // Several cases end on the same spot, so the card is cleared away before the next one
        // flies.
        card->Destroy();
    }
}

TEST_F(CardAnimationTest, AVillainThatFallsBackTakesAHit) {
    const auto card = Board().cityList[1].obj;
    card->Add<CardVillainsAttackReturn>()->Initialize(card->Position());
    // Waits for the flash to turn up at some moment within the limit, rather than looking at one
    // fixed time.
    EXPECT_TRUE(WaitUntil([&] { return bool(card->Child("HitFlash")); }, 1));
    Wait(0.5);
    EXPECT_FALSE(card->Find<CardAnimation>());
    EXPECT_THAT(Rigs(), ElementsAre());
}

TEST_F(CardAnimationTest, AShownVillainIsHandedOnInMidFlightAndBecomesTheCitysFirstEntry) {
    const auto card = AtVillainDeck("Fen Phantom");
    const auto show = card->Add<CardShowVillainDraw>();
    show->Initialize();
    Wait(0.3);
    const QVector3D before = card->Position();
    // The first animation has to let go of the card before the next one takes over. No time passes
    // up to the check of the place, so a jump at the handover would show.
    show->Finished();
    card->Add<CardAmbushToCity>()->Initialize();
    EXPECT_LT(Distance(card->Position(), before), 0.01);

    Wait(1);
    // The snapshot has Bog Ogre on this space, so both the object and the name must have been
    // replaced.
    EXPECT_EQ(Board().cityList[0].obj, card);
    EXPECT_EQ(Board().cityList[0].name, "Fen Phantom");
    ExpectLiesAt(card, Board().citySlots[0]->Position());
    EXPECT_THAT(Rigs(), ElementsAre());
}

TEST_F(CardAnimationTest, AnAnimationCutShortLeavesNothingBehind) {
    const auto waiting = Board().hqList[0].obj;
    const auto draw = waiting->Add<CardDrawHero>();
    draw->Initialize(0, false);
    // The real card is invisible while its draw is under way. Finished has to undo that even when
    // called at once, or the card would stay hidden on the table.
    EXPECT_EQ(waiting.As<StageObject>()->Fade(), 0);
    draw->Finished();
    const auto doomed = AtVillainDeck("Bog Ogre");
    doomed->Add<CardDrawVillain>()->Initialize();
    // Here the card itself goes in mid-flight, without a call to Finished; its rig must go all the
    // same.
    doomed->Destroy();

    Wait(0.5);
    EXPECT_THAT(Rigs(), ElementsAre());
    EXPECT_EQ(waiting.As<StageObject>()->Fade(), 1);
    ExpectLiesAt(waiting, Board().hqSlots[0]->Position());
}

TEST_F(CardAnimationTest, ACardSentHomeDuringItsEffectStaysUnderIt) {
    const auto hero = Board().hqList[3].obj;
    hero->Add<AttackRecruitFX>()->Initialize("130000", nullptr);
    hero->Find<SelectionManager>()->Deselect(true);
    Wait(0.3);
    // Looser than ExpectLiesAt, with 0.4 in place of 0.15, and the parent is left out: this is
    // about the card being home and face up during the effect.
    EXPECT_LT(Distance(hero->Position(), Board().hqSlots[3]->Position()), 0.4);
    EXPECT_LT(AngleBetween(hero->Rotation(), board::kFaceUp), 1);
}

TEST_F(CardAnimationTest, AVillagerTiltsItsCaptorAndIsThenShownUnderIt) {
    const auto villager = AtVillainDeck("Villager");
    // The snapshot starts the mastermind with one villager, so the list of two below comes from
    // the number given here.
    villager->Add<CardPlaceBystander>()->InitializeMastermind(2);
    EXPECT_TRUE(WaitUntil([] { return bool(Board().mastermind->Find<TiltForBystander>()); }, 1));
    Wait(1.5);
    // The flying card is used up on arrival; the villager lives on as an entry in the mastermind's
    // list.
    EXPECT_FALSE(villager);
    EXPECT_THAT(Board().mBystanderList, SizeIs(2));
    ExpectLiesAt(Board().mastermind, Board().mastermindSlot->Position());
    EXPECT_THAT(Rigs(), ElementsAre());
}

TEST_F(CardAnimationTest, ASecondAttackIsRefusedAndFreesItsCard) {
    const auto first = Board().cityList[1].obj, second = Board().cityList[3].obj;
    // Set to Played beforehand, so that NotSelected below can only come from the refusal.
    second->Find<SelectionManager>()->currentState = cardSelectionStates::Played;
    // Both attacks start before any time passes. The first in the list wins, which is why the one
    // request must carry index 1 and not 3.
    for (const auto& card : {first, second}) card->Add<CardAttack>()->Initialize(Board().GetIndex(card));
    Wait(0.2);
    EXPECT_FALSE(second->Find<CardAttack>());
    EXPECT_EQ(second->Find<SelectionManager>()->currentState, cardSelectionStates::NotSelected);
    Wait(0.5);
    ASSERT_THAT(requests.filter("attackVillain"), SizeIs(1));
    EXPECT_TRUE(requests.filter("attackVillain")[0].contains(R"("index":1)"));
}

TEST_F(CardAnimationTest, CardsShownFromTheDeckLineUpAndGoBack) {
    CardPlayerDeck& deck = *CardPlayerDeck::Reference;
    for (const char* name : {"Stockel", "Parlan", "Wound"}) deck.AddCard(AtVillainDeck(name));
    // A copy, so that the cards can still be checked after the deck has taken them back.
    const auto cards = deck.drawCards;
    deck.ShowDeck();
    Wait(1.6);
    // The row is centred on x = 0 with gaps of 2.5: the three cards lie at -2.5, 0 and 2.5.
    for (int i = 0; i < 3; ++i) ExpectLiesAt(cards[i], QVector3D(2.5f * (i - 1), 6.5, 0));

    deck.ReturnCardsToDeck();
    Wait(1);
    // Fails if even one of the three cards still exists.
    EXPECT_FALSE(cards[0] || cards[1] || cards[2]);
    EXPECT_EQ(deck.GetParent().As<StageObject>()->Fade(), 0);
}

TEST_F(CardAnimationTest, AnArcFlightBowsUpTheScreenAndIsCounted) {
    const auto card = Board().MakeCard("Stockel", {-4, 1, 0});
    Ref<SceneObject> arrived;
    card->Add<SlerpToDiscard>()->Init("linear", {4, 1, 0}, location::Discard,
                                      [&](Ref<SceneObject> flown) { arrived = flown; });
    Wait(0.3);
    // The counter is static and shared by all such flights, so it must be back at 0 after landing
    // or later flights would be miscounted.
    EXPECT_EQ(SlerpToDiscard::cardsLerpingToDiscard, 1);
    // Halfway, the card is at the top of a circle through both ends, whose centre lies 5 below the
    // line between them. Half the way is 4, so the radius is hypot(4, 5) = 6.403 and the rise is
    // 1.403.
    EXPECT_NEAR(card->Position().z(), std::hypot(4, 5) - 5, 0.05);
    Wait(0.4);
    EXPECT_EQ(arrived, card);
    EXPECT_LT(Distance(card->Position(), {4, 1, 0}), 0.001);
    EXPECT_EQ(SlerpToDiscard::cardsLerpingToDiscard, 0);
}

TEST_F(CardAnimationTest, EveryEffectSoundsOutlastsItsStepAndSparesTheMastermind) {
    const auto mastermind = Board().mastermind;
    // The effects run on the mastermind itself, so its location has to say so before the first one
    // starts.
    mastermind->Find<SelectionManager>()->currentLocation = location::Mastermind;
    QSet<QString> rigs, sounds;
    // Fifteen ids, which must give fifteen different rigs at the end. The negative one is run like
    // the others but is excused from the checks on sound and fade.
    for (const int id : {120000, 120001, 120002, 120003, 120004, 120005, 120006, 130000, 130001, 130002, 130003, 130004,
                         130005, 130006, -120000}) {
        SCOPED_TRACE(id);
        const int soundsBefore = sounds.size();
        const auto effect = mastermind->Add<AttackRecruitFX>();
        effect->Initialize(QString::number(id), nullptr);
        rigs << effect->cardAnimation->Name();
        // Both times scale with the game's speed: at a multiplier of 0.91667 the step ends after
        // about 2.29 and the picture is taken at about 0.73.
        const double stepEnd = Clock::Time() + 2.5 * AnimationManager::Reference->promptMultiplier;
        const double midway = Clock::Time() + 0.8 * AnimationManager::Reference->promptMultiplier;
        bool photographed = false;
        for (; Clock::Time() < stepEnd; Step()) {
            // Collected on each pass, as a sound's component may be gone before the step ends.
            for (const auto& sound : Component::FindEvery<PlaySound>()) sounds << sound->sSoundName;
            // Steps need not hit the midway time exactly, so the first one at or past it takes the
            // picture, and the flag prevents a second.
            if (!photographed && Clock::Time() >= midway) {
                Shot(QString("effect-%1").arg(id));
                photographed = true;
            }
        }
        // The effect must still be there when its step is over; the lines below also go through
        // it.
        ASSERT_TRUE(effect);
        if (id > 0) {
            // The set drops repeated names, so it grows only if this effect plays a sound that no
            // earlier one has played.
            EXPECT_GT(sounds.size(), soundsBefore);
            EXPECT_EQ(effect->GetParent().As<StageObject>()->Fade(), 1);
        }

        AttackRecruitFX::DestroyObjects();
        effect->Finished();
        // Gives the cleanup a step to take effect before the mastermind is checked for its normal
        // picture and its tactics count of 4.
        Step();
        ASSERT_TRUE(mastermind);
        EXPECT_EQ(Picture::Of(mastermind)->CurrentMaterial(), Picture::Normal);
        EXPECT_EQ(Shown(mastermind, "tactics"), "4");
    }
    EXPECT_THAT(rigs, SizeIs(15));

    // With the mastermind as the attacked villain, the two effects together must leave exactly one
    // rig, the one named for the mastermind; the id 129999 brings none of its own.
    Player::Reference->attackedVillain = mastermind;
    mastermind->Add<AttackRecruitFX>()->Initialize("120006", nullptr);
    mastermind->Add<AttackRecruitFX>()->Initialize("129999", nullptr);
    EXPECT_THAT(Rigs(), ElementsAre("FX_Attack_Cindrax_MM"));
}

TEST_F(CardAnimationTest, CountersFollowTheMatchAndExplainThemselvesWhileHeld) {
    CardUIMastermindTactics::SetTacticsCount(3);
    EXPECT_EQ(Shown(Board().mastermind, "tactics"), "3");
    EXPECT_EQ(Shown(Board().scheme, "schemeTwist"), "2");

    // Holding the card swaps the short count for the full sentence, and letting go swaps them
    // back, so the two labels are not seen together.
    for (const auto& overlay : Board().scheme->FindAll<CardUI>()) overlay->CardHeld();
    EXPECT_EQ(Shown(Board().scheme, "evilWinsCondition"), snapshot.evilWinsCondition);
    EXPECT_EQ(Shown(Board().scheme, "evilWinsStatus"), "");
    for (const auto& overlay : Board().scheme->FindAll<CardUI>()) overlay->CardDeselect();
    EXPECT_EQ(Shown(Board().scheme, "evilWinsStatus"), "2");

    const auto marker = Board().scheme->Add<CardUI>();
    marker->Initialize("TutorialTap", 0.018f);
    // Destroy goes by the name of the overlay: a name that is not the marker's own must leave it
    // alone. The step in between lets a wrong removal show up.
    marker->Destroy("TutorialGlow");
    Step();
    ASSERT_TRUE(marker);
    marker->Destroy("TutorialTap");
    Step();
    EXPECT_FALSE(Board().scheme->Descendant("TutorialTap"));
}

TEST_F(CardAnimationTest, ChangedValuesAndTwinMarksShowOnTheRightCards) {
    // Attack values 0 to 4 belong to the city and 5 to the mastermind. A -1 shows no number, so
    // space 0 loses the 7 from the snapshot, while a 0 is a real value and is shown. The 4 falls
    // on an empty space and has no card to go to.
    AdjustedAttackRecruit::Reference->SetAttackRecruit(
        R"({"adjustedAttack": [-1, 5, 4, -1, -1, 9, 1], "adjustedRecruit": [-1, -1, 0, -1, -1]})");
    Step();
    EXPECT_EQ(Shown(Board().cityList[0].obj, "cost Text"), "");
    EXPECT_EQ(Shown(Board().cityList[1].obj, "cost Text"), "5");
    EXPECT_EQ(Shown(Board().mastermind, "cost Text"), "9");
    EXPECT_EQ(Shown(Board().hqList[2].obj, "cost Text"), "0");

    // The same villain now lies in the escape pile and on city space 3, which is the pair that the
    // mark is about.
    ViewPiles::Reference->SpawnEscape({"Fen Phantom"});
    AttackOverlays::Reference->SetEvilTwinOverlay();
    // The pair alone is not enough: under the snapshot's scheme no mark appears.
    EXPECT_THAT(Component::FindEvery<CardUIEvilTwin>(), SizeIs(0));
    UISchemeManager::Reference->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(11);
    AttackOverlays::Reference->SetEvilTwinOverlay();
    // Called twice on purpose, as a repeated call must not put a second mark on the card.
    AttackOverlays::Reference->SetEvilTwinOverlay();
    EXPECT_THAT(Component::FindEvery<CardUIEvilTwin>(), ElementsAre(Board().cityList[3].obj->Find<CardUIEvilTwin>()));
    Shot("overlays");
}

TEST_F(CardAnimationTest, TheOpeningSpawnsItsCardsAndPointsFlyToASeat) {
    // Empties the board's own reference first and then destroys the card, so the opening finds no
    // mastermind and has to make one.
    std::exchange(Board().mastermind, {})->Destroy();
    GameStartAnimation::Reference->Play(snapshot.mastermind, Board().scheme->Name());
    Wait(1);
    // Still absent after 1 and present after 2.2, so the card arrives during the opening and not
    // at its start.
    EXPECT_FALSE(Board().mastermind);
    Wait(1.2);
    EXPECT_EQ(Board().mastermind->Name(), snapshot.mastermind);

    const auto points = Show("VictoryPointFlight {}")->Find<VictoryPointAnimation>();
    points->SetPlayerId("1");
    points->SetVictoryPoints("3");
    points->SetVictoryPointsPlusVillagerPoints("");
    Wait(1);
    const auto amount = PlayerNameVictoryPoints::Reference->amountText;
    // Player id 1 is the second seat, so the amount has to stop within that seat's name.
    EXPECT_TRUE(amount->IsLive() && amount->IsInside(Board().usernames[1]));
    EXPECT_EQ(amount->Text(), "+3");
    Wait(2);
    EXPECT_FALSE(amount->IsLive());
}

/// As it is given to players: some steps differ from a build for developers.
class ReleaseCardAnimationTest : public CardAnimationTest {
protected:
    // Set in the constructor, which runs before SetUp resumes the match, so the whole match is
    // built under this setting.
    ReleaseCardAnimationTest() { platform.debugBuild = false; }
};

TEST_F(ReleaseCardAnimationTest, AVillainLetGoAfterACloseLookStaysInItsTiltAndThenGoesHome) {
    const auto villain = Board().cityList[1].obj;
    const QVector3D home = Board().citySlots[1]->Position();
    const auto drag = villain->Add<DragVillain>();
    // The drag gets a step to start before its lookAtPos is read.
    Step();
    // Let go after a close look: on its way home, when a villager lands on it.
    villain->SetPosition(drag->lookAtPos);
    // From here the drag wants to pull the card home while the tilt wants to hold it; the two must
    // not work on it at once.
    drag->returnToOrigin = true;
    Board().TiltVillainForBystander(1);
    Wait(0.2);
    ASSERT_TRUE(villain->Find<TiltForBystander>());
    // A place relative to the card's parent, checked in the middle of the tilt: a drag still
    // pulling would have moved the card away from it.
    EXPECT_LT(Distance(villain->LocalPosition(), QVector3D(1.18f, 0, -1.672f)), 0.01);
    Wait(1.5);
    EXPECT_FALSE(villain->Find<TiltForBystander>());
    // Once the tilt is gone the way home has to be finished, or the villain would stay where the
    // close look left it.
    ExpectLiesAt(villain, home);
}

}  // namespace
