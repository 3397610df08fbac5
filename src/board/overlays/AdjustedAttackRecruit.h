#pragma once

#include <boost/describe.hpp>

#include "engine/core/Component.h"
#include "engine/json/Json.h"

/// Entries 0 to 4 are the city's or the HQ's spaces; entry 5 is the mastermind or, for recruiting, the officer.
struct AdjustedData {
    static constexpr int kUnchanged = -1;

    /// An entry that cannot be read is unchanged too.
    json::Slots<int, kUnchanged> adjustedAttack, adjustedAttackHQ, adjustedRecruit;
};
BOOST_DESCRIBE_STRUCT(AdjustedData, (), (adjustedAttack, adjustedAttackHQ, adjustedRecruit))

/// Shows the attacks and costs that the server has changed, over those printed on the cards.
class AdjustedAttackRecruit : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<AdjustedAttackRecruit> Reference;

    /// Empty until the first message.
    AdjustedData currentData;

    Q_INVOKABLE void SetAttackRecruit(const QString& message);
    void SetAdjustedAttack(const List<int>& values);
    void SetAdjustedAttackHQ(const List<int>& values);
    void SetAdjustedRecruit(const List<int>& values);

    /// These three accept an absent card.
    void AddOverlay(SceneObject* card, int value);
    void CreateOverlay(SceneObject* card, int value);
    void DestroyOverlay(SceneObject* card);
    void ClearComponents(SceneObject* card);

protected:
    void OnCreated() override { Reference = this; }
};

/// Marks the city's villains whose twin has escaped, in the scheme where that matters.
class AttackOverlays : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<AttackOverlays> Reference;

    void SetEvilTwinOverlay();
    static bool IsATwin(const QString& name);

protected:
    void OnCreated() override { Reference = this; }
};
