/*
 * Builds the selectable lists of heroes, villains, henchmen and allies, and keeps the player's
 * choices along with the groups that a mastermind or scheme forces. List building is cut into
 * queued steps, so it can run in short slices ahead of time or in one go. A click on a cell goes
 * to Toggle, which edits the chosen names, and Refresh then adds the fixed groups and redraws
 * markers and slots. When the mastermind, scheme or kind of match changes,
 * _ChooseNewMastermindScheme resets the villains and henchmen. Names on the labels are the keys
 * that tie cells to choices.
 */
#include "lobby/picker/ChooseHeroesVillains.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/play/PlayClick.h"
#include "net/account/Profile.h"

#include <QElapsedTimer>
#include <optional>

using MyExtensionMethods::DestroyAndClear;

namespace {

// Positions of the children within a character cell. They are used as indexes, so they must match
// the order in the cell template.
enum CellChild { kNameText, kFixedMarker, kChosenMarker, kLock };

constexpr int kHeroSlots = 6, kVillainSlots = 4, kHenchmenSlots = 2;
/// One mastermind and its epic form lead henchmen rather than villains.
const List<int> kLeadersOfHenchmen = {1, 9};
// Compared with schemeIntValue in AmountOfHenchmen; a scheme listed here adds one henchmen slot.
const List<int> kSchemesWithExtraHenchmen = {3, 12};
const QString kRandom = "Random";

using Offer = std::function<void()>;

bool IsUsable(const Character& character) {
    // Core characters are usable whatever their owned value; others need exactly 1.
    return character.expansion == expansion::Core || character.owned == 1;
}

// The visible label identifies the cell, so its text has to equal the name kept in chosen.
QString NameOn(const Ref<SceneObject>& cell) {
    return cell->Child(kNameText).As<Label>()->Text();
}

}  // namespace

void ChooseHeroesVillains::FollowProfile() {
    // Replaces any steps still waiting. A half-built list is no problem for the new queue, since
    // the steps for a group begin by destroying its cells.
    listSteps_ = ListSteps();
    if (IsRunning()) MakeLists();
}

void ChooseHeroesVillains::MakeListsAhead() {
    if (listSteps_.empty() || IsRunning()) return;
    if (!aheadTimer_) {
        aheadTimer_ = new QTimer(this);
        // An interval of zero fires whenever the event loop has no other events to handle, so the
        // work fills idle time.
        aheadTimer_->setInterval(0);
        // A slice short enough that the frames of the screen on show keep their pace.
        connect(aheadTimer_, &QTimer::timeout, this, [this] { MakeLists(4); });
    }
    aheadTimer_->start();
}

// A negative budget runs the queue to its end. Otherwise the clock is checked between steps, so
// one slow step can exceed the budget; with 4 ms, no new step starts once 4 ms have passed.
void ChooseHeroesVillains::MakeLists(int budgetMs) {
    QElapsedTimer clock;
    clock.start();
    while (!listSteps_.empty() && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        const auto step = std::move(listSteps_.front());
        listSteps_.pop_front();
        step();
    }
    // Without this the zero-interval timer would go on firing with nothing to do.
    if (listSteps_.empty() && aheadTimer_) aheadTimer_->stop();
}

