// The history timeline: the cells drawn for a history (none, one priest,
// many), what each cell and bracket shows, the entries it leaves out, the
// place it scrolls to, and the reveal of the last priest with its replay key.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameHistory.h"
#include "engine/RoutineHost.h"
#include "engine/Tween.h"
#include "engine/scene/Image.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/Template.h"
#include "engine/scene/Text.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"
#include "ui/Histogram.h"
#include "ui/HistogramPeriodView.h"
#include "ui/HistogramSeasonView.h"
#include "ui/UIComponents.h"

namespace {

using Vaskor::Histogram;
using Vaskor::HistogramPeriodView;
using Vaskor::HistogramSeasonView;

// Seasons are zero-based here, while cells are named from one: start 0, end 2 covers Season1 to
// Season3. A negative end stands for a priest still in office and leaves the ending text empty.
// The fields are filled by position, so reordering Entry would break this helper.
GameHistory::Entry Priest(const std::string& name, int start, int end, int count = 1) {
    return GameHistory::Entry{name, count, start, end, end >= 0 ? "Starved" : ""};
}

// Spawns real timelines on the fixture's canvas and reads their cells back by name. The template
// cache is emptied before and after each test, so no test sees a template cached by another.
class HistogramTest : public TestSupport::SceneFixture {
protected:
    HistogramTest() {
        Vaskor::UIComponents::Register();
        Engine::Template::ClearCache();
    }
    // The body runs before the members are destroyed, so the timelines and their reveals go while
    // the history, the tweens and the log still exist. Walking backwards keeps the remaining
    // indices valid even if a child leaves the list at once, and the frame lets pending
    // destruction finish.
    ~HistogramTest() override {
        for (std::size_t i = canvas.GetChildCount(); i > 0; --i) canvas.GetChild(i - 1)->Destroy();
        Frame();
        Engine::Template::ClearCache();
    }

    // Replaces the history and spawns a timeline from it. ASSERT_NE cannot be used in a function
    // that returns a value, so a failed spawn comes back as null and the tests assert on it again
    // before they use it.
    Histogram* Open(std::vector<GameHistory::Entry> entries, bool doAnimation = false) {
        history.entries = std::move(entries);
        Histogram* timeline = Histogram::Spawn(canvas, history, doAnimation);
        EXPECT_NE(timeline, nullptr);
        return timeline;
    }
    // Runs whole frames at 60 a second, rounded to the nearest: 0.165 s is 9.9 and becomes 10
    // frames, 0.33 s is 19.8 and becomes 20.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
    }
    // The cells' names from the top of the timeline down.
    static std::vector<std::string> CellNames(const Histogram& timeline) {
        std::vector<std::string> names;
        const Engine::SceneObject& content = timeline.content.Get()->GetObject();
        for (std::size_t i = 0; i < content.GetChildCount(); ++i) {
            // A destroyed cell can still hang under the content until a frame has passed, so it is
            // skipped here.
            if (!content.GetChild(i)->IsDestroyed()) names.push_back(content.GetChild(i)->GetName());
        }
        return names;
    }
    // The number counts from one, so the season with index 3 in an entry is cell 4. The result is
    // null if no such cell exists, and the helpers below use it unchecked.
    static const Engine::SceneObject* Cell(const Histogram& timeline, int number) {
        return timeline.content.Get()->GetObject().Find("Season" + std::to_string(number));
    }
    static std::string Label(const Histogram& timeline, int number) {
        return Cell(timeline, number)->GetComponent<HistogramSeasonView>()->label.Get()->text;
    }
    static const Engine::Image& Fill(const Histogram& timeline, int number) {
        return *Cell(timeline, number)->GetComponent<HistogramSeasonView>()->fill.Get();
    }
    static float MarkerAlpha(const Histogram& timeline, int number) {
        return Cell(timeline, number)->GetComponent<HistogramSeasonView>()->marker.Get()->color.a;
    }
    // 0 is the bottom of the content, where Season1 lies; larger values are further up, towards
    // newer seasons.
    float ScrollY(const Histogram& timeline) const { return timeline.scroller.Get()->GetNormalizedPosition().y; }
    // Whether the middle of the cell is inside the view.
    static bool InView(const Histogram& timeline, int number) {
        const Engine::RectTransform& view = timeline.scroller.Get()->GetTransform();
        const Engine::RectTransform& cell = Cell(timeline, number)->GetTransform();
        return view.ContainsScreenPoint(cell.TransformPoint(cell.GetRect().Center()));
    }

