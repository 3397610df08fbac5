#pragma once

#include <optional>

#include "engine/core/Component.h"

class Label;

/// The window that sums up the match: what the decks hold and how far evil has come.
class GameSummary : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A count that the caller leaves out keeps its label.
    struct GameData {
        std::optional<int> villainDeck{}, heroDeck{}, playerDeck{}, bystanderDeck{};
        std::optional<int> villainEscape{}, twistReveal{}, masterStrike{};

        void ZeroOut() { *this = {0, 0, 0, 0, 0, 0, 0}; }
    };

    LINK(Label, villainDeck);
    LINK(Label, heroDeck);
    LINK(Label, bystanderDeck);
    LINK(Label, villainEscape);
    LINK(Label, twistReveal);
    LINK(Label, masterStrike);
    LINK(Label, currentUser);
    LINKS(SceneObject, debugObjects);

    void SetUp(const GameData& data);
    void SetCurrentUserName(const QString& name);
};
