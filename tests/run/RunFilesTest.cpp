// veldrin-run's files as its users meet them: diagrams of one folder opened by several processes
// at once, a pipe given as the diagram, and a save onto a full disk.

#include "FileFaults.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TRun {
    int Exit;
    std::string Out;
    std::string Err;
};

class RunFiles : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder_ / "diagrams");
        fs::create_directories(folder_ / "out");
        for (const char* name : {"pump.txt", "plant.txt"})
            fs::copy_file(fs::path(VELDRIN_EXAMPLES_DIR) / name, folder_ / "diagrams" / name);
    }

    static std::string Read(const fs::path& path) { return TTestFolder::Read(path); }
    // Runs a shell command in the test's folder, veldrin-run standing for the program.
    static int Shell(const std::string& command) {
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // veldrin-run DIAGRAM - with the script on standard input.
    TRun Run(const std::string& diagram, const std::string& script) const {
        std::ofstream(folder_ / "out" / "script") << script;
        const fs::path out = folder_ / "out";
        const int exit =
            Shell("'" VELDRIN_RUN_PATH "' '" + diagram + "' - <'" + (out / "script").string() +
                  "' >'" + (out / "stdout").string() + "' 2>'" + (out / "stderr").string() + "'");
        return {exit, Read(out / "stdout"), Read(out / "stderr")};
    }

    TTestFolder folder_{"RunFiles"};
};

// Four processes at once, each opening the pump and the plant of one folder in turn: each gets
// its own diagram, and the folder stays as it was.
TEST_F(RunFiles, ParallelOpensInOneFolderEachReadTheirOwnDiagram) {
    const fs::path diagrams = folder_ / "diagrams";
    const TRun pump = Run((diagrams / "pump.txt").string(), "dump\n");
    const TRun plant = Run((diagrams / "plant.txt").string(), "dump\n");
    ASSERT_EQ(pump.Exit, 0) << pump.Err;
    ASSERT_EQ(plant.Exit, 0) << plant.Err;
    ASSERT_NE(pump.Out, plant.Out);

    constexpr int kProcesses = 4;
    constexpr int kRuns = 6;
    const fs::path out = folder_ / "out";
    const std::string command = "cd '" + diagrams.string() + "' && for p in $(seq " +
                                std::to_string(kProcesses) + "); do (for i in $(seq " +
                                std::to_string(kRuns) +
                                "); do if [ $(( (p + i) % 2 )) = 0 ]; then d=pump; else d=plant; "
                                "fi; echo dump | '" VELDRIN_RUN_PATH "' $d.txt - >'" +
                                out.string() + "'/$d-$p-$i 2>/dev/null; done) & done; wait";
    ASSERT_EQ(Shell(command), 0);
    int runs = 0;
    for (const auto& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pump-", 0) != 0 && name.rfind("plant-", 0) != 0) continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(Read(entry.path()), name[1] == 'u' ? pump.Out : plant.Out);
        ++runs;
    }
    EXPECT_EQ(runs, kProcesses * kRuns);
    EXPECT_EQ(folder_.Entries("diagrams"), (std::vector<std::string>{"plant.txt", "pump.txt"}));
}

TEST_F(RunFiles, APipeAsTheDiagramIsRefusedAtOnce) {
    const fs::path pipe = folder_ / "diagrams" / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const TRun run = Run(pipe.string(), "dump\n");
    EXPECT_EQ(run.Exit, 2);
    const std::string message = "Error reading logic file: Cannot open file \"" + pipe.string() +
                                "\". It is not a regular file\n";
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
}

// echo "save DIR/old.txt" | veldrin-run small.txt - on a disk with 4 KB left.
TEST_F(RunFiles, ASaveOntoAFullDiskFailsAndKeepsTheOldFile) {
    TSmallDisk disk(folder_ / "disk", 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
    const fs::path old = disk.Folder() / "old.txt";
    fs::copy_file(folder_ / "diagrams" / "plant.txt", old);
    ASSERT_TRUE(disk.Fill(4096));
    const TRun run =
        Run((folder_ / "diagrams" / "pump.txt").string(), "save " + old.string() + "\n");
    EXPECT_EQ(run.Exit, 2);
    EXPECT_NE(run.Err.find("line 1: Cannot create file \"" + disk.Folder().string() + "/"),
              std::string::npos)
        << run.Err;
    EXPECT_NE(run.Err.find(". No space left on device\n"), std::string::npos) << run.Err;
    EXPECT_EQ(Read(old), Read(folder_ / "diagrams" / "plant.txt"));
    EXPECT_EQ(folder_.Entries("disk"), (std::vector<std::string>{"filler", "old.txt"}));
}

} // namespace
