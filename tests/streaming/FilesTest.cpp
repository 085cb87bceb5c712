// The files of the stream formats: only regular files are read or replaced, a replaced file is
// whole or unchanged and keeps its permissions and links, and a failed write names the file and
// the system's reason.

#include "BinaryStream.h"
#include "EStreamError.h"
#include "FileAccess.h"
#include "FileFaults.h"
#include "ResourceFile.h"
#include "StreamConverters.h"
#include "TOutputFile.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// SetUp needs an empty folder: mkfifo fails on a name that exists, and tests compare Files() as a
// whole, so one leftover entry fails them.
class StreamFiles : public testing::Test {
protected:
    void SetUp() override {
        Write("plain", "abc");
        fs::create_directory(Path("folder"));
        ASSERT_EQ(::mkfifo(Path("pipe").c_str(), 0600), 0);
        fs::create_symlink(Path("plain"), Path("to-plain"));
        fs::create_symlink(Path("pipe"), Path("to-pipe"));
        fs::create_symlink("/dev/null", Path("to-null"));
    }

    fs::path Path(const std::string& name) const { return folder_ / name; }
    void Write(const std::string& name, const std::string& content) const {
        folder_.Write(name, content);
    }
    std::string Read(const std::string& name) const { return folder_.Read(name); }
    std::vector<std::string> Files() const { return folder_.Entries(); }
    // An empty result means no error. It cannot pass for an expected message, since those start
    // with "Cannot" or are searched for a reason.
    template <typename TCall> static std::string MessageOf(TCall call) {
        try {
            call();
        } catch (const EStreamError& error) {
            return error.what();
        }
        return "";
    }

    TTestFolder folder_{"StreamFiles"};
};

// The files SetUp makes, with more, in the order Files() gives.
std::vector<std::string> SetUpFilesAnd(std::vector<std::string> more) {
    // With {"old"} this gives folder, old, pipe, plain, to-null, to-pipe, to-plain. Being the
    // complete list, it also shows that no temporary file was left behind.
    more.insert(more.end(), {"folder", "pipe", "plain", "to-null", "to-pipe", "to-plain"});
    std::sort(more.begin(), more.end());
    return more;
}

TEST_F(StreamFiles, OnlyRegularFilesAreOpenedForReading) {
    const struct {
        std::string Name;
        std::string Reason; // empty: it opens
    } cases[] = {
        {"plain", ""},
        {"to-plain", ""},
        {"folder", "Is a directory"},
        {"pipe", "It is not a regular file"}, // would block until someone writes to it
        {"to-pipe", "It is not a regular file"},
        {"to-null", "It is not a regular file"},
        {"missing", "No such file or directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Reason.empty()) {
            std::ifstream file = OpenInputFile(Path(c.Name), c.Name);
            // Reading the content shows that the link led to the file itself; a stream that failed
            // to open would give an empty string.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "abc");
        } else {
            // The second argument is the name for messages, so the error shows "pipe" and not the
            // full path.
            EXPECT_EQ(MessageOf([&] { OpenInputFile(Path(c.Name), c.Name); }),
                      "Cannot open file \"" + c.Name + "\". " + c.Reason);
        }
    }
}

TEST_F(StreamFiles, OnlyWritableRegularFilesAreReplaced) {
    Write("read-only", "r");
    // The default option replaces all permission bits, so no write bit is left for anyone.
    fs::permissions(Path("read-only"), fs::perms::owner_read | fs::perms::group_read);
    // A link to a name that does not exist yet: the new file belongs at the target, not in place
    // of the link.
    fs::create_symlink(Path("new-target"), Path("to-new"));
    fs::create_symlink(Path("loop"), Path("loop"));
    const struct {
        std::string Name;
        std::string Written; // where the new file goes; empty: refused with Reason
        std::string Reason;
    } cases[] = {
        {"new", "new", ""},
        {"plain", "plain", ""},
        {"to-plain", "plain", ""},
        {"to-new", "new-target", ""},
        {"folder", "", "Is a directory"},
        {"pipe", "", "It is not a regular file"},
        {"to-pipe", "", "It is not a regular file"},
        {"to-null", "", "It is not a regular file"},
        {"read-only", "", "It is read-only"}, // even for a user who may write it anyway
        {"loop", "", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Reason.empty()) {
            // The result is the path with links followed: "to-plain" gives the path of plain, and
            // "to-new" that of new-target.
            EXPECT_EQ(CheckOutputFile(Path(c.Name), c.Name), Path(c.Written));
        } else {
            EXPECT_EQ(MessageOf([&] { CheckOutputFile(Path(c.Name), c.Name); }),
                      "Cannot create file \"" + c.Name + "\". " + c.Reason);
            // TOutputFile must refuse the same names, whether in its constructor or in Commit.
            // Only the reason is looked for, and a missing error gives an empty text, which does
            // not contain it.
            const std::string refused = MessageOf([&] {
                TOutputFile file(Path(c.Name), c.Name);
                file.Commit();
            });
            EXPECT_NE(refused.find(c.Reason), std::string::npos) << refused;
        }
    }
    // Replacing the pipe by name would have left a regular file here.
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    EXPECT_EQ(Read("read-only"), "r");
}

