#pragma once

#include "standin/Topic.h"

namespace standin {

/// The shop list and its deals. Each day brings a free gift and then the deals for gold, each offered once.
class Shop : public Topic {
public:
    using Topic::Topic;

    /// The packaged picture that a deal's address stands for; empty for any other path.
    static QString PictureAt(const QString& path);

    void Push(const Account& account);

private:
    std::vector<Route> Routes() const override;

    void List(const Request& request) { Push(request.account); }
    void TakeDeal(const Request& request);

    qint64 Today() const;
    int DealsTakenToday(const Account& account) const;
};

}  // namespace standin
