#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Component.h"
#include "engine/json/Json.h"

class Label;
class Picture;
class States;
class Timer;

/// One entry of the feed. A tap shows `displayText`, or else opens `url`, or else follows `nav`.
struct news {
    QString title, description, imageUrl, url;
    float showTime = 0;
    /// A menu and a state within it, or "Slides_" and a topic, each by its place: a name that cannot be read (a number
    /// is none) is empty there, and goes nowhere.
    json::OnlyTexts<json::Slots<QString>> nav;
    QString maintenanceTime, displayText;
};
BOOST_DESCRIBE_STRUCT(news, (), (title, description, imageUrl, url, showTime, nav, maintenanceTime, displayText))

/// The news feed: the headline that cycles on the main menu, and the pages of the news modal.
class News : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<News> Reference;

    /// The machines in which an entry may open a state, besides the menu shell's own.
    LINKS(States, substates);
    LINK(Label, headlineText);
    LINK(Picture, headlineImage);
    /// The modal's pages, one an entry, and the time until the next.
    LINK(States, pages);
    LINK(Timer, timer);

    List<news> newsData;
    SETTING(int, index) = 0;
    bool cycle = false;
    float changeTimer = 0;
    int changeIndex = 0;

    Q_INVOKABLE void SetNews(const QString& message);
    void SetCycle(int entry);
    void SetHeadlineText(const QString& text);
    void ShowHeadlineImage();
    void PlayAnimation();
    /// Opens the modal at the entry that the headline shows.
    Q_INVOKABLE void OpenHeadline();
    Q_INVOKABLE void GoToMenu(int entry);
    Q_INVOKABLE void NextPage();
    Q_INVOKABLE void _SetIndex(int entry);

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;

private:
    void Navigate(const List<QString>& nav);

    int headline_ = 0;
};

/// One page of the news modal.
class NewsContent : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// "loading", "ShowText" or "ShowImage".
    LINK(States, states);
    LINK(Picture, image);
    LINK(SceneObject, maintenanceBlock);
    LINK(Label, maintenanceTime);

    void Show(const news& entry);
    Q_INVOKABLE void _OpenNewsItem();

private:
    void DownloadImage(const QString& address);
    Routine DownloadIsTakingTooMuchTime();

    /// Owns the running download, which is dropped with it.
    std::unique_ptr<QObject> www;
};
