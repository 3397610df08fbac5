#include "lobby/private/SeatCells.h"

#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"

void ShowSeats(const List<Ref<States>>& cells, const List<QString>& names, const List<QString>& avatars) {
    for (int seat = 0; seat < cells.size(); ++seat) {
        States& cell = *cells[seat];
        // A seat whose name could not be read shows no nameless player.
        cell.OpenState(names.ValueOr(seat).isEmpty() ? "Open" : "Player");
        cell.GetObject("TMP_name").As<Label>()->SetText(names.ValueOr(seat));
        // An open seat has no avatar to show.
        const QString avatar = avatars.ValueOr(seat);
        cell.GetObject("Image_Avatar").As<Picture>()->SetSource(avatar.isEmpty() ? QString() : "Avatars/" + avatar);
    }
}
