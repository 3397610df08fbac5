/*
 * Runs a menu's introductions as a sequence. StartShowFeatures gathers the menu's entries that
 * pass IsDue into currentFeatures and opens the first; each further ShowNextFeature replaces the
 * open one and advances index, until CloseFeatures resets both. Whether an entry is done is kept
 * in Preferences under its own key, 0 for still to show and 1 for done, and OnStarted gives
 * missing keys their first value.
 */
#include "foundation/features/FeatureInfoManager.h"

#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/CalloutMenuFeature.h"
#include "foundation/lists/ListSources.h"
#include "foundation/log/Log.h"
#include "foundation/message/ModalSlides.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/OptInManager.h"

namespace {

void Trace(const QString& line) {
    Log::Test({Strings::feature_featureInfo}, line);
}

}  // namespace

void FeatureInfoManager::OnCreated() {
    Reference = this;
    // Pointers to the lists are kept, not copies, so entries are read as they stand at each call.
    // This order is also AllFeatures' order.
    menuDictionary = {{"Registration", &registrationFeatures},
                      {"Main", &mainMenuFeatures},
                      {"Play", &playMenuFeatures},
                      {"Campaign", &campaignFeatures},
                      {"CampaignLevel", &campaignLevelFeatures}};
}

// A modal shows only when something asks for it during this run.
void FeatureInfoManager::OnStarted() {
    for (const auto& feature : AllFeatures()) {
        const QString key = feature->GetPlayerPref();
        // Overwriting a modal's value at each start makes IsDue turn it down until SetShowFeature
        // stores 0.
        if (feature->displayType == FeatureInfo::Modal) {
            Trace("playerPref: default to 1: " + key);
            Preferences::SetInt(key, 1);
        } else if (!Preferences::Has(key)) {
            Trace("playerPref: default to 0: " + key);
            Preferences::SetInt(key, 0);
        } else {
            Trace("playerPref: already exists name: " + key);
            Trace("playerPref: value: " + QString::number(Preferences::GetInt(key)));
        }
    }
}

FeatureInfoManager::Features FeatureInfoManager::AllFeatures() const {
    Features all;
    for (const auto& [menuName, features] : menuDictionary) all.Append(*features);
    return all;
}

void FeatureInfoManager::StartShowFeatures(const QString& menuName) {
    Trace("StartShowFeatures: " + menuName);
    // Another start would swap the list under a running index, so it is refused until
    // CloseFeatures sets index back to 0.
    if (index > 0) return Trace("Features already being shown: " + menuName);

    currentFeatures.clear();
    const auto menu = std::ranges::find(menuDictionary, menuName, [](const auto& entry) { return entry.first; });
    if (menu == menuDictionary.end()) return Trace("Key does not exist: " + menuName);
    for (const auto& feature : *menu->second) {
        if (IsDue(*feature)) currentFeatures.push_back(feature);
    }
    if (!currentFeatures.empty()) ShowNextFeature();
}

// The debug override comes first and skips even isActive. An entry whose logic is no ReturnInt is
// due on its stored 0 alone. A test that answers 1 means not needed, which is stored so that the
// test need not run again.
bool FeatureInfoManager::IsDue(const FeatureInfo& feature) const {
    if (showAllFeatures && Platform::IsDebugBuild()) return true;
    if (!feature.isActive || Preferences::GetInt(feature.GetPlayerPref()) != 0) return false;
    auto* test = dynamic_cast<ReturnInt*>(feature.playerPrefLogic.Get());
    if (!test) return true;

    const bool needed = test->GetInt(false) != 1;
    Trace(needed ? "playerPref: 0" : "playerPref: 1");
    if (!needed) Preferences::SetInt(feature.GetPlayerPref(), 1);
    return needed;
}

// With two due entries, two calls take index from 0 to 2; the third finds 2 >= 2 and closes the
// sequence.
void FeatureInfoManager::ShowNextFeature() {
    if (EndOfFeatures()) return CloseFeatures();
    CloseCurrentFeature();
    Trace("ShowNextFeature: " + QString::number(index));

    FeatureInfo& feature = *currentFeatures[index];
    Show(feature);
    // Opening an input form does not mark it done: its key stays 0, so it remains due until
    // something stores 1.
    if (feature.displayType != FeatureInfo::InputForm) Preferences::SetInt(feature.GetPlayerPref(), 1);
    ++index;
}

// The display type decides what featureName means: a set of slides, a state of inputFormStates or
// the modal itself. A callout gets the whole entry.
void FeatureInfoManager::Show(FeatureInfo& feature) {
    Menu& menu = *Menu::Reference;
    switch (feature.displayType) {
        case FeatureInfo::UiObject:
            menu.OpenModal(Strings::modal_FeatureInfo);
            calloutMenuFeature->Initialize(&feature);
            return menu.blackBackground->SetActive(false);
        case FeatureInfo::Slides:
            menu.OpenModal(Strings::modal_Slides);
            return menu.modalSlides->Initialize(feature.featureName);
        case FeatureInfo::InputForm:
            menu.OpenModal(Strings::modal_InputForms);
            inputFormStates->OpenState(feature.featureName);
            return OptInManager::Reference->GetSecurityQuestions();
        case FeatureInfo::Modal: return menu.OpenModal(feature.featureName);
    }
}

// The list is emptied too, so that a later ShowNextFeature cannot run the finished sequence again.
void FeatureInfoManager::CloseFeatures() {
    CloseCurrentFeature();
    index = 0;
    currentFeatures.clear();
}

void FeatureInfoManager::CloseCurrentFeature() {
    Menu::Reference->CloseModals();
    dontShowAgainCheck->SetActive(false);
}

// Changes the first entry of that name only; an unknown name stores nothing.
void FeatureInfoManager::SetShowFeature(const QString& featureName, int value) {
    for (const auto& feature : AllFeatures()) {
        if (feature->featureName == featureName) return Preferences::SetInt(feature->GetPlayerPref(), value);
    }
}

void FeatureInfoManager::DontShowAgainToggle() {
    const QString key = GetCurrentFeature()->GetPlayerPref();
    const bool ticked = Preferences::GetInt(key) == 0;
    Preferences::SetInt(key, ticked);
    dontShowAgainCheck->SetActive(ticked);
}
