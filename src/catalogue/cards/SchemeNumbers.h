#pragma once

/// The `schemeIntValue`s of the schemes that change how the board is shown or read.
namespace schemes {

/// Villains are stronger for each bystander they hold.
constexpr int kStolenHarvest = 5;
constexpr int kDarkPortals = 6;
/// Heroes enter the city as villains.
constexpr int kMasquerade = 8;
/// Drubb villains are stronger.
constexpr int kWalkingWood = 10;
/// Villains enter the HQ and can be attacked there.
constexpr int kTraitors = 12;
/// Attack and recruit points can change roles.
constexpr int kWorldUpturned = 13;

}  // namespace schemes
