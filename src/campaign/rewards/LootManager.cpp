/*
 * Shows the loot boxes that the server counts as unopened, and what an opened one held. A tap
 * removes its box at once and sends a request; the server's word comes in through `ReceiveLoot`.
 * `lootBoxes` and `lootPositionIndicies` match entry for entry, so whatever changes one has to
 * change the other.
 */
#include "campaign/rewards/LootManager.h"

#include <QRandomGenerator>

#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shell/Menu.h"
#include "net/connection/Network.h"

namespace {

// The message does not say which box was tapped; the boxes differ only on the screen.
struct OpenLootSend {
    bool campaign = true, loot = true;
};
BOOST_DESCRIBE_STRUCT(OpenLootSend, (), (campaign, loot))

const QString kLootModal = "LootItem";

}  // namespace

void LootManager::ReceiveLoot(const ::ReceiveLoot& data) {
    // After a tap on one of 5 boxes, 4 are left. If the server also says 4, they keep their spots
    // instead of being scattered anew.
    if (lootBoxes.size() != data.lootAvailable) SpawnLootBoxes(data.lootAvailable);
    SetLootUIText(data.lootAvailable);
    if (!data.loot.isEmpty()) ShowReward(data.loot);
}

void LootManager::SetLootUIText(int amount) {
    if (!lootCount) return;
    lootCount->SetText("x" + QString::number(std::max(0, amount)));
    // No boxes, no count beside the empty road.
    lootCount->SetActive(amount > 0);
}

void LootManager::SpawnLootBoxes(int amount) {
    // Runs before the amount is capped, so the label tells the full number: 8 boxes on 6 spots
    // show "x8" above 6 boxes.
    SetLootUIText(amount);
    lootPositionIndicies.clear();
    MyExtensionMethods::DestroyAndClear(lootBoxes);
    // One box a spot at most: more than there are spots would never find a free one.
    amount = std::min(amount, lootBoxParent->ChildCount());
    for (int k = 0; k < amount; ++k) {
        int spot = 0;
        // Draws again until the spot is free. This ends because the cap above leaves at least one
        // spot free on each round.
        do {
            spot = QRandomGenerator::global()->bounded(lootBoxParent->ChildCount());
        } while (lootPositionIndicies.Contains(spot));
        lootPositionIndicies.push_back(spot);
        const Ref<SceneObject> box = Spawn(lootBox, lootBoxParent->Child(spot));
        lootBoxes.push_back(box);
        if (const auto button = box->FindBelow<Button>())
            button->onClick.AddListener(this, [this, box] { OpenLootBox(box); });
    }
}

void LootManager::OpenLootBox(const Ref<SceneObject>& box) {
    const auto found = std::ranges::find(lootBoxes, box);
    // A box already taken out of the list is ignored, so it cannot send a second request.
    if (found == lootBoxes.end()) return;
    // Worked out before `erase`, which makes the iterator invalid.
    const auto index = found - lootBoxes.begin();
    lootBoxes.erase(found);
    lootPositionIndicies.erase(lootPositionIndicies.begin() + index);
    box->Destroy();
    OpenLoot();
}

void LootManager::OpenLoot() {
    Network::Reference->SendToGameServer(json::Write(OpenLootSend()));
}

// Takes one word for energy, or a count and a kind: "50 gold" shows the picture "Rewards/gold" and
// the text "+50 GOLD".
void LootManager::ShowReward(const QString& reward) {
    Menu::Reference->OpenModal(kLootModal);
    const QStringList pieces = reward.split(' ');
    QString picture, text;
    if (pieces.size() == 1 && reward == "energy_available") {
        picture = "Rewards/energy slot";
        text = "+1 Energy";
    } else if (pieces.size() == 2) {
        const QString& count = pieces[0];
        const QString& kind = pieces[1];
        if (kind == "gold" || kind == "silver") {
            picture = "Rewards/" + kind;
            text = '+' + count + ' ' + kind.toUpper();
        } else if (kind == "bronze_pack" || kind == "silver_pack" || kind == "gold_pack") {
            picture = "Rewards/" + kind;
            text = count + " Pack";
        } else if (kind == "energy_available") {
            picture = "Rewards/energy slot";
            text = "+1 Energy";
        } else if (kind.contains("hero_piece") && kind.split('_').size() >= 3) {
            // The third part names the picture, so the size is checked before it is read.
            picture = "Type/" + kind.split('_')[2];
            text = '+' + count + "HP";
        }
    }
    // A reward of another form shows nothing, rather than what the last box held.
    if (lootImage) lootImage->SetSource(picture);
    if (lootText) lootText->SetText(text);
}
