#pragma once

// While a prompt picks from the board, these swap the cards' drag gestures for SelectCardForPrompt, so that one tap
// answers. Each add is undone by its remove.

#include "engine/core/Component.h"

class SelectFromCity : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE virtual void AddPromptSelection();
    Q_INVOKABLE virtual void RemovePromptSelection();
};

class SelectFromCityMastermind : public SelectFromCity {
    Q_OBJECT
    QML_ELEMENT
public:
    void AddPromptSelection() override;
    void RemovePromptSelection() override;
};

class SelectFromHQ : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void AddPromptSelection();
    Q_INVOKABLE void RemovePromptSelection();
};
