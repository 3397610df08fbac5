/*
 * Fills a power-up tile from an item's id, count and cost, and sends the request to use it. A
 * private table maps the id to the name shown and the key sent. Both lookups read itemId, so
 * Initialize must run before either is asked for.
 */
#include "board/bar/InGameItem.h"

#include "engine/json/Json.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/SimpleState.h"
#include "net/connection/Network.h"

BOOST_DESCRIBE_STRUCT(InGameItem::UseInGameItem, (), (game, usePowerUp, powerUp, amount))

namespace {

struct PowerUp {
    QString displayName, key;
};

PowerUp PowerUpOf(const QString& itemId) {
    static const QHash<QString, PowerUp> kPowerUps{
        {"7001", {Strings::name_PowerUp1, "plusOneAttack"}},
        {"7002", {Strings::name_PowerUp2, "plusOneRecruit"}},
        {"7003", {Strings::name_PowerUp3, "plusOneDraw"}},
        {"7004", {Strings::name_PowerUp4, "newHand"}},
    };
    // An id outside the table gives a PowerUp whose two strings are empty, not an error.
    return kPowerUps.value(itemId);
}

}  // namespace

void InGameItem::Initialize(const QString& id, int count, int cost) {
    itemId = id;
    itemCount = count;
    itemCost = cost;
    itemType = GetItemType();
    itemCountText->SetText(QString("Owned: %1").arg(count));
    itemCostText->SetNumber(cost);
    // The count alone picks the face of the tile: 2 owned opens the use state, 0 the buy state.
    states->OpenState(count != 0 ? useInGameItemState : buyInGameItemState);
}

QString InGameItem::GetItemType() const {
    return PowerUpOf(itemId).displayName;
}

QString InGameItem::GetItemName() const {
    return PowerUpOf(itemId).key;
}

void InGameItem::ConfirmUseItem(int amount) {
    // The new counts come back with the profile's updates.
    static const SpendingRequest kUsePowerUp{"usePowerUp", {"profileUpdate", "profileData"}};
    Network::Reference->SendToGameServerOnce(kUsePowerUp,
                                             json::Write(UseInGameItem{.powerUp = GetItemName(), .amount = amount}));
    MessageWindow::Reference->CloseWindow();
}
