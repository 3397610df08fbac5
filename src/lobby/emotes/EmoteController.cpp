#include "lobby/emotes/EmoteController.h"

#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "net/connection/Network.h"

namespace {

struct SendEmoteData {
    bool game = true, sendEmote = true;
    /// The place in the player's list, not the emote's id.
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(SendEmoteData, (), (game, sendEmote, index))

QString PictureOf(int emote) {
    return Strings::folder_Emotes + '/' + QString::number(emote);
}

}  // namespace

void EmoteController::SetImages(const List<int>& emoteIds) {
    MyExtensionMethods::DestroyAndClear(myEmotes);
    for (const int id : emoteIds) {
        // An emote that could not be read has no button, and the ones after it keep their places.
        if (id < 0) {
            myEmotes.push_back(nullptr);
            continue;
        }
        const auto button = myEmotes.emplace_back(Spawn(emoteButton, emoteGrid));
        Picture::Of(button)->SetSource(PictureOf(id));
        button->Find<Button>()->onClick.AddListener(this, [this, button] { SendEmote(button); });
    }
}

void EmoteController::SendEmote(const Ref<SceneObject>& button) {
    Network::Reference->SendToGameServer(json::Write(SendEmoteData{.index = GetEmoteIndex(button)}));
    SoundController::Play(Strings::sound_ButtonClick, Mixers::ui());
}

void EmoteController::ReceiveEmote(int emote, int seat) {
    const Ref<Picture> picture = receivedEmotes.ValueOr(seat);
    if (!picture) return;
    picture->SetSource(PictureOf(emote));
    // A bubble hides itself some time after it was switched on.
    picture->Parent()->SetActive(false);
    picture->Parent()->SetActive(true);
}
