/*
 * Connects the names used in scene files with the component classes of this part of the game.
 * RegisterProgressionComponents makes one Register call per class and then passes the same
 * registry on to the free-prize components, so a single call from the program covers both groups.
 */
#include "progression/register_progression.h"

#include "platform/engine/component_registry.h"
#include "progression/boosts/add_boost_animated.h"
#include "progression/boosts/boost_button.h"
#include "progression/boosts/boost_controller.h"
#include "progression/boosts/on_button_click_buy_boost.h"
#include "progression/boosts/size_by_window_shape.h"
#include "progression/free_prize/register_free_prize.h"
#include "progression/level_selection/create_custom_level_buttons.h"
#include "progression/level_selection/custom_level_button.h"
#include "progression/level_selection/custom_scroll_snap.h"
#include "progression/level_selection/levels_header_orientation.h"
#include "progression/level_selection/levels_list_controller.h"
#include "progression/level_selection/unlock_levels_pack.h"
#include "progression/level_selection/unlock_pack_on_message.h"
#include "progression/levels/level_controller.h"
#include "progression/lives/ask_for_lives.h"
#include "progression/lives/lifes_controller.h"
#include "progression/lives/no_more_lives_controller.h"
#include "progression/market/add_coins_animated.h"
#include "progression/market/market_controller.h"
#include "progression/results/level_completed.h"

void RegisterProgressionComponents(Engine::ComponentRegistry& registry) {
    // The string is the key by which scene files name the component. Renaming a class does not
    // change it, and changing the string alone would cut off scenes that use the old name. A new
    // component needs its include above and a line here.
    registry.Register<LevelController>("LevelController");
    registry.Register<BoostController>("BoostController");
    registry.Register<LifesController>("LifesController");
    registry.Register<NoMoreLivesController>("NoMoreLivesController");
    registry.Register<AskForLives>("AskForLives");
    registry.Register<LevelCompleted>("LevelCompleted");
    registry.Register<BoostButton>("BoostButton");
    registry.Register<AddBoostAnimated>("AddBoostAnimated");
    registry.Register<OnButtonClickBuyBoost>("OnButtonClickBuyBoost");
    registry.Register<SizeByWindowShape>("SizeByWindowShape");
    registry.Register<LevelsListController>("LevelsListController");
    registry.Register<LevelsHeaderOrientation>("LevelsHeaderOrientation");
    registry.Register<CreateCustomLevelButtons>("CreateCustomLevelButtons");
    registry.Register<CustomLevelButton>("CustomLevelButton");
    registry.Register<UnlockLevelsPack>("UnlockLevelsPack");
    registry.Register<UnlockPackOnMessage>("UnlockPackOnMessage");
    // Both scroll snaps, horizontal and vertical, are registered separately, so a scene picks the
    // direction by the component name.
    registry.Register<CustomHorizontalScrollSnap>("CustomHorizontalScrollSnap");
    registry.Register<CustomVerticalScrollSnap>("CustomVerticalScrollSnap");
    registry.Register<AddCoinsAnimated>("AddCoinsAnimated");
    registry.Register<MarketController>("MarketController");
    registry.Register<OnButtonClickShowMarket>("OnButtonClickShowMarket");
    // The free-prize classes keep their own list; a component added there needs no change here.
    RegisterFreePrizeComponents(registry);
}
