/*
 * Changes who confesses and how a cast person is described. ImpersonateNode takes the cursor, then
 * either switches the story at once in a silent run or raises an event and waits for
 * OnCharacterSwitched in a live one. SetProfessionNode writes its overrides directly to the person
 * in both runs and leaves the cursor alone.
 */
#include "story/CastNodes.h"

#include "rules/StoryPerson.h"
#include "story/ContentEvents.h"
#include "story/Graph.h"
#include "story/Story.h"

namespace ContentNodes {

void ImpersonateNode::Declare(Graphs::Fields& fields) {
    fields.Input("previous");
    fields.Value("characterIdx", characterIdx);
    fields.Output("next");
}

void ImpersonateNode::Trigger(bool prewarm) {
    SetCurrent();
    Yarrik::Graph* owner = graph();
    Yarrik::Story* story = owner ? owner->parentStory : nullptr;
    if (!story) {
        if (owner) owner->Log("[ImpersonateNode] No parent story to impersonate on.");
        return;
    }
    const bool inCast = characterIdx >= 0 && static_cast<std::size_t>(characterIdx) < story->characters.size();
    // A bad index keeps the current character, but the silent run still goes on; the live run
    // below stops on it.
    if (prewarm) {
        if (inCast) {
            story->currentCharacter = characterIdx;
        } else {
            owner->Log("[ImpersonateNode] Invalid character index: " + std::to_string(characterIdx));
        }
        ContinueAt("next", true);
        return;
    }
    if (story->characters.empty()) return;
    if (!inCast) {
        owner->Log("[ImpersonateNode] Invalid character index: " + std::to_string(characterIdx));
        return;
    }
    // Nobody has to enter, so the flow continues without raising the event.
    if (story->currentCharacter == characterIdx) {
        ContinueAt("next", false);
        return;
    }
    ImpersonateEvent event(this);
    owner->RaiseEvent(event);
}

void SetProfessionNode::Declare(Graphs::Fields& fields) {
    fields.Input("enter");
    fields.Value("characterIdx", characterIdx);
    fields.Value("profession", profession);
    fields.Enum("wealth", wealth, static_cast<int>(IPerson::Wealth::Invalid) + 1);
}

void SetProfessionNode::Trigger(bool /*prewarm*/) {
    const Yarrik::Graph* owner = graph();
    Yarrik::Story* story = owner ? owner->parentStory : nullptr;
    // Position 1 is characters[0]; with a cast of 3, position 3 is the last accepted and 4 is
    // ignored.
    if (characterIdx <= 0 || !story || static_cast<std::size_t>(characterIdx) > story->characters.size()) return;
    if (const std::shared_ptr<StoryPerson>& person = story->characters[static_cast<std::size_t>(characterIdx - 1)].person) {
        person->overrideProfession = profession;
        person->overrideWealth = wealth;
    }
}

}  // namespace ContentNodes
