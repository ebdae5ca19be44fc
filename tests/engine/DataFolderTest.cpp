/*
 * Exercises the folder that holds the game's files: reading, writing, copying and deleting by
 * plain file name, refusing names that point elsewhere, and choosing the folder itself. The
 * folder's path is state shared by the whole process, so a test that sets it must clear it again,
 * or later tests would work in the wrong place. Failures are provoked with real file system
 * obstacles, then checked three ways: by the returned value, by what is left on disk and by the
 * logged message.
 */
#include "engine/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataFolder;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads past DataFolder, so that a check on the disk does not depend on the code under test. A
// file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Directory iteration has no fixed order, so the names are sorted before they are compared.
// Subfolders are listed by name too, but not entered.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The data folder is a subfolder of a temporary folder, so tests can see what lands beside it.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        // The folder is only named here, not created; the first write has to do that.
        folder_ = temp_.Path() / "data";
        DataFolder::SetPath(folder_);
    }
    // An empty path drops the override, so that the folder is again chosen from the environment.
    void TearDown() override { DataFolder::SetPath({}); }

    TestSupport::TempFolder temp_;
    fs::path folder_;
    TestSupport::LogCapture log_;
};

TEST_F(DataFolderTest, WriteCreatesTheFolderAndReadGivesTheBytesBack) {
    EXPECT_FALSE(DataFolder::Exists("save.dat"));
    ASSERT_TRUE(DataFolder::WriteAllBytes("save.dat", Bytes("first")));
    EXPECT_TRUE(DataFolder::Exists("save.dat"));
    EXPECT_EQ(DataFolder::ReadAllBytes("save.dat"), Bytes("first"));

    ASSERT_TRUE(DataFolder::WriteAllBytes("save.dat", Bytes("second, longer")));
    EXPECT_EQ(ReadText(folder_ / "save.dat"), "second, longer");
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"save.dat"});  // no temporary file left
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(DataFolderTest, AnEmptyFileIsNotAMissingOne) {
    ASSERT_TRUE(DataFolder::WriteAllBytes("empty", {}));
    const auto bytes = DataFolder::ReadAllBytes("empty");
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());

    // Both reads come back without bytes, but only the missing file gives no value at all; callers
    // can tell the two apart by testing the result before its content.
    EXPECT_FALSE(DataFolder::ReadAllBytes("missing"));
    EXPECT_TRUE(log_.Contains("[DataFolder] Cannot read"));
}