// Reads the catalogue and ownership now but touches the cells later, when the steps run. What is
// locked is therefore fixed at this point, and a changed profile needs a new queue from
// FollowProfile. Per group the order is clear, add, refresh, as Refresh marks the cells that the
// earlier steps have made.
std::deque<std::function<void()>> ChooseHeroesVillains::ListSteps() {
    std::deque<std::function<void()>> steps;
    const auto begin = [&](Group& group) { steps.push_back([&group] { DestroyAndClear(group.cells); }); };
    const auto add = [&](Group& group, kzrCharacter member, const QString& name, const Offer& offer,
                         std::optional<bool> interactable = {}) {
        // Name and offer are captured by value because they are gone when the step runs; the group
        // is a reference and has to outlive the queue.
        steps.push_back([this, &group, member, name, offer, interactable] {
            AddToList(group, member, name, offer);
            if (interactable) group.cells.back().As<Button>()->SetInteractable(*interactable);
        });
    };
    const auto end = [&](Group& group) { steps.push_back([this, &group] { Refresh(group); }); };

    begin(heroes);
    for (Character* hero : CardDataBase::GetHeroes()) {
        if (!hero->availableForPurchase) continue;
        const Offer offer = [hero] { PieceMealManager::Reference->BuyHero(hero); };
        // An empty offer means the cell can be chosen; a filled one makes it a locked cell that
        // leads to the store.
        add(heroes, hero->kzrCharacterName, hero->name, IsUsable(*hero) ? Offer() : offer);
    }
    end(heroes);

    begin(villains);
    for (Character* group : CardDataBase::GetVillains()) {
        if (!group->availableForPurchase) continue;
        const Offer offer = [group] {
            PieceMealManager::Reference->BuyMastermindUsingCampaignWorld(group->campaignWorld);
        };
        add(villains, group->kzrCharacterName, group->name, IsUsable(*group) ? Offer() : offer);
    }
    end(villains);

    begin(henchmen);
    const Offer buy3D = [] {
        if (Character* offer = CardDataBase::GetCharacter(kzrCharacter::Mirelle, false))
            PieceMealManager::Reference->Buy3DExpansion(offer);
    };
    for (const kzrCharacter member : CardDataBase::GetHenchMenNames(expansion::All)) {
        const expansion set = CardDataBase::GetExpansionOfCharacter(member);
        // These henchmen are left out of the list altogether unless the profile owns the set,
        // whereas unowned 3D ones stay visible with a lock.
        if (set == expansion::Amberfell && Profile::Data().amberfell != 1) continue;
        const bool locked = set == expansion::ThreeD && !Profile::Reference->Is3DOwned();
        const bool sold = set == expansion::Core || set == expansion::Amberfell || set == expansion::ThreeD;
        // The last argument makes the button interactable. An unowned 3D member has both locked
        // and sold true, so it shows the lock and a click opens the offer; a member of a set not
        // named above is listed but cannot be clicked.
        add(henchmen, member, CardDataBase::GetNameOfCharacter(member), locked ? buy3D : Offer(), sold);
    }
    end(henchmen);

    begin(allies);
    const Offer buySquires = [] { Menu::Reference->OpenModal(Strings::modal_BuySquireMuster); };
    for (const kzrCharacter member : CardDataBase::GetAlliesNames(expansion::All)) {
        // Allies from any other set are listed with a button that does not respond.
        const bool sold = CardDataBase::GetExpansionOfCharacter(member) == expansion::SquireMuster;
        const bool locked = sold && !Profile::Reference->IsSquireMusterOwned();
        add(allies, member, CardDataBase::GetNameOfCharacter(member), locked ? buySquires : Offer(), sold);
    }
    end(allies);
    return steps;
}

Ref<SceneObject> ChooseHeroesVillains::SpawnCell(SceneObject* parent, const QString& name, const QString& portrait) {
    const auto cell = Spawn(characterCell, parent);
    cell->Child(kNameText).As<Label>()->SetText(name);
    Picture::Of(cell)->SetSource("HeroProfilePics/" + portrait);
    return cell;
}

void ChooseHeroesVillains::AddToList(Group& group, kzrCharacter member, const QString& name, const Offer& offer) {
    const auto cell = SpawnCell(group.listParent, name, ToText(member));
    cell->SetName("Cell_" + name);
    cell->Child(kLock)->SetActive(bool(offer));
    // A cell gets one listener, either the offer or the toggle, so a click on a locked cell never
    // selects it.
    cell.As<Button>()->onClick.AddListener(
        this, offer ? offer : [this, &group, name] { Toggle(group, name); });
    group.cells.push_back(cell);
}

int ChooseHeroesVillains::AmountOfHenchmen() const {
    const CardDB* scheme = matchSettings ? matchSettings->scheme : nullptr;
    // Two slots normally, also when no scheme is known yet. A scheme with value 12 gives 2 + 1 =
    // 3.
    return kHenchmenSlots + (scheme && kSchemesWithExtraHenchmen.Contains(scheme->schemeIntValue) ? 1 : 0);
}

int ChooseHeroesVillains::SlotsOf(const Group& group) const {
    // Groups are told apart by address, so this needs the member itself and not a copy. Whatever
    // is neither heroes nor villains gets the henchmen's count.
    return &group == &heroes ? kHeroSlots : &group == &villains ? kVillainSlots : AmountOfHenchmen();
}

// Names that the current picks force into a group. The mastermind's own group counts outside solo
// play only, while the scheme's required villains count in both. If both demand the same group, it
// is listed once and takes one slot.
List<QString> ChooseHeroesVillains::FixedIn(const Group& group) const {
    List<QString> fixed;
    if (!matchSettings) return fixed;
    const auto add = [&fixed](const QString& name) {
        if (!name.isEmpty() && !fixed.Contains(name)) fixed.push_back(name);
    };
    if (const Character* mastermind = matchSettings->mastermind; mastermind && !matchSettings->solo) {
        // A mastermind with server value 9 puts its group among the henchmen; one with value 2
        // puts it among the villains.
        const Group& led = kLeadersOfHenchmen.Contains(mastermind->mmServerValue) ? henchmen : villains;
        if (&group == &led) add(mastermind->mmAlwaysLeads);
    }
    if (&group == &villains && matchSettings->scheme) add(matchSettings->scheme->requiredVillainGroup);
    return fixed;
}

