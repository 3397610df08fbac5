#pragma once

#include "engine/core/Component.h"

class Label;

/// A preset for a label, to try out from the console: set `myStyle` and `setStyle`.
class TextStyle : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    enum textStyles { H1, H2, H3, Line36, Line30, Line25, Line18, Tab, TabSelected };
    Q_ENUM(textStyles)

    SETTING(textStyles, myStyle) = H1;
    SETTING(bool, setStyle) = false;
    Ref<Label> myText;

    void OnEdited() override;

protected:
    void OnStarted() override;
};
