/*
 * Sends the shop's requests as JSON text and passes the shop list on to the screens that show it.
 * Plain queries go through Send, and requests that spend go through SendOnce with a
 * SpendingRequest. SetUI stores the list, shows its first deal or the "No Deal" state, and hands
 * chests and expansions to their own managers. A deal starts in "Loading" and leaves it when its
 * picture arrives, the download fails or the patience timer runs out.
 */
#include "economy/shop/Shop.h"

#include <QImage>

#include "economy/chests/ChestShop.h"
#include "economy/inventory/Inventory.h"
#include "economy/store/PieceMealManager.h"
#include "engine/network/Http.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/Mixers.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/text/Countdowns.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

// How long a deal may stay in "Loading" before its text is shown alone. A picture that arrives
// later still replaces the text.
constexpr float kDealPatienceSeconds = 3;

/// What the shop sells for a currency: the energy refill, for one.
struct BuyItemSend {
    bool newShop = true;
    QString status = "buy";
    QString currency;
    QString type = "shop";
    QString packType;
    // The id of the item, as BuyItem fills it in.
    QString data;
    QString os;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// as well.
BOOST_DESCRIBE_STRUCT(BuyItemSend, (), (newShop, status, currency, type, packType, data, os))

struct BuyChestSend {
    bool newShop = true;
    QString status = "buyChest";
    QString os;
    QString chestId;
    QString type;
};
BOOST_DESCRIBE_STRUCT(BuyChestSend, (), (newShop, status, os, chestId, type))

struct OpenSilverShopSend {
    bool newShop = true;
    QString status = "listPellams";
};
BOOST_DESCRIBE_STRUCT(OpenSilverShopSend, (), (newShop, status))

struct SilverShopBuyChestSend {
    bool newShop = true;
    QString status = "buyPellams";
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(SilverShopBuyChestSend, (), (newShop, status, amount))

void Send(const QString& text) {
    // Without a Network object the text is dropped; nothing here keeps it for later.
    if (Network::Reference) Network::Reference->Send(text);
}

// What the shop spends, each once for each intent, with the messages that answer it.
const SpendingRequest kBuyEnergySlot{"buyEnergySlot", {"energyStatus"}};
const SpendingRequest kBuy{"buy", {"energyReset", "energyStatus"}};
const SpendingRequest kBuyChest{"buyChest", {"buyChest"}};
const SpendingRequest kBuyFromVendor{"buyPellams", {"openedPellam"}};
const SpendingRequest kTakeDeal{"deal", {"playerInventory"}};

void SendOnce(const SpendingRequest& request, const QString& text) {
    if (Network::Reference) Network::Reference->SendOnce(request, text);
}

/// The shop's servers know two kinds of device.
QString ShopOS() {
    // Every platform other than Windows is reported as "android".
    return DeviceInfo::Reference->platform == PlatformType::windows ? "windows" : "android";
}

// Accepts what fits an int in decimal: "12" and "-5" pass, while an empty text, "12a" and
// "3000000000" do not.
bool IsWholeNumber(const QString& id) {
    bool number = false;
    id.toInt(&number);
    return number;
}

void PlayClick() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

}  // namespace

void Shop::GetShop() {
    Send(R"({"newShop": "true", "status": "list"})");
}

void Shop::GetExpansions() {
    Send(R"({"newShop": "true", "status": "listExpansions"})");
}

void Shop::GetEnergyRefillPrice() {
    Send(R"({"newShop": "true", "status": "getRefillPrice"})");
}

void Shop::GetEnergyPrice() {
    Send(R"({"newShop": "true", "status": "getEnergyPrice"})");
}

void Shop::BuyEnergySlot() {
    SendOnce(kBuyEnergySlot, R"({"newShop": "true", "status": "buyEnergySlot"})");
}

void Shop::GetEnergyStatus() {
    Send(R"({"profile": "true", "status": "self", "energy": "true"})");
}

void Shop::BuyItem(const QString& id, const QString& currency, const QString& packType) {
    if (!IsWholeNumber(id)) return;
    // The fields not named here keep their defaults, so the request goes out with status "buy" and
    // type "shop".
    SendOnce(kBuy, json::Write(BuyItemSend{.currency = currency, .packType = packType, .data = id, .os = ShopOS()}));
}

void Shop::BuyChest(const QString& id, const QString& type) {
    if (!IsWholeNumber(id)) return;
    SendOnce(kBuyChest, json::Write(BuyChestSend{.os = ShopOS(), .chestId = id, .type = type}));
}

void Shop::OpenSilverShop() {
    Send(json::Write(OpenSilverShopSend()));
}

void Shop::SilverShopBuyChest(int amount) {
    SendOnce(kBuyFromVendor, json::Write(SilverShopBuyChestSend{.amount = amount}));
}

void Shop::SetUI(const ShopData& data) {
    shopData = data;
    if (data.deal.empty()) {
        dealsStates->OpenState("No Deal");
        Log::SendToServer("deal is null");
    } else {
        // Only the first deal of the list is shown; further ones stay in shopData.
        ShowDeal(data.deal.front());
    }
    // A list without chests leaves the chest shop as it was, but nothing waits for it any longer.
    if (data.chestContents)
        UpdateUI_ChestShop::Reference->UpdateShopChests(*data.chestContents, data.chestGlobals);
    else
        Menu::Reference->menuStates->CloseLoading();
    // An absent list leaves the expansion cells alone, whereas a list that is present but empty
    // makes SetExpansionUI remove them all.
    if (data.expansions) PieceMealManager::Reference->SetExpansionUI(*data.expansions);
}

void Shop::ShowDeal(const DealData& deal) {
    dealsStates->OpenState("Loading");
    // A cost of 0 marks a gift: the label reads "FREE!" and BuyDeal asks about claiming instead of
    // purchasing. A cost of 250 is written as "250".
    freeDeal = deal.cost == 0;
    SceneObject& panel = *dealsStates->Object();
    const auto write = [&panel](const QString& name, const QString& text) {
        if (const auto label = panel.Descendant(name).As<Label>()) label->SetText(text);
    };
    write("CostText", freeDeal ? "FREE!" : QString::number(deal.cost));
    write("Title", deal.title);
    write("Description", deal.description);
    // Stops the timer of an earlier deal. If a second list came 2 seconds after the first, the old
    // timer would otherwise fire 1 second into the new download and end its loading early.
    CancelDelayed("deal");
    After(
        kDealPatienceSeconds, [this] { DownloadIsTakingTooMuchTime(); }, "deal");
    DownloadDealImageTest(deal.url);
}

// Replacing `www` drops the download of an earlier list, so that its picture cannot overwrite this one.
void Shop::DownloadDealImageTest(const QString& url) {
    www = std::make_unique<QObject>();
    // This object has two jobs: it is the context handed to the request, and it carries the "done"
    // property by which the callback tells the timer that the download has ended.
    QObject* download = www.get();
    Http::Get(url, download, [this, download](const HttpReply& reply) {
        // An empty sprite covers both failures, a request that did not succeed and a body that is
        // not a readable picture. The log line below tells them apart.
        const Sprite picture = reply.Ok() ? Sprite::FromFileData(reply.body) : Sprite();
        if (!picture) {
            LogLine("DownloadDealImage: error " + (reply.Ok() ? QString("not a picture") : reply.error));
            // The deal is shown without its picture rather than loading for ever.
            download->setProperty("done", true);
            return dealsStates->OpenState("ShowText");
        }
        // Marks the end before the timer can look, so that the timer does not put the text state
        // over the picture.
        download->setProperty("done", true);
        dealsStates->OpenState("ShowImage");
        if (const auto image = dealsStates->Object()->Descendant("downloadedImage").As<Picture>()) {
            image->SetSprite(picture);
        }
    });
}

void Shop::DownloadIsTakingTooMuchTime() {
    // A fresh object has no "done" property, which reads as false, so a download under way falls
    // through to the text. It is not cancelled here.
    if (www && www->property("done").toBool()) return;
    dealsStates->OpenState("ShowText");
}

// The freeDeal flag set by ShowDeal changes only the wording; both kinds of deal lead to the same
// request.
void Shop::BuyDeal() {
    const QString title = freeDeal ? "Claim This Deal?" : "Purchase This Deal?";
    const QString question = freeDeal ? "Do you want to claim this free deal?" : "Do you want to purchase this deal?";
    MessageWindow::Reference->DisplayMessageWithOptions(
        title, question, [this] { ConfirmBuyDeal(); }, [this] { DenyBuyDeal(); }, MessageAnswers::yesNo);
}

void Shop::ConfirmBuyDeal() {
    // The request names neither the deal nor its price, only the kind of device.
    SendOnce(kTakeDeal, QString(R"({"newShop": "true", "status": "deal","os": "%1"})").arg(ShopOS()));
    MessageWindow::Reference->CloseWindow();
}

void Shop::DenyBuyDeal() {
    MessageWindow::Reference->CloseWindow();
}

void Shop::BuyExpansion() {
    // The name and price in this question are fixed text, and ConfirmBuyExpansion sends a fixed id
    // and currency. None of them follows the shop list, so a change to the offer has to touch both
    // methods.
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Purchase This Expansion?", "Do you want to purchase the Amberfell Expansion for 150 gold?",
        [this] { ConfirmBuyExpansion(); }, MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void Shop::ConfirmBuyExpansion() {
    Inventory::Reference->BuyExpansion("110001", "gold", false);
    MessageWindow::Reference->CloseWindow();
}

void Shop::PurchaseNamechange() {
    if (nameChangeData.isEmpty()) {
        return MessageWindow::Reference->DisplayMessage(
            "Blank Field", "Please enter the name you wish to change to in the input field");
    }
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Purchase Item?", "Do you want to purchase this item?", [this] { PurchaseNameChangeAccept(); },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void Shop::PurchaseNameChangeAccept() {
    Profile::Reference->GetProfile();
    MessageWindow::Reference->CloseWindow();
}

void Shop::_SetRedeem() {
    // The timer and the button are optional and handled apart, so the button is enabled even where
    // no timer is linked. The timer's own countdownText is preferred, and a label found on its
    // object stands in when that is not set.
    if (bronzePackTimer) {
        const Ref<Label> label =
            bronzePackTimer->countdownText ? bronzePackTimer->countdownText : bronzePackTimer->Object()->Find<Label>();
        if (label) label->SetText("REDEEM FREE PACK!");
    }
    if (bronzePackButton) bronzePackButton->SetInteractable(true);
}

void ButtonManager_Shop::OnStarted() {
    const auto wire = [this](Button& button, std::function<void()> action) {
        // The listener keeps its own copy of the action, since the parameter is gone by the time
        // of a click. The action runs first, then the sound plays.
        button.onClick.AddListener(this, [action] {
            action();
            PlayClick();
        });
    };
    wire(*chestsButton, [] {
        Menu::Reference->OpenMenu("ChestShop");
        UpdateUI_ChestShop::Reference->InitializeState();
    });
    wire(*dealsButton, [] { Menu::Reference->OpenMenu("Deals"); });
    wire(*expansionsButton, [] { Menu::Reference->OpenMenu("Expansions"); });
    wire(*purchaseDealButton, [] { Shop::Reference->BuyDeal(); });
    wire(*packsButton, [] {
        Inventory::Reference->GetInventory();
        Menu::Reference->OpenModal(Strings::modal_BuyPacks);
    });
}
