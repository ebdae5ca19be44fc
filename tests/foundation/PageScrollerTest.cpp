/*
 * Checks a pager that shows pages side by side on a strip and turns them by drag or button. The
 * fixture builds the scene from a JSON template, registers probe components that log page fills
 * and passed-on drags, and moves time on frame by frame. Pointer input reaches the panel, which
 * either scrolls the content or hands the drag to its ancestors. On release the content picks a
 * page, and a tween carries the strip there. Tests therefore let frames pass before checking where
 * the strip rests.
 */
#include "foundation/PageScroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Image.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "support/LogCapture.h"
#include "support/SceneFixture.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Imbrel::PageScrollerContent;
using Imbrel::PageScrollerPanel;

// A page that writes the index it was filled for to a shared log.
class PageProbe : public Imbrel::IPageScrollerPage {
public:
    // The log is not owned and must outlive the probe; it belongs to the test fixture.
    explicit PageProbe(std::vector<int>* filled) : filled_(filled) {}
    void Initialize(int pageIdx) override { filled_->push_back(pageIdx); }
    // The copy keeps the same log pointer, so pages cloned from the first one all write to one
    // list.
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PageProbe>(*this); }

private:
    std::vector<int>* filled_;
};

// An ancestor's drag handlers, writing what they receive to a shared log.
class DragProbe : public Engine::Component,
                  public Engine::IBeginDragHandler,
                  public Engine::IDragHandler,
                  public Engine::IEndDragHandler {
public:
    explicit DragProbe(std::vector<std::string>* log) : Component(kNoFrameCalls), log_(log) {}
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DragProbe>(*this); }
    // These handlers see an event only if the pager passes it up, so an empty log means the pager
    // kept the drag.
    void OnBeginDrag(const Engine::PointerEventData&) override { log_->push_back("begin"); }
    void OnDrag(const Engine::PointerEventData&) override { log_->push_back("drag"); }
    void OnEndDrag(const Engine::PointerEventData&) override { log_->push_back("end"); }

private:
    std::vector<std::string>* log_;
};

// A list holding a pager 600 x 400 wide with its bottom left at (84, 400):
// viewport, strip, first page, a bullet with its mark, and the buttons.
constexpr const char* kPager = R"({
  "name": "List",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "DragProbe"}],
  "children": [{
    "name": "Pager",
    "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [84, 400], "sizeDelta": [600, 400]},
    "components": [
      {"type": "Image"},
      {"type": "PageScrollerPanel", "content": "Pager/Viewport", "prevPageButton": "Pager/Prev",
       "nextPageButton": "Pager/Next", "firstPoint": "Pager/Bullets/Bullet"}
    ],
    "children": [
      {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "PageScrollerContent", "firstPage": "Pager/Viewport/Strip/Page"}],
       "children": [{
         "name": "Strip", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [600, 0]},
         "children": [{"name": "Page", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [100, 0]},
                       "components": [{"type": "PageProbe"}]}]
       }]},
      {"name": "Bullets", "children": [{"name": "Bullet", "children": [{"name": "PointActive"}]}]},
      {"name": "Prev", "components": [{"type": "Button"}]},
      {"name": "Next", "components": [{"type": "Button"}]}
    ]
  }]
})";

// Must match the pager's width in the template above, since pages take the width of the viewport.
constexpr float kPageWidth = 600;

// The text with its first occurrence of `from` replaced.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // If the text is not found, find gives npos and replace throws std::out_of_range, so a pattern
    // that no longer matches the template cannot go unnoticed.
    return text.replace(text.find(from), from.size(), to);
}

class PageScrollerTest : public TestSupport::SceneFixture {
protected:
    PageScrollerTest() {
        // Types must be registered before Build, because the template refers to them by name.
        Engine::ComponentRegistry::Register<PageScrollerContent>("PageScrollerContent");
        Engine::ComponentRegistry::Register<PageScrollerPanel>("PageScrollerPanel");
        Engine::ComponentRegistry::Register("PageProbe", [this](SceneObject& object, Engine::TemplateFields&) {
            object.AddComponent<PageProbe>(&filled);
        });
        Engine::ComponentRegistry::Register("DragProbe", [this](SceneObject& object, Engine::TemplateFields&) {
            object.AddComponent<DragProbe>(&parentDrags);
        });
    }

    // Builds the pager from the template text and initializes it with the pages.
    void Build(int pageCount, const std::string& text = kPager) {
        const auto pagerTemplate = Engine::Template::Parse(text, "Pager.json");
        // Fatal assertions work only in functions that return void, so Build hands over its
        // results through the members.
        ASSERT_NE(pagerTemplate, nullptr);
        list = pagerTemplate->Instantiate(&canvas);
        ASSERT_NE(list, nullptr);
        panel = list->Find("Pager")->GetComponent<PageScrollerPanel>();
        content = list->Find("Pager/Viewport")->GetComponent<PageScrollerContent>();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(content, nullptr);
        // This one call reaches the content as well: it fills the pages and sets up bullets and
        // buttons.
        panel->Initialize(pageCount);
    }

