// compconv as its users run it: exit status, standard error, and no output file on failure.

#include "FileFaults.h"
#include "StreamConverters.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Already laid out as the text writer prints it (CRLF line ends, two-space indent, the apostrophe
// as #39), so that text converted to binary and back can be compared byte for byte.
const std::string kText =
    "object Form1: TForm1\r\n  Caption = 'It'#39's'\r\n  Left = 200\r\nend\r\n";
// The ")" stands where a value has to begin, on the second line; the expected error message names
// that line.
const std::string kBadText = "object Form1: TForm1\r\n  Left = )\r\nend\r\n";

struct TRun {
    int Exit;
    std::string Out;
    std::string Err;
};

// Each run starts inside the test folder, so tests pass bare file names and find the same names in
// compconv's error messages.
class StreamCompconv : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void WriteFile(const std::string& name, const std::string& content) const {
        folder_.Write(name, content);
    }
    std::string ReadFile(const std::string& name) const { return folder_.Read(name); }

    // Runs compconv in the test folder with these arguments, feeding input on standard input.
    TRun Run(const std::string& arguments, const std::string& input = "",
             const std::string& output = ".stdout") const {
        // Written even when input is empty, because the shell must have a file to open for
        // "<.stdin"; compconv then sees end of file instead of the test runner's own input.
        WriteFile(".stdin", input);
        // The redirections belong to compconv alone, and "cd" has succeeded by the time they are
        // opened, so their relative names land in the test folder. The arguments are not quoted:
        // the shell splits them into words.
        const std::string command = "cd '" + folder_.Path().string() + "' && '" COMPCONV_PATH "' " +
                                    arguments + " <.stdin >" + output + " 2>.stderr";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code. WEXITSTATUS means something only
        // after a normal exit; anything else becomes -1, which no test expects.
        TRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(".stdout"),
                 ReadFile(".stderr")};
        // Removed so that Files() lists only what the test or compconv itself left behind. When
        // output went elsewhere there is no .stdout, and fs::remove then just returns false.
        for (const char* name : {".stdin", ".stdout", ".stderr"})
            fs::remove(folder_ / name);
        return run;
    }

    std::vector<std::string> Files() const { return folder_.Entries(); }

    TTestFolder folder_{"compconv"};
};

TEST_F(StreamCompconv, HelpAndUsage) {
    const TRun help = Run("--help");
    EXPECT_EQ(help.Exit, 0);
    EXPECT_NE(help.Out.find("Usage: compconv COMMAND IN OUT"), std::string::npos);
    // In turn: no arguments, OUT missing, an unknown command with the right count, and one
    // argument too many. Usage goes to standard error here, but to standard output when asked for
    // with --help.
    for (const char* wrong : {"", "to-binary in.txt", "to-nothing a b", "to-text a b c"}) {
        const TRun run = Run(wrong);
        EXPECT_EQ(run.Exit, 1) << wrong;
        EXPECT_NE(run.Err.find("Usage: compconv"), std::string::npos) << wrong;
    }
}

