// Web pages: which addresses are handed to the browser, and how.
#include "platform/services/web_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/data_folder.h"
#include "tests/support/temporary_folder.h"

namespace ServicesTest {
namespace {

using Services::IsWebAddress;
using Services::OpenWebPage;

// One row of the table: the text handed to IsWebAddress and the answer it must give.
struct AddressCase {
    const char* address;
    bool web;
};

class WebAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyWebAddressesWithoutBlanksAreOpened) {
    EXPECT_EQ(IsWebAddress(GetParam().address), GetParam().web) << GetParam().address;
}

// The last two rows start like the accepted ones and fail on one blank alone, a space and then a
// line break. The others fail for want of http or https at the front, and that includes the empty
// address and one that a command would take for an option.
INSTANTIATE_TEST_SUITE_P(Addresses, WebAddressTest,
                         ::testing::Values(AddressCase{"https://tangram.test/terms", true},
                                           AddressCase{"http://tangram.test/privacy?lang=de", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"--help", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"", false},
                                           AddressCase{"https://tangram.test/a b", false},
                                           AddressCase{"https://tangram.test/\nrm", false}));

// A stand-in xdg-open first on the search path writes down the arguments it was given.
class OpenWebPageTest : public ::testing::Test {
protected:
    // The script writes the number of arguments and then each argument on its own line. It fills a
    // part file first and renames it within the same folder, so WaitForArguments can't find a
    // half-written record.
    void SetUp() override {
        // getenv gives null for a variable that is not set, and a std::string must not be built
        // from null.
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        const auto script = folder.Path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                                     (folder.Path() / "arguments.part").string() + "\"\nmv \"" +
                                     (folder.Path() / "arguments.part").string() + "\" \"" +
                                     Recorded().string() + "\"\n";
        // A file written through ofstream is not executable, and the path search would not run it.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The folder goes in front so that its script is found first. The old path stays behind it
        // because the script itself needs mv.
        setenv("PATH", (folder.Path().string() + ":" + oldPath_).c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // that was only meant for this one.
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
    [[nodiscard]] std::filesystem::path Recorded() const { return folder.Path() / "arguments"; }
    // The script runs in its own process, so its record appears some time after OpenWebPage
    // returns. 500 waits of 10 ms give it about five seconds.
    [[nodiscard]] std::string WaitForArguments() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(Recorded()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Engine::ReadWholeFile(Recorded()).value_or("<not started>");
    }

    TestSupport::TemporaryFolder folder{"web-page"};

private:
    std::string oldPath_;
};

// ${IFS} stands for a blank in a shell without being one, so the address still counts as a web
// address. The count of 1 in the record shows that nothing split it.
TEST_F(OpenWebPageTest, TheAddressIsOneArgumentThatNoShellReads) {
    // Were a shell to read it, it would leave a file in the folder.
    const std::string address =
        "https://tangram.test/?a=1;touch${IFS}" + (folder.Path() / "x").string() + "&b=$(id)|`id`";
    ASSERT_TRUE(OpenWebPage(address));
    EXPECT_EQ(WaitForArguments(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

TEST_F(OpenWebPageTest, ARefusedAddressStartsNothing) {
    EXPECT_FALSE(OpenWebPage("file:///etc/passwd"));
    // A script started by mistake needs a moment to write its record; looking at once could miss
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(Recorded()));
}

}  // namespace
}  // namespace ServicesTest
