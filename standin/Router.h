#pragma once

#include <QString>
#include <string>

#include "standin/Topic.h"

namespace standin {

/// Finds the topic that answers a request.
class Router {
public:
    void Add(Topic& topic);
    /// Does nothing when no row fits.
    void Dispatch(const Request& request) const;

private:
    struct Condition {
        std::string key;
        QString value;  ///< Empty for a flag.
    };
    struct Row {
        bool Fits(const Request& request) const;

        Topic* topic;
        Route route;
        std::vector<Condition> conditions;
    };

    std::vector<Row> rows_;  ///< Longest pattern first.
};

}  // namespace standin
