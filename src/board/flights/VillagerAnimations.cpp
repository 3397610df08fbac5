/*
 * Flies villager cards to a villain or the mastermind and then updates the board. The flying card
 * is only a messenger: it is destroyed on arrival, and the Gameboard is handed the counts stored
 * beforehand. A rescued villager instead opens a state that shows its points.
 */
#include "board/flights/VillagerAnimations.h"

#include "board/model/Gameboard.h"
#include "catalogue/faces/CardTexture.h"
#include "foundation/states/States.h"
#include "prompts/queue/PromptManager.h"

void CardPlaceBystander::Initialize(int index) {
    Animate(index);
    PlayAudio();
}

void CardPlaceBystander::InitializeMastermind(int bystanderCount) {
    mastermind = true;
    masterBystanderCount = bystanderCount;
    Animate(QString("Mastermind"));
    PlayAudio();
}

void CardPlaceBystander::InitializeMastermindTactic() {
    tactic = true;
    Animate(QString("Mastermind"));
    PlayAudio();
}

void CardPlaceBystander::AnimationEvent(int i) {
    Gameboard::Reference->TiltVillainForBystander(i);
}

void CardPlaceBystander::OnFinished() {
    Release();
    Object()->Destroy();
    PlayMovementSound("cardSlide3");
    if (mastermind) Gameboard::Reference->SetUpMasterBystanders(masterBystanderCount);
    // An empty list means the caller set no counts, so the city's villagers stay as they are.
    if (!bystanders.empty()) Gameboard::Reference->SetUpCityBystanders(bystanders);
}

void CardPlaceBystanderHQ::Initialize(int i, const List<int>& hqBystanders) {
    // Both values are stored before the flight starts, because AnimationEvent and OnFinished read
    // them.
    index = i;
    bystanders = hqBystanders;
    Animate(i);
}

void CardPlaceBystanderHQ::AnimationEvent() {
    Gameboard::Reference->TiltVillainForBystanderHQ(index);
}

void CardPlaceBystanderHQ::OnFinished() {
    Release();
    Object()->Destroy();
    Gameboard::Reference->UpdateGuildVillains(bystanders);
}

void CardGetVillager::SetImage(const QString& cardName) {
    if (!cardTexture) cardTexture = Find<CardTexture>();
    cardTexture->Initialize(cardName);
}

void CardGetVillager::AnimationEvent(int i) {
    // Only event 0 opens the state, so SetPoints and SetId must have been called by then.
    if (i == 0) PromptManager::Reference->Find<States>()->OpenStateSetVariables("-13", {victoryPoints, playerId});
}
