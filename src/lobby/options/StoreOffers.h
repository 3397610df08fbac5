#pragma once

struct Character;

/// Where the set-up screens send a player who taps something that they do not own.
namespace offers {

void Hero(Character* hero);
void Mastermind(Character* mastermind);
/// Schemes and villain groups come with the mastermind of their campaign world.
void World(int campaignWorld);
void ThreeDExpansion(Character* character);

}  // namespace offers
