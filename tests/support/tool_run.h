/*
 * Runs the tool through the shell and hands back its exit code and both output streams as text.
 * The fixture gives each test a scratch folder named after it, through which the input goes in and
 * the output comes back as files, and removes that folder at the end.
 */
#pragma once
// Runs the built tangram-tool the way a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

// A missing or empty file gives an empty string: nothing is streamed in, and str() still answers.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The arguments go to the shell as written (quote what needs quoting); input is standard
// input; the scratch folder holds the streams.
inline ToolRun RunTangramTool(const std::string& arguments, const std::filesystem::path& scratch,
                              const std::string& input = {}) {
    std::filesystem::create_directories(scratch);
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens it.
    std::ofstream(scratch / "in") << input;
    const std::string command = (std::filesystem::path(TANGRAM_BIN_DIR) / "tangram-tool").string() +
                                " " + arguments + " < " + (scratch / "in").string() + " > " +
                                (scratch / "out").string() + " 2> " + (scratch / "err").string();
    const int status = std::system(command.c_str());
    // -1 stands for a run that did not end by exiting, which includes a failure of system()
    // itself.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(scratch / "out"),
            ReadText(scratch / "err")};
}

class TangramToolTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            std::filesystem::exists(std::filesystem::path(TANGRAM_BIN_DIR) / "tangram-tool"));
    }
    void TearDown() override { std::filesystem::remove_all(scratch_); }

    ToolRun Run(const std::string& arguments, const std::string& input = {}) const {
        return RunTangramTool(arguments, scratch_, input);
    }

private:
    std::filesystem::path scratch_ =
        std::filesystem::temp_directory_path() /
        ("tangram-tool-" +
         std::string(testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
         "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
};

}  // namespace TestSupport