void ChooseHeroesVillains::Refresh(Group& group) {
    // Rebuilt from both kinds before isRequired is asked below, whichever group is being
    // refreshed.
    required = FixedIn(villains);
    required.Append(FixedIn(henchmen));

    // The row shows the fixed groups first, wherever they stand in the list that is sent.
    List<QString> shown = FixedIn(group);
    for (const QString& name : shown) {
        // Fixed names become part of the selection that is sent. With A and B chosen and C fixed,
        // chosen becomes {A, B, C} while shown becomes {C, A, B}.
        if (!group.chosen.Contains(name)) group.chosen.push_back(name);
    }
    for (const QString& name : group.chosen) {
        if (!shown.Contains(name)) shown.push_back(name);
    }

    for (const auto& cell : group.cells) {
        const QString name = NameOn(cell);
        cell->Child(kFixedMarker)->SetActive(isRequired(name));
        // A fixed name is in chosen as well, so it is excluded here to keep the two markers from
        // appearing together.
        cell->Child(kChosenMarker)->SetActive(group.chosen.Contains(name) && !isRequired(name));
    }

    // A group without a row has just its list to mark, and the slots cannot be worked out before
    // the match settings are known.
    if (!group.rowParent || !matchSettings) return;
    henchmenPlayerStates->OpenState(AmountOfHenchmen() > kHenchmenSlots ? "extra" : "normal");
    DestroyAndClear(group.row);
    for (int i = 0; i < SlotsOf(group); ++i) {
        // Slots beyond the chosen names become "Random" placeholders that cannot be clicked: two
        // villains fill slots 0 and 1, and slots 2 and 3 stay open.
        const QString name = shown.ValueOr(i, kRandom);
        const bool open = !shown.HasIndex(i);
        const auto slot =
            SpawnCell(*group.rowParent, name, open ? kRandom : ToText(CardDataBase::GetNameOfCharacter(name)));
        slot->SetName("Slot_" + name);
        slot->Child(kFixedMarker)->SetActive(isRequired(name));
        slot.As<Button>()->SetInteractable(!open);
        // A filled slot holds a chosen name, so this click asks Toggle to take it out.
        slot.As<Button>()->onClick.AddListener(this, [this, &group, name] { Toggle(group, name); });
        group.row.push_back(slot);
    }
}

void ChooseHeroesVillains::Toggle(Group& group, const QString& name) {
    if (group.chosen.Contains(name)) {
        if (isRequired(name) && !matchSettings->solo) return;
        group.chosen.Remove(name);
    } else {
        // The limit applies to groups with a row. A seventh hero is ignored without a redraw or a
        // click sound.
        if (group.rowParent && group.chosen.size() >= SlotsOf(group)) return;
        group.chosen.push_back(name);
    }
    Refresh(group);
    PlayClick();
}

void ChooseHeroesVillains::_SetPrivateMatchSettings(SceneObject* obj) {
    const auto settings = obj->Find<PrivateMatchSettings>();
    // The exchange stores the new settings and compares the old ones in one step. Refresh redraws
    // the heroes without clearing their picks.
    if (std::exchange(matchSettings, settings) != settings) {
        Refresh(heroes);
        Reset();
    }
    _ChooseNewMastermindScheme();
}

void ChooseHeroesVillains::_ChooseNewMastermindScheme() {
    if (!matchSettings) return;
    const auto now =
        std::make_tuple(matchSettings->mastermind ? matchSettings->mastermind->name : QString(),
                        matchSettings->scheme ? matchSettings->scheme->cardName : QString(), matchSettings->solo);
    // A tuple of references: assigning to it below writes the three members, so the next call
    // compares with these values.
    auto recorded = std::tie(currentMastermind, currentScheme, currentSolo);
    // Picking the same mastermind and scheme again keeps the player's villains and henchmen. A
    // switch between solo and friends counts as a change even with the same cards.
    if (recorded == now) return;
    recorded = now;
    Reset();
}

void ChooseHeroesVillains::Reset() {
    ResetVillains();
    ResetHenchmen();
}

void ChooseHeroesVillains::Clear(Group& group) {
    group.chosen.clear();
    // Refresh puts the fixed names back at once, so a cleared group may not be empty afterwards.
    Refresh(group);
}

void ChooseHeroesVillains::_ViewExpansionMessage(const QString& expansion) {
    const auto confirmBuyExpansion = [this] {
        MessageWindow::Dismiss();
        if (shopStates) shopStates->OpenStateAndParent(Strings::menu_Expansions);
    };
    const auto denyBuyExpansion = [this] {
        MessageWindow::Dismiss();
        // Reopens the hero picker, because the modals were closed when the question was put up.
        if (modalStates) modalStates->OpenState("ChooseHeroes");
    };
    MessageWindow::Reference->DisplayMessageWithOptions(
        "View Expansion?",
        QString("View the %1 expansion in the shop? \n The %1 expansion includes new Masterminds, Schemes, Heroes, and "
                "Villains!")
            .arg(expansion),
        confirmBuyExpansion, denyBuyExpansion, MessageAnswers::yesNo);
    if (modalStates) modalStates->CloseAll();
}
