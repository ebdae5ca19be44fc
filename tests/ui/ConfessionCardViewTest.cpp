/*
 * Checks what the card's view displays: the deed text, header, card type and suit, the answer
 * boxes, and the gauge markers that preview an answer. Most tests call the view directly and read
 * its labels, colours and transforms, while the preview tests drag the card so that its zones
 * trigger the markers. Boxes and markers are animated, so frames must be stepped before their
 * final place is read. The answer tests run once for each look, and the preview tests build their
 * own row of gauges and hand it to the view.
 */
#include "ui/ConfessionCardView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CharacterSituation.h"
#include "rules/BonusManager.h"
#include "rules/DeadlySins.h"
#include "rules/StoryPerson.h"
#include "story/IDecisionNode.h"
#include "ui/ConfessionCardFixture.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"

namespace {

using TestSupport::kIntoZone;

class ConfessionCardViewTest : public TestSupport::ConfessionCardFixture {
protected:
    // The texts of the deed area's live children, spacers as "|".
    std::vector<std::string> DeedPieces() const {
        // Pieces are listed in child order, and a child without a Text component counts as a
        // spacer.
        std::vector<std::string> pieces;
        const Engine::SceneObject& deed = view->deedParent->GetObject();
        for (std::size_t i = 0; i < deed.GetChildCount(); ++i) {
            const Engine::SceneObject* child = deed.GetChild(i);
            // Destroyed children can still be in the list, so replaced paragraphs have to be
            // skipped by hand.
            if (child->IsDestroyed()) continue;
            const auto* text = child->GetComponent<Engine::Text>();
            pieces.push_back(text ? text->text : "|");
        }
        return pieces;
    }
};

struct DeedCase {
    const char* deed;
    std::vector<std::string> pieces;
};

class ConfessionCardDeedTest : public ConfessionCardViewTest, public testing::WithParamInterface<DeedCase> {};

TEST_P(ConfessionCardDeedTest, TheDeedIsSplitIntoParagraphsAtLineFeeds) {
    // The first text is there to be replaced: none of its paragraphs may appear among the pieces
    // of the second.
    view->SetContent("Something to be replaced.");
    view->SetContent(GetParam().deed);
    EXPECT_EQ(DeedPieces(), GetParam().pieces);
    // A deed that fits, and an empty one, keep their size.
    EXPECT_EQ(view->deedParent->GetLocalScale(), (Engine::Vector2{1, 1}));
}

// Empty lines are dropped and one spacer stands between neighbouring paragraphs: the two line
// feeds after "First." give one spacer, and those at the very start and end of the last deed give
// none.
INSTANTIATE_TEST_SUITE_P(
    Deeds, ConfessionCardDeedTest,
    testing::Values(DeedCase{"", {}}, DeedCase{"One line.", {"One line."}},
                    DeedCase{"First.\n\nSecond.", {"First.", "|", "Second."}},
                    DeedCase{"\nA.\nB.\n", {"A.", "|", "B."}}));

TEST_F(ConfessionCardViewTest, ALongDeedShrinksToTheDeedArea) {
    std::string deed;
    for (int i = 0; i < 12; ++i) deed += "I counted the tithe twice and kept what the second count found.\n";
    view->SetContent(deed);
    const Engine::RectTransform& area = *view->deedParent;
    const float scale = area.GetLocalScale().x;
    ASSERT_LT(scale, 1);
    EXPECT_FLOAT_EQ(area.GetLocalScale().y, scale);
    // The scale is the base height divided by the text's own height: with a base of 300, a text
    // 600 high would be scaled by 0.5. Width shrinks by the same factor, so the letters keep their
    // shape.
    EXPECT_NEAR(area.GetSize().y * scale, view->GetBaseHeight(), 0.01);

    // The scale must be worked out anew for each text, or a short deed after a long one would stay
    // small.
    view->SetContent("Short again.");
    EXPECT_EQ(area.GetLocalScale(), (Engine::Vector2{1, 1}));
}

TEST_F(ConfessionCardViewTest, TheHeaderShowsNameAndProfession) {
    view->SetHeader(Person("Oda", "Brenn", "Midwife").get());
    EXPECT_EQ(view->personName->text, "Oda Brenn");
    EXPECT_EQ(view->personProfession->text, "Midwife");
    EXPECT_TRUE(view->personProfession->GetObject().IsActiveSelf());
}

TEST_F(ConfessionCardViewTest, TheCardTypeAndSuitComeFromTheSituation) {
    // An ordinary confession: the regular tint and the neutral decoration.
    view->SetCardType(handler.active.get());
    EXPECT_EQ(view->background->color, view->regularColor);
    EXPECT_EQ(view->decoration->texture, view->neutralFaction);

    // A character situation keeps the regular tint, and only the decoration follows the person's
    // faction.
    Vaskor::CharacterSituation character;
    character.person = std::make_shared<StoryPerson>();
    character.person->faction = Faction::Hearts;
    view->SetCardType(&character);
    EXPECT_EQ(view->background->color, view->regularColor);
    EXPECT_EQ(view->decoration->texture, view->heartsFaction);
    EXPECT_EQ(logs.Warnings(), 0u);

    // Without a situation the view warns and falls back to the neutral decoration, so the hearts
    // from the call before do not linger.
    view->SetCardType(nullptr);
    EXPECT_TRUE(logs.Contains("[ConfessionCardView] Unexpected situation type: none"));
    EXPECT_EQ(view->decoration->texture, view->neutralFaction);

    // Values outside the enums leave the look as it was.
    view->SetCardType(Vaskor::CardViewType::Story, Faction::Clubs);
    // The story tint and the clubs were set just before, so a fallback to the defaults would show
    // up as a change.
    view->SetCardType(static_cast<Vaskor::CardViewType>(9), static_cast<Faction>(-1));
    EXPECT_EQ(view->background->color, view->storyColor);
    EXPECT_EQ(view->decoration->texture, view->clubsFaction);
}

TEST_F(ConfessionCardViewTest, ANullStoryCardShowsNothing) {
    view->Show(nullptr, Person("Oda", "Brenn", "Midwife"));
    EXPECT_TRUE(logs.Contains("[ConfessionCardView] Cannot show null card."));
    EXPECT_EQ(card->GetState(), Vaskor::ConfessionCard::State::Hidden);
}

// Answer boxes in both looks: fading (the shipped card) and sliding.
class ConfessionCardAnswersTest : public ConfessionCardViewTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the view that is read on the next line.
        ConfessionCardViewTest::SetUp();
        answers = view->answerView.Get();
        ASSERT_NE(answers, nullptr);
        // The look is chosen before Initialize, which puts the boxes away in the manner of that
        // look. In both looks Shown() must then read 0.
        answers->useTransparency = GetParam();
        answers->Initialize();
    }
    bool Moving() const { return tweens.IsTweening(answers->leftContainer.Get()); }
    // Puts both looks on one scale from 0 (away) to 1 (in place). A sliding box at x = -width
    // gives 1 - 1 = 0, at half its width 0.5, and at x = 0 it gives 1.
    float Shown() const {
        return GetParam() ? answers->leftGroup->alpha
                          : 1 + answers->leftContainer->GetAnchoredPosition().x / answers->GetBoxWidth();
    }

    Vaskor::PriestAnswersView* answers = nullptr;
};

