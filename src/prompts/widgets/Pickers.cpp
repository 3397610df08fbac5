/*
 * Hands the clicked object to the player as the answer, and asks first when the choice is to be
 * random. The hero list is filled once at the start and returns to its first entry when disabled,
 * while the player entries are refreshed at each enabling.
 */
#include "prompts/widgets/Pickers.h"

#include "catalogue/cards/CardDataBase.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"

void ChooseCardForPrompt::Pick() {
    Player::Reference->SelectPromptCard(Object());
}

void DoneButton::ButtonPressed() {
    // The window can outlast the button, so the callback holds a checked reference. If the button
    // is gone, a yes merely closes the window.
    const auto confirm = [button = Ref(this)] { button ? button->ButtonConfirm() : ButtonDeny(); };
    MessageWindow::Reference->DisplayMessageWithOptions("Random?",
                                                        "Do you want the computer to make a random choice for you?",
                                                        confirm, ButtonDeny, MessageAnswers::yesNo);
}

void DoneButton::ButtonConfirm() {
    // The question may have run out of time behind the window.
    if (IsRunning()) Pick();
    MessageWindow::Dismiss();
}

void DoneButton::ButtonDeny() {
    MessageWindow::Dismiss();
}

QString HeroNameDropDown::GetSelectedHeroName() const {
    return heroNamesDropDown->Text();
}

void HeroNameDropDown::OnStarted() {
    const List<QString> heroes = CardDataBase::GetHeroNames();
    QStringList options(heroes.begin(), heroes.end());
    options.sort();
    heroNamesDropDown->SetOptions(options);
}

void HeroNameDropDown::OnDisabled() {
    // The dropdown may already be gone when this runs during teardown.
    if (heroNamesDropDown) heroNamesDropDown->SetValueQuietly(0);
}

void ChoosePlayerName::OnEnabled() {
    const Names& names = GameState::Reference->names;
    for (int seat = 0; seat < playerNames.size(); ++seat) {
        // With three names and five entries, the last two are hidden, and ValueOr keeps their
        // lookup from running past the end.
        playerNames[seat]->SetActive(names.HasIndex(seat));
        playerNames[seat]->Child(0)->Find<Label>()->SetText(names.ValueOr(seat));
    }
}
