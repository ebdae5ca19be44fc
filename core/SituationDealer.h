#pragma once
// Decides who enters the confessional next. The dealer owns the bucket (a
// weighted draw over situation references: the generic confession
// placeholder "Deed", the scripted persons, the unfinished stories, and
// whatever stories, challenges and promises put in), the pre-draw queue,
// the promises, and one cached situation handed out before anything else.
//
// GetNext takes, in this order: the cached situation; else, after the due
// promises have entered the bucket, a draw from the bucket when a due
// promise replaced an entry already there; else the head of the pre-draw
// queue; else a draw from the bucket. Until the first new season has been
// played only the generic entries (Random, Challenge, Character, Deed) are
// drawn, and story weights stay as they are; from then on every deal that
// is not a story makes each growing story 2 likelier, and a story deal
// resets every story to its base weight.
//
// A draw tries a bounded number of references. One that gives no playable
// situation leaves the bucket (the Deed placeholder stays: it fails only
// while the season's confession pool has nobody to give), and when none
// gives one the draw gives null, which the day loop handles.
//
// Story, scripted and character situations come with the story layer;
// until then a reference of those kinds cannot be made (a warning, and the
// dealer treats it like any reference that cannot be made).
//
// The save section "situations", keys in order: "bucket" (array of
// {"situation", "weight"}), "buffer" (the pre-draw queue), "activeSituation"
// (optional: the day loop's situation in play, else the cached one),
// "promises". Reading replaces the bucket, the queue, the cached situation
// and the promises.

#include <memory>

#include "core/GameTime.h"
#include "core/IPromise.h"
#include "core/ISituation.h"
#include "core/Promises.h"
#include "core/SituationPreDraw.h"
#include "engine/Json.h"
#include "foundation/WeightedRandomizer.h"

namespace Vaskor {

class Game;

class SituationDealer {
public:
    using Bucket = Imbrel::WeightedRandomizer<SituationRef>;

    // The weight other parts give an entry that must come next.
    static constexpr int instantSituationWeight = 9999999;
    // The weight of the Deed placeholder.
    static constexpr int genericsWeight = 100;
    // How much a growing story gains with each deal that is not a story.
    static constexpr int storyWeightAdjustmentStep = 2;
    // How many references one Draw tries before it gives up.
    static constexpr int maxDrawAttempts = 16;

    SituationDealer() = default;
    SituationDealer(const SituationDealer&) = delete;
    SituationDealer& operator=(const SituationDealer&) = delete;

    // Start-up: keeps the game; the queue and the promises start empty.
    void Initialize(Game* game);
    // First run: as Reset.
    void Create() { Reset(); }
    // New game: no cached situation, the bucket rebuilt, the queue emptied,
    // new promises, then the new-game scripting (ResetTutorial).
    void Reset();

    // The next situation to play; null when nothing can be played.
    SituationPtr GetNext();
    // A weighted draw from the bucket that yields a playable situation;
    // null, with a warning, after maxDrawAttempts or once no entry is left
    // to try.
    SituationPtr Draw();
    // The situation a reference stands for, initialised with the game; null
    // when it cannot be made or cannot be played. A story or scripted
    // reference takes its entry out of the bucket. A Deed draws the next
    // person of the season's confession pool.
    SituationPtr CreateSituation(const SituationRef& reference);
    // Moves the due promises into the bucket; returns how many replaced an
    // entry of the same type and id.
    int CheckPromises();
    // Story weight bookkeeping after a deal.
    void UpdateStoryWeights(const ISituation& dealt);
    // A new bucket: the Deed placeholder, the scripted persons and the
    // unfinished stories of the content decks. With keepExistingWeights, an
    // entry already in the bucket (same type and id) keeps its weight.
    void RecreateBucket(bool keepExistingWeights);
    // The new-game scripting: the "Jack of Spades" story (deck content)
    // prepared as the cached first situation, at its stage "First" on the
    // very first game and "NewGame" after; its "FirstDayEnd" stage promised
    // for the first day's end and its "FirstNewSeason" stage for the second
    // new season, while those tutorial steps are not played; the wife's
    // tutorial at the first day's end; the potion seller.
    void ResetTutorial();

    // Sets the reference's weight (adding it when this very reference is
    // not in the bucket); weight 0 does nothing.
    void AddSituation(const SituationRef& reference, int weight);
    // The first entry with the same type, deck and id gets the weight (-1:
    // its base weight); nothing when there is none.
    void OverrideWeight(const SituationID& reference, int weight);
    // Removes every entry with the same type, deck and id.
    void RemoveSituation(const SituationID& reference);

    // The clock's events age the promises: OnDayEnded and OnSeasonWillEnd
    // a day, OnSeasonWillStart a season.
    void OnGameEvent(GameTime::Event event);

    Engine::Json ToJSON() const;
    void FromJSON(const Engine::Json& node);

    Bucket& bucket() { return bucket_; }
    const Bucket& bucket() const { return bucket_; }
    SituationPreDraw& situationBuffer() { return situationBuffer_; }
    const SituationPreDraw& situationBuffer() const { return situationBuffer_; }
    Promises& promises() { return promises_; }
    const Promises& promises() const { return promises_; }

    Game* game = nullptr;
    // Handed out before any other; normally null.
    SituationPtr cached;

private:
    // Whether the tutorial step FirstNewSeason has been played.
    bool FirstNewSeasonPlayed() const;

    Bucket bucket_;
    // While FromJSON rebuilds the saved queue and active situation.
    bool restoring_ = false;
    SituationPreDraw situationBuffer_{this};
    Promises promises_;
};

}  // namespace Vaskor