TEST_F(DataFolderTest, CopyAndDelete) {
    ASSERT_TRUE(DataFolder::WriteAllBytes("save.dat", Bytes("state")));
    // The target already exists, so the copy has to replace its content.
    ASSERT_TRUE(DataFolder::WriteAllBytes("save.bak", Bytes("old backup")));
    ASSERT_TRUE(DataFolder::Copy("save.dat", "save.bak"));
    EXPECT_EQ(DataFolder::ReadAllBytes("save.bak"), Bytes("state"));

    EXPECT_TRUE(DataFolder::Delete("save.dat"));
    EXPECT_FALSE(DataFolder::Exists("save.dat"));
    EXPECT_TRUE(DataFolder::Delete("save.dat"));  // already gone
    // Checked before the failing copy below, which does log: deleting a file that is already gone
    // counts as success and warns about nothing.
    EXPECT_EQ(log_.Warnings(), 0u);

    EXPECT_FALSE(DataFolder::Copy("save.dat", "other"));
    EXPECT_FALSE(DataFolder::Exists("other"));
    EXPECT_TRUE(log_.Contains("[DataFolder]"));
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // With "sub" and "copy" in place, "sub/x" could be written and "copy" could be copied, so the
    // name itself is what makes these calls fail.
    fs::create_directories(folder_ / "sub");
    ASSERT_TRUE(DataFolder::WriteAllBytes("copy", Bytes("source")));
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length of "a\0b", three characters; as a plain C string it
    // would end after the "a" and pass as a valid name.
    for (const std::string_view name : {"/etc/passwd"sv, "../x"sv, "a/../../b"sv, "a\\b"sv, "sub/x"sv, ""sv, "."sv, ".."sv,
                                        "a\0b"sv}) {
        SCOPED_TRACE(name);
        // Cleared for each name, so a refusal logged for an earlier one cannot satisfy the check
        // below.
        log_.Clear();
        EXPECT_FALSE(DataFolder::WriteAllBytes(name, Bytes("escaped")));
        EXPECT_FALSE(DataFolder::ReadAllBytes(name));
        EXPECT_FALSE(DataFolder::Exists(name));
        EXPECT_FALSE(DataFolder::Delete(name));
        EXPECT_FALSE(DataFolder::Copy(name, "copy"));
        EXPECT_FALSE(DataFolder::Copy("copy", name));
        EXPECT_TRUE(log_.Contains("[DataFolder] Refused file name"));
    }
    // "../x" and "a/../../b" would both land here, beside the data folder.
    EXPECT_EQ(FileNames(temp_.Path()), std::vector<std::string>{"data"});
    EXPECT_EQ(FileNames(folder_), (std::vector<std::string>{"copy", "sub"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "sub"));
}

// Lowers the largest file this process may write, as a full disk would, for as long as it lives.
class FileSizeLimit {
public:
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; once ignored,
    // the write fails with an error instead. The signal is therefore ignored before the limit is
    // lowered. Only the soft limit changes, since a process may raise that again up to its hard
    // limit.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undone in reverse: the limit goes back up before the signal gets its old handler again.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(DataFolderTest, AFailedWriteReportsFailureAndLeavesTheOldFile) {
    ASSERT_TRUE(DataFolder::WriteAllBytes("save.dat", Bytes("old")));
    bool written;
    {
        // The 4096 bytes cannot fit under 16, so the write breaks off partway. The inner scope
        // ends before the checks because the limit covers every regular file the process writes,
        // including test output sent to a file.
        FileSizeLimit limit(16);
        written = DataFolder::WriteAllBytes("save.dat", std::vector<std::uint8_t>(4096, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadText(folder_ / "save.dat"), "old");
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(log_.Contains("[DataFolder] Cannot write"));
}

TEST_F(DataFolderTest, AFailedRenameReportsFailureAndLeavesNoTemporaryFile) {
    // A file cannot be renamed over a directory, so the new content can be written but not moved
    // into place. The inner folder keeps "save.dat" from being removed as an empty directory.
    fs::create_directories(folder_ / "save.dat" / "inside");
    EXPECT_FALSE(DataFolder::WriteAllBytes("save.dat", Bytes("new")));
    EXPECT_TRUE(fs::is_directory(folder_ / "save.dat" / "inside"));
    EXPECT_EQ(FileNames(folder_), std::vector<std::string>{"save.dat"});
    EXPECT_TRUE(log_.Contains("rename"));
}

TEST_F(DataFolderTest, AFolderThatCannotBeCreatedIsReported) {
    std::ofstream(temp_.Path() / "blocker") << "a file, not a folder";
    // A path cannot lead through a regular file, so creating the folder fails whatever permissions
    // the user running the tests has.
    DataFolder::SetPath(temp_.Path() / "blocker" / "data");
    EXPECT_FALSE(DataFolder::WriteAllBytes("save.dat", Bytes("new")));
    EXPECT_TRUE(log_.Contains("[DataFolder] Cannot create the data folder"));
}

// A null flag means none was given, and a null variable is one that is not set.
struct PathCase {
    const char* flag;
    const char* dataDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

TEST(DataFolderPathTest, FlagThenEnvironmentThenPerUserDefault) {
    // Each row takes away the source that won the row before. The flag and VASKOR_DATA_DIR are
    // used as they stand, while XDG_DATA_HOME and HOME are bases to which a subfolder is added:
    // "/xdg" becomes "/xdg/vaskor".
    const PathCase cases[] = {
        {"/flag", "/env", "/xdg", "/home/p", "/flag"},
        {nullptr, "/env", "/xdg", "/home/p", "/env"},
        {nullptr, "", "/xdg", "/home/p", "/xdg/vaskor"},
        {nullptr, nullptr, "", "/home/p", "/home/p/.local/share/vaskor"},
        {nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.expected);
        auto variable = [](const char* name, const char* value) {
            return value ? std::make_unique<TestSupport::ScopedEnvironment>(name, value)
                         : std::make_unique<TestSupport::ScopedEnvironment>(name);
        };
        // The three guards stay alive until the end of the loop body, so Path below sees this
        // row's environment.
        const auto dataDir = variable("VASKOR_DATA_DIR", c.dataDir);
        const auto xdg = variable("XDG_DATA_HOME", c.xdgDataHome);
        const auto home = variable("HOME", c.home);
        DataFolder::SetPath(c.flag ? c.flag : "");
        EXPECT_EQ(DataFolder::Path(), fs::path(c.expected));
    }
    DataFolder::SetPath({});
}

TEST(DataFolderPathTest, NoFolderAtAllIsReported) {
    TestSupport::LogCapture log;
    // With none of the three variables set and no path left over from an earlier test, there is
    // nothing to build a folder from, and the write has to fail.
    TestSupport::ScopedEnvironment dataDir("VASKOR_DATA_DIR"), xdg("XDG_DATA_HOME"), home("HOME");
    EXPECT_FALSE(DataFolder::WriteAllBytes("save.dat", Bytes("x")));
    EXPECT_TRUE(log.Contains("[DataFolder] No data folder"));
}

}  // namespace
