/*
 * Sends a fixed set of stories to each account that signs in on the master link, and finds the
 * picture behind a story's web path. Both sides use PicturePath, so an address sent out in the
 * feed is one that PictureAt recognises when the client fetches it.
 */
#include "standin/social/News.h"

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kShowSeconds = 8;

/// A tap shows the text, or else opens the page, or else the menu.
struct Story {
    // "Backdrops/Menu" becomes "/news/backdrops/menu". Lookups compare the whole path exactly, so
    // one with capitals matches no story.
    QString PicturePath() const { return "/news/" + picture.toLower(); }

    QString title;
    QString description;
    QString picture;
    QString text = {};
    QString page = {};
    QStringList menu = {};
};

const Story kStories[] = {
    {.title = "Welcome to Calderis",
     .description = "The Guild Hall is open and the city needs you.",
     .picture = "Backdrops/Menu",
     .text = "Welcome, recruit!\n\nPress Play and choose Training to learn the cards at your own pace. When you want "
             "company, Co-op seats you with other players, and bots take the chairs that stay empty.\n\nEvery match "
             "that you finish earns experience and silver, win or lose."},
    {.title = "Stronger Together",
     .description = "Add a friend, then hold the city side by side.",
     .picture = "Backdrops/Town",
     .menu = {"Play"}},
    {.title = "The Rule Book",
     .description = "All that you need to know, in five minutes.",
     .picture = "Backdrops/Hall",
     .page = "/rules/"},
};

}  // namespace

// Returns the picture's own spelling and not the lower-cased path, because file names in the pack
// may be case-sensitive. It has no extension; the website tries those.
QString News::PictureAt(const QString& path) {
    const auto story = std::ranges::find(kStories, path, &Story::PicturePath);
    return story == std::end(kStories) ? QString() : story->picture;
}

void News::OnSignedIn(Account& account, Link link) {
    if (link != Link::Master) return;
    json::array news;
    for (const Story& story : kStories) {
        // A story without a page gets an empty url, as the base address alone would look like a
        // page to open.
        news.push_back(Object({{"title", story.title},
                               {"description", story.description},
                               {"imageUrl", server_.BaseUrl() + story.PicturePath()},
                               {"url", story.page.isEmpty() ? QString() : server_.BaseUrl() + story.page},
                               {"showTime", kShowSeconds},
                               {"nav", story.menu},
                               {"maintenanceTime", ""},
                               {"displayText", story.text}}));
    }
    server_.Send(account, link, Message("newsFeed", {{"news", news}}));
}

}  // namespace standin
