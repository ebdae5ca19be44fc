#pragma once
// A parish with the story "Fox" whose stage "Quest" is a card leading to a
// challenge node, then the cards "won" (2) and "lost" (3) on the node's
// exits; the story plays "Quest" and is bound to the game. A content root
// of its own holds the confession challenge table "Trial" (rows 1 to 3).
// Start() plays the card, which reaches the challenge. A second stage
// "Side" may hold further nodes, started one by one with Trigger.

#include <string>

#include "core/GameLoop.h"
#include "core/LoopInterrupts.h"
#include "rules/ChallengeManager.h"
#include "story/ChallengeNodes.h"
#include "support/ContentRoot.h"
#include "support/SinFixtures.h"
#include "support/StoryParish.h"

namespace TestSupport {

// A confession challenge node of the table "Trial" with these requirements.
inline std::string ConfessionNode(int count = 7, int forgive = 5, int punish = 0) {
    return R"({"type": "ConfessionChallengeNode", "challengeId": "Trial", "confessionCount": )" +
           std::to_string(count) + R"(, "forgiveRequirement": )" + std::to_string(forgive) +
           R"(, "punishRequirement": )" + std::to_string(punish) +
           R"(, "forgiveMessage": "Mercy.", "punishMessage": "Rigour.", "links": {"success": [2], "failed": [3]}})";
}

// A category cap node on Lust (the DeadlySin value 2).
inline std::string CapNode(int stepUnit, int duration, int requirement, int threshold) {
    return R"({"type": "CategoryCapChallengeNode", "category": 2, "stepUnit": )" + std::to_string(stepUnit) +
           R"(, "duration": )" + std::to_string(duration) + R"(, "requirement": )" + std::to_string(requirement) +
           R"(, "threshold": )" + std::to_string(threshold) + R"(, "links": {"success": [2], "failed": [3]}})";
}

inline const char* const kPreemptNode =
    R"({"type": "PreemptChallengeNode", "whisper": "The miller hides grain.", "links": {"success": [2], "failed": [3]}})";

struct ChallengeStory : StoryParish {
    // `lost` is what the failure exit leads to (by default the card "lost").
    explicit ChallengeStory(const std::string& challenge,
                            const std::string& lost = R"({"type": "CardNode", "line": "lost"})",
                            const std::string& side = "") {
        content.Write("ConfessionChallenges/Trial.csv",
                      SinTable({{.id = 1, .category = "Lust"}, {.id = 2, .category = "Envy"}, {.id = 3}}));
        story->AddStage("Quest", MakeStage(R"([{"type": "CardNode", "links": {"left": [1], "right": [1]}}, )" +
                                           challenge + R"(, {"type": "CardNode", "line": "won"}, )" + lost + "]"));
        if (!side.empty()) story->AddStage("Side", MakeStage(side));
        story->currentStage = "Quest";
        story->Initialize();
        story->Bind(&game);
    }
    void Start() {
        card->Begin();
        card->OnPlayerDecision(true);
    }
    // Starts the challenge of the node at that place of the stage "Side".
    void Trigger(int index) const { story->GetStageGraph("Side")->StoryNodeAt(index)->Trigger(false); }
    Yarrik::Graph& quest() const { return *story->GetStageGraph("Quest"); }
    template <typename Node = ContentNodes::IChallengeNode>
    Node& node(int index = 1) const {
        return dynamic_cast<Node&>(*quest().StoryNodeAt(index));
    }
    // Where the story waits: "won", "lost", or "" when at no card of those.
    std::string Outcome() const {
        const auto* at = quest().current();
        if (at == quest().StoryNodeAt(2)) return "won";
        if (at == quest().StoryNodeAt(3)) return "lost";
        return "";
    }
    Vaskor::ChallengeManager& manager() const { return *game.challenges; }
    int Banners() const {
        return game.loop->interrupts.PeekRoutineCount(Vaskor::LoopInterruptPoint::SituationEnd);
    }

    ContentRoot content;
};

}  // namespace TestSupport
