/*
 * Drives the real ask-for-lives dialog through friend rows, selection and the Send button, and
 * checks what comes out: the button's state, the friend requests, the dialog result and the row
 * pictures. A test opens the dialog first, since the fixture's other helpers look objects up
 * through the stored dialog pointer, then adds rows and selects friends by user id. Clicking Send
 * hands the chosen ids to the request hook of the base fixture, which records them. Pictures take
 * a separate path: they are sent as messages through the game manager, and the dialog matches them
 * to rows by user id.
 */
#include "progression/lives/ask_for_lives.h"

#include <gtest/gtest.h>

#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/raw_image.h"
#include "tests/progression/lives/lives_dialogs_fixture.h"
#include "velmora/facebook/messages/facebook_profile_picture_message.h"

namespace LivesDialogsTest {
namespace {

using Velmora::Facebook::Messages::FacebookProfilePictureMessage;

class AskingForLives : public LivesDialogs {
protected:
    // Opening also runs one frame, so the component has started before a test touches it. Call
    // this before Row, Send or SendAlpha, which dereference the pointer set here.
    AskForLives& OpenAskForLives() {
        dialog = &Open("AskForLives");
        return *dialog->Owner().GetComponent<AskForLives>();
    }
    // A row as the social connection builds one: the friend's picture goes to "Avatar".
    Engine::GameObject& Row(AskForLives& asking, const std::string& userId) {
        Engine::GameObject* friends = dialog->Owner().FindInChildren("Friends");
        Engine::GameObject& row = world->CreateObject("Friend " + userId, friends);
        // The placeholder texture lets a test tell an untouched row from one that has received its
        // picture.
        world->CreateObject("Avatar", &row)
            .AddComponent<Engine::RawImage>()
            .SetTexture("Images/Game/friends");
        asking.AddFriendRow(userId, row);
        return row;
    }
    [[nodiscard]] static std::string Avatar(const Engine::GameObject& row) {
        return row.FindChild("Avatar")->GetComponent<Engine::RawImage>()->Texture();
    }
    [[nodiscard]] Engine::Button& Send() const {
        return *dialog->Owner().FindInChildren("Send")->GetComponent<Engine::Button>();
    }
    [[nodiscard]] float SendAlpha() const {
        return Send().Owner().GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    // Delivered to the first listener that takes it.
    [[nodiscard]] static FacebookProfilePictureMessage Picture(const std::string& userId) {
        // The path carries the user id, so a picture that lands in the wrong row shows up in the
        // comparison.
        FacebookProfilePictureMessage message(userId, "Pictures/" + userId);
        message.SendMode = Velmora::Messaging::BaseMessage::SendModeType::SendToFirst;
        return message;
    }

    // Null until OpenAskForLives runs; the dialog belongs to the world, not to the fixture.
    DialogInstance* dialog = nullptr;
};

TEST_F(AskingForLives, SendWaitsDimmedUntilAFriendIsChosen) {
    AskForLives& asking = OpenAskForLives();
    EXPECT_EQ(analytics.screenViews, std::vector<std::string>{"AskForLives/Dialog"});
    EXPECT_FALSE(Send().Interactable());
    EXPECT_FLOAT_EQ(SendAlpha(), 0.7f);

    EXPECT_TRUE(dialog->Owner().FindInChildren("NoFriends")->ActiveSelf());
    Row(asking, "ann");
    EXPECT_FALSE(dialog->Owner().FindInChildren("NoFriends")->ActiveSelf());
    // Selecting an id without a row must not count as a choice, or Send would light up with nobody
    // visibly selected.
    asking.SetFriendSelected("bob", true);  // no row for bob
    EXPECT_FALSE(Send().Interactable());
    asking.SetFriendSelected("ann", true);
    EXPECT_TRUE(Send().Interactable());
    EXPECT_FLOAT_EQ(SendAlpha(), 1.0f);
    // Taking back the only choice returns the button to its opening state, both disabled and
    // dimmed to 0.7.
    asking.SetFriendSelected("ann", false);
    EXPECT_FALSE(Send().Interactable());
    EXPECT_FLOAT_EQ(SendAlpha(), 0.7f);
}

TEST_F(AskingForLives, SendClosesTheDialogThenAsksTheChosenFriends) {
    AskForLives& asking = OpenAskForLives();
    for (const char* id : {"ann", "bob", "cem"}) Row(asking, id);
    // Chosen against the row order on purpose: the rows are ann, bob, cem, while the request must
    // list cem before ann, in the order of selection.
    asking.SetFriendSelected("cem", true);
    asking.SetFriendSelected("ann", true);
    asking.SetFriendSelected("ann", true);  // twice is still one request
    Send().OnClick().Invoke();
    EXPECT_TRUE(dialog->IsClosing());
    // One inner list means that the hook was called once with both friends, not once for each.
    EXPECT_EQ(requests, (std::vector<std::vector<std::string>>{{"cem", "ann"}}));
    Frames(60);
    // OpenDialogs already leaves out closing dialogs, so after a second's worth of frames this
    // also shows that no other dialog has opened in its place.
    EXPECT_TRUE(OpenDialogs().empty());
}

class CountedVideos final : public VideoAds::IRewardedVideoAds {
public:
    void RequestRewardedVideo(std::string_view reason, int /*coins*/) override {
        reasons.emplace_back(reason);
    }
    std::vector<std::string> reasons;
};

// Sending is no confirmation of free coins: it closes with OK and starts no video.
TEST_F(AskingForLives, SendClosesWithOkWithoutAskingForTheFreeCoinsVideo) {
    CountedVideos videos;
    // The service is given the address of a local object, so it must be reset before the test body
    // ends. The checks in between are EXPECTs because a failing ASSERT would return early and skip
    // that reset.
    world->Service<ProgramServices>().UseRewardedVideoAds(&videos);
    AskForLives& asking = OpenAskForLives();
    Row(asking, "ann");
    asking.SetFriendSelected("ann", true);
    Send().OnClick().Invoke();
    EXPECT_EQ(dialog->DialogResult, DialogInstance::DialogResultType::Ok);
    EXPECT_TRUE(videos.reasons.empty());
    world->Service<ProgramServices>().UseRewardedVideoAds(nullptr);
}

TEST_F(AskingForLives, AFriendsPictureGoesToThatFriendsRowOnly) {
    AskForLives& asking = OpenAskForLives();
    Engine::GameObject& ann = Row(asking, "ann");
    Engine::GameObject& bob = Row(asking, "bob");
    // The picture is expected in the row as soon as this call returns; no frame runs in between.
    GameManager::SafeTriggerMessage(Picture("bob"));
    EXPECT_EQ(Avatar(bob), "Pictures/bob");
    EXPECT_EQ(Avatar(ann), "Images/Game/friends");
    // No row belongs to zoe, so her picture must not fall through to another friend's row.
    GameManager::SafeTriggerMessage(Picture("zoe"));
    EXPECT_EQ(Avatar(ann), "Images/Game/friends");
}

// A listener after the dialog hears a picture only when the dialog no longer takes it.
TEST_F(AskingForLives, TheDialogTakesPicturesUntilItIsGone) {
    OpenAskForLives();
    // Registered after the dialog has opened, so with send-to-first delivery it stays empty as
    // long as the dialog handles the message.
    VelmoraTest::MessageRecorder after;
    after.Listen<FacebookProfilePictureMessage>();
    GameManager::SafeTriggerMessage(Picture("zoe"));
    EXPECT_TRUE(after.Texts.empty()) << "handled, even for a friend without a row";

    dialog->DoneFinished();
    // The finished dialog gets one frame to go away before the second picture is sent.
    Frames(1);
    GameManager::SafeTriggerMessage(Picture("zoe"));
    EXPECT_EQ(after.Texts,
              std::vector<std::string>{
                  "FacebookProfilePictureMessage: Facebook Profile Picture Message: zoe"});
}

}  // namespace
}  // namespace LivesDialogsTest