TEST_F(StreamFiles, AReplacedFileKeepsItsPermissionsAndItsLink) {
    Write("private", "old");
    // Narrower than the usual permissions of a new file, so a replacement that did not take them
    // over would be noticed.
    fs::permissions(Path("private"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(Path("private"), Path("link"));
    {
        TOutputFile file(Path("link"), "link");
        file.Stream() << "new";
        file.Commit();
    }
    // A file moved onto the link's own name would have taken the link's place.
    EXPECT_TRUE(fs::is_symlink(Path("link")));
    EXPECT_EQ(Read("private"), "new");
    EXPECT_EQ(fs::status(Path("private")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    {
        // Without Commit the written text is dropped when the object goes, and the file stays as
        // it was.
        TOutputFile dropped(Path("private"), "private");
        dropped.Stream() << "never";
    }
    EXPECT_EQ(Read("private"), "new");
    EXPECT_EQ(Files(), SetUpFilesAnd({"link", "private"}));
}

// A write that fails, injected by a limit on the size of files: the old file stays, and the
// message names the file and the system's reason, also after a writer stopped with "Stream write
// error".
TEST_F(StreamFiles, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    const std::string old(10000, 'o');
    Write("old", old);
    const std::string text = "object T\r\n  V = '" + std::string(20000, 'v') + "'\r\nend\r\n";
    const std::string expected = "Cannot create file \"old\". File too large";
    // Set only after the old file is written, since its 10000 bytes are themselves over the limit.
    TFileSizeLimit limit(4096);
    EXPECT_EQ(MessageOf([&] {
                  TOutputFile file(Path("old"), "old");
                  file.Stream() << std::string(20000, 'n');
                  file.Commit();
              }),
              expected);
    EXPECT_EQ(MessageOf([&] {
                  TOutputFile file(Path("old"), "old");
                  std::istringstream in(text);
                  try {
                      TextToBinary(in, file.Stream());
                  } catch (const EStreamError& error) {
                      EXPECT_EQ(std::string(error.what()), "Stream write error");
                      // "Stream write error" tells neither file nor reason. ThrowIfFailed replaces
                      // it with an error that does; if it threw nothing, MessageOf would return an
                      // empty text and the check would fail.
                      file.ThrowIfFailed();
                  }
              }),
              expected);
    const TStreamObject tree = ReadBinaryStream(TextToBinary(text));
    // WriteResourceFile takes no separate name for messages, so the full path appears.
    EXPECT_EQ(MessageOf([&] { WriteResourceFile(Path("old").string(), tree, "T"); }),
              "Cannot create file \"" + Path("old").string() + "\". File too large");
    EXPECT_EQ(Read("old"), old);
    EXPECT_EQ(Files(), SetUpFilesAnd({"old"}));
}

TEST_F(StreamFiles, AFullDiskKeepsTheOldFileAndSaysWhy) {
    TSmallDisk disk(Path("disk"), 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    const std::string old(17000, 'o');
    // The temporary stream closes at the end of the statement, so the old content is written out
    // before Fill takes the space.
    std::ofstream(disk.Folder() / "old", std::ios::binary) << old;
    ASSERT_TRUE(disk.Fill(4096));
    EXPECT_EQ(MessageOf([&] {
                  TOutputFile file(disk.Folder() / "old", "old");
                  file.Stream() << std::string(17000, 'n');
                  file.Commit();
              }),
              "Cannot create file \"old\". No space left on device");
    EXPECT_EQ(TTestFolder::Read(disk.Folder() / "old"), old);
    // A third entry would be the unfinished new file.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.Folder()), {}), 2); // old and the filler
}

} // namespace
