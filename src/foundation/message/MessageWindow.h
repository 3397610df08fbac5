#pragma once

#include "engine/core/Component.h"

class Button;
class Label;
class States;
class Toggle;

enum class MessageAnswers { yesNo, acceptDeny, confirmCancel, custom };

/// The one window for notices and questions. A new message replaces the one shown. Only the form without a callback
/// closes the window by itself; every other callback calls CloseWindow.
class MessageWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Callback = std::function<void()>;
    using TextCallback = std::function<void(const QString&)>;

    static inline Ref<MessageWindow> Reference;

    LINK(SceneObject, modalWindow);
    LINK(States, buttonStates);
    LINK(Label, titleText);
    LINK(Label, messageText);
    LINK(Label, oneButtonText);
    LINK(Label, yesButtonText);
    LINK(Label, noButtonText);
    LINK(Button, oneButton);
    LINK(Button, confirmButton);
    LINK(Button, denyButton);
    LINK(Toggle, dontShowToggle);
    SETTING(bool, windowOpen) = false;

    Q_INVOKABLE void DisplayMessage(const QString& title, const QString& message);
    void DisplayMessage(const QString& title, const QString& message, Callback confirmCallback);
    void DisplayMessageDontShowAgain(const QString& title, const QString& message, Callback confirmCallback);

    /// `custom` keeps the labels of the previous question.
    void DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                   Callback denyCallback, MessageAnswers answersFormat);
    void DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                   Callback denyCallback, const QString& confirmButtonText,
                                   const QString& denyButtonText);
    void DisplayMessageWithOptions(const QString& title, const QString& message, Callback confirmCallback,
                                   Callback denyCallback, MessageAnswers answersFormat, const QString& answer1,
                                   const QString& answer2);
    void DisplayMessageWithOptions(const QString& title, const QString& message, TextCallback confirmCallback,
                                   const QString& confirmValue, TextCallback denyCallback, const QString& denyValue,
                                   MessageAnswers answersFormat);

    Q_INVOKABLE void CloseWindow();
    /// A callback that only closes the window, for an answer that means "never mind".
    static void Dismiss() { Reference->CloseWindow(); }
    void RemoveListeners();
    void PlayConfirmSound();
    void PlayCancelSound();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Show(const QString& title, const QString& message, const QString& layout);
    void Bind(Button& button, Callback callback, void (MessageWindow::*playSound)());
};
