#pragma once

#include "standin/Topic.h"

namespace standin {

/// Tells the menus that no raid is on.
class Raids : public Topic {
public:
    using Topic::Topic;

private:
    std::vector<Route> Routes() const override;

    void SendStatus(const Request& request);
};

}  // namespace standin
