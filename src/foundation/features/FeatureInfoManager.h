#pragma once

#include "foundation/features/FeatureInfo.h"

class CalloutMenuFeature;
class States;

/// Shows a menu's introductions one after another, the first time the player gets there.
class FeatureInfoManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    using Features = List<Ref<FeatureInfo>>;

    static inline Ref<FeatureInfoManager> Reference;

    LINKS(FeatureInfo, registrationFeatures);
    LINKS(FeatureInfo, mainMenuFeatures);
    LINKS(FeatureInfo, playMenuFeatures);
    LINKS(FeatureInfo, campaignFeatures);
    LINKS(FeatureInfo, campaignLevelFeatures);
    LINK(CalloutMenuFeature, calloutMenuFeature);
    LINK(States, inputFormStates);
    LINK(SceneObject, dontShowAgainCheck);
    /// Debug builds: shows every entry, whatever has been stored.
    SETTING(bool, showAllFeatures) = false;
    /// How many entries of the running sequence have been shown; 0 while none runs.
    SETTING(int, index) = 0;
    Features currentFeatures;

    Q_INVOKABLE void StartShowFeatures(const QString& menuName);
    Q_INVOKABLE void ShowNextFeature();
    Q_INVOKABLE void CloseFeatures();
    void CloseCurrentFeature();
    /// 0 makes the entry show the next time its menu opens.
    Q_INVOKABLE void SetShowFeature(const QString& featureName, int value);
    Q_INVOKABLE void DontShowAgainToggle();

    bool EndOfFeatures() const { return index >= currentFeatures.size(); }
    Ref<FeatureInfo> GetCurrentFeature() const { return currentFeatures.ValueOr(index - 1); }
    Features AllFeatures() const;

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    bool IsDue(const FeatureInfo& feature) const;
    void Show(FeatureInfo& feature);

    List<std::pair<QString, const Features*>> menuDictionary;
};
