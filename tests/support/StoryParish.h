#pragma once
// A parish with one story, "Fox" of the first deck: two stages "Den" and
// "Field", each a card whose right answer leads to a second card, and one
// character; it is dealt as a story card. Stages are read with the game's
// node types.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/GameDecks.h"
#include "core/StorySituation.h"
#include "rules/StoryPerson.h"
#include "story/Graph.h"
#include "story/Story.h"
#include "story/StoryCard.h"
#include "story/StoryNodeTypes.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/GraphReader.h"
#include "support/DealerParish.h"

namespace TestSupport {

inline std::unique_ptr<Yarrik::Graph> MakeStage(const std::string& nodes) {
    auto graph = std::make_unique<Yarrik::Graph>();
    Engine::Json::ParseResult parsed = Engine::Json::ParseText(nodes);
    EXPECT_TRUE(parsed) << parsed.error;
    if (!parsed) return graph;
    Graphs::AssetProblems problems("test stage");
    Graphs::GraphReader(Yarrik::StoryNodeTypes(), problems).Read(*parsed.value, *graph, "");
    for (const std::string& problem : problems.problems()) ADD_FAILURE() << problem;
    return graph;
}

struct StoryParish : DealerParish {
    StoryParish() {
        story->name = "Fox";
        story->deck = game.decks->decks.front()->name;
        story->weight = 4;
        for (const char* stage : {"Den", "Field"}) {
            story->AddStage(stage, MakeStage(R"([{"type": "CardNode", "line": "a", "links": {"right": [1]}},
                                                 {"type": "CardNode", "line": "b"}])"));
        }
        story->currentStage = "Den";
        auto person = std::make_shared<StoryPerson>();
        person->name = "Vixen";
        story->characters.push_back({"fox", person});
        game.decks->decks.front()->stories.push_back(story);
        card = Vaskor::StoryCard::Create(&game, story);
        game.decks->stories.push_back(card);
        log.Clear();
    }
    Vaskor::SituationID StoryRef(std::optional<std::string> payload = std::nullopt) const {
        return *Ref(Vaskor::ISituation::Type::Story, story->deck, "Fox", 0, std::move(payload));
    }
    std::shared_ptr<Vaskor::StorySituation> Situation() {
        auto situation = std::make_shared<Vaskor::StorySituation>();
        situation->Initialize(&game);
        return situation;
    }

    std::shared_ptr<Yarrik::Story> story = std::make_shared<Yarrik::Story>();
    std::shared_ptr<Vaskor::StoryCard> card;
};

}  // namespace TestSupport
