#pragma once

#include <QString>
#include <boost/describe/enum.hpp>

// The catalogue's enumerations. Servers compare their values, and resource paths are built from their members'
// names, so neither may change.

// clang-format off
BOOST_DEFINE_ENUM_CLASS(cardType, None, Hero, Villain, Mastermind, Scheme, Henchmen, Villager, Allies)

BOOST_DEFINE_ENUM_CLASS(team, None, thaumwrights, bellacksgate, gearlings, thewayfarers, thecinderkin, thelanterns)

/// A hero's class.
BOOST_DEFINE_ENUM_CLASS(skill, None, strength, intelligence, skill, magic, ranged)

BOOST_DEFINE_ENUM_CLASS(heroAbility, None, flying, focus, teleport)

BOOST_DEFINE_ENUM_CLASS(villainAbility, None, fight, escape, ambush, feast, portal, incandescenator)

BOOST_DEFINE_ENUM_CLASS(characterSize, tiny, small, human, large, giant, none)

/// All and EpicMMs are only filters and labels; None is the answer for unknown content.
BOOST_DEFINE_ENUM_CLASS(expansion, Core, Amberfell, Quib6, All, None, ThreeD, EpicMMs, SquireMuster)

// The roster has more members than Boost can describe.
#define DEFINE_ROSTER(...) \
    enum class kzrCharacter { __VA_ARGS__ }; \
    inline constexpr char kRosterNames[] = #__VA_ARGS__;
DEFINE_ROSTER(
    None, QuillandraDawnmere, ProvostTamblinGreywatch, OberineGrievholt, Tuvasko,
    MirabethRosewhisk, IlvaineOmnivue, GorvathTruebrave, Skelp, Fizzwhistle, VoskHollowell, BaillieTumblewick, Halvessa,
    Tenzaro, QuolmarGloomveil, BruskTallowby, SefiraWonderwend, ZelvaneExilebrand, ZurmMirebane, YsmayMindtwist,
    CindraxStormmaw, Murkle, Brakkus, DrogmarGrimfang, LegionOxmodar, WelminaTarnsley, GloamVane, Morglum, Parlan,
    Stockel, Jowlsy, Quessa, TharnBonechill, Drubb, Sorrelin, FennickSlipcloak, Kiyora, RavindelStarmarked, Harlowe,
    MottleSkulkers, Knockerkin, WartlingRabble, PallidScriven, Thaddock, Hoshia, Wendle, TikkaMoanui, BrannocWardmantle,
    LucanDrewitt, Skagg, Xandrel, Kalthis, TiberonStoutheart, Mirelle, PumblyWickers, SpecialVillagers, GlisterThistles,
    StageBoss, Gunnvar, Ondria)
#undef DEFINE_ROSTER
// clang-format on

/// A member's name as text, such as "Murkle".
QString ToText(kzrCharacter member);
QString ToText(expansion member);
QString ToText(cardType member);
/// The roster member of exactly this name; None when there is none.
kzrCharacter RosterMember(const QString& name);
