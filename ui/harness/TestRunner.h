#pragma once
// The smallest host the story engine needs: it plays one story or one
// special person (a scripted card graph) alone, without the game root, the
// clock, the meters or the save. It gives the engine fixed constants
// ("Coins" 25, "FirstRun" 0, and "timesPlayed" while a story plays) and
// fixed wildcards, and answers every story event by logging it on its
// display instead of changing a game. A game event's continuation runs at
// once; a promise is not kept; the end of the flow ends the play.
//
// A story's play count is kept per story for the runner's life, so playing
// the same story again counts up.

#include <map>
#include <memory>
#include <string>

#include "engine/RoutineHost.h"
#include "story/IYarrikContext.h"

class IPerson;
class ScriptedPerson;

namespace Yarrik {
class Story;
}

namespace Vaskor {

class CardGraph;
class ITestDisplay;
class StoryCard;

class TestRunner : public Yarrik::IYarrikContext, public Engine::RoutineHost {
public:
    int coins = 25;
    bool firstRun = false;
    std::string fatherName = "Augustus";
    // Where the runner shows what happens; null: nowhere.
    ITestDisplay* view = nullptr;
    // The special person being played; null: none.
    std::shared_ptr<ScriptedPerson> special;
    // The story being played; null: none.
    std::shared_ptr<StoryCard> story;

    void AttachConstants(Yarrik::EvalEngine& engine) override;
    void AttachWildcards(Yarrik::TextPreprocessor& preprocessor) override;
    bool OnEvent(Yarrik::IYarrikEvent& event) override;
    void OnLog(const std::string& message) override;
    Engine::RoutineHost* GetRunner() override { return this; }

    // Starts the graph over as a special person and plays it to its first decision.
    void RunSpecial(const std::shared_ptr<CardGraph>& graph);
    // Starts the story over (a soft reset) and plays it to its first decision.
    void RunStory(const std::shared_ptr<Yarrik::Story>& played);
    // The player's answer to the card shown; right = forgive.
    void OnDecisionTaken(bool right);
    // Whether a story or a special person is in play.
    bool IsPlaying() const { return special || story; }

private:
    void OnScriptedPersonDone();
    void OnStoryFinished();
    void Log(const std::string& message) const;
    void ShowVariables(const Yarrik::EvalEngine* engine) const;
    // The person a card is shown with: the special person, else the story's current character.
    std::shared_ptr<IPerson> ActivePerson() const;

    std::map<const Yarrik::Story*, int> playCounts_;
};

}  // namespace Vaskor
