// compconv as its users run it: exit status, standard error, and no output file on failure.

#include "StreamConverters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

const std::string kText =
    "object Form1: TForm1\r\n  Caption = 'It'#39's'\r\n  Left = 200\r\nend\r\n";
const std::string kBadText = "object Form1: TForm1\r\n  Left = )\r\nend\r\n";

struct TRun {
    int Exit;
    std::string Out;
    std::string Err;
};

class StreamCompconv : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("compconv-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    void WriteFile(const std::string& name, const std::string& content) const {
        std::ofstream(PathOf(name), std::ios::binary) << content;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream file(PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    // Runs compconv in the test folder with these arguments, feeding input on standard input.
    TRun Run(const std::string& arguments, const std::string& input = "") const {
        WriteFile(".stdin", input);
        const std::string command = "cd '" + folder_.string() + "' && '" COMPCONV_PATH "' " +
                                    arguments + " <.stdin >.stdout 2>.stderr";
        const int status = std::system(command.c_str());
        TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(".stdout"),
                 ReadFile(".stderr")};
        for (const char* name : {".stdin", ".stdout", ".stderr"})
            fs::remove(folder_ / name);
        return run;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(StreamCompconv, HelpAndUsage) {
    const TRun help = Run("--help");
    EXPECT_EQ(help.Exit, 0);
    EXPECT_NE(help.Out.find("Usage: compconv COMMAND IN OUT"), std::string::npos);
    for (const char* wrong : {"", "to-binary in.txt", "to-nothing a b", "to-text a b c"}) {
        const TRun run = Run(wrong);
        EXPECT_EQ(run.Exit, 1) << wrong;
        EXPECT_NE(run.Err.find("Usage: compconv"), std::string::npos) << wrong;
    }
}

TEST_F(StreamCompconv, ConvertsFilesAndStandardStreams) {
    const std::string binary = TextToBinary(kText);
    const std::string resource = TextToResource(kText);
    const struct {
        std::string Command;
        std::string Input;
        std::string Output;
    } cases[] = {
        {"to-binary", kText, binary},
        {"to-text", binary, kText},
        {"to-text", resource, kText},
        {"to-resource", kText, resource},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command + " of " + testing::PrintToString(c.Input.substr(0, 4)));
        WriteFile("in", c.Input);
        const TRun files = Run(c.Command + " in out");
        EXPECT_EQ(files.Exit, 0);
        EXPECT_EQ(files.Err, "");
        EXPECT_EQ(ReadFile("out"), c.Output);

        const TRun streams = Run(c.Command + " - -", c.Input);
        EXPECT_EQ(streams.Exit, 0);
        EXPECT_EQ(streams.Out, c.Output);
    }
    EXPECT_EQ(binary.substr(0, 4), "TPF0");
}

TEST_F(StreamCompconv, FailureLeavesNoOutputFile) {
    const std::string binary = TextToBinary(kText);
    const struct {
        std::string Command;
        std::string Input;
        std::string Message;
    } cases[] = {
        {"to-binary", kBadText, "Invalid property value on line 2"},
        {"to-resource", kBadText, "Invalid property value on line 2"},
        {"to-text", kText, "Invalid stream format"},
        {"to-text", binary.substr(0, binary.size() - 1), "Stream read error"},
        {"to-text", std::string("\xFF\x0A\x00TFORM1", 9), "Stream read error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command + ": " + c.Message);
        WriteFile("in", c.Input);
        const TRun fresh = Run(c.Command + " in out");
        EXPECT_EQ(fresh.Exit, 1);
        EXPECT_EQ(fresh.Err, c.Message + "\n");
        EXPECT_EQ(Files(), std::vector<std::string>{"in"});

        WriteFile("out", "old content");
        const TRun existing = Run(c.Command + " in out");
        EXPECT_EQ(existing.Exit, 1);
        EXPECT_EQ(ReadFile("out"), "old content");
        EXPECT_EQ(Files(), (std::vector<std::string>{"in", "out"}));
        fs::remove(folder_ / "out");

        const TRun streams = Run(c.Command + " - -", c.Input);
        EXPECT_EQ(streams.Exit, 1);
        EXPECT_EQ(streams.Out, "");
    }
}

TEST_F(StreamCompconv, FileErrorsNameTheFile) {
    const TRun missing = Run("to-binary missing.txt out");
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_EQ(missing.Err, "Cannot open file \"missing.txt\". No such file or directory\n");

    WriteFile("in", kText);
    const TRun unwritable = Run("to-binary in no-such-folder/out");
    EXPECT_EQ(unwritable.Exit, 1);
    EXPECT_EQ(unwritable.Err,
              "Cannot create file \"no-such-folder/out\". No such file or directory\n");
    EXPECT_EQ(Files(), std::vector<std::string>{"in"});
}

} // namespace
