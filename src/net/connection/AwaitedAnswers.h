#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

/// A kind of request that spends gold, silver, energy or an item, and the messages that answer it.
struct SpendingRequest {
    /// Requests of one kind share one wait, whatever they carry.
    QString kind;
    /// The ids of the messages that answer it. A refusal ("error", or the explanation of "genericMessage") ends every
    /// wait, since it does not say which request it refuses.
    QStringList answers;
    /// Called when the wait ends, however it ends, for a screen that shows the wait.
    std::function<void()> whenSettled = nullptr;
};

/// The spending requests that await their answers, so that one intent spends once: a second tap before the answer,
/// or before the request has failed, sends nothing, and the next tap after it sends again.
///
/// A wait ends with one of its answers, with any refusal, when its connection is lost, closed or made anew (nothing
/// sent before is answered on a new one), and at the latest after `kPatienceSeconds`, so that a request that the
/// server answers with nothing it names cannot hold its control for good.
class AwaitedAnswers {
public:
    /// Longer than a slow link is given before the connection counts as lost.
    static constexpr double kPatienceSeconds = 20;

    /// Whether a request of that kind may go out now. It may not while another of its kind awaits its answer.
    bool MayAsk(const QString& kind) const;
    /// The request has gone out on that connection.
    void Asked(const SpendingRequest& request, bool onGameServer);
    /// A message with this id has arrived, from a server or from the developer tools.
    void Heard(const QString& messageId);
    /// The connection is gone or new: nothing sent on it before will be answered.
    void ForgetConnection(bool gameServer);
    /// Once a frame: lets go of the waits that have lasted `kPatienceSeconds`.
    void LetGoOfOldWaits();

private:
    struct Wait {
        QStringList answers;
        std::function<void()> whenSettled;
        bool onGameServer = false;
        double since = 0;
    };

    void EndWhere(const std::function<bool(const QString& kind, const Wait& wait)>& ends);

    QHash<QString, Wait> waits_;
};
