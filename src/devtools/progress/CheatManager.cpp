#include "devtools/progress/CheatManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"

namespace {

/// A text that is not a whole number sends nothing.
void WithNumber(const InputField& field, const std::function<void(int)>& use) {
    bool whole = false;
    const int number = field.Text().trimmed().toInt(&whole);
    if (whole) use(number);
}

}  // namespace

void CheatManager::ChangeLevel(int value) {
    Network::Reference->Send(json::Write(ChangePrestigeSend{.command = "level", .value = value}));
}

void CheatManager::ChangePrestige(int value) {
    Network::Reference->Send(json::Write(ChangePrestigeSend{.command = "prestige", .value = value}));
}

QString CheatManager::PlatformValue(const QString& os) {
    if (os == "android") return "android";
    if (os == "windows") return "windows";
    return "ios";
}

void CheatManager::_DebugGetMoney(const QString& currency) {
    // The gift comes back in the profile. Each currency's button is its own intent: a tap on one does not hold the
    // other.
    const SpendingRequest getMoney{"currency " + currency, {"profileData", "goldUpdate", "silverUpdate"}};
    Network::Reference->SendOnce(
        getMoney, json::Write(CurrencyTest{.os = PlatformValue(DeviceInfo::GetOS()), .currency = currency}));
}

void ButtonManager_Cheats::OnCreated() {
    openCheatsModalButton->onClick.AddListener(this, [] { Menu::Reference->OpenModal("Cheats"); });
    changeLevelButton->onClick.AddListener(
        this, [this] { WithNumber(*levelInput, [](int level) { CheatManager::Reference->ChangeLevel(level); }); });
    changePrestigeButton->onClick.AddListener(this, [this] {
        WithNumber(*prestigeInput, [](int prestige) { CheatManager::Reference->ChangePrestige(prestige); });
    });
}
