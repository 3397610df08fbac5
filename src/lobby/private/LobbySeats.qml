import QtQuick
import Tessaran

// The five seats of a lobby.
Column {
    id: seats

    // The links that the seats' machines join.
    property string links

    spacing: 12

    LobbySeatsSeat { seatGroup: seats;}
    LobbySeatsSeat { seatGroup: seats;}
    LobbySeatsSeat { seatGroup: seats;}
    LobbySeatsSeat { seatGroup: seats;}
    LobbySeatsSeat { seatGroup: seats;}
}
