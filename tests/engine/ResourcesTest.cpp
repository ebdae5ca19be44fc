/*
 * Looks up content files by path against real files in a temporary folder and compares both the
 * result and the log. The fixture writes a small tree, points the static content root at it and
 * captures warnings. Text lookups may leave out the extension, byte lookups may not, and a failed
 * load gives an empty result plus a warning. Because the root is static state, the fixture clears
 * it again after each test, and the root test without the fixture depends on starting with none
 * set.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/LogCapture.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Resources;

// Parent folders come first because ofstream does not create them and would fail silently. The
// stream is a temporary, so the file is closed and complete by the end of the statement. Binary
// mode keeps line ends and other bytes exactly as given.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content root inside a temporary folder, with a secret file beside it that no resource path may reach.
class ResourcesTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.Path() / "content";
        WriteFile(temp_.Path() / "secret.txt", "outside the root");
        WriteFile(root_ / "UI/Popups/Letter.json", "{\"letter\":1}");
        WriteFile(root_ / "Tables/Names.csv", "name\nAnna\n");
        // Shares its stem with Names.csv, so a lookup without an extension has two candidates to
        // choose from.
        WriteFile(root_ / "Tables/Names.txt", "not the table");
        WriteFile(root_ / "Tables/Notes.txt", "notes");
        Resources::SetContentRoot(root_);
    }
    // An empty path removes the override, so later tests do not inherit this fixture's root.
    void TearDown() override { Resources::SetContentRoot({}); }

    TestSupport::TempFolder temp_;
    fs::path root_;
    TestSupport::LogCapture log_;
};

TEST_F(ResourcesTest, LoadTextFindsTheFileByPathWithOrWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("UI/Popups/Letter"), "{\"letter\":1}");
    EXPECT_EQ(Resources::LoadText("Tables/Notes"), "notes");
    // .csv comes before .txt.
    EXPECT_EQ(Resources::LoadText("Tables/Names"), "name\nAnna\n");
    EXPECT_EQ(Resources::LoadText("Tables/Names.txt"), "not the table");
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(ResourcesTest, MissingAssetsGiveNothingAndAWarning) {
    EXPECT_FALSE(Resources::LoadText("UI/Popups/Missing"));
    EXPECT_TRUE(log_.Contains("[Resources]"));
    EXPECT_TRUE(log_.Contains("UI/Popups/Missing"));
    log_.Clear();
    // A folder is not an asset.
    EXPECT_FALSE(Resources::LoadText("UI/Popups"));
    EXPECT_FALSE(Resources::LoadBytes("UI/Popups"));
    EXPECT_FALSE(Resources::LoadBytes("UI/Popups/Letter"));  // LoadBytes wants the extension
    // One warning for each failed load since Clear; the folder counts twice because both loaders
    // were asked for it.
    EXPECT_EQ(log_.Warnings(), 3u);
}

TEST_F(ResourcesTest, LoadBytesKeepsEveryByte) {
    // The explicit length keeps the embedded NUL and the three bytes after it; built from the bare
    // literal, the string would end after "G" with 4 bytes.
    const std::string binary("\x89PNG\0\r\n\xff", 8);
    WriteFile(root_ / "Sprites/Icon.png", binary);
    const auto bytes = Resources::LoadBytes("Sprites/Icon.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
}

TEST_F(ResourcesTest, UnsafePathsAreRefusedWithoutTouchingTheDisk) {
    using namespace std::string_view_literals;
    // The sv suffix takes the length from the literal, so the last path keeps its NUL and the
    // ".csv" behind it. As a plain C string it would shrink to "Tables/Names", which loads.
    // "Tables/.." is refused too, although it would lead no higher than the root itself.
    for (const std::string_view path : {"/etc/passwd"sv, "../secret"sv, "../secret.txt"sv, "a/../../secret"sv,
                                        "Tables/.."sv, "Tables\\Names"sv, ""sv, "Tables/Names\0.csv"sv}) {
        SCOPED_TRACE(path);
        log_.Clear();
        EXPECT_FALSE(Resources::LoadText(path));
        EXPECT_FALSE(Resources::LoadBytes(path));
        // One refusal from each loader; the Clear at the top of the pass keeps the count to this
        // path.
        EXPECT_EQ(log_.Warnings(), 2u);
        EXPECT_TRUE(log_.Contains("[Resources] Refused"));
    }
    // Two of these folders lead to the parent of the root, where secret.txt lies, so a listing for
    // ".txt" that got through would not be empty.
    for (const char* folder : {"/etc", "..", "UI/../.."}) {
        SCOPED_TRACE(folder);
        EXPECT_TRUE(Resources::LoadAllText(folder, ".txt").empty());
    }
}

TEST_F(ResourcesTest, NamesThatOnlyLookLikeDotsAreFine) {
    // Only a whole path component of ".." counts as going up. Two dots inside a longer name are
    // ordinary characters, and a leading "./" is accepted as well.
    WriteFile(root_ / "..hidden/a..b.txt", "dots");
    EXPECT_EQ(Resources::LoadText("..hidden/a..b"), "dots");
    EXPECT_EQ(Resources::LoadText("./Tables/Notes"), "notes");
}

TEST_F(ResourcesTest, LoadAllTextGivesTheFolderFilesOfOneKindSortedByName) {
    // Written in reverse order, so the sorted result cannot come from the order of creation.
    WriteFile(root_ / "Stories/b.json", "B");
    WriteFile(root_ / "Stories/a.json", "A");
    WriteFile(root_ / "Stories/c.txt", "not json");
    WriteFile(root_ / "Stories/Nested/d.json", "not searched");
    // A folder whose name has the wanted extension must still be left out, since only files are
    // assets.
    fs::create_directories(root_ / "Stories/folder.json");

    const auto assets = Resources::LoadAllText("Stories", ".json");

    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].name, "a");
    EXPECT_EQ(assets[0].text, "A");
    EXPECT_EQ(assets[1].name, "b");
    EXPECT_EQ(assets[1].text, "B");
    EXPECT_EQ(log_.Warnings(), 0u);
}

TEST_F(ResourcesTest, LoadAllTextOfAMissingFolderIsEmptyWithAWarning) {
    EXPECT_TRUE(Resources::LoadAllText("Nowhere", ".json").empty());
    EXPECT_TRUE(log_.Contains("[Resources] Cannot list folder \"Nowhere\""));
}

TEST(ResourcesRootTest, SetterWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    {
        // The inner scope ends this override before the next one is made.
        TestSupport::ScopedEnvironment unset("VASKOR_CONTENT_DIR");
        EXPECT_EQ(Resources::ContentRoot(), fs::path("content"));
    }
    TestSupport::ScopedEnvironment fromEnvironment("VASKOR_CONTENT_DIR", "/opt/pack");
    // The environment is read again on this call; a value cached by the first check would still be
    // "content".
    EXPECT_EQ(Resources::ContentRoot(), fs::path("/opt/pack"));
    Resources::SetContentRoot("/from/flag");
    EXPECT_EQ(Resources::ContentRoot(), fs::path("/from/flag"));
    // Clearing falls back to the environment rather than to the default, and leaves no root set
    // for later tests.
    Resources::SetContentRoot({});
    EXPECT_EQ(Resources::ContentRoot(), fs::path("/opt/pack"));
}

}  // namespace

TEST_F(ResourcesTest, ExistsFindsAnAssetByItsKindsExtensionsQuietly) {
    WriteFile(root_ / "Deaths/Graphics/Fire.png", "png");
    EXPECT_TRUE(Resources::Exists("Deaths/Graphics/Fire", Resources::kImageExtensions));
    EXPECT_TRUE(Resources::Exists("Deaths/Graphics/Fire.png", Resources::kImageExtensions));
    // The file is there, but .png is not among the extensions for sounds.
    EXPECT_FALSE(Resources::Exists("Deaths/Graphics/Fire", Resources::kSoundExtensions));
    EXPECT_FALSE(Resources::Exists("Deaths/Graphics/Flood", Resources::kImageExtensions));
    EXPECT_EQ(log_.Warnings(), 0u);
    // A plain miss is a normal answer and logs nothing, but a refused path warns even here, where
    // a file does lie at that place.
    EXPECT_FALSE(Resources::Exists("../secret.txt", Resources::kImageExtensions));
    EXPECT_EQ(log_.Warnings(), 1u);
}