    Engine::RectTransform& Strip() const { return list->Find("Pager/Viewport/Strip")->GetTransform(); }
    // At rest this is minus the page index times the page width: 0 on page 0, -600 on page 1.
    float StripX() const { return Strip().GetAnchoredPosition().x; }
    // Reads the object's own flag, so a hidden parent does not make its children count as hidden.
    bool Shown(const char* path) const { return list->Find(path)->IsActiveSelf(); }

    // Runs frames until the snap has settled.
    void Settle() {
        // A snap takes about 18 frames (six are a third of it), so 30 leave room to spare.
        for (int i = 0; i < 30; ++i) Frame();
    }

    // A drag through the pointer: down at `from`, a first move of `first`
    // (which starts the drag), then `more` further, then up.
    void Drag(Vector2 first, Vector2 more, Vector2 from = {384, 600}) {
        // The default start is the middle of the pager: 84 + 300 and 400 + 200. A frame after each
        // event lets it be handled before the next one arrives.
        Engine::Input& input = app.GetInput();
        input.PointerDown(from);
        Frame();
        input.PointerMove(from + first);
        Frame();
        input.PointerMove(from + first + more);
        Frame();
        input.PointerUp(from + first + more);
        Frame();
    }
    // The first 20 units only start the drag and do not count towards the offset, so dx alone
    // decides whether the page turns.
    void DragX(float dx) { Drag({-20, 0}, {dx, 0}); }

    void GoTo(int page) {
        // No frames are needed between the calls: the page index changes at once, and each new
        // snap replaces the last.
        for (int i = 0; i < page; ++i) content->Next();
        Settle();
    }

    // Built from the app in the base fixture, which already exists when the members are
    // initialized.
    Engine::Tweens tweens{app};
    std::vector<int> filled;
    std::vector<std::string> parentDrags;
    // These point into the scene and are set anew by each Build; after the list is destroyed they
    // must not be used.
    SceneObject* list = nullptr;
    PageScrollerPanel* panel = nullptr;
    PageScrollerContent* content = nullptr;
};

TEST_F(PageScrollerTest, BuildsThePagesSideBySideAndOneBulletPerPage) {
    Build(3);
    // The page from the template is filled too, as index 0, followed by its copies in order.
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(content->TotalPages(), 3);
    EXPECT_EQ(content->CurrentPage(), 0);
    // The template's strip is 600 wide; it must grow to 1800 to hold three pages.
    EXPECT_FLOAT_EQ(Strip().GetSize().x, 3 * kPageWidth);
    SceneObject* strip = list->Find("Pager/Viewport/Strip");
    ASSERT_EQ(strip->GetChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Engine::RectTransform& page = strip->GetChild(i)->GetTransform();
        // The template page is 100 wide, so this shows that pages are resized to the viewport.
        EXPECT_EQ(page.GetSize(), (Vector2{kPageWidth, 400})) << "page " << i;
        EXPECT_FLOAT_EQ(page.GetAnchoredPosition().x, static_cast<float>(i) * kPageWidth) << "page " << i;
    }
    EXPECT_EQ(content->getCurrentPage(), strip->GetChild(0)->GetComponent<PageProbe>());

    SceneObject* bullets = list->Find("Pager/Bullets");
    ASSERT_EQ(bullets->GetChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bullets->GetChild(i)->Find("PointActive")->IsActiveSelf(), i == 0) << "bullet " << i;
    }
    EXPECT_FALSE(Shown("Pager/Prev"));
    EXPECT_TRUE(Shown("Pager/Next"));
}

TEST_F(PageScrollerTest, ADragTurnsThePageOnlyPastAQuarterPageWidth) {
    struct Case {
        int startPage;
        float dx;  // positive drags to the right, towards the previous page
        int expectedPage;
    };
    // A quarter of 600 is 150 and must be exceeded: -150 stays on the page, -151 turns it.
    const Case cases[] = {
        {0, -200, 1}, {1, 200, 0}, {1, -200, 2},
        {0, 200, 0},   // the first page has nothing before it
        {2, -200, 2},  // nor the last anything after it
        {0, -150, 0},  // exactly a quarter page width snaps back
        {1, 150, 1},   {0, -151, 1},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh pager, so no page or offset carries over from the one before.
        Build(3);
        GoTo(c.startPage);
        DragX(c.dx);
        Settle();
        EXPECT_EQ(content->CurrentPage(), c.expectedPage) << "from " << c.startPage << " by " << c.dx;
        EXPECT_FLOAT_EQ(StripX(), -kPageWidth * static_cast<float>(c.expectedPage))
            << "from " << c.startPage << " by " << c.dx;
        EXPECT_EQ(Shown("Pager/Prev"), c.expectedPage > 0);
        EXPECT_EQ(Shown("Pager/Next"), c.expectedPage < 2);
        // Clears this pager away before the next case builds another in the same place.
        list->Destroy();
        Frame();
    }
    EXPECT_TRUE(parentDrags.empty());
}

