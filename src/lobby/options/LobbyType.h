#pragma once

/// The kinds of match, as requests and results number them. Servers may have more.
enum LobbyType { kQuickMatchLobby = 0, kPrivateLobby = 1, kGauntletLobby = 2, kAdvancedSoloLobby = 3, kSoloLobby = 4 };
