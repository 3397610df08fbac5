#pragma once

#include "engine/core/Component.h"

class Button;
class InputField;

/// Return and Tab move through a form's fields, and after the last they press its confirm button.
class InputFieldNavigation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINKS(InputField, fields);
    OPTIONAL_LINK(Button, confirmButton);
    /// The field that has the focus.
    int index = 0;

    Q_INVOKABLE void Next();

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    bool hadKeyboard_ = true;
};