TEST_F(PageScrollerTest, TheStripFollowsTheDragAndSnapsOverAShortEase) {
    Build(3);
    Engine::Input& input = app.GetInput();
    input.PointerDown({384, 600});
    Frame();
    // This move of 20 begins the drag; the offset is counted from here, so the next 100 give -100,
    // not -120.
    input.PointerMove({364, 600});
    Frame();
    input.PointerMove({264, 600});
    Frame();
    EXPECT_FLOAT_EQ(content->ScrollOffsetX(), -100);
    EXPECT_FLOAT_EQ(StripX(), -100);
    input.PointerUp({264, 600});
    Frame();
    EXPECT_EQ(content->CurrentPage(), 0);  // 100 is not past a quarter of 600
    // The strip eases back even though the page did not change.
    EXPECT_TRUE(tweens.IsTweening(content));
    Settle();
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_FALSE(tweens.IsTweening(content));
}

TEST_F(PageScrollerTest, OnePageShowsNoButtonAndEveryDragSnapsBack) {
    Build(1);
    EXPECT_FALSE(Shown("Pager/Prev"));
    EXPECT_FALSE(Shown("Pager/Next"));
    // There is still one bullet for the single page, and its mark is on.
    ASSERT_EQ(list->Find("Pager/Bullets")->GetChildCount(), 1u);
    EXPECT_TRUE(Shown("Pager/Bullets/Bullet/PointActive"));
    for (const float dx : {-400.0f, 400.0f}) {
        DragX(dx);
        Settle();
        EXPECT_EQ(content->CurrentPage(), 0);
        EXPECT_FLOAT_EQ(StripX(), 0);
    }
}

