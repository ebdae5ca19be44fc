#pragma once
// A small set of achievements for a game root, with the content's own
// pictures: three endings (the first happened, unseen), the story
// characters Oda (met, unseen) and Bodrik (not met) with achievement data,
// a random villager's role and a character without achievement data; and
// the decks Hamlet (unlocked, unseen) and Church (locked) that announce
// their unlocking, a selector deck and the tutorial deck, which do not count.

#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "rules/EndingManager.h"
#include "rules/RandomStoryPerson.h"
#include "rules/StoryPerson.h"
#include "story/StoryCharacterManager.h"
#include "support/LogCapture.h"

namespace TestSupport {

inline std::shared_ptr<StoryPerson> MakeCharacter(const std::string& name, bool random = false) {
    std::shared_ptr<StoryPerson> person = random ? std::make_shared<RandomStoryPerson>() : std::make_shared<StoryPerson>();
    person->name = name;
    person->portrait = "Portraits/Characters/" + name;
    return person;
}

inline Vaskor::DeckPtr MakeDeck(const std::string& name, const std::string& title, const std::string& message,
                                bool inUse) {
    auto deck = std::make_shared<Vaskor::GameDeckDefinition>(name);
    deck->improvementName = title;
    deck->unlockMessage = message;
    deck->unlockTriggersPopup = !message.empty();
    deck->icon = "Decks/Icons/" + name;
    deck->isInUse = inUse;
    return deck;
}

inline void AddAchievements(Vaskor::Game& game) {
    LogCapture quiet;  // the endings' sounds are not in the content
    game.endings = std::make_unique<Vaskor::EndingManager>(
        "Trigger,Description,Content,ShortReason,AceComment,Achievement,Reward,Reward Description,ArtID\n"
        "The Tallest Hat,Let Boast rise to its limit.,,Outshone by his flock,,,,"
        "Boast may climb 5 higher before it ends a priest.,TallestHat\n"
        "The Bowed Heads,Let Humility sink to its limit.,,Preached to the floorboards,,,,,BowedHeads\n"
        "Poverty,Stay in debt three days running.,,Died owing the miller,,,,,EmptyCoffers\n");
    game.endings->endings()[0].timesOccured = 1;

    game.storyCharManager = std::make_unique<Vaskor::StoryCharacterManager>(&game);
    game.storyCharManager->InitializeSyncForCount(
        {MakeCharacter("Bodrik"), MakeCharacter("Stranger", true), MakeCharacter("Oda"), MakeCharacter("Lodvik")},
        "ID,Display Name,Description\n"
        "Oda,Oda the Washerwoman,\"She washes the whole hamlet's linen, so she knows the whole hamlet.\"\n"
        "Bodrik,Bodrik the Miller,A heavy thumb and a soft heart.\n");
    game.storyCharManager->Get("Oda")->isInUse = true;

    game.decks = std::make_unique<Vaskor::GameDecks>();
    game.decks->decks = {
        MakeDeck("Tutorial", "The Confessional", "", true),
        MakeDeck("Hamlet", "The Hamlet", "Nine roofs, one well and a wooden box to kneel in.", true),
        MakeDeck("Town", "Professions", "Only a list of trades.", true),
        MakeDeck("Church", "The Wooden Church", "The village has built you a church of pine and tar.", false),
    };
    game.decks->decks[2]->isSelector = true;
}

}  // namespace TestSupport
