/*
 * Checks text measuring against the real default font rather than fixed numbers: sizes are
 * compared with each other, with loose bounds and with the fallback metrics, and a missing font
 * must fall back to the default.
 */
#include "engine/sdl/TtfFontMetrics.h"

#include <gtest/gtest.h>

#include "engine/sdl/FontCache.h"
#include "engine/sdl/SdlLibrary.h"
#include "support/LogCapture.h"

namespace {

using Engine::Sdl::FontCache;
using Engine::Sdl::TtfFontMetrics;

class TtfFontMetricsTest : public testing::Test {
protected:
    // Declared first, so the library is up before the font cache is built and goes down after it.
    Engine::Sdl::SdlLibrary sdl{false};
    FontCache fonts;
    TtfFontMetrics metrics{fonts};
};

TEST_F(TtfFontMetricsTest, MeasuresTheRealFontAndScalesWithTheSize) {
    ASSERT_NE(fonts.Get("", 24), nullptr) << "the default font (fonts-ebgaramond) is installed";
    const float line = metrics.LineHeight("", 24);
    EXPECT_GE(line, 0.9f * 24);
    EXPECT_LE(line, 1.6f * 24);
    EXPECT_FLOAT_EQ(metrics.LineHeight("", 48), 2 * line);

    const float word = metrics.TextWidth("", 30, "Confession");
    EXPECT_GT(word, 0);
    EXPECT_FLOAT_EQ(metrics.TextWidth("", 60, "Confession"), 2 * word);
    // Equal widths would mean that the fallback answered instead of the font.
    EXPECT_NE(word, Engine::FallbackFontMetrics().TextWidth("", 30, "Confession"));
    // A proportional face: ten i are narrower than ten m.
    EXPECT_LT(metrics.TextWidth("", 30, "iiiiiiiiii"), metrics.TextWidth("", 30, "mmmmmmmmmm"));
    EXPECT_EQ(metrics.TextWidth("", 30, ""), 0);
}

TEST_F(TtfFontMetricsTest, AFontThatCannotBeOpenedIsLoggedOnceAndTheDefaultServes) {
    TestSupport::LogCapture logs;
    const float width = metrics.TextWidth("Fonts/Missing", 30, "Amen");
    EXPECT_FLOAT_EQ(width, metrics.TextWidth("", 30, "Amen"));
    metrics.TextWidth("Fonts/Missing", 30, "Again");
    // The second measuring, with another text, adds no warning to the two of the first.
    EXPECT_EQ(logs.Count(Engine::LogType::Warning), 2u);  // the missing file, then the font
    EXPECT_TRUE(logs.Contains("[FontCache] Cannot open the font \"Fonts/Missing\"; the default font is used."));
}

}  // namespace
