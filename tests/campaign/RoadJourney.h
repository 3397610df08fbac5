#pragma once

#include "campaign/CampaignJourney.h"
#include "net/connection/Network.h"
#include "standin/wire/Json.h"

/// A journey that walks a table of roads, each a thing the player or a server does and what the client then asks
/// the servers for, in its order, over both connections.
class RoadJourney : public CampaignJourney {
protected:
    /// One road: what is done, the requests that must follow among all that it sends (each the whole compact text,
    /// or a part of it), in this order, those that must not, the texts and the modal on screen once the answers are
    /// in, and the texts that are then no longer there.
    struct Road {
        const char* name;
        std::function<void()> stimulus;
        QStringList sent;
        QStringList shown = {};
        QStringList notSent = {};
        QString modal = {};
        QStringList gone = {};
    };

    /// From now on, what the client sends, in the order it sends it, written compactly.
    void Record() {
        Network& network = *Network::Reference;
        network.onSent.AddListener(&network, [this](const QString& text) {
            const boost::json::value value = standin::wire::Parse(text.toUtf8());
            sentInOrder << (value.is_object() ? QString::fromUtf8(standin::wire::Encode(value.as_object())) : text);
        });
    }

    void Walk(const Road& road) {
        SCOPED_TRACE(road.name);
        const qsizetype before = sentInOrder.size();
        road.stimulus();
        Wait(0.6f);
        const QStringList made = sentInOrder.mid(before);
        qsizetype next = 0;
        for (const QString& expected : road.sent) {
            while (next < made.size() && !made[next].contains(expected)) ++next;
            ASSERT_LT(next, made.size()) << "not sent, or not in this order: " << expected.toStdString() << "\nsent:\n"
                                         << made.join('\n').toStdString();
            ++next;
        }
        for (const QString& refused : road.notSent)
            EXPECT_TRUE(made.filter(refused).isEmpty()) << "sent: " << refused.toStdString();
        for (const QString& text : road.shown) EXPECT_TRUE(WaitForText(text, 2)) << text.toStdString();
        if (!road.modal.isEmpty()) EXPECT_EQ(CurrentModal(), road.modal);
        for (const QString& text : road.gone) EXPECT_FALSE(driver.Shows(text)) << text.toStdString();
    }
    /// Past the send locks of the campaign's requests.
    void Settle() { Wait(0.3f); }

    QStringList sentInOrder;
};
