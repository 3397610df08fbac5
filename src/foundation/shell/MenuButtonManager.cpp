#include "foundation/shell/MenuButtonManager.h"

#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

void MenuButtonManager::ProfileBarSettingsButton() {
    for (const char* name : {"Overlay_Settings", "Overlay_Back_Button"}) {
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
    Menu::Reference->modalStates->OpenState(Strings::modal_News);
}

void Menus::OpenMenu(const QString& state) {
    for (const auto& machine : menuList) {
        if (machine->ContainsState(state)) machine->OpenState(state);
    }
}
