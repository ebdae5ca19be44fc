/*
 * Runs a single cast node at the head of a two-character story and checks the story's cast, the
 * host's part in it and whether the flow reaches the card behind the node. A live switch goes
 * through the host, which answers at once; a silent one is done without it.
 */
#include "story/CastNodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rules/StoryPerson.h"
#include "story/ContentEvents.h"
#include "story/Story.h"
#include "story/StoryTestNodes.h"

namespace {

using ContentNodes::ImpersonateNode;

// Brings the character in at once.
class CastHost : public StoryTest::Host {
public:
    bool OnEvent(Yarrik::IYarrikEvent& event) override {
        if (auto* impersonate = dynamic_cast<ContentNodes::ImpersonateEvent*>(&event)) {
            ++switches;
            // The character is changed before the node is told, since OnCharacterSwitched sends
            // the flow on at once.
            impersonate->node->graph()->parentStory->currentCharacter = impersonate->node->characterIdx;
            impersonate->node->OnCharacterSwitched();
            return true;
        }
        return StoryTest::Host::OnEvent(event);
    }
    int switches = 0;
};

// A story of two characters whose stage is the given node followed by a card.
struct CastStory {
    explicit CastStory(const std::string& node) {
        // The given node is index 0 and the card index 1, which is what a link to 1 reaches.
        story.AddStage("Only", StoryTest::MakeGraph("[" + node + R"(, {"type": "Card", "label": "after"}])"));
        story.currentStage = "Only";
        for (const char* role : {"miller", "wife"}) story.characters.push_back({role, std::make_shared<StoryPerson>()});
        story.Initialize();
        story.Bind(&host);
    }
    Yarrik::Graph& stage() { return *story.stage(); }
    // Declared before the story, which is bound to it, so it is destroyed after it.
    CastHost host;
    Yarrik::Story story;
};

TEST(ImpersonateNodeTest, SwitchesTheCharacterOrLogs) {
    // The story starts at character 0. A bad index leaves that unchanged and is logged, but
    // silently the flow goes on while live it stops.
    const struct {
        const char* name;
        int index;
        bool prewarm;
        int characterAfter;
        int switches;
        bool reachesCard;
        bool logged;
    } cases[] = {
        {"silent switch", 1, true, 1, 0, true, false},
        {"silent bad index goes on", 5, true, 0, 0, true, true},
        {"live switch through the host", 1, false, 1, 1, true, false},
        {"live current character goes on at once", 0, false, 0, 0, true, false},
        {"live bad index stops", -3, false, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CastStory cast(R"({"type": "ImpersonateNode", "characterIdx": )" + std::to_string(c.index) +
                       R"(, "links": {"next": [1]}})");
        cast.stage().root()->Trigger(c.prewarm);
        EXPECT_EQ(cast.story.currentCharacter, c.characterAfter);
        EXPECT_EQ(cast.host.switches, c.switches);
        EXPECT_EQ(cast.stage().current() == cast.stage().StoryNodeAt(1), c.reachesCard);
        EXPECT_EQ(!cast.host.engineLines.empty(), c.logged);
    }
}

TEST(SetProfessionNodeTest, AltersTheCastPersonByOneBasedPosition) {
    for (const int position : {0, 2, 3}) {
        SCOPED_TRACE(position);
        CastStory cast(R"({"type": "SetProfessionNode", "characterIdx": )" + std::to_string(position) +
                       R"(, "profession": "Smith", "wealth": 4})");
        cast.stage().root()->Trigger(false);
        // Positions count from 1: 2 is characters[1], while 0 and 3 lie outside the cast of two
        // and change nothing.
        EXPECT_EQ(cast.story.characters[1].person->overrideProfession, position == 2 ? "Smith" : "");
        EXPECT_EQ(cast.story.characters[0].person->overrideProfession, "");
        EXPECT_EQ(cast.story.characters[1].person->overrideWealth,
                  position == 2 ? IPerson::Wealth::Wealthy : IPerson::Wealth::Invalid);
    }
}

}  // namespace