TEST_F(PageScrollerTest, AMostlyVerticalDragGoesToTheAncestorsFromStartToEnd) {
    Build(3);
    // The first movement alone decides who gets the drag. The 300 units sideways would turn the
    // page if the choice were made again.
    Drag({0, 20}, {-300, 0});  // later moves do not change the choice
    Settle();
    // The first move gives both the begin and a drag, the second move another drag, and the
    // release the end.
    EXPECT_EQ(parentDrags, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(content->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(PageScrollerTest, ADiagonalFirstMovementCountsAsHorizontal) {
    Build(3);
    // 15 against 15 is a tie, which goes to the pager; the 200 that follow are past 150 and turn
    // the page.
    Drag({-15, 15}, {-200, 0});
    Settle();
    EXPECT_TRUE(parentDrags.empty());
    EXPECT_EQ(content->CurrentPage(), 1);
}

TEST_F(PageScrollerTest, WhilePausedDragsDoNothingButTheButtonsStillTurnPages) {
    Build(3);
    panel->SetPaused(true);
    EXPECT_FALSE(Shown("Pager/Bullets/Bullet"));
    DragX(-300);
    Settle();
    EXPECT_EQ(content->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
    // A paused pager drops the drag entirely; it does not pass it on to the ancestors.
    EXPECT_TRUE(parentDrags.empty());

    // The click is invoked directly, so this tests the button's handler and not the pointer's path
    // to it.
    list->Find("Pager/Next")->GetComponent<Engine::Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(content->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(StripX(), -kPageWidth);
    EXPECT_TRUE(Shown("Pager/Prev"));
    list->Find("Pager/Prev")->GetComponent<Engine::Button>()->onClick.Invoke();
    Settle();
    EXPECT_EQ(content->CurrentPage(), 0);

    panel->SetPaused(false);
    EXPECT_TRUE(Shown("Pager/Bullets/Bullet"));
}

TEST_F(PageScrollerTest, ADragStopsTheSnapUnderWay) {
    Build(3);
    content->Next();
    for (int i = 0; i < 6; ++i) Frame();  // a third of the way into the snap
    const float stoppedAt = StripX();
    // Makes sure the strip really is between two pages, or the rest of the test would prove
    // nothing.
    ASSERT_LT(stoppedAt, 0);
    ASSERT_GT(stoppedAt, -kPageWidth);

    Engine::Input& input = app.GetInput();
    input.PointerDown({384, 600});
    Frame();
    input.PointerMove({404, 600});
    Frame();  // the drag begins here, and must stop the snap
    EXPECT_FALSE(tweens.IsTweening(content));
    // Frames without pointer movement: a snap still running would carry the strip away from where
    // the drag caught it.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FLOAT_EQ(StripX(), content->ContentPosX());
    input.PointerMove({454, 600});
    Frame();
    // The offset adds to the place where the strip was caught, not to the resting place of a page:
    // 454 - 404 = 50.
    EXPECT_FLOAT_EQ(StripX(), content->ContentPosX() + 50);
    input.PointerUp({454, 600});
    Frame();
    Settle();
    // Next had already made page 1 current, and 50 is below the 150 needed to turn back, so the
    // snap finishes there.
    EXPECT_EQ(content->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(StripX(), -kPageWidth);
}

TEST_F(PageScrollerTest, ANewSnapReplacesTheOneUnderWay) {
    Build(3);
    content->Next();
    for (int i = 0; i < 6; ++i) Frame();
    content->Prev();
    // The count is taken before any frame runs, so the old snap must be gone as soon as the new
    // one starts.
    EXPECT_EQ(tweens.RunningCount(), 1u);
    // Only the new snap moves the strip: straight back to page 0, never towards page 1 again.
    float last = StripX();
    for (int i = 0; i < 30; ++i) {
        Frame();
        // Page 0 rests at 0 and page 1 at -600, so on the way back x may only rise.
        EXPECT_GE(StripX(), last) << "frame " << i;
        last = StripX();
    }
    EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(PageScrollerTest, EachDragStartsFromAZeroOffset) {
    Build(3);
    // Leaves a past offset of -200, enough to turn a page if it were used again.
    DragX(-200);
    Settle();
    ASSERT_EQ(content->CurrentPage(), 1);
    // A drag that ends before it moves the strip (a control may call the
    // handlers itself) must not reuse the last drag's offset.
    Engine::PointerEventData event;
    event.position = {384, 600};
    event.delta = {-12, 0};
    panel->OnBeginDrag(event);
    EXPECT_FLOAT_EQ(content->ScrollOffsetX(), 0);
    // With the old offset this would go on to page 2.
    panel->OnEndDrag(event);
    Settle();
    EXPECT_EQ(content->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(StripX(), -kPageWidth);
}

TEST_F(PageScrollerTest, ABulletWithoutItsMarkIsAWarning) {
    // Capture starts before Build, because the warning is logged while the pager is being set up.
    TestSupport::LogCapture logs;
    Build(2, Replaced(kPager, R"("children": [{"name": "PointActive"}])", R"("children": [])"));
    EXPECT_TRUE(logs.Contains("[PageScrollerPanel] The bullet Canvas/List/Pager/Bullets/Bullet has no child \"PointActive\""));
    // Bullets are only an indicator, so pages must still turn without their marks.
    DragX(-200);
    Settle();
    EXPECT_EQ(content->CurrentPage(), 1);
}

TEST_F(PageScrollerTest, ZeroPagesIsAWarningAndAnEmptyPager) {
    TestSupport::LogCapture logs;
    Build(0);
    EXPECT_TRUE(logs.Contains("[PageScrollerContent] Canvas/List/Pager/Viewport was asked for 0 pages"));
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(content->TotalPages(), 0);
    EXPECT_EQ(content->getCurrentPage(), nullptr);
    // The template's own page and bullet cannot stand for any page, so they are hidden.
    EXPECT_FALSE(Shown("Pager/Viewport/Strip/Page"));
    EXPECT_FALSE(Shown("Pager/Bullets/Bullet"));
    EXPECT_FALSE(Shown("Pager/Prev"));
    EXPECT_FALSE(Shown("Pager/Next"));
    // Neither dragging nor stepping may move the index or the strip when there are no pages.
    DragX(-300);
    content->Next();
    content->Prev();
    Settle();
    EXPECT_EQ(content->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
}

TEST_F(PageScrollerTest, APagerWithoutItsPartsIsAWarning) {
    TestSupport::LogCapture logs;
    // The path names an object that is not in the template, so the content ends up with no page to
    // copy.
    Build(3, Replaced(kPager, R"("firstPage": "Pager/Viewport/Strip/Page")", R"("firstPage": "Pager/Missing")"));
    EXPECT_TRUE(logs.Contains("[PageScrollerContent] Canvas/List/Pager/Viewport has no first page"));
    // Three pages were asked for, but without a first page the count stays 0 and the drag below
    // has nothing to turn.
    EXPECT_EQ(content->TotalPages(), 0);
    DragX(-300);
    Settle();
    EXPECT_EQ(content->CurrentPage(), 0);
}

}  // namespace
