#include "standin/progress/Raids.h"

#include "standin/wire/Json.h"

namespace standin {

std::vector<Route> Raids::Routes() const {
    return {{Link::Game, "raids status=raidInfo", &Raids::SendStatus}};
}

void Raids::SendStatus(const Request& request) {
    request.Reply(wire::Message("raidStatus", {{"status", "noRaid"}, {"claim", false}, {"time", 0}, {"reward", ""}}));
}

}  // namespace standin
