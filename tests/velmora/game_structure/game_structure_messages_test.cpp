// Change messages of game items and of the display: delivery names and text forms.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "velmora/game_structure/characters/messages/character_changed_message.h"
#include "velmora/game_structure/game/messages/device_orientation_changed_message.h"
#include "velmora/game_structure/game/messages/resolution_changed_message.h"
#include "velmora/game_structure/game_items/messages/coins_changed_message.h"
#include "velmora/game_structure/game_items/messages/high_score_changed_message.h"
#include "velmora/game_structure/game_items/messages/score_changed_message.h"
#include "velmora/game_structure/levels/messages/level_changed_message.h"
#include "velmora/game_structure/levels/messages/level_coins_changed_message.h"
#include "velmora/game_structure/levels/messages/level_high_score_changed_message.h"
#include "velmora/game_structure/levels/messages/level_score_changed_message.h"
#include "velmora/game_structure/levels/messages/stars_won_message.h"
#include "velmora/game_structure/players/messages/player_changed_message.h"
#include "velmora/game_structure/players/messages/player_coins_changed_message.h"
#include "velmora/game_structure/players/messages/player_high_score_changed_message.h"
#include "velmora/game_structure/players/messages/player_score_changed_message.h"
#include "velmora/game_structure/worlds/messages/world_changed_message.h"

namespace Velmora::GameStructure {
namespace {

using Messaging::BaseMessage;

// Gives the class name without its namespaces, taken from the type itself and so independent of
// what the message's Name returns. For
// Velmora::GameStructure::Levels::Messages::LevelChangedMessage the last "::" is found and the
// text after it, LevelChangedMessage, is returned.
std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with std::free and
    // not with delete.
    std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // On failure the demangler returns null, from which no string may be built, so the raw type
    // name takes its place.
    std::string name = status == 0 ? full.get() : type.name();
    // The 2 skips both colons. A name without "::" is kept whole, as adding 2 to npos would wrap
    // round to a small index.
    return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
}

// Sets only the number and gives no name, so the items appear in the texts as their type and
// number, such as "Level 12".
template <class Item>
std::unique_ptr<Item> Numbered(int number) {
    auto item = std::make_unique<Item>();
    item->SetNumber(number);
    return item;
}

// Owns the items that the messages point to. The fixture is built anew for each test, so one test
// can destroy level12 without disturbing the others.
class GameStructureMessagesTest : public ::testing::Test {
protected:
    std::unique_ptr<Levels::ObjectModel::Level> level12 = Numbered<Levels::ObjectModel::Level>(12);
    std::unique_ptr<Levels::ObjectModel::Level> level3 = Numbered<Levels::ObjectModel::Level>(3);
    std::unique_ptr<Players::ObjectModel::Player> player0 =
        Numbered<Players::ObjectModel::Player>(0);
    std::unique_ptr<Worlds::ObjectModel::World> world2 = Numbered<Worlds::ObjectModel::World>(2);
    std::unique_ptr<Characters::ObjectModel::Character> character4 =
        Numbered<Characters::ObjectModel::Character>(4);

    // Holds messages of different classes in one list through their base, while typeid and
    // ToString still reach the real class. The pointer is shared because filling a vector from a
    // braced list copies its elements, which a unique_ptr doesn't allow.
    struct TextCase {
        std::shared_ptr<BaseMessage> Message;
        std::string Text;
    };

