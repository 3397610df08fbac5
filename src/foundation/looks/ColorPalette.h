#pragma once

#include "engine/core/Component.h"

/// The interface's named colours, for code. Scenes declare it as ThemePalette, which fills it from the theme.
class ColorPalette : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ColorPalette> Reference;

    SETTING(QColor, yellow);
    SETTING(QColor, orange);
    SETTING(QColor, green);
    SETTING(QColor, ultraRare);
    SETTING(QColor, rare);
    SETTING(QColor, unCommon);
    SETTING(QColor, common);
    SETTING(QColor, bgGrayLight);
    SETTING(QColor, bgGrayDark);
    SETTING(QColor, myLeaderboardPosition);

    static Ref<ColorPalette> GetReference() { return FindAny<ColorPalette>(); }
    /// By a rarity's name in any case, or by its number. An unknown one is reported and gives white.
    QColor GetRarityColor(const QString& rarity) const;

protected:
    void OnCreated() override { Reference = this; }
};
