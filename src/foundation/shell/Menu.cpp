#include "foundation/shell/Menu.h"

#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/picture/Sprite.h"

#include "campaign/levels/CampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/raids/RaidManager.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/shop/Shop.h"
#include "foundation/audio/MusicController.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/message/CloseButton.h"
#include "foundation/message/ModalSlides.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/ButtonManager_Modals.h"
#include "foundation/states/States.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/OptInManager.h"
#include "net/account/Profile.h"

using namespace Strings;

namespace {

bool WaitsForServer(const QString& state) {
    return QStringList{menu_ChestInventory, menu_Shop,       menu_ChestShop, menu_Deals,
                       menu_Expansions,     menu_SilverShop, menu_Collection}
        .contains(state);
}

}  // namespace

void Menu::OnCreated() {
    Reference = this;
    // However the last modal went, by its queue running out or by a close from elsewhere, nothing is left for the
    // backdrop to stand behind, and it would keep every click from the screen under it.
    modalStates->onAllClosed.AddListener(this, [this] { blackBackground->SetActive(false); });
}

QString Menu::GetCurrentMenuState() const {
    return menuStates->currentState;
}

QString Menu::GetCurrentModalState() const {
    return modalStates->currentState;
}

void Menu::OpenMenu(const QString& state) {
    LogLine("OPEN MENU: " + state);
    // Filling a screen may need anything of the scene.
    menuStates->MakeReady(state);
    if (shine) shine->SetActive(false);
    // The main menu is built after the start screens, which close no tab of it.
    if (state != menu_Main && UpdateUI_Main::Reference) UpdateUI_Main::Reference->OpenTabWindowState("Off");
    OpenAndFill(state);
    // The start road rests on every screen but the connection check: the rest of the scene can follow once it shows.
    if (state != menu_CheckConnection) Scenes::FinishLoadingOnceShown();

    if (const auto opened = menuStates->stateList.ValueOr(menuStates->currentStateIndex)) {
        BackButton::Reference->ChangeMenuName(opened->displayName);
        BackButton::Reference->ChangeMenuDescription(opened->description);
    }
}

void Menu::OpenAndFill(const QString& state) {
    if (state == menu_Settings) OptInManager::Reference->UpdateCanSpectateToggle();
    if (state == menu_MatchFinding) {
        timeInQueue = 0;
        timeInQueueTimer = 0;
    }

    if (WaitsForServer(state)) {
        menuStates->OpenStateWithLoading(state);
    } else {
        // An answer that never came must not leave its overlay on another screen.
        menuStates->CloseLoading();
        menuStates->OpenState(state);
    }

    if (state == menu_ChestInventory || state == menu_Collection) Inventory::Reference->GetInventory();
    if (QStringList{menu_Shop, menu_ChestShop, menu_Deals, menu_Expansions, menu_Collection}.contains(state))
        Shop::Reference->GetShop();
    if (state == menu_Collection) {
        UpdateUI_Collection::Reference->SetEquipedItems();
        ButtonManager_Collection::Reference->Show(collectionCategory::Avatars);
    }

    if (state == menu_Campaign) CampaignManager::Reference->GetCampaignSetup(0);
    if (state == menu_Main || state == menu_Play) {
        // The raid's state is asked for before an introduction can ask anything of its own.
        RaidManager::Reference->GetRaidStatus();
        FeatureInfoManager::Reference->StartShowFeatures(state);
    }
}

void Menu::OpenModal(const QString& state) {
    LogLine("OPEN MODAL: " + state);
    modalStates->MakeReady(state);
    modalStates->OpenState(state);
    blackBackground->SetActive(true);
    const auto& modalButtons = ButtonManager_Modals::Reference;
    if (state == modal_BuySquireMuster && modalButtons && modalButtons->squireMusterOwnedIcon)
        modalButtons->squireMusterOwnedIcon->SetActive(Profile::Reference->IsSquireMusterOwned());
}

void Menu::CloseModals() {
    modalStates->CloseAll();
    blackBackground->SetActive(false);
    // The campaign's stage list stands over its map like a modal, and goes with them.
    if (UpdateUI_Campaign::Reference) UpdateUI_Campaign::Reference->ToggleStageSelectionWindow(false);
}

void Menu::OpenSlides(const QString& topic, std::function<void()> onClosed) {
    Log::Test({feature_slides}, " OpenSlides:" + topic);
    OpenModal(modal_Slides);
    modalSlides->Initialize(topic);
    if (onClosed) CloseButton::Reference->onClosed = std::move(onClosed);
}

void Menu::OpenMainMenuOnLogin() {
    if (++openMenuCounter < 2) return;
    if (GetCurrentMenuState() != menu_Login && GetCurrentMenuState() != menu_Reconnecting) return;
    if (Profile::Reference->GoToTutorialAfterRegistration() && Profile::Data().securityQuestionIndex >= 0) {
        return TutorialManager::StartFirstTutorial();
    }
    FeatureInfoManager::Reference->StartShowFeatures("Registration");
    OpenMenu(menu_Main);
    MusicController::Reference->MenuMusic();
    // The start's screens, such as the sign-in's with its logo, are not shown again before the next sign-in.
    if (QQuickWindow* window = Screen::Window()) Sprite::LetGoOfHiddenTextures(window);
}

void Menu::OnFrame() {
    if (GetCurrentMenuState() != menu_MatchFinding) return;
    timeInQueueTimer += Clock::FrameTime();
    if (timeInQueueTimer <= 1) return;
    timeInQueueTimer -= 1;
    ++timeInQueue;
}