    // The one table for the name test and the text test, so a message class added here is covered
    // by both. Item messages take the new value before the old one, display messages the old one
    // first. A missing old item reads "none". Level messages name their level and the general item
    // messages give type and number, while the player's score and coin texts leave the player out.
    [[nodiscard]] std::vector<TextCase> Messages() const {
        using namespace Levels::Messages;
        using namespace Players::Messages;
        using namespace GameItems::Messages;
        using namespace Game::Messages;
        return {
            {std::make_shared<LevelChangedMessage>(level12.get(), level3.get()),
             "New Level Level 12, Old Level Level 3"},
            {std::make_shared<LevelChangedMessage>(level12.get(), nullptr),
             "New Level Level 12, Old Level none"},
            {std::make_shared<LevelScoreChangedMessage>(level12.get(), 5, 2),
             "Level 12, New Score 5, Old Score 2"},
            {std::make_shared<LevelHighScoreChangedMessage>(level12.get(), 9, 7),
             "Level 12, New High Score 9, Old High Score 7"},
            {std::make_shared<LevelCoinsChangedMessage>(level3.get(), 1, 0),
             "Level 3, New Coins 1, Old Coins 0"},
            {std::make_shared<StarsWonMessage>(level12.get(), 5, 1),
             "Level 12, New Stars Won 5, Old Stars Won 1"},
            {std::make_shared<PlayerChangedMessage>(player0.get(), nullptr),
             "New Player Player 0, Old Player none"},
            {std::make_shared<PlayerScoreChangedMessage>(player0.get(), 4, 3),
             "New Score 4, Old Score 3"},
            {std::make_shared<PlayerHighScoreChangedMessage>(player0.get(), 4, 3),
             "New High Score 4, Old High Score 3"},
            {std::make_shared<PlayerCoinsChangedMessage>(player0.get(), 70, 20),
             "New Coins 70, Old Coins 20"},
            {std::make_shared<Worlds::Messages::WorldChangedMessage>(world2.get(), nullptr),
             "New World World 2, Old World none"},
            {std::make_shared<Characters::Messages::CharacterChangedMessage>(character4.get(),
                                                                             nullptr),
             "New Character Character 4, Old Character none"},
            {std::make_shared<ScoreChangedMessage>(world2.get(), 8, 6),
             "GameItem Type World, GameItem Number 2, New Score 8, Old Score 6"},
            {std::make_shared<HighScoreChangedMessage>(character4.get(), 8, 6),
             "GameItem Type Character, GameItem Number 4, New High Score 8, Old High Score 6"},
            {std::make_shared<CoinsChangedMessage>(character4.get(), 1, 0),
             "GameItem Type Character, GameItem Number 4, New Coins 1, Old Coins 0"},
            {std::make_shared<DeviceOrientationChangedMessage>(
                 Engine::DeviceOrientation::Portrait, Engine::DeviceOrientation::LandscapeLeft),
             "DeviceOrientationChangedMessage Old: Portrait, New: LandscapeLeft"},
            {std::make_shared<ResolutionChangedMessage>(Engine::Vector2{720, 1280},
                                                        Engine::Vector2{1280, 720}),
             "ResolutionChangedMessage Old: (720, 1280), New: (1280, 720)"},
        };
    }
};

// Guards the link between a class and the name it is delivered under: a class that is renamed, or
// copied from another with its Name left as it was, fails here.
TEST_F(GameStructureMessagesTest, EachIsDeliveredUnderItsSimpleClassName) {
    // The loop keeps the returned vector alive until it ends, so the references into it stay
    // valid.
    for (const TextCase& test : Messages()) {
        // Applied to a reference of a polymorphic class, typeid gives the class of the object
        // itself, not BaseMessage.
        const BaseMessage& message = *test.Message;
        EXPECT_EQ(message.Name(), SimpleClassName(typeid(message)));
    }
}

// Compares whole strings, so punctuation and the order of the parts count too. The message name
// goes into the failure output because the whole table shares one loop.
TEST_F(GameStructureMessagesTest, EachRendersItsTextForm) {
    for (const TextCase& test : Messages())
        EXPECT_EQ(test.Message->ToString(), test.Text) << test.Message->Name();
}

// A queued message can outlive its item. Here the level is destroyed after the message is built,
// and the message must notice this instead of following a dangling pointer. The numbers still
// print, as the message carries them itself.
TEST_F(GameStructureMessagesTest, ItemsGoneBeforeDeliveryReadAsNone) {
    Levels::Messages::StarsWonMessage message(level12.get(), 1, 0);
    level12.reset();
    EXPECT_FALSE(message.Level);
    EXPECT_EQ(message.ToString(), "Level none, New Stars Won 1, Old Stars Won 0");
}

// Both arguments have the same type, so swapping them would still compile. The different values
// here are what reveals a change of order, which is the reverse of the one used by the item
// messages.
TEST_F(GameStructureMessagesTest, DisplayMessagesTakeTheOldValueFirst) {
    Game::Messages::DeviceOrientationChangedMessage turned(Engine::DeviceOrientation::Portrait,
                                                           Engine::DeviceOrientation::FaceUp);
    EXPECT_EQ(turned.OldDeviceOrientation, Engine::DeviceOrientation::Portrait);
    EXPECT_EQ(turned.NewDeviceOrientation, Engine::DeviceOrientation::FaceUp);
    Game::Messages::ResolutionChangedMessage resized({1, 2}, {3, 4});
    EXPECT_EQ(resized.OldResolution, (Engine::Vector2{1, 2}));
    EXPECT_EQ(resized.NewResolution, (Engine::Vector2{3, 4}));
}

}  // namespace
}  // namespace Velmora::GameStructure
