/*
 * Gives scenes one-line operations to bind to their buttons, and forwards each to the menu, a
 * manager or an object of the screen on show. The silver shop's operations find their targets by
 * object name in the current menu state, so renaming such an object in a scene makes its button do
 * nothing. Menus, at the end, opens a state by name across several machines.
 */
#include "foundation/shell/MenuButtonManager.h"

#include "campaign/energy/EnergyManager.h"
#include "economy/chests/ChestInventory.h"
#include "economy/shop/Shop.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/tutorial/TutorialManager.h"

void MenuButtonManager::ProfileBarSettingsButton() {
    for (const char* name : {"Overlay_Settings", "Overlay_Back_Button"}) {
        // Takes single objects out of the settings state and shows them over the current screen.
        // The state itself is not opened, so currentState stays as it was and the header must be
        // renamed by hand below.
        const auto overlay = Menu::Reference->menuStates->GetObjectFromState(Strings::menu_Settings, name);
        if (overlay) overlay->SetActive(true);
    }
    BackButton::Reference->ChangeMenuName("Settings");
}

void MenuButtonManager::ProfileBarTutorialButton() {
    Menu::Reference->OpenModal("Tutorial");
}

void MenuButtonManager::ProfileBarProfileButton() {
    Menu::Reference->OpenMenu(Strings::menu_Profile);
}

void MenuButtonManager::ProfileBarEnergyBar() {
    Menu::Reference->OpenModal(Strings::modal_Energy);
}

void MenuButtonManager::NewsBarOpenNews() {
    // Goes to the machine directly because Menu::OpenModal would also switch on blackBackground.
    Menu::Reference->modalStates->OpenState(Strings::modal_News);
}

void MenuButtonManager::TutorialOverlayStartEpisode(int episode) {
    TutorialManager::Reference->ShowTutorial(episode);
}

void MenuButtonManager::EnergyModalPurchaseEnergySlot() {
    EnergyManager::Reference->PurchaseEnergySlot();
}

void MenuButtonManager::EnergyModalPurcahseEnergyRefill() {
    EnergyManager::Reference->PurchaseEnergyRefill();
}

void MenuButtonManager::ChestInventoryOpenChest(bool openAll) {
    if (openAll)
        ButtonManager_ChestInventory::Reference->OpenAllChests();
    else
        ButtonManager_ChestInventory::Reference->Open1Chest();
}

namespace {

// Searches the current state only. The result is null when that screen has no such object, which
// the callers below check for.
Ref<SceneObject> OnScreen(const QString& name) {
    return Menu::Reference->menuStates->GetObjectFromCurrentState(name);
}

void OpenList(const QString& list) {
    const auto lists = OnScreen("ItemListStates");
    if (const auto states = lists ? lists->Find<States>() : Ref<States>()) states->OpenState(list);
}

void ChangeQuickAmount(int by) {
    const auto counter = OnScreen("Menu_SilverShop");
    if (const auto logic = counter ? counter->Find<SilverShopLogic>() : Ref<SilverShopLogic>())
        logic->ChangeChestAmount(by);
}

}  // namespace

void MenuButtonManager::SilverShopOpenedList() {
    OpenList("opened");
}

void MenuButtonManager::SilverShopPossibleList() {
    OpenList("possible");
}

void MenuButtonManager::SilverShopAddChest() {
    ChangeQuickAmount(1);
}

void MenuButtonManager::SilverShopMinusChest() {
    ChangeQuickAmount(-1);
}

void MenuButtonManager::SilverShopBuyChest() {
    const auto shown = OnScreen("amount");
    const auto text = shown ? shown->Find<Label>() : Ref<Label>();
    bool whole = false;
    // A missing label, or text that is not a plain whole number, leaves `whole` false: " 12 "
    // gives 12, while "12x" and "1,000" buy nothing.
    const int amount = text ? text->PlainText().trimmed().toInt(&whole) : 0;
    // The server refuses what cannot be paid for; a count of none is not worth asking about.
    if (whole && amount > 0) Shop::Reference->SilverShopBuyChest(amount);
}

void Menus::OpenMenu(const QString& state) {
    for (const auto& machine : menuList) {
        // The loop does not stop at the first match: each machine that has the state opens it, and
        // the others keep theirs. An unknown name changes nothing.
        if (machine->ContainsState(state)) machine->OpenState(state);
    }
}