    // It listens from construction on, so a check for zero warnings also covers the registration
    // of the components and the spawning of the timeline.
    TestSupport::LogCapture log;
    // Built from the base fixture's app, which already exists when the members are constructed.
    Engine::Tweens tweens{app};
    GameHistory history;
};

TEST_F(HistogramTest, AnEmptyHistoryDrawsTenEmptySeasons) {
    Histogram* timeline = Open({});
    ASSERT_NE(timeline, nullptr);
    // The newest season is on top, so the names count down to Season1.
    const std::vector<std::string> expected = {"Season10", "Season9", "Season8", "Season7", "Season6",
                                               "Season5",  "Season4", "Season3", "Season2", "Season1"};
    EXPECT_EQ(CellNames(*timeline), expected);
    EXPECT_TRUE(timeline->pastorships.empty());
    for (int number = 1; number <= 10; ++number) {
        EXPECT_EQ(Fill(*timeline, number).color, Histogram::inactive);
        EXPECT_EQ(Label(*timeline, number), "");
        EXPECT_EQ(MarkerAlpha(*timeline, number), 0.0f);
    }
    EXPECT_EQ(ScrollY(*timeline), 0.0f);
    EXPECT_EQ(log.Warnings(), 0u);

    // Nothing to reveal: said once, nothing runs.
    timeline->Populate(history, true);
    EXPECT_TRUE(log.Contains("[Histogram] Shouldn't reach this menu with 0 pastorships."));
    EXPECT_FALSE(timeline->IsRevealing());
}

TEST_F(HistogramTest, OnePriestGetsACellPerSeasonAndOneBracket) {
    Histogram* timeline = Open({Priest("Peter", 0, 2)});
    ASSERT_NE(timeline, nullptr);
    // Three seasons drawn, fewer than six: ten empty ones follow.
    ASSERT_EQ(CellNames(*timeline).size(), 13u);
    EXPECT_EQ(CellNames(*timeline).front(), "Season13");
    EXPECT_EQ(CellNames(*timeline).back(), "Season1");
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(Fill(*timeline, number).color, Histogram::active);
        EXPECT_EQ(Fill(*timeline, number).fillAmount, 1.0f);
        EXPECT_EQ(MarkerAlpha(*timeline, number), 1.0f);
    }
    EXPECT_EQ(Label(*timeline, 1), "");
    EXPECT_EQ(Label(*timeline, 2), "");
    // The label stands on the last season of a priest: his end, index 2, is cell 3, and the two
    // cells before it stay blank.
    EXPECT_EQ(Label(*timeline, 3), "Season 3");
    EXPECT_EQ(Fill(*timeline, 4).color, Histogram::inactive);

    ASSERT_EQ(timeline->pastorships.size(), 1u);
    const Vaskor::HistogramPastorship& priest = timeline->pastorships[0];
    EXPECT_EQ(priest.startSeason, 0);
    EXPECT_EQ(priest.endSeason, 2);
    ASSERT_EQ(priest.seasons.size(), 3u);
    const HistogramPeriodView* period = priest.period.Get();
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->GetObject().GetName(), "Priesthood");
    EXPECT_EQ(period->GetObject().GetParent(), Cell(*timeline, 3));  // hangs from his newest season
    EXPECT_EQ(period->priestName.Get()->text, "Father Peter");
    EXPECT_EQ(period->graphic.Get()->color, Histogram::active);
    const float cellHeight = Cell(*timeline, 3)->GetTransform().GetSize().y;
    // The bracket covers the whole term, so its height follows from the cell's size: three
    // seasons, three cell heights.
    EXPECT_FLOAT_EQ(period->GetObject().GetTransform().GetSize().y, 3 * cellHeight);
    EXPECT_EQ(log.Warnings(), 0u);
}

