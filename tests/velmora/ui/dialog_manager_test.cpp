/*
 * Exercises the dialog manager from opening to closing: how templates, overrides, texts, buttons
 * and custom content are chosen, and how results and the count of open dialogs are reported.
 * Closing takes frames, so the tests start it, call Settle and then look at the callback's record.
 * Dialogs opened with Show are destroyed once closed, while those from Create survive and can be
 * shown again, which decides what a test may still touch afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/image.h"
#include "platform/services/program_services.h"
#include "tests/velmora/ui/dialog_fixture.h"
#include "velmora/preferences/preferences_factory.h"

namespace VelmoraTest {
namespace {

using Velmora::Preferences::PreferencesFactory;

TEST_F(DialogTest, ShowFillsThePlaceholdersFromTextsAndKeys) {
    // The title comes from a literal without a key, while Text has both a literal and a key, so
    // one call covers both sources and their precedence.
    DialogInstance* dialog = manager->Show("GeneralMessageOkButton",
                                           {.Title = "Bought!",
                                            .TitleKey = {},
                                            .Text = "ignored",
                                            .TextKey = "GeneralMessage.NoInternet",
                                            .Text2 = "See you soon",
                                            .Text2Key = {},
                                            .Sprite = "Images/Dialog/Coin"},
                                           {}, Buttons::OkCancel);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Name(), "GeneralMessageOkButton(Clone)");
    EXPECT_EQ(dialog->Owner().Parent(), &manager->Owner());
    EXPECT_TRUE(dialog->IsShown);
    EXPECT_TRUE(Shows(*dialog, "Dialog"));
    EXPECT_EQ(TextOf(*dialog, "ph_Title"), "Bought!");
    EXPECT_EQ(TextOf(*dialog, "ph_Text"), *Store::Get("GeneralMessage.NoInternet"))
        << "the key wins over the literal text";
    EXPECT_EQ(TextOf(*dialog, "ph_Text2"), "See you soon");
    EXPECT_TRUE(Shows(*dialog, "ph_Image"));
    EXPECT_EQ(Part(*dialog, "ph_Image").GetComponent<Engine::Image>()->Sprite(),
              "Images/Dialog/Coin");
    EXPECT_EQ(ShownButtons(*dialog), (std::vector<std::string>{"OkButton", "CancelButton"}));
}

TEST_F(DialogTest, EachButtonSetShowsExactlyItsButtons) {
    struct Case {
        Buttons buttons;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {Buttons::Custom, {}},
        {Buttons::Ok, {"OkButton"}},
        {Buttons::OkCancel, {"OkButton", "CancelButton"}},
        {Buttons::Cancel, {"CancelButton"}},
        {Buttons::YesNo, {"YesButton", "NoButton"}},
    };
    for (const Case& c : cases) {
        DialogInstance* dialog = manager->Show("GameQuitMessage", {}, {}, c.buttons);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(ShownButtons(*dialog), c.shown) << static_cast<int>(c.buttons);
        // Finishing directly, rather than through Done, ends each dialog without running frames
        // for its closing transition.
        dialog->DoneFinished();
    }
    // Shown again with other buttons, a dialog keeps none of the earlier ones.
    DialogInstance* reused = manager->Create("GameQuitMessage");
    // This instance comes from Create, so it outlives DoneFinished and can be shown twice. YesNo
    // followed by Ok must leave OkButton alone; a leftover YesButton or NoButton would appear in
    // the list.
    reused->Show({}, {}, false, Buttons::YesNo);
    reused->DoneFinished();
    reused->Show({}, {}, false, Buttons::Ok);
    EXPECT_EQ(ShownButtons(*reused), (std::vector<std::string>{"OkButton"}));
}

TEST_F(DialogTest, ShowWithoutTextsKeepsTheTitleAndHidesTheRest) {
    DialogInstance* dialog = manager->Create("GeneralMessage");
    // Read before Show, so the later comparison is with the template's own title and not with
    // something Show wrote.
    const std::string templateTitle = TextOf(*dialog, "ph_Title");
    dialog->Show();
    EXPECT_EQ(TextOf(*dialog, "ph_Title"), templateTitle);
    for (const char* hidden : {"ph_Text", "ph_Text2", "ph_Image"})
        EXPECT_FALSE(Shows(*dialog, hidden)) << hidden;
}

TEST_F(DialogTest, InfoAndErrorUseTheDefaultTemplateWithTheirTitles) {
    DialogInstance* info = manager->ShowInfo({.TextKey = "GeneralMessage.NoInternet"});
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Owner().Name(), "GeneralMessage(Clone)");
    EXPECT_EQ(TextOf(*info, "ph_Title"), "Information");
    EXPECT_EQ(TextOf(*info, "ph_Text"), *Store::Get("GeneralMessage.NoInternet"));
    EXPECT_FALSE(Shows(*info, "ph_Image"));
    EXPECT_FALSE(Shows(*info, "ph_Text2"));
    EXPECT_EQ(ShownButtons(*info), std::vector<std::string>{"OkButton"});

    // ShowError puts its own title over the one passed in, but keeps the literal text because no
    // key is given.
    DialogInstance* error = manager->ShowError({.Title = "replaced", .Text = "Try later"});
    EXPECT_EQ(TextOf(*error, "ph_Title"), "Something went wrong");
    EXPECT_EQ(TextOf(*error, "ph_Text"), "Try later");
}

TEST_F(DialogTest, CountFollowsTheOpenDialogs) {
    DialogInstance* first = manager->ShowInfo({.Text = "one"});
    DialogInstance* second = manager->ShowError({.Text = "two"});
    EXPECT_EQ(manager->Count, 2);
    // Done merely begins the closing. The count stays at 2 until the transition has run, and the
    // frames in Settle bring it to 1.
    first->Done();
    EXPECT_EQ(manager->Count, 2) << "still closing";
    Settle();
    EXPECT_EQ(manager->Count, 1);
    second->Done();
    second->Done();  // a second tap while it closes changes nothing
    Settle();
    EXPECT_EQ(manager->Count, 0);
}

TEST_F(DialogTest, ClosingReportsItsResultOnceAndDestroysTheDialog) {
    struct Case {
        const char* button;
        Buttons buttons;
        Result result;
    };
    const Case cases[] = {
        {"OkButton", Buttons::OkCancel, Result::Ok},
        {"CancelButton", Buttons::OkCancel, Result::Cancel},
        {"YesButton", Buttons::YesNo, Result::Yes},
        {"NoButton", Buttons::YesNo, Result::No},
    };
    for (const Case& c : cases) {
        // A list rather than a single value, so that a result reported twice would show up as two
        // entries.
        std::vector<Result> reported;
        DialogInstance* dialog = manager->Show(
            "GameQuitMessage", {},
            [&reported](DialogInstance& closed) { reported.push_back(closed.DialogResult); },
            c.buttons);
        // The raw pointer cannot be tested once the dialog has been destroyed. The Ref turns false
        // at that point, so it is taken while the dialog still exists.
        const Engine::Ref<DialogInstance> ref = dialog;
        Press(*dialog, c.button);
        // The second press comes one frame after the first and still looks up the button, so it
        // relies on the closing transition lasting longer than that frame. The expected single
        // entry shows that it adds no second result.
        Press(*dialog, c.button);
        Settle();
        EXPECT_EQ(reported, std::vector<Result>{c.result}) << c.button;
        EXPECT_FALSE(ref) << c.button << ": dialogs opened by the manager go when closed";
    }
}

TEST_F(DialogTest, CustomResultCarriesItsCode) {
    Result result = Result::Ok;
    int code = 0;
    // The result and its code are copied inside the callback, because the dialog is gone by the
    // time Settle returns.
    DialogInstance* dialog = manager->Show("GeneralMessage", {}, [&](DialogInstance& closed) {
        result = closed.DialogResult;
        code = closed.DialogResultCustom;
    });
    dialog->DoneCustom(3);
    Settle();
    EXPECT_EQ(result, Result::Custom);
    EXPECT_EQ(code, 3);
}

TEST_F(DialogTest, SwapClosesTheFirstThenOpensTheSecond) {
    std::vector<std::string> events;
    // Created before the first dialog so that the first one's callback can look at it. Create does
    // not show it, and it stays hidden until the swap.
    DialogInstance* second = manager->Create("GeneralMessageOkButton");
    DialogInstance* first = manager->Show("GeneralMessage", {}, [&](DialogInstance&) {
        // The text depends on whether the second dialog is already visible when the first reports,
        // which turns the order of the two steps into something the test can compare.
        events.push_back(second->IsShown ? "first closed after second opened" : "first closed");
    });
    first->SwapTo(*second);
    EXPECT_FALSE(second->IsShown) << "not before the first has closed";
    Settle();
    EXPECT_EQ(events, std::vector<std::string>{"first closed"});
    ASSERT_TRUE(second->IsShown);
    EXPECT_TRUE(ShownButtons(*second).empty()) << "custom buttons: only the template's own";
    EXPECT_EQ(manager->Count, 1);

    // This dialog was opened by a swap and not by a Show call with a callback, so its callback is
    // set on the instance before it is closed.
    second->DoneCallback = [&](DialogInstance& closed) {
        events.push_back("second closed with " +
                         std::to_string(static_cast<int>(closed.DialogResult)));
    };
    second->DoneCancel();
    Settle();
    // The callback writes the result as a number, which ties this expectation to the numeric
    // values of the result enum. Changing those values breaks it even if the behaviour stays the
    // same.
    EXPECT_EQ(events.back(), "second closed with 1");
    EXPECT_TRUE(second->Owner().GetComponent<DialogInstance>() != nullptr)
        << "a swapped-to dialog is not destroyed on close";
    EXPECT_EQ(manager->Count, 0);
}

TEST_F(DialogTest, ShowOnceShowsAKeyOnlyTheFirstTime) {
    EXPECT_NE(manager->ShowOnce("Tutorial", "GeneralMessageOkButton", {.Text = "Drag"}), nullptr);
    // The key is stored under a prefix: "Tutorial" becomes the preference
    // "GeneralMessage.Tutorial", set to 1 once the dialog has been shown.
    EXPECT_EQ(PreferencesFactory::GetInt("GeneralMessage.Tutorial"), 1);
    Velmora::Preferences::JSONPrefs::SetDataFolder(data.Path());  // read the file again
    EXPECT_EQ(PreferencesFactory::GetInt("GeneralMessage.Tutorial"), 1) << "saved at once";

    EXPECT_EQ(manager->ShowOnce("Tutorial", "GeneralMessageOkButton", {.Text = "Drag"}), nullptr);
    // The refused second call opens nothing, so the count still covers just the first dialog.
    EXPECT_EQ(manager->Count, 1);
    EXPECT_NE(manager->ShowOnce("Other", "", {}), nullptr) << "another key is its own";
}

TEST_F(DialogTest, UnknownTemplatesFallBackToTheGeneralMessage) {
    DialogInstance* dialog = manager->Show("NoSuchDialog", {.Text = "still readable"});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner().Name(), "GeneralMessage(Clone)");
    EXPECT_EQ(TextOf(*dialog, "ph_Text"), "still readable");
    // An empty name ends up at the same template as an unknown one.
    EXPECT_EQ(manager->Create("")->Owner().Name(), "GeneralMessage(Clone)");
}

TEST_F(DialogTest, OverridesReplaceTemplatesByName) {
    using Override = Velmora::UI::Dialogs::ObjectModel::DialogTemplateOverride;
    // Entries are tried in order and the first usable match wins. Here the first has no template,
    // the second gives GameQuitMessage, and the third is not reached although its name matches
    // too.
    manager->DialogTemplateOverrides = {
        Override{"GeneralMessage", std::nullopt},  // without a template it is skipped
        Override{"GeneralMessage", {{"Dialog/GameQuitMessage"}}},
        Override{"GeneralMessage", {{"Dialog/GeneralMessageOkButton"}}},
    };
    EXPECT_EQ(manager->LoadTemplate("GeneralMessage")->Resource, "Dialog/GameQuitMessage");
    EXPECT_EQ(manager->ShowInfo({})->Owner().Name(), "GameQuitMessage(Clone)");
    // A name without an override becomes a resource below "Dialog/", so "Settings" gives
    // "Dialog/Settings".
    EXPECT_EQ(manager->LoadTemplate("Settings")->Resource, "Dialog/Settings");
    // LoadTemplate returns nothing for an unknown name. The fallback to the general message
    // happens in the calls that build a dialog.
    EXPECT_FALSE(manager->LoadTemplate("NoSuchDialog"));
}

TEST_F(DialogTest, CustomContentGoesIntoTheContentArea) {
    DialogInstance* dialog = manager->Create(std::nullopt, "GeneralMessage", std::nullopt,
                                             "../GeneralMessageOkButton", 0);
    // Content templates lie below "Dialog/Content/"; this one does not exist.
    ASSERT_NE(dialog, nullptr);
    // Content that cannot be found does not stop the dialog from being created; just its content
    // item stays empty.
    EXPECT_FALSE(dialog->CustomContentItem);

    DialogInstance* withContent =
        manager->Create(std::nullopt, "GeneralMessage", {{"Dialog/GeneralMessageOkButton"}}, "", 0);
    ASSERT_TRUE(withContent->CustomContentItem);
    // Unlike the dialogs themselves, the content keeps its template's name without "(Clone)". The
    // final argument of Create, 0, makes it the first child of the content area.
    EXPECT_EQ(withContent->CustomContentItem->Name(), "GeneralMessageOkButton");
    EXPECT_EQ(withContent->CustomContentItem->Parent(), withContent->Content.Get());
    EXPECT_EQ(withContent->CustomContentItem->SiblingIndex(), 0u);
}

// Stands in for the advertising service and writes each request down as reason and coins, so "DFC"
// with 0 becomes "DFC 0". It plays nothing and reports no outcome, so closing must not wait for
// one.
class RecordingAds final : public VideoAds::IRewardedVideoAds {
public:
    void RequestRewardedVideo(std::string_view rewardReason, int coins) override {
        requests.push_back(std::string(rewardReason) + " " + std::to_string(coins));
    }
    std::vector<std::string> requests;
};

TEST_F(DialogTest, ConfirmingWithDoneOkAsksForTheFreeCoinsVideoFirst) {
    RecordingAds ads;
    world->Service<ProgramServices>().UseRewardedVideoAds(&ads);
    std::vector<std::string> seenAtClose;
    DialogInstance* dialog = manager->Show("GeneralMessage", {}, [&](DialogInstance& closed) {
        // Copying the requests at the moment of closing proves the order: a request made after the
        // callback would be absent from the copy.
        seenAtClose = ads.requests;
        EXPECT_EQ(closed.DialogResult, Result::Ok);
    });
    dialog->DoneOk();
    // A repeated confirmation while the dialog closes must not ask for a second video, hence the
    // single expected entry.
    dialog->DoneOk();
    Settle();
    // The service was given the address of a local object, so it is detached before that object
    // goes out of scope. This also sets up the case without advertising below.
    world->Service<ProgramServices>().UseRewardedVideoAds(nullptr);
    EXPECT_EQ(seenAtClose, std::vector<std::string>{"DFC 0"});

    // Without advertising the dialog still closes with OK.
    Result result = Result::Cancel;
    manager->ShowInfo({}, [&](DialogInstance& closed) { result = closed.DialogResult; })->DoneOk();
    Settle();
    EXPECT_EQ(result, Result::Ok);
}

}  // namespace
}  // namespace VelmoraTest
