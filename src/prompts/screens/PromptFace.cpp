/*
 * Blanks and fills a card's picture on the prompt screen. Show and ShowPlain both go through
 * Identify, which wipes the old picture and gives the name to the SelectionManager before
 * CardTexture draws, so an empty name ends with a blank face.
 */
#include "prompts/screens/PromptFace.h"

#include "board/panel/MobileUIManager.h"
#include "catalogue/faces/CardTexture.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

void PromptFace::OnCreated() {
    FindAny<PromptManager>()->promptCardUIList.push_back(Object());
}

void PromptFace::Clear() {
    if (const auto picture = Picture::Of(Object())) picture->SetSprite({});
}

bool PromptFace::Identify(const QString& cardName) {
    Clear();
    if (cardName.isEmpty()) return false;
    Find<SelectionManager>()->InitializeCard(cardName);
    return true;
}

void PromptFace::Show(const QString& cardName) {
    if (Identify(cardName)) Find<CardTexture>()->InitializeCheckEquipped(cardName);
}

void PromptFace::ShowPlain(const QString& cardName) {
    if (Identify(cardName)) Find<CardTexture>()->Initialize(cardName);
}

void PromptFace::OnPointerClicked(int) {
    // Having a sprite is the test for a filled face, so a tap on a blank one leaves the side panel
    // alone.
    if (Picture::Of(Object())->HasSprite()) MobileUIManager::SetSelectedCard(Find<SelectionManager>(), false);
}
