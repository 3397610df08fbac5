/*
 * Shows one message at a time in a shared window, with either one button or two. The Display
 * methods narrow down to two paths, one for each layout, which bind the buttons and then call
 * Show. A button runs its callback and plays a sound but does not close the window by itself, so
 * callbacks have to call CloseWindow. While windowOpen is set, OnFrame also answers the keyboard.
 */
#include "foundation/message/MessageWindow.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/States.h"

namespace {

// Indexed by the number of the MessageAnswers value, so the rows must keep the order of that enum:
// index 1 gives "Accept" and "Deny".
constexpr std::pair<const char*, const char*> kAnswerLabels[] = {
    {"Yes", "No"}, {"Accept", "Deny"}, {"Confirm", "Cancel"}};

MessageWindow::Callback WithValue(MessageWindow::TextCallback callback, const QString& value) {
    // An empty callback is passed on as empty. Binding it would produce a callable that passes
    // Bind's test and then throws when the button is clicked.
    return callback ? std::bind(std::move(callback), value) : MessageWindow::Callback();
}

}  // namespace

void MessageWindow::OnCreated() {
    // The first instance keeps the Reference; later ones do not replace it.
    if (!Reference) Reference = this;
}

void MessageWindow::OnFrame() {
    if (!windowOpen) return;
    const bool asking = confirmButton->IsLive();
    // Escape means no to a question, but on a message with a single button it clicks that button
    // and so runs its callback.
    if (Input::KeyDown(Qt::Key_Escape)) (asking ? denyButton : oneButton)->Click();
    // With focus still on the window, the first of these keys selects the confirm button, the next
    // one deny, and so on in turn.
    if (asking && (Input::KeyDown(Qt::Key_Tab) || Input::KeyDown(Qt::Key_Left) || Input::KeyDown(Qt::Key_Right))) {
        (confirmButton->hasActiveFocus() ? denyButton : confirmButton)->Select();
    }
}

void MessageWindow::Show(const QString& title, const QString& message, const QString& layout) {
    titleText->SetText(title);
    messageText->SetText(message);
    modalWindow->SetActive(true);
    // The layout has to be opened before the focus is set below, because that choice depends on
    // whether the single button is live.
    buttonStates->OpenState(layout);
    windowOpen = true;

    // A question can arrive while the player types, so a stray Return or Space must not be able to say yes.
    (oneButton->IsLive() ? Ref<QQuickItem>(oneButton) : Ref<QQuickItem>(modalWindow))->forceActiveFocus();
}

void MessageWindow::Bind(Button& button, Callback callback, void (MessageWindow::*playSound)()) {
    // The buttons are reused for every message, so the callbacks of the previous one must go
    // first, or a click would run them too.
    button.onClick.RemoveAllListeners();
    // Without a callback the button only makes its sound, and the window stays open.
    if (callback) button.onClick.AddListener(this, std::move(callback));
    button.onClick.AddListener(this, playSound);
}

void MessageWindow::DisplayMessage(const QString& title, const QString& message) {
    DisplayMessage(title, message, [this] { CloseWindow(); });
}

void MessageWindow::DisplayMessage(const QString& title, const QString& message, Callback confirmCallback) {
    Bind(*oneButton, std::move(confirmCallback), &MessageWindow::PlayConfirmSound);
    Show(title, message, "OneButton");
}

void MessageWindow::DisplayMessageDontShowAgain(const QString& title, const QString& message,
                                                Callback confirmCallback) {
    // CloseWindow hides the toggle again, so a later plain message does not show it. It starts
    // unticked whatever the last answer was.
    dontShowToggle->SetActive(true);
    dontShowToggle->SetOn(false);
    DisplayMessage(title, message, std::move(confirmCallback));
}

// The labels now on the buttons are passed along as the custom answers. With the custom format the
// window therefore keeps the wording of the last question; the other formats ignore them.
void MessageWindow::DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                              Callback denyCallback, MessageAnswers answersFormat) {
    DisplayMessageWithOptions(title, message, std::move(confirmCallback), std::move(denyCallback), answersFormat,
                              yesButtonText->Text(), noButtonText->Text());
}

void MessageWindow::DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                              Callback denyCallback, const QString& confirmButtonText,
                                              const QString& denyButtonText) {
    Bind(*confirmButton, std::move(confirmCallback), &MessageWindow::PlayConfirmSound);
    Bind(*denyButton, std::move(denyCallback), &MessageWindow::PlayCancelSound);
    yesButtonText->SetText(confirmButtonText);
    noButtonText->SetText(denyButtonText);
    Show(title, message, "TwoButtons");
}

void MessageWindow::DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                              Callback denyCallback, MessageAnswers answersFormat,
                                              const QString& answer1, const QString& answer2) {
    const bool custom = answersFormat == MessageAnswers::custom;
    // Custom takes row 0 merely to have a valid row to refer to; its labels are not used.
    const auto& labels = kAnswerLabels[custom ? 0 : int(answersFormat)];
    DisplayMessageWithOptions(title, message, std::move(confirmCallback), std::move(denyCallback),
                              custom ? answer1 : labels.first, custom ? answer2 : labels.second);
}

void MessageWindow::DisplayMessageWithOptions(const QString& title, const QString& message,
                                              TextCallback confirmCallback, const QString& confirmValue,
                                              TextCallback denyCallback, const QString& denyValue,
                                              MessageAnswers answersFormat) {
    DisplayMessageWithOptions(title, message, WithValue(std::move(confirmCallback), confirmValue),
                              WithValue(std::move(denyCallback), denyValue), answersFormat);
}

void MessageWindow::CloseWindow() {
    // Closing twice does nothing the second time.
    if (!modalWindow->IsActive()) return;
    modalWindow->SetActive(false);
    dontShowToggle->SetActive(false);
    windowOpen = false;
}

// Clears the two answer buttons, including their sounds, and leaves the single button alone. The
// next question binds them afresh.
void MessageWindow::RemoveListeners() {
    confirmButton->onClick.RemoveAllListeners();
    denyButton->onClick.RemoveAllListeners();
}

void MessageWindow::PlayConfirmSound() {
    SoundController::Play(Strings::sound_PromptConfirm, Mixers::menuSFX());
}

void MessageWindow::PlayCancelSound() {
    SoundController::Play(Strings::sound_PromptCancel, Mixers::menuSFX());
}
