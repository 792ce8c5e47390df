/*
 * Binds the item components to their names in the caller's registry, some through literal names
 * and some through names put together from a kind such as "Level". RegisterItemComponents is the
 * one way in: it binds the buttons, their builders and the number displays itself, then calls
 * three file-local helpers for the rest. The helpers keep no state and share only the registry.
 * The displays and sprites go through two templates, so that the naming pattern of a family stands
 * in one place for its kinds.
 */
#include "velmora/ui/buttons/register_item_components.h"

#include <string>

#include "platform/engine/component_registry.h"
#include "velmora/game_structure/characters/components/character_button.h"
#include "velmora/game_structure/characters/components/character_displays.h"
#include "velmora/game_structure/characters/components/create_character_buttons.h"
#include "velmora/game_structure/characters/components/unlock_character_button.h"
#include "velmora/game_structure/generic_game_items/components/create_generic_game_item_buttons.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_button.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_displays.h"
#include "velmora/game_structure/generic_game_items/components/unlock_generic_game_item_button.h"
#include "velmora/game_structure/levels/components/create_level_buttons.h"
#include "velmora/game_structure/levels/components/create_star_icons.h"
#include "velmora/game_structure/levels/components/level_button.h"
#include "velmora/game_structure/levels/components/level_displays.h"
#include "velmora/game_structure/levels/components/show_level_coins.h"
#include "velmora/game_structure/levels/components/show_level_high_score.h"
#include "velmora/game_structure/levels/components/show_level_score.h"
#include "velmora/game_structure/levels/components/stars_won_handler.h"
#include "velmora/game_structure/levels/components/unlock_level_button.h"
#include "velmora/game_structure/players/components/create_lives_icons.h"
#include "velmora/game_structure/players/components/decrease_lives_when_health_is_zero.h"
#include "velmora/game_structure/players/components/on_life_lost_enable_object.h"
#include "velmora/game_structure/players/components/player_displays.h"
#include "velmora/game_structure/players/components/set_player_values.h"
#include "velmora/game_structure/players/components/shake_screen_when_lives_lost.h"
#include "velmora/game_structure/players/components/show_coins.h"
#include "velmora/game_structure/players/components/show_health_image.h"
#include "velmora/game_structure/players/components/show_high_score.h"
#include "velmora/game_structure/players/components/show_lives.h"
#include "velmora/game_structure/players/components/show_score.h"
#include "velmora/game_structure/worlds/components/create_world_buttons.h"
#include "velmora/game_structure/worlds/components/unlock_world_button.h"
#include "velmora/game_structure/worlds/components/world_button.h"
#include "velmora/game_structure/worlds/components/world_displays.h"
#include "velmora/ui/effects/components/camera_shake.h"

