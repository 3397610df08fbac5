/*
 * Gives board code one shared place to ask for prompts. Some methods take the text of a whole
 * message, others take records or plain values that the caller has already decoded. Callers reach
 * the component through the static Reference, which is filled on creation, so the component has to
 * exist before the first message or event is passed on.
 */
#pragma once

#include "engine/core/Component.h"
#include "match/records/PlayerRecords.h"

// A declaration is enough here, since this header only passes the record by reference; code that
// reads its fields needs the full type.
struct GameOver;

/// Turns messages and events of the board into queued prompts.
class CreatePrompts : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CreatePrompts> Reference;

    // These take a whole message.
    void AddServerPrompt(const QString& message);
    // Inside this class the name means the method and hides the record DiscardHand of
    // FactoryRecords.h. A method body that needs the record has to write struct DiscardHand or
    // ::DiscardHand; the same goes for SchemeTwist, DisplayPromptMessage and VillainDeckDraw.
    void DiscardHand(const QString& message);
    void DestroyCard(const QString& message);
    void EndTurnWaiting(const QString& message);
    void UpdateCity(const QString& message);
    void UpdateHq(const QString& message);
    void SetHQ(const QString& message);
    void SchemeTwist(const QString& message);
    void VillainEscapePrompt(const QString& message);
    void CaptureHostage(const QString& message);
    void DisplayPromptMessage(const QString& message);
    void MasterStrike(const QString& message);
    void Portal(const QString& message);
    void VillainDeckDraw(const QString& message);
    void Feast(const QString& message);
    void FocusResponse(const QString& message);
    void AdjustAttackRecruit(const QString& message);
    void CanAttackRecruit(const QString& message);
    void FirstTurn(const QString& message);
    void NextTurn(const QString& message);
    void Fight(const QString& message);
    void EndAllPrompts(const QString& message);

    void AddToDiscardPrompt(const AddToDiscard& data);
    void AddToDiscardRecruitPrompt(const AddToDiscard& data);
    void AddToVictoryPrompt(const AddToVictory& data);
    void AddVictoryPointsPrompt(const MaybeFigures& victory, int added);
    void AddBystanderPrompt(const MaybeNumbers& bystanders, int mBystanders, const QString& villagerName);
    void ShuffleDeckPrompt();
    void RecruitFX(Ref<SceneObject> obj, int index);
    void AttackFX(const QString& attackType);
    void AttackFXSpectator(Ref<SceneObject> obj, int index, const QString& attackType);
    void MoveCity(const Names& city, const Names& cityHeroes);
    void DrawVillainCard(const QString& cardName);

    void UpdateMastermindTactic(int tacticCount);
    void UpdateSchemeStat(int schemeCount);
    void UpdateVillainDeckStat(int deckCount);
    void UpdateHeroDeckStat(int deckCount);
    void UpdateScore(const QString& dataString);

    void GameOverWin(const GameOver& data);
    void GameOverLose(const GameOver& data);
    void GameOverTie(const GameOver& data);
    void GameOverDestroyMastermind(const GameOver& data);

    void TutorialMoveWindow();
    void TutorialShowWords();
    void TutorialHilightObjects();
    void TutorialFade(bool value);
    void TutorialPlayerActionsAreDone();
    void TutorialShowPlayerTasks();
    void TutorialFadeOutUI();
    void TutorialRequirePlayerConfimation();

protected:
    // A second instance would take Reference over from the first.
    void OnCreated() override { Reference = this; }
};
