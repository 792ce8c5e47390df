// The settings panel's legal pages: a page shows its button only with an address, and the
// button hands the address to the program's way of opening web pages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/program_services.h"
#include "tests/shell/menu/menu_scene_fixture.h"

namespace ShellTest {
namespace {

class LegalPagesTest : public MenuSceneTest {
protected:
    [[nodiscard]] bool Shown(const std::string& button) const {
        return PanelPart("SettingsContainerPortrait/settings-portrait-bg/PanelButtons/" + button)
            .ActiveSelf();
    }
};

TEST_F(LegalPagesTest, APageWithoutAnAddressHasNoButton) {
    OpenMenu();
    EXPECT_FALSE(Shown("Tos"));
    EXPECT_FALSE(Shown("PrivacyPolicy"));
    std::vector<std::string> opened;
    world->Service<ProgramServices>().UseOpenUrl(
        [&opened](std::string_view address) { opened.emplace_back(address); });
    Panel().Tos();
    EXPECT_TRUE(opened.empty());
}

TEST_F(LegalPagesTest, TheButtonsOpenTheirAddresses) {
    std::vector<std::string> opened;
    world->Service<ProgramServices>().UseOpenUrl(
        [&opened](std::string_view address) { opened.emplace_back(address); });
    OpenMenu();
    Panel().TosUrl = "https://tangram.test/terms";
    Panel().PrivacyUrl = "https://tangram.test/privacy";
    Panel().RunAction("Tos");
    Panel().RunAction("PrivacyPolicy");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://tangram.test/terms",
                                                "https://tangram.test/privacy"}));
}

}  // namespace
}  // namespace ShellTest
