#pragma once

#include "catalogue/cards/CatalogueEnums.h"
#include "engine/core/Component.h"

#include <QTimer>
#include <deque>
#include <functional>

class PrivateMatchSettings;
class QQmlComponent;
class States;
struct Character;

/// The heroes, villain groups, henchmen and allies that the host asks for. The server fills what is left open.
class ChooseHeroesVillains : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ChooseHeroesVillains> Reference;

    /// Display names, in the order chosen.
    SETTINGS(QString, selectedHeroNames);
    SETTINGS(QString, selectedVillainNames);
    SETTINGS(QString, selectedHenchmenNames);
    SETTINGS(QString, selectedAlliesNames);
    /// The groups that the mastermind and the scheme impose.
    List<QString> required;

    // A "selection" is the row of slots, a "content" the full list.
    LINK(SceneObject, heroSelectionParent);
    LINK(SceneObject, heroContentParent);
    LINK(SceneObject, villainSelectionParent);
    LINK(SceneObject, villainContentParent);
    LINK(SceneObject, henchmenSelectionParent);
    LINK(SceneObject, henchmenContentParent);
    LINK(SceneObject, alliesContentParent);
    /// A button whose children are its name, the fixed marker, the chosen marker, the lock and the portrait.
    LINK(QQmlComponent, characterCell);
    /// "normal" for two slots, "extra" for three.
    LINK(States, henchmenPlayerStates);
    LINK(States, heroesVillainsStates);
    OPTIONAL_LINK(States, modalStates);
    OPTIONAL_LINK(States, shopStates);
    /// Without them the rows are not built.
    Ref<PrivateMatchSettings> matchSettings;

    /// The lists of what the profile allows hold some hundreds of cells, which take a fifth of a second to make and
    /// are of no use to a player who never opens the picker. They are made again at once while the picker is on
    /// screen; otherwise a little at a time once the way to it opens (MakeListsAhead), and what is left when it shows.
    void FollowProfile();
    void MakeListsAhead();

    Q_INVOKABLE void _SetPrivateMatchSettings(SceneObject* obj);
    /// Resets the villains and henchmen if they were chosen for another match.
    Q_INVOKABLE void _ChooseNewMastermindScheme();
    Q_INVOKABLE void Reset();
    Q_INVOKABLE void _ResetHeroes() { Clear(heroes); }
    Q_INVOKABLE void ResetVillains() { Clear(villains); }
    Q_INVOKABLE void ResetHenchmen() { Clear(henchmen); }
    Q_INVOKABLE void _ViewExpansionMessage(const QString& expansion);

    int AmountOfHenchmen() const;
    bool isRequired(const QString& name) const { return required.Contains(name); }

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override { MakeLists(); }

private:
    using Cells = List<Ref<SceneObject>>;

    /// One of the four kinds, with what has been built for it.
    struct Group {
        List<QString>& chosen;
        Ref<SceneObject>& listParent;
        /// Null for allies, who have neither a row nor a limit.
        Ref<SceneObject>* rowParent;
        Cells cells{}, row{};
    };

    /// The steps that make the four lists again, in order.
    std::deque<std::function<void()>> ListSteps();
    /// Takes the steps left, or as many as fit in `budgetMs`.
    void MakeLists(int budgetMs = -1);
    Ref<SceneObject> SpawnCell(SceneObject* parent, const QString& name, const QString& portrait);
    /// With an `offer`, the cell is locked and a tap leads to the store.
    void AddToList(Group& group, kzrCharacter member, const QString& name, const std::function<void()>& offer = {});
    int SlotsOf(const Group& group) const;
    List<QString> FixedIn(const Group& group) const;
    void Refresh(Group& group);
    void Clear(Group& group);
    void Toggle(Group& group, const QString& name);

    Group heroes{selectedHeroNames, heroContentParent, &heroSelectionParent};
    Group villains{selectedVillainNames, villainContentParent, &villainSelectionParent};
    Group henchmen{selectedHenchmenNames, henchmenContentParent, &henchmenSelectionParent};
    Group allies{selectedAlliesNames, alliesContentParent, nullptr};
    /// The match for which villains and henchmen were chosen.
    QString currentMastermind, currentScheme;
    bool currentSolo = false;
    std::deque<std::function<void()>> listSteps_;
    QTimer* aheadTimer_ = nullptr;
};