TEST_F(StreamCompconv, ConvertsFilesAndStandardStreams) {
    const std::string binary = TextToBinary(kText);
    const std::string resource = TextToResource(kText);
    // to-text appears twice, with and without a resource header, and must give the same text for
    // both.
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
        // The first four bytes tell the two to-text cases apart in a failure message;
        // PrintToString escapes the unprintable ones.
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
    // The to-text inputs are text instead of binary, a stream without its last byte, and a
    // resource header that breaks off after the name. The last needs its explicit length of 9,
    // since the zero byte inside would otherwise end the string early.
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
        // Comparing the whole listing also catches a temporary file left behind, not just a stray
        // "out".
        EXPECT_EQ(Files(), std::vector<std::string>{"in"});

        WriteFile("out", "old content");
        const TRun existing = Run(c.Command + " in out");
        EXPECT_EQ(existing.Exit, 1);
        EXPECT_EQ(ReadFile("out"), "old content");
        EXPECT_EQ(Files(), (std::vector<std::string>{"in", "out"}));
        // The next case's first run must again start without an output file.
        fs::remove(folder_ / "out");

        const TRun streams = Run(c.Command + " - -", c.Input);
        EXPECT_EQ(streams.Exit, 1);
        // Even a conversion that fails near the end of its input, like the one cut short by a
        // byte, must print nothing.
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

// Files of other kinds than regular ones: a pipe would block, a device be read without end or
// be replaced by a regular file.
TEST_F(StreamCompconv, ReadsAndReplacesOnlyRegularFiles) {
    WriteFile("in", kText);
    WriteFile("read-only", "old");
    // Leaves no write permission for anyone; the file must be refused as output and keep its
    // content.
    fs::permissions(folder_ / "read-only", fs::perms::owner_read | fs::perms::group_read);
    fs::create_directory(folder_ / "folder");
    ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
    // A link to a device shows that the check looks at what the link leads to, not at the link.
    fs::create_symlink("/dev/null", folder_ / "null");
    const struct {
        std::string Name;
        std::string Reason;
    } cases[] = {
        {"folder", "Is a directory"},
        {"pipe", "It is not a regular file"},
        {"null", "It is not a regular file"},
        {"read-only", "It is read-only"},
    };
    // Taken before the runs and compared after them: neither "out" nor a temporary file may
    // appear.
    const std::vector<std::string> files = Files();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun write = Run("to-binary in " + c.Name);
        EXPECT_EQ(write.Exit, 1);
        EXPECT_EQ(write.Err, "Cannot create file \"" + c.Name + "\". " + c.Reason + "\n");
        // Being read-only is no obstacle to reading, so the refusal expected below does not apply
        // to it.
        if (c.Name == "read-only") continue;
        const TRun read = Run("to-text " + c.Name + " out");
        EXPECT_EQ(read.Exit, 1);
        EXPECT_EQ(read.Err, "Cannot open file \"" + c.Name + "\". " + c.Reason + "\n");
    }
    EXPECT_EQ(Files(), files);
    EXPECT_TRUE(fs::is_fifo(folder_ / "pipe"));
    EXPECT_TRUE(fs::is_character_file(folder_ / "null"));
    EXPECT_EQ(ReadFile("read-only"), "old");
}

TEST_F(StreamCompconv, AReplacedFileKeepsItsPermissionsAndItsLink) {
    WriteFile("in", kText);
    WriteFile("private", "old");
    fs::permissions(folder_ / "private", fs::perms::owner_read | fs::perms::owner_write);
    // The link's relative target is resolved from the folder that holds the link, so it leads to
    // the file written above.
    fs::create_symlink("private", folder_ / "link");
    const TRun run = Run("to-binary in link");
    EXPECT_EQ(run.Exit, 0);
    EXPECT_EQ(run.Err, "");
    EXPECT_TRUE(fs::is_symlink(folder_ / "link"));
    EXPECT_EQ(ReadFile("private"), TextToBinary(kText));
    // Owner-only access must survive the replacement; a file created afresh under a usual umask
    // would be readable by others too.
    EXPECT_EQ(fs::status(folder_ / "private").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files(), (std::vector<std::string>{"in", "link", "private"}));
}

// A text of about 20 KB from a binary stream of about 10 KB.
std::string LargeBinary() {
    std::string text = "object Form1: TForm1\r\n";
    for (int i = 0; i < 500; ++i)
        text += "  Left" + std::to_string(i) + " = 'some text'\r\n";
    return TextToBinary(text + "end\r\n");
}

TEST_F(StreamCompconv, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    // Written before the limit is set, because this input is itself larger than 4096 bytes.
    WriteFile("in", LargeBinary());
    WriteFile("out", "old content");
    {
        // Each of the 500 property lines takes at least 23 bytes as text, so the output passes
        // 11,500 bytes and must run into the limit.
        TFileSizeLimit limit(4096); // compconv inherits it
        const TRun run = Run("to-text in out");
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Err, "Cannot create file \"out\". File too large\n");
    }
    EXPECT_EQ(ReadFile("out"), "old content");
    EXPECT_EQ(Files(), (std::vector<std::string>{"in", "out"}));

    // Writes to /dev/full fail with "no space left", which here stands for a standard output that
    // cannot take the result.
    const TRun full = Run("to-text in -", "", "/dev/full");
    EXPECT_EQ(full.Exit, 1);
    EXPECT_EQ(full.Err, "Cannot write to standard output. No space left on device\n");
}

TEST_F(StreamCompconv, AFullDiskNamesTheFileAndKeepsTheOldOne) {
    TSmallDisk disk(folder_ / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    WriteFile("in", LargeBinary());
    const std::string old(17000, 'o');
    WriteFile("disk/out", old);
    ASSERT_TRUE(disk.Fill(4096));
    const TRun run = Run("to-text in disk/out");
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(run.Err, "Cannot create file \"disk/out\". No space left on device\n");
    EXPECT_EQ(ReadFile("disk/out"), old);
    // The {} is a default-constructed directory_iterator, which serves as the end. A third entry
    // would be a leftover of the failed write.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Folder()), {}), 2); // out and the filler
}

} // namespace
