#include "standin/progress/Career.h"
#include "standin/progress/Energy.h"
#include "standin/progress/Raids.h"
#include "standin/session/AccountSettings.h"
#include "standin/session/Profiles.h"

namespace standin {
namespace {

template <class... Topics>
std::vector<std::unique_ptr<Topic>> Make(Server& server) {
    std::vector<std::unique_ptr<Topic>> topics;
    (topics.push_back(std::make_unique<Topics>(server)), ...);
    return topics;
}

}  // namespace

std::vector<std::unique_ptr<Topic>> MakeTopics(Server& server) {
    return Make<Profiles, AccountSettings, Energy, Career, Raids>(server);
}

}  // namespace standin