namespace Velmora::UI::Buttons {

namespace GS = GameStructure;

namespace {

// Each kind's members of the families that exist for every kind.
template <class Info, class ShowTemplate, class InstantiateTemplate>
void RegisterKindDisplays(Engine::ComponentRegistry& registry, const std::string& kind) {
    // With kind "Level" the three names are "ShowLevelInfo", "ShowLevelTemplate" and
    // "InstantiateLevelTemplate". Each is a temporary that ends with its statement, so the
    // registry has to own any name it keeps.
    registry.Register<Info>("Show" + kind + "Info");
    registry.Register<ShowTemplate>("Show" + kind + "Template");
    registry.Register<InstantiateTemplate>("Instantiate" + kind + "Template");
}

// Apart from RegisterKindDisplays because not every kind has these two: GenericGameItem is given
// none here. The image type comes first and the sprite renderer second; nothing in the signature
// tells a swapped pair apart, and each type would then answer to the other's name.
template <class Image, class SpriteRenderer>
void RegisterKindSprites(Engine::ComponentRegistry& registry, const std::string& kind) {
    // The kind stands in the middle of the name: "World" gives "SetImageToWorldSprite" and
    // "SetSpriteRendererToWorldSprite".
    registry.Register<Image>("SetImageTo" + kind + "Sprite");
    registry.Register<SpriteRenderer>("SetSpriteRendererTo" + kind + "Sprite");
}

// Covers the same four kinds that have a button and a builder in RegisterItemComponents. The names
// are written out, so a new kind with an unlock button needs its own line here.
void RegisterUnlockButtons(Engine::ComponentRegistry& registry) {
    registry.Register<GS::Levels::Components::UnlockLevelButton>("UnlockLevelButton");
    registry.Register<GS::Worlds::Components::UnlockWorldButton>("UnlockWorldButton");
    registry.Register<GS::Characters::Components::UnlockCharacterButton>("UnlockCharacterButton");
    registry.Register<GS::GenericGameItems::Components::UnlockGenericGameItemButton>(
        "UnlockGenericGameItemButton");
}

// Five kinds with three displays each and four kinds with two sprite setters each make 23 names.
// The one-letter aliases are local to this function, which is why RegisterPlayerValueComponents
// declares those it needs again.
void RegisterItemDisplays(Engine::ComponentRegistry& registry) {
    namespace L = GS::Levels::Components;
    namespace P = GS::Players::Components;
    namespace W = GS::Worlds::Components;
    namespace C = GS::Characters::Components;
    namespace G = GS::GenericGameItems::Components;
    // The kind string must match the kind in the three type names, since the compiler cannot check
    // one against the other: "World" here would put the level types under the world names.
    RegisterKindDisplays<L::ShowLevelInfo, L::ShowLevelTemplate, L::InstantiateLevelTemplate>(
        registry, "Level");
    RegisterKindDisplays<P::ShowPlayerInfo, P::ShowPlayerTemplate, P::InstantiatePlayerTemplate>(
        registry, "Player");
    RegisterKindDisplays<W::ShowWorldInfo, W::ShowWorldTemplate, W::InstantiateWorldTemplate>(
        registry, "World");
    RegisterKindDisplays<C::ShowCharacterInfo, C::ShowCharacterTemplate,
                         C::InstantiateCharacterTemplate>(registry, "Character");
    // The last of the five display kinds, and the only one without a matching RegisterKindSprites
    // call below.
    RegisterKindDisplays<G::ShowGenericGameItemInfo, G::ShowGenericGameItemTemplate,
                         G::InstantiateGenericGameItemTemplate>(registry, "GenericGameItem");
    // The arguments follow the template's order, image before sprite renderer, in all four calls.
    RegisterKindSprites<L::SetImageToLevelSprite, L::SetSpriteRendererToLevelSprite>(registry,
                                                                                     "Level");
    RegisterKindSprites<P::SetImageToPlayerSprite, P::SetSpriteRendererToPlayerSprite>(registry,
                                                                                       "Player");
    RegisterKindSprites<W::SetImageToWorldSprite, W::SetSpriteRendererToWorldSprite>(registry,
                                                                                     "World");
    RegisterKindSprites<C::SetImageToCharacterSprite, C::SetSpriteRendererToCharacterSprite>(
        registry, "Character");
}

// A mixed group despite its name: eleven types from the level and player namespaces and one from
// the UI effects among them. None follows the per-kind naming pattern, so each name is written
// out.
void RegisterPlayerValueComponents(Engine::ComponentRegistry& registry) {
    namespace L = GS::Levels::Components;
    namespace P = GS::Players::Components;
    registry.Register<L::CreateStarIcons>("CreateStarIcons");
    registry.Register<P::CreateLivesIcons>("CreateLivesIcons");
    // The coins and score forms are separate types and need a name each; binding one does not make
    // the other available.
    registry.Register<L::StarsWonHandlerCoins>("StarsWonHandlerCoins");
    registry.Register<L::StarsWonHandlerScore>("StarsWonHandlerScore");
    registry.Register<P::DecreaseLivesWhenHealthIsZero>("DecreaseLivesWhenHealthIsZero");
    registry.Register<P::OnLifeLostEnableObject>("OnLifeLostEnableObject");
    registry.Register<P::ShakeScreenWhenLivesLost>("ShakeScreenWhenLivesLost");
    // Effects is not reached through GS: the lookup goes outwards from Velmora::UI::Buttons and
    // finds Velmora::UI::Effects.
    registry.Register<Effects::Components::CameraShake>("CameraShake");
    registry.Register<P::ShowHealthImage>("ShowHealthImage");
    registry.Register<P::SetHealth>("SetHealth");
    registry.Register<P::SetLives>("SetLives");
}

}  // namespace

// Fifteen names are bound here before the helpers add theirs. A type left out of this function and
// its helpers still compiles, but has no name in the registry from here.
void RegisterItemComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GS::Levels::Components::LevelButton>("LevelButton");
    registry.Register<GS::Worlds::Components::WorldButton>("WorldButton");
    registry.Register<GS::Characters::Components::CharacterButton>("CharacterButton");
    registry.Register<GS::GenericGameItems::Components::GenericGameItemButton>(
        "GenericGameItemButton");
    // The builders cover the same four kinds as the buttons above. Players have neither here,
    // though they do have displays and sprite setters in RegisterItemDisplays.
    registry.Register<GS::Levels::Components::CreateLevelButtons>("CreateLevelButtons");
    registry.Register<GS::Worlds::Components::CreateWorldButtons>("CreateWorldButtons");
    registry.Register<GS::Characters::Components::CreateCharacterButtons>("CreateCharacterButtons");
    registry.Register<GS::GenericGameItems::Components::CreateGenericGameItemButtons>(
        "CreateGenericGameItemButtons");
    // Coins, score and high score exist twice, for the player and for the level, and only the word
    // "Level" tells the names apart. Lives have the player form alone.
    registry.Register<GS::Players::Components::ShowCoins>("ShowCoins");
    registry.Register<GS::Players::Components::ShowScore>("ShowScore");
    registry.Register<GS::Players::Components::ShowHighScore>("ShowHighScore");
    registry.Register<GS::Players::Components::ShowLives>("ShowLives");
    registry.Register<GS::Levels::Components::ShowLevelCoins>("ShowLevelCoins");
    registry.Register<GS::Levels::Components::ShowLevelScore>("ShowLevelScore");
    registry.Register<GS::Levels::Components::ShowLevelHighScore>("ShowLevelHighScore");
    // The helpers are in the unnamed namespace, so a new one has no effect until it is called
    // here.
    RegisterUnlockButtons(registry);
    RegisterItemDisplays(registry);
    RegisterPlayerValueComponents(registry);
}

}  // namespace Velmora::UI::Buttons
