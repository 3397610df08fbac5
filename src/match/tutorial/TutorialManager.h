#pragma once

#include "engine/core/Component.h"
#include "foundation/lists/ListSources.h"
#include "match/tutorial/TutorialLevel.h"

class Picture;

/// The menu's side of the tutorials: starts one from its stored server messages, shows which have been played, and
/// remembers whether the tutorial is still to be offered.
class TutorialManager : public Component, public ReturnInt {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<TutorialManager> Reference;
    static inline const QString kShowTutorialKey = "showTutorial_v1";
    static inline const QString kPicturePages = "TutorialScreens/page_";
    static constexpr int kPictureCount = 10;

    /// One check mark a tutorial, in their order.
    LINKS(SceneObject, checks);
    /// The picture pages, once loaded.
    SETTINGS(QString, tutorialSprites);
    /// For each tutorial, the messages that start its match.
    List<MessageArray> startMessages;
    /// The tutorial started last; its number goes with the report that it was played.
    SETTING(int, tutorialNum) = 0;
    /// A tutorial started from here runs; closing the tutorial modal clears it.
    SETTING(bool, playingTutorial) = false;

    /// False once a tutorial has been started, or the player asked not to be shown it.
    bool ShowTutorial() const;
    void SetShowTutorial(bool shown);

    /// Starts tutorial `number` as the server would start a match.
    Q_INVOKABLE void ShowTutorial(int number);
    /// Where a newly registered player goes: the first tutorial, in place of the rest of the introductions.
    static void StartFirstTutorial();
    /// The menu's buttons: the same, with a click.
    Q_INVOKABLE void PlayTutorial(int number);
    /// Shows the check marks of the tutorials that the profile lists as played.
    Q_INVOKABLE void SetTutorialChecks();
    Q_INVOKABLE void ToggleDontShow();
    Q_INVOKABLE void Play();
    Q_INVOKABLE void _PlayTutorialWindow();
    Q_INVOKABLE void _LoadTutorialResources();
    Q_INVOKABLE void _bYoutubeTutorials();
    Q_INVOKABLE void RateBoxDontShowCallback() {}

    /// The number of picture pages loaded.
    int GetInt(bool) override { return tutorialSprites.size(); }

protected:
    void OnCreated() override;
};

/// One picture page of the tutorial modal: it shows the page of its own position among its siblings.
class TutorialCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Picture, image);

protected:
    void OnEnabled() override;
};
