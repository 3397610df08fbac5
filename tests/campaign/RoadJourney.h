#pragma once

#include "campaign/CampaignJourney.h"
#include "journeys/SentInOrder.h"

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

    /// From now on, what the client sends, in the order it sends it.
    void Record() { wire.Listen(); }

    void Walk(const Road& road) {
        SCOPED_TRACE(road.name);
        const qsizetype before = wire.Mark();
        road.stimulus();
        Wait(0.6f);
        SentInOrder::Expect(wire.Since(before), {road.sent, road.notSent});
        SentInOrder::Sight sight{road.shown, road.gone};
        if (!road.modal.isEmpty()) sight.modal = road.modal;
        SentInOrder::Expect(sight, {[this](const QString& text) { return WaitForText(text, 2); },
                                    [this](const QString& text) { return driver.Shows(text); },
                                    {},
                                    &CurrentModal});
    }
    /// Past the send locks of the campaign's requests.
    void Settle() { Wait(0.3f); }

    SentInOrder wire;
};
