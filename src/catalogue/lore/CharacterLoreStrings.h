#pragma once

#include <QHash>

#include "engine/core/Component.h"

/// The characters' stories, from the compiled-in data/lore.json.
class CharacterLoreStrings : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// By the name of the roster member.
    static inline QHash<QString, QString> Lores;

protected:
    void OnCreated() override;
};

/// The same stories by the characters' short names.
class weirdge : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(Weirdge)
protected:
    void OnCreated() override;

private:
    QHash<QString, QString> lores;
};
