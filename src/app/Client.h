#pragma once

enum class BuildKind { Release, Debug };

/// Reads the options, opens the window on the menu scene and runs until the player quits.
int RunClient(int argc, char** argv, BuildKind build);
