#pragma once

#include "engine/core/Component.h"

class States;

/// Seats the named players in a row of LobbySeats, in order, and opens the rest.
void ShowSeats(const List<Ref<States>>& cells, const List<QString>& names, const List<QString>& avatars);
