/*
 * Checks the bytes a CSV writer puts on disk and what happens when it cannot. A test sets a
 * header, may add lines from dictionaries, and calls Flush, after which the file is read back and
 * compared. One result is also fed to the reader to show that quoting survives the round trip.
 */
#include "foundation/CSVWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/CSVReader.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Imbrel::CSVWriter;

class CSVWriterTest : public testing::Test {
protected:
    TestSupport::TempFolder temp_;
    const std::filesystem::path folder_ = temp_.Path();

    static std::string Read(const std::filesystem::path& path) {
        // Binary mode keeps CR LF as two bytes, so line ends are compared exactly.
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

};

TEST_F(CSVWriterTest, WritesQuotedValuesUnderTheHeader) {
    const auto path = folder_ / "out.csv";
    CSVWriter writer(path);
    writer.SetHeader({"A", "B", "C"});
    writer.FinishLine();
    // Values are placed by header column: B has no entry and stays empty, Z has no column and is
    // dropped.
    writer.WriteLineWithDictionary({{"A", "x,y"}, {"C", "say \"hi\""}, {"Z", "ignored"}});
    writer.FinishLine();
    ASSERT_TRUE(writer.Flush());
    EXPECT_EQ(Read(path), "A,B,C\r\n\"x,y\",,\"say \"\"hi\"\"\"\r\n");

    const Imbrel::CSVReader reader(Read(path));
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].Item("A"), "x,y");
    EXPECT_EQ(reader.data()[0].Item("B"), "");
    EXPECT_EQ(reader.data()[0].Item("C"), "say \"hi\"");
}

TEST_F(CSVWriterTest, FlushReplacesTheFile) {
    const auto path = folder_ / "out.csv";
    // Longer than the new text on purpose: overwriting without truncating would leave a tail after
    // the A.
    std::ofstream(path, std::ios::binary) << "old content that is longer than the new one";
    CSVWriter writer(path);
    writer.SetHeader({"A"});
    ASSERT_TRUE(writer.Flush());
    // There is no line end, because FinishLine was not called after the header.
    EXPECT_EQ(Read(path), "A");
    // One entry in the folder means no scratch file was left beside the output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1);
}

TEST_F(CSVWriterTest, FailedFlushWarnsAndKeepsTheOldFile) {
    const auto path = folder_ / "out.csv";
    std::ofstream(path, std::ios::binary) << "old";
    std::filesystem::create_directory(folder_ / "out.csv.tmp");  // the scratch file cannot be made
    TestSupport::LogCapture log;
    CSVWriter writer(path);
    writer.SetHeader({"A"});
    EXPECT_FALSE(writer.Flush());
    EXPECT_EQ(Read(path), "old");
    ASSERT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(log.entries[0].message.starts_with("[CSVWriter] "));

    // The parent folder does not exist; Flush must report that by returning false.
    CSVWriter nowhere(folder_ / "absent" / "out.csv");
    EXPECT_FALSE(nowhere.Flush());
}

}  // namespace
