/*
 * Chooses the topic for a request by testing its body against rows of conditions made from the
 * route patterns. Dispatch takes the first row that fits, so the order of rows settles which of
 * several matches wins.
 */
#include "standin/Router.h"

#include <QStringList>
#include <algorithm>

#include "standin/wire/Json.h"

namespace standin {

void Router::Add(Topic& topic) {
    for (const Route& route : topic.Routes()) {
        // Holds a plain pointer, so the topic must outlive the router.
        Row row{&topic, route, {}};
        // The pattern "a=b c" asks for the text "b" under `a` and for the flag `c`.
        for (const QString& word : QString(route.pattern).split(' '))
            row.conditions.push_back({word.section('=', 0, 0).toStdString(), word.section('=', 1)});
        rows_.push_back(std::move(row));
    }
    // The stable sort keeps rows of equal length in the order they were added.
    std::ranges::stable_sort(rows_, std::greater(), [](const Row& row) { return row.conditions.size(); });
}

void Router::Dispatch(const Request& request) const {
    const auto row = std::ranges::find_if(rows_, [&](const Row& row) { return row.Fits(request); });
    if (row != rows_.end()) row->route.answer(*row->topic, request);
}

bool Router::Row::Fits(const Request& request) const {
    return route.link == request.connection.link && std::ranges::all_of(conditions, [&](const Condition& condition) {
               return condition.value.isEmpty() ? wire::Flag(request.body, condition.key)
                                                : wire::Text(request.body, condition.key) == condition.value;
           });
}

}  // namespace standin
