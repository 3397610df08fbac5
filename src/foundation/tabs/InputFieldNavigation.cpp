/*
 * Tracks the focused field frame by frame and, if the form had the keyboard in the last frame,
 * turns Return, Enter and Tab into a step to the next field.
 */
#include "foundation/tabs/InputFieldNavigation.h"

#include <QQuickWindow>

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "foundation/message/MessageWindow.h"

void InputFieldNavigation::OnEnabled() {
    index = 0;
    // An open message window keeps the keyboard.
    if (MessageWindow::Reference && MessageWindow::Reference->windowOpen) return;
    if (const auto first = fields.ValueOr(0)) first->Select();
}

void InputFieldNavigation::OnFrame() {
    // As of the last frame: the key that closes a window over the form is not meant for the form.
    if (hadKeyboard_) {
        if (Input::KeyDown(Qt::Key_Return) || Input::KeyDown(Qt::Key_Enter)) Next();
        if (Input::KeyDown(Qt::Key_Tab)) Next();
    }
    const QQuickWindow& window = *Object()->window();
    // While no particular item has the focus, the keys still count as the form's.
    hadKeyboard_ = !window.activeFocusItem() || window.activeFocusItem() == window.contentItem();
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields[i] || !fields[i]->IsFocused()) continue;
        index = i;
        hadKeyboard_ = true;
    }
}

void InputFieldNavigation::Next() {
    // With three fields, index 2 becomes 3, no field is found there and the confirm button is
    // clicked.
    if (const auto field = fields.ValueOr(++index)) return field->Select();
    if (confirmButton) confirmButton->Click();
}