TEST_P(ConfessionCardAnswersTest, BoxesMoveOnlyWhenTheyAreNotWhereTheyAreSent) {
    EXPECT_FLOAT_EQ(Shown(), 0);
    answers->SetLeft(false);
    EXPECT_FALSE(Moving());  // already away

    answers->SetLeft(true);
    EXPECT_TRUE(Moving());
    FramesFor(0.35f);
    EXPECT_FLOAT_EQ(Shown(), 1);

    answers->SetLeft(true);
    // A sliding box in place stays; a fading one fades in again from 0.
    EXPECT_EQ(Moving(), GetParam());

    // The fading box is moving again after the repeated call, so it is given time to finish before
    // it is sent away.
    FramesFor(0.35f);
    answers->SetLeft(false);
    FramesFor(0.35f);
    EXPECT_FLOAT_EQ(Shown(), 0);

    // Putting the boxes away again does not push them further.
    answers->Initialize();
    answers->Initialize();
    // If Initialize moved the box relative to where it is, a sliding one would end at x = -2
    // widths and read -1.
    EXPECT_FLOAT_EQ(Shown(), 0);
}

INSTANTIATE_TEST_SUITE_P(Looks, ConfessionCardAnswersTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Fading" : "Sliding"); });

// A decision node with fixed modifiers.
class FixedDecision : public Yarrik::Nodes::IDecisionNode {
public:
    void OnDecision(bool /*right*/) override {}
    // True asks for the forgive side, matching the value that a rightward swipe records.
    std::vector<int> GetMods(bool right) const override { return right ? forgive : punish; }
    std::vector<int> forgive;
    std::vector<int> punish;
};

// A gauge row of seven bound gauges at the Direction insight: a marker moves
// a gauge's content up (+20) or down (-20).
class ConfessionCardPreviewTest : public ConfessionCardViewTest {
protected:
    void SetUp() override {
        ConfessionCardViewTest::SetUp();
        meters.game.bonuses->SetInsightLevel(Vaskor::BonusManager::Insight::Direction);
        Engine::SceneObject& rowObject = canvas.CreateChild("Gauges");
        row = &rowObject.AddComponent<Vaskor::SinCategoryView>();
        for (const auto& category : meters.game.sins->categories()) {
            Engine::SceneObject& gauge = rowObject.CreateChild("Gauge");
            auto& thumb = gauge.AddComponent<Vaskor::SinCategoryThumb>();
            // The marker is read from the position of this child, so the gauge needs it before
            // Initialize binds it to the category.
            thumb.contentParent = Engine::WeakRef<Engine::RectTransform>(&gauge.CreateChild("Content").GetTransform());
            thumb.Initialize(meters.game, *category);
            // Gauges are added in the order of the categories, so index i in Markers() belongs to
            // entry i of a modifier list.
            row->thumbs.emplace_back(&thumb);
        }
        ASSERT_EQ(row->thumbs.size(), 7u);
        view->categoryView = Engine::WeakRef<Vaskor::SinCategoryView>(row);
    }

    // Each gauge's marker after the marker has moved: -1, 0 or +1.
    std::vector<int> Markers() {
        // Each call steps 0.3 s so that the markers can settle, while a held drag stays held. Only
        // the sign of the offset is kept.
        FramesFor(0.3f);
        std::vector<int> markers;
        for (const auto& thumb : row->thumbs) {
            const float y = thumb->contentParent->GetAnchoredPosition().y;
            markers.push_back(y > 0 ? 1 : (y < 0 ? -1 : 0));
        }
        return markers;
    }

    Vaskor::SinCategoryView* row = nullptr;
};

TEST_F(ConfessionCardPreviewTest, TheZoneUnderTheFingerPreviewsItsSideOfTheSin) {
    // Each pair holds the forgive change first and the punish change second. The punish zone
    // therefore previews -3, 0, 4 as -1, 0, 1, and the forgive zone previews 2, 0, -1 as 1, 0, -1.
    ShowRow(Row(0, 0, {{2, -3}, {0, 0}, {-1, 4}}));  // a short list: the other gauges read 0
    Press();
    MoveTo(-kIntoZone);
    EXPECT_EQ(Markers(), (std::vector<int>{-1, 0, 1, 0, 0, 0, 0}));
    MoveTo(0);
    EXPECT_EQ(Markers(), (std::vector<int>(7, 0)));
    MoveTo(kIntoZone);
    EXPECT_EQ(Markers(), (std::vector<int>{1, 0, -1, 0, 0, 0, 0}));
    Release();
    EXPECT_EQ(Markers(), (std::vector<int>(7, 0)));
}

TEST_F(ConfessionCardPreviewTest, AnAllZeroSideMovesNoMarker) {
    // Forgiving would change every gauge by 5, but the drag goes to the punish side, whose zeros
    // must not borrow anything from the other.
    ShowRow(Row(0, 0, std::vector<std::pair<int, int>>(7, {5, 0})));
    Press();
    MoveTo(-kIntoZone);
    EXPECT_EQ(Markers(), (std::vector<int>(7, 0)));
}

TEST_F(ConfessionCardPreviewTest, AStoryDecisionPreviewsTheActiveNodeUntilTheReset) {
    FixedDecision node;
    node.punish = {0, 0, 0, 0, 0, 0, -2};
    node.forgive = {3, 0, 0, 0, 0, 0, 0};
    ShowRow(Row(0, 0));
    // Set after the row is shown, so that the previews come from this node and not from the row.
    card->SetActiveDecision(&node);
    Press();
    MoveTo(kIntoZone);
    EXPECT_EQ(Markers(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    // The pointer goes from one zone to the other with no stop between, so the first gauge must
    // drop its marker as the last one gains its own.
    MoveTo(-kIntoZone);
    EXPECT_EQ(Markers(), (std::vector<int>{0, 0, 0, 0, 0, 0, -1}));
    // The reset comes in the middle of a drag and must clear both the node and the markers,
    // although the pointer was not released.
    card->Reset();
    EXPECT_EQ(view->GetActiveNode(), nullptr);
    EXPECT_EQ(Markers(), (std::vector<int>(7, 0)));
}

}  // namespace