TEST_F(HistogramTest, ManyPriestsAreDrawnInOrderAndTheViewGoesToTheLast) {
    Histogram* timeline = Open({Priest("Peter", 0, 3), Priest("David", 4, 4), Priest("Peter", 5, 11, 2)});
    ASSERT_NE(timeline, nullptr);
    // Twelve seasons drawn: five empty ones follow.
    EXPECT_EQ(CellNames(*timeline).size(), 17u);
    EXPECT_EQ(CellNames(*timeline).front(), "Season17");
    ASSERT_EQ(timeline->pastorships.size(), 3u);
    // A count of 1 adds no numeral, a count of 2 adds "II".
    const char* names[] = {"Father Peter", "Father David", "Father Peter II"};
    // The ends 3, 4 and 11 as cell numbers. David served a single season, so his label and his
    // bracket share cell 5.
    const int lastSeasons[] = {4, 5, 12};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(timeline->pastorships[i].period.Get()->priestName.Get()->text, names[i]);
        EXPECT_EQ(Label(*timeline, lastSeasons[i]), "Season " + std::to_string(lastSeasons[i]));
        EXPECT_EQ(timeline->pastorships[i].period.Get()->GetObject().GetParent(), Cell(*timeline, lastSeasons[i]));
    }
    // Season 11 is the last but one of the third priest and so carries no label.
    EXPECT_EQ(Label(*timeline, 11), "");
    // The last priest ended after season 8: his last season is in view.
    EXPECT_GT(ScrollY(*timeline), 0.0f);
    EXPECT_TRUE(InView(*timeline, 12));
}

TEST_F(HistogramTest, LeavesOutTheLivingPriestAndEntriesItCannotDraw) {
    // Daniel starts after he ends, Matthew starts below zero, and Patrick's negative end makes him
    // the living priest. Peter and Abraham can be drawn and together fill the indices 0 to 2
    // without a gap.
    Histogram* timeline = Open({Priest("Peter", 0, 1), Priest("Daniel", 4, 2), Priest("Matthew", -3, 0),
                                Priest("Abraham", 2, 2), Priest("Patrick", 3, -1)});
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(log.Contains("[Histogram] Shouldn't be displayed with active game. You shouldn't see this menu."));
    EXPECT_TRUE(log.Contains("[Histogram] Father Daniel has no seasons from 4 to 2; left out."));
    EXPECT_TRUE(log.Contains("[Histogram] Father Matthew has no seasons from -3 to 0; left out."));
    // An entry that is left out does not stop the ones after it: Abraham follows two of them and
    // is still drawn.
    ASSERT_EQ(timeline->pastorships.size(), 2u);
    EXPECT_EQ(timeline->pastorships[1].period.Get()->priestName.Get()->text, "Father Abraham");
    EXPECT_EQ(CellNames(*timeline).size(), 13u);  // seasons 1 to 3 and ten empty ones
}

