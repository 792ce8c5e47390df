/*
 * Binds component types to the string names they are found by, all in the one registry the caller
 * passes in. Seven types are bound directly, and three helpers that receive the same registry bind
 * those of the display, dialog and item areas. A new component of one of those areas belongs in
 * its helper.
 */
#include "velmora/register_components.h"

#include "platform/engine/component_registry.h"
#include "velmora/audio/components/enable_on_audio_message.h"
#include "velmora/display/components/register_display.h"
#include "velmora/game_structure/game_manager.h"
#include "velmora/game_structure/generic_game_items/components/generic_game_item_manager.h"
#include "velmora/game_structure/levels/components/enable_based_upon_number_of_stars_won.h"
#include "velmora/game_structure/levels/level_manager.h"
#include "velmora/game_structure/players/components/enable_based_upon_number_of_lives.h"
#include "velmora/ui/buttons/register_item_components.h"
#include "velmora/ui/register_dialogs.h"

namespace Velmora {

void RegisterComponents(Engine::ComponentRegistry& registry) {
    registry.Register<GameStructure::GameManager>("GameManager");
    registry.Register<GameStructure::Levels::LevelManager>("LevelManager");
    // The key is the class name without its namespaces, so two types of one name in different
    // namespaces would ask for the same key.
    registry.Register<GameStructure::GenericGameItems::Components::GenericGameItemManager>(
        "GenericGameItemManager");
    registry.Register<GameStructure::Players::Components::EnableBasedUponNumberOfLives>(
        "EnableBasedUponNumberOfLives");
    registry.Register<GameStructure::Levels::Components::EnableBasedUponNumberOfStarsWon>(
        "EnableBasedUponNumberOfStarsWon");
    registry.Register<Audio::Components::EnableOnBackgroundAudioMessage>(
        "EnableOnBackgroundAudioMessage");
    registry.Register<Audio::Components::EnableOnEffectsAudioMessage>(
        "EnableOnEffectsAudioMessage");
    // The registry goes on by reference, so the names these three add join those above.
    Display::Components::RegisterDisplayComponents(registry);
    UI::RegisterDialogComponents(registry);
    UI::Buttons::RegisterItemComponents(registry);
}

}  // namespace Velmora
