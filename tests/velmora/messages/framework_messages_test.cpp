// The framework's message classes: their delivery names and text forms.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "velmora/audio/messages/background_volume_changed_message.h"
#include "velmora/audio/messages/effect_volume_changed_message.h"
#include "velmora/facebook/messages/facebook_app_request_message.h"
#include "velmora/facebook/messages/facebook_connecting_message.h"
#include "velmora/facebook/messages/facebook_friends_using_app_message.h"
#include "velmora/facebook/messages/facebook_login_message.h"
#include "velmora/facebook/messages/facebook_share_link_message.h"
#include "velmora/game_structure/players/messages/custom_name_changed_message.h"
#include "velmora/game_structure/players/messages/game_won_message.h"
#include "velmora/game_structure/players/messages/health_changed_message.h"
#include "velmora/game_structure/players/messages/lives_changed_message.h"
#include "velmora/localisation/messages/localisation_changed_message.h"
#include "velmora/messaging/dummy_message.h"

namespace Velmora {
namespace {

using namespace Audio::Messages;
using namespace Facebook::Messages;
using namespace GameStructure::Players::Messages;
using namespace Localisation::Messages;
using Messaging::BaseMessage;
using Messaging::DummyMessage;

// The class name without namespaces, as the compiler knows it.
std::string SimpleClassName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a buffer from malloc, so the pointer releases it with free instead of
    // delete. On failure it returns null and a nonzero status, and the next line then falls back
    // to the raw type name, since a string cannot be built from null.
    std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? full.get() : type.name();
    // Keeps what follows the last "::", the 2 being the length of that separator:
    // Velmora::Messaging::DummyMessage becomes DummyMessage. A name without a separator is kept
    // from position 0.
    return name.substr(name.rfind("::") == std::string::npos ? 0 : name.rfind("::") + 2);
}

struct TextCase {
    std::shared_ptr<BaseMessage> Message;
    std::string Text;
};

// Builds one message of each class together with its expected text, afresh on every call. A new
// message class is covered by both loops below once it has an entry here. Paired arguments differ,
// so a text with old and new swapped fails. The order in a text need not follow the constructor:
// LocalisationChangedMessage takes the new language first but prints the old one first. The app
// request prints how many ids it holds, 2 for "17" and "42", not the ids themselves.
std::vector<TextCase> FrameworkMessages() {
    return {
        {std::make_shared<DummyMessage>(), "DummyMessage"},
        {std::make_shared<LivesChangedMessage>(2, 3), "New Lives 2, Old Lives 3"},
        {std::make_shared<HealthChangedMessage>(0.5f, 1.0f), "New Health 0.5, Old Health 1"},
        {std::make_shared<CustomNameChangedMessage>("Ana", "Bo"), "New Name Ana, Old Name Bo"},
        {std::make_shared<GameWonMessage>(), "GameWonMessage"},
        {std::make_shared<BackgroundVolumeChangedMessage>(0.25f, 0.75f),
         "BackgroundVolumeChangedMessage Old: 0.25, New: 0.75"},
        {std::make_shared<EffectVolumeChangedMessage>(1.0f, 0.0f),
         "EffectVolumeChangedMessage Old: 1, New: 0"},
        {std::make_shared<LocalisationChangedMessage>("French", "English"),
         "Old Localisation English, New Localisation French"},
        {std::make_shared<FacebookLoginMessage>(FacebookResult::CANCELLED),
         "Facebook Login: CANCELLED"},
        {std::make_shared<FacebookConnectingMessage>(), "Connecting to Facebook"},
        {std::make_shared<FacebookAppRequestMessage>(FacebookResult::OK,
                                                     std::vector<std::string>{"17", "42"}, "sent"),
         "Facebook App Request Message: OK 2 sent"},
        {std::make_shared<FacebookShareLinkMessage>(FacebookResult::ERROR, "offline"),
         "Facebook Share Link Message: ERROR offline"},
        {std::make_shared<FacebookFriendsUsingAppMessage>(FacebookResult::OK),
         "Facebook Friends Using App Message: OK"},
    };
}

TEST(FrameworkMessagesTest, EachIsDeliveredUnderItsSimpleClassName) {
    for (const TextCase& test : FrameworkMessages()) {
        // Given a reference to a polymorphic object, typeid yields the class of the object itself,
        // so the name compared is that of the concrete message and not BaseMessage.
        const BaseMessage& message = *test.Message;
        EXPECT_EQ(message.Name(), SimpleClassName(typeid(message)));
    }
}

TEST(FrameworkMessagesTest, EachRendersItsTextForm) {
    for (const TextCase& test : FrameworkMessages()) {
        // The message name is added to the failure output because the loop runs all classes in one
        // test, and the text alone may not tell which class went wrong.
        EXPECT_EQ(test.Message->ToString(), test.Text) << test.Message->Name();
    }
}

// The argument order is not the same across the classes: lives and localisation take the new value
// first, the volume messages take the old one first. Both arguments of a pair have the same type,
// so the compiler would accept a swapped call, and only the fields checked here reveal it.
TEST(FrameworkMessagesTest, ConstructorsTakeTheDocumentedOrder) {
    LivesChangedMessage lives(2, 3);
    EXPECT_EQ(lives.NewLives, 2);
    EXPECT_EQ(lives.OldLives, 3);

    LocalisationChangedMessage language("French", "English");
    EXPECT_EQ(language.NewLocalisation, "French");
    EXPECT_EQ(language.OldLocalisation, "English");

    EffectVolumeChangedMessage volume(0.25f, 0.75f);
    EXPECT_EQ(volume.OldVolume, 0.25f);
    EXPECT_EQ(volume.NewVolume, 0.75f);
}

}  // namespace
}  // namespace Velmora
