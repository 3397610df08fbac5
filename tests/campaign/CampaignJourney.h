#pragma once

#include "campaign/levels/CampaignManager.h"
#include "lobby/LobbyJourney.h"
#include "standin/accounts/Account.h"

/// A journey that begins on the campaign's map.
class CampaignJourney : public LobbyJourney {
protected:
    void OpenMap() {
        OpenMode("Mode_Campaign");
        Click("Button_PlayCampaign");
        ASSERT_TRUE(WaitForMenu("Campaign"));
        ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
        Wait(0.5f);
    }
    /// From the map to the first level's story, spending its energy.
    void PlayFirstLevel() {
        OpenMap();
        Click("Open_MM_Ysmay");
        ASSERT_TRUE(WaitForText("Level: 1 - 1"));
        Click("Button_Play");
        Click("Button_UseEnergy");
    }
    /// Taps "next" until the conversation has closed, and counts the lines it showed.
    int ReadStory() {
        int lines = 0;
        for (;;) {
            Wait(1.5f);
            if (CurrentModal() != "story" || !driver.CanClick("Button_next") || lines == 40) return lines;
            Click("Button_next");
            ++lines;
        }
    }
    standin::PlayedLevel* Played(const QString& level) {
        for (standin::PlayedLevel& played : AccountOf().campaign)
            if (played.level == level) return &played;
        return nullptr;
    }
};
