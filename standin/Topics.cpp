/*
 * Builds the list of topics in one fixed order. `Server::Tell` walks its list from front to back,
 * so a topic named earlier hears of an event first.
 */
#include "standin/economy/Chests.h"
#include "standin/economy/Expansions.h"
#include "standin/economy/Inventory.h"
#include "standin/economy/Shop.h"
#include "standin/lobby/Lobbies.h"
#include "standin/lobby/Matches.h"
#include "standin/lobby/Queues.h"
#include "standin/lobby/Spectators.h"
#include "standin/progress/Campaign.h"
#include "standin/progress/Career.h"
#include "standin/progress/Energy.h"
#include "standin/progress/League.h"
#include "standin/progress/Quests.h"
#include "standin/progress/Raids.h"
#include "standin/session/AccountSettings.h"
#include "standin/session/Cheats.h"
#include "standin/session/Profiles.h"
#include "standin/social/Chat.h"
#include "standin/social/Friends.h"
#include "standin/social/News.h"

namespace standin {
namespace {

template <class... Topics>
std::vector<std::unique_ptr<Topic>> Make(Server& server) {
    // The fold over the comma runs from left to right, so topics are constructed and stored as the
    // type arguments stand. The list is local until it is returned, so a constructor cannot find
    // the other topics through `Server::Get`.
    std::vector<std::unique_ptr<Topic>> topics;
    (topics.push_back(std::make_unique<Topics>(server)), ...);
    return topics;
}

}  // namespace

std::vector<std::unique_ptr<Topic>> MakeTopics(Server& server) {
    // The queues settle who won a gauntlet, the career pays for it, and the league counts what was paid.
    return Make<Profiles, AccountSettings, Inventory, Chests, Expansions, Shop, Matches, Spectators, Queues, Lobbies,
                Energy, Campaign, Career, League, Quests, Raids, Friends, Chat, News, Cheats>(server);
}

}  // namespace standin
