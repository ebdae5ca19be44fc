/*
 * Checks how CSV text turns into a header and typed rows. Each test builds a reader from a string,
 * raw bytes or a file on disk, then looks cells up by column name as text, integer or double. The
 * whole parse happens during construction, so a malformed table shows up as an exception and
 * leaves no reader behind. The file tests share a fixture that holds a temporary folder.
 */
#include "foundation/CSVReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Imbrel::CSVFormatError;
using Imbrel::CSVReader;

TEST(CSVReaderTest, CrLfTableGivesTypedRows) {
    const CSVReader reader("a,b\r\n1,2\r\n");
    EXPECT_EQ(reader.header(), (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].DoubleValue("a"), 1.0);
    EXPECT_EQ(reader.data()[0].DoubleValue("b"), 2.0);
}

TEST(CSVReaderTest, TrailingCommaGivesAnEmptyLastCell) {
    // The texts differ only in the final line feed: the empty cell must appear whether the comma
    // ends the text or a line end follows it.
    for (const char* text : {"a,b\n1,", "a,b\n1,\n"}) {
        SCOPED_TRACE(text);
        // Made before the reader, so the zero count below covers the parse as well as the integer
        // lookup on the empty cell.
        TestSupport::LogCapture log;
        const CSVReader reader(text);
        ASSERT_EQ(reader.data().size(), 1u);
        EXPECT_EQ(reader.data()[0].IntValue("a"), 1);
        EXPECT_EQ(reader.data()[0].Item("b"), "");
        EXPECT_EQ(reader.data()[0].IntValue("b"), 0);
        EXPECT_EQ(log.Warnings(), 0u);
    }
}

TEST(CSVReaderTest, QuotedFieldsKeepCommasQuotesAndLineFeeds) {
    // Within quotes a doubled quote stands for one quote and a carriage return is dropped, so the
    // CR LF in the second cell comes out as a lone line feed.
    const CSVReader reader("Text,Note\n\"x,\"\"\",\"one\r\ntwo\"\n");
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].Item("Text"), "x,\"");
    EXPECT_EQ(reader.data()[0].Item("Note"), "one\ntwo");
}

TEST(CSVReaderTest, QuotedNumberIsStillANumber) {
    // The quotes hold 1,000.5 together as one cell; the number conversion must then pass over the
    // thousands comma.
    const CSVReader reader("Gold\n\"1,000.5\"\n");
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].DoubleValue("Gold"), 1000.5);
}

TEST(CSVReaderTest, WrongFieldCountFailsTheWholeTable) {
    // In order: too few cells, too many, an empty line (one cell against two columns), and a short
    // last line with no line feed.
    for (const char* text : {"ID,Name\n3\n", "ID,Name\n1,a,b\n", "A,B\n1,2\n\n3,4\n", "A,B\n1,2\n3"}) {
        SCOPED_TRACE(text);
        try {
            const CSVReader reader(text);
            ADD_FAILURE() << "the table was read";
        } catch (const CSVFormatError& error) {
            EXPECT_STREQ(error.what(), "Bad CSV format.");
        }
    }
}

TEST(CSVReaderTest, EmptyLineIsARowOfOneEmptyCellInAOneColumnTable) {
    // The empty line that fails a two-column table fits here, since it counts as one cell and one
    // is expected.
    const CSVReader reader("A\n1\n\n2\n");
    ASSERT_EQ(reader.data().size(), 3u);
    EXPECT_EQ(reader.data()[1].Item("A"), "");
    EXPECT_EQ(reader.data()[2].Item("A"), "2");
}

TEST(CSVReaderTest, RightmostColumnOfARepeatedNameWins) {
    const CSVReader reader("X,Y,X\n1,2,3\n");
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].Item("X"), "3");
    // Three columns share two distinct names, so the row holds two keys.
    EXPECT_EQ(reader.data()[0].GetKeyCount(), 2);
}

TEST(CSVReaderTest, HeaderOnlyOrNothingGivesNoRows) {
    EXPECT_TRUE(CSVReader("").header().empty());
    EXPECT_TRUE(CSVReader("").data().empty());
    EXPECT_EQ(CSVReader("A,B\n").header().size(), 2u);
    EXPECT_TRUE(CSVReader("A,B\n").data().empty());
}

TEST(CSVReaderTest, SkipsTheByteOrderMark) {
    // The first three bytes are the UTF-8 byte order mark. Left in, they would become part of the
    // first column's name.
    const std::vector<std::uint8_t> bytes{0xEF, 0xBB, 0xBF, 'I', 'D', '\n', '4', '\n'};
    const CSVReader reader{std::span<const std::uint8_t>(bytes)};
    EXPECT_EQ(reader.header(), std::vector<std::string>{"ID"});
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].IntValue("ID"), 4);
}

TEST(CSVReaderTest, IllFormedUtf8BecomesReplacementCharacters) {
    // é stays; a stray continuation byte, an overlong lead and a cut-off
    // three-byte sequence each become one U+FFFD.
    const CSVReader reader("Name\n\xC3\xA9\x80-\xC0-\xE2\x82\n");
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].Item("Name"), "\xC3\xA9\xEF\xBF\xBD-\xEF\xBF\xBD-\xEF\xBF\xBD");
}

class CSVReaderFileTest : public testing::Test {
protected:
    TestSupport::TempFolder temp_;
    // Must stay below temp_, because members are initialized in declaration order and this one
    // reads it.
    const std::filesystem::path folder_ = temp_.Path();
};

TEST_F(CSVReaderFileTest, ReadsAFileLikeItsBytes) {
    const auto path = folder_ / "table.csv";
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // reader opens it.
    std::ofstream(path, std::ios::binary) << "ID,Name\r\n7,Abel\r\n";
    const CSVReader reader = CSVReader::FromFile(path);
    ASSERT_EQ(reader.data().size(), 1u);
    EXPECT_EQ(reader.data()[0].IntValue("ID"), 7);
    EXPECT_EQ(reader.data()[0].Item("Name"), "Abel");
}

TEST_F(CSVReaderFileTest, MissingFileThrows) {
    EXPECT_THROW(CSVReader::FromFile(folder_ / "absent.csv"), std::runtime_error);
}

}  // namespace