TEST_F(HistogramTest, AHistoryClaimingCountlessSeasonsIsCutShort) {
    // The end is close to the largest 32-bit int, so making a cell for each of these seasons
    // before checking the limit would exhaust memory or time.
    Histogram* timeline = Open({Priest("Peter", 0, 3), Priest("Benedict", 4, 2'000'000'000)});
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(log.Contains("[Histogram] The history holds more than 500 seasons; the rest is left out."));
    // The entry that breaks the limit is dropped whole, not trimmed to 500 seasons. Peter's four
    // seasons remain, and with ten empty ones that makes 14 cells.
    ASSERT_EQ(timeline->pastorships.size(), 1u);
    EXPECT_EQ(CellNames(*timeline).size(), 14u);
}

TEST_F(HistogramTest, PopulatingAgainStartsOver) {
    Histogram* timeline = Open({Priest("Peter", 0, 6)});
    ASSERT_NE(timeline, nullptr);
    history.entries = {Priest("David", 0, 0)};
    timeline->Populate(history, false);
    // Gives the cells of the first history a frame to leave the content before the new ones are
    // counted.
    Frame();
    // One season and ten empty ones. Cells left over from the seven-season history would push both
    // counts above 11.
    EXPECT_EQ(CellNames(*timeline).size(), 11u);
    EXPECT_EQ(timeline->spawnedSeasons.size(), 11u);
    ASSERT_EQ(timeline->pastorships.size(), 1u);
    EXPECT_EQ(timeline->pastorships[0].period.Get()->priestName.Get()->text, "Father David");
}

TEST_F(HistogramTest, ShowRevealsTheLastPriestCellByCellThenHisBracket) {
    Histogram* timeline = Open({Priest("Peter", 0, 1), Priest("David", 2, 3)}, true);
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(timeline->IsRevealing());
    // This reference is read again after the replay, which works as long as a replay resets the
    // existing bracket and does not spawn a new one.
    const HistogramPeriodView& bracket = *timeline->pastorships[1].period.Get();
    // The earlier priest is drawn at once; the last starts empty and unseen.
    EXPECT_EQ(Fill(*timeline, 2).fillAmount, 1.0f);
    EXPECT_EQ(Fill(*timeline, 3).fillAmount, 0.0f);
    EXPECT_EQ(Fill(*timeline, 4).fillAmount, 0.0f);
    EXPECT_EQ(bracket.self.Get()->alpha, 0.0f);
    EXPECT_EQ(bracket.graphic.Get()->color.r, Histogram::highlight.r);

    Seconds(0.165f);  // half of his first season's fill
    // A fill takes about 0.33 s, or 20 frames, so one frame adds 0.05. The tolerance of 0.06
    // allows the reveal to be one frame ahead or behind.
    EXPECT_NEAR(Fill(*timeline, 3).fillAmount, 0.5f, 0.06f);
    EXPECT_EQ(MarkerAlpha(*timeline, 3), 0.0f);
    // Now 30 frames, 0.5 s, have passed: the fill took the first 0.33 s, and the remaining 0.17 s
    // is about half of the marker's fade.
    Seconds(0.33f);  // filled; its label and marker half in
    EXPECT_EQ(Fill(*timeline, 3).fillAmount, 1.0f);
    EXPECT_NEAR(MarkerAlpha(*timeline, 3), 0.5f, 0.1f);
    EXPECT_EQ(Fill(*timeline, 4).fillAmount, 0.0f);
    Seconds(0.5f);  // the second season is filling
    EXPECT_GT(Fill(*timeline, 4).fillAmount, 0.0f);
    EXPECT_EQ(bracket.self.Get()->alpha, 0.0f);
    // 102 frames in total, 1.7 s. The bracket waits for the last cell, which is why it was still
    // unseen at 1.0 s.
    Seconds(0.7f);  // both seasons done; the bracket fading in
    EXPECT_GT(bracket.self.Get()->alpha, 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(bracket.self.Get()->alpha, 1.0f);
    EXPECT_EQ(bracket.graphic.Get()->color, Histogram::highlight);
    EXPECT_EQ(Cell(*timeline, 4)->GetComponent<HistogramSeasonView>()->label.Get()->color.a, 1.0f);
    EXPECT_FALSE(timeline->IsRevealing());
    EXPECT_EQ(log.Warnings(), 0u);

    // The key 9 plays it again.
    app.GetInput().PressKey('9');
    app.GetInput().ReleaseKey('9');
    Frame();
    EXPECT_TRUE(timeline->IsRevealing());
    // One frame into the replay the fill has dropped from 1 to near 0, which shows that the cells
    // are reset and not just left full.
    EXPECT_LT(Fill(*timeline, 3).fillAmount, 0.2f);
    EXPECT_EQ(bracket.self.Get()->alpha, 0.0f);
}

TEST_F(HistogramTest, TheRevealScrollsFromTheBottomToALonePriestsLastSeason) {
    Histogram* timeline = Open({Priest("Peter", 0, 13)}, true);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(ScrollY(*timeline), 0.0f);
    Seconds(0.5f);
    const float halfway = ScrollY(*timeline);
    EXPECT_GT(halfway, 0.0f);
    // 66 frames, 1.1 s, after the start the scroll has to have brought cell 14, the season with
    // index 13, into view.
    Seconds(0.6f);
    EXPECT_GT(ScrollY(*timeline), halfway);
    EXPECT_TRUE(InView(*timeline, 14));
}

TEST_F(HistogramTest, TheRevealScrollsFromTheLastPriestsFirstSeasonWhenHeHadPredecessors) {
    Histogram* timeline = Open({Priest("Peter", 0, 11), Priest("David", 12, 25)}, true);
    ASSERT_NE(timeline, nullptr);
    // David's term is cells 13 to 26. These two checks pin the starting place: his first season is
    // in view and his last is not, so the scroll still has a way to go.
    EXPECT_TRUE(InView(*timeline, 13));
    EXPECT_FALSE(InView(*timeline, 26));
    Seconds(1.1f);
    EXPECT_TRUE(InView(*timeline, 26));
}

TEST_F(HistogramTest, NoScrollWhenEverythingFitsEvenAfterSeasonEight) {
    // One season drawn, and ten empty ones: the content fits the view, so
    // there is nothing to scroll and no position to divide out.
    for (bool animate : {false, true}) {
        // The end, index 9, lies beyond season 8, the point from which the view is moved to the
        // last priest, so it is the short content that has to prevent the scroll.
        Histogram* timeline = Open({Priest("Peter", 9, 9)}, animate);
        ASSERT_NE(timeline, nullptr);
        Seconds(1.2f);
        const float y = ScrollY(*timeline);
        // Zero divided by a scroll range of zero gives NaN. Testing for it first names that
        // failure, which the comparison below would report as a plain mismatch.
        EXPECT_FALSE(std::isnan(y));
        EXPECT_EQ(y, 0.0f);
        EXPECT_TRUE(InView(*timeline, 10));
        // The second pass needs an empty canvas, so the timeline goes and a frame completes its
        // removal.
        timeline->GetObject().Destroy();
        Frame();
    }
}

TEST_F(HistogramTest, TheCloseButtonEndsTheTimeline) {
    bool gone = false;
    history.entries = {Priest("Peter", 0, 2)};
    // Declared after the flag, so the host and its routine are destroyed first and cannot write to
    // a flag that is gone.
    Engine::RoutineHost host;
    // The lambda captures nothing and takes what it needs as parameters. The closure is a
    // temporary that dies at the end of this statement, so a capture would dangle once the routine
    // resumes, while the references passed in outlive it.
    host.Start([](Engine::SceneObject& parent, const GameHistory& saved, bool& done) -> Engine::Routine {
        co_await Histogram::DoRoutine(parent, saved, true);
        done = true;
    }(canvas, history, gone));
    Frame();
    EXPECT_FALSE(gone);
    const Engine::SceneObject* close = canvas.Find("Histogram/Close");
    ASSERT_NE(close, nullptr);
    const Engine::Vector2 centre = close->GetTransform().TransformPoint(close->GetTransform().GetRect().Center());
    // Press and release at the same point, in frames of their own, make up the click. The further
    // frame gives the awaiting routine time to resume and set the flag.
    app.GetInput().PointerDown(centre);
    Frame();
    app.GetInput().PointerUp(centre);
    Frame();
    Frame();
    EXPECT_TRUE(gone);
    EXPECT_EQ(canvas.Find("Histogram"), nullptr);
}

}  // namespace
