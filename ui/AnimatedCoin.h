#pragma once
// One gold coin flying between the purse in the top bar and the person at
// the confessional, and the class-wide bookkeeping of every coin in flight.
//
// A shown booking of n gold flies n coins, one every gapTime seconds, each
// for animTime seconds: a payment from the purse icon to just beside the
// person, an income from below the person to the purse icon. A booking
// never flies more than kMaxCoinsPerTransaction coins, so a large sum does
// not hold up the next person for half a minute. The coins' position eases
// out quadratically; each fades in over the first fifth of its flight and
// out over the last fifth.
//
// The flight's end points are taken again for every coin from the live
// scene (the purse icon of the live top bar, the person viewport of the skin
// service's current skin), so they follow a skin change and a resized
// window; while either is missing its end points stay where they were last
// seen. Positions are in the root canvas's space; the coins are cloned
// under the root canvas. A booking's launches run as a routine on the game
// root; each coin then flies by itself, frame by frame, so stopping the
// game's routines (a reset) launches no more coins but lets those in the air
// land.
//
// activeCoins counts the coins in flight over all bookings: it grows when a
// coin is spawned and shrinks exactly once per coin, when its flight ends or
// when it is destroyed by anything else, so WaitForCoinAnimations can never
// hang on a coin that is gone.

#include <cstdint>
#include <memory>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;

class AnimatedCoin : public Engine::Component {
public:
    static constexpr float animTime = 0.66f;  // one coin's flight, seconds
    static constexpr float gapTime = 0.15f;   // between two coins of a booking, seconds
    static constexpr int kMaxCoinsPerTransaction = 10;

    AnimatedCoin() : Component(kUpdateCall) {}

    Engine::WeakRef<Engine::RectTransform> self;     // the flying rectangle
    Engine::WeakRef<Engine::CanvasGroup> selfGroup;  // its transparency

    // Coins in flight, over every booking.
    static int activeCoins;

    // Once at start-up, after the top bar and the confessionary exist: keeps
    // the game and computes the end points. Warns when there is no top bar
    // with a purse icon (TopPanel::Current).
    static void Initialize(Game& game);
    // A coin cloned from the game's coin template under the root canvas,
    // counted in activeCoins; nullptr (with a warning) without a game, a
    // root canvas or the template.
    static AnimatedCoin* Spawn();

    // The purse's shown booking: delta = |value|, paying = value < 0.
    // Starts DoTransaction on the game root; nothing for a delta of 0 or
    // less, or before Initialize.
    static void ShowTransaction(int delta, bool paying);
    // min(delta, kMaxCoinsPerTransaction) coins, gapTime apart, each flown
    // by Pay (paying) or Receive.
    static Engine::Routine DoTransaction(int delta, bool paying);
    // Ends in the first frame in which no coin is in flight (at once when
    // none is).
    static Engine::Routine WaitForCoinAnimations();

    // Starts this coin's flight: from the purse to beside the person, or
    // from below the person to the purse. The coin is placed at once (its
    // first frame, elapsed time 0) and moves on in each later frame by the
    // frame's time, so a flight runs on even when the routine that launched
    // it is stopped (a game reset).
    void Pay();
    void Receive();
    // The flight is over: the coin is destroyed and no longer counted.
    void OnAnimationDone();

    // The current end points in the root canvas's space, refreshed from the
    // scene (what the next coin will fly between).
    static Engine::Vector2 TopBarCoinPosition();
    static Engine::Vector2 CoinGiveEnd();
    static Engine::Vector2 CoinReceiveStart();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<AnimatedCoin>(*this); }
    // Reads "self" and "selfGroup" (references into the coin template).
    void Read(Engine::TemplateFields& fields);

protected:
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The live game kept by Initialize, or nullptr when it is gone.
    static Game* LiveGame();
    // Recomputes the end points from the live scene.
    static void RefreshFlightPoints();
    // The current skin's person viewport, or nullptr.
    static Engine::RectTransform* PersonViewport(const Game& game);
    void Fly(Engine::Vector2 from, Engine::Vector2 to);
    // Places the coin and sets its transparency for the progress t (0..1).
    void Place(float t);
    // Takes the coin out of activeCoins, once.
    void Uncount();

    Engine::Vector2 from_;  // in the root canvas's space
    Engine::Vector2 to_;
    double elapsed_ = 0;
    std::int64_t startFrame_ = -1;  // the frame the flight began in (no step then)
    bool flying_ = false;
    bool counted_ = false;  // counted in activeCoins and not yet taken out
};

}  // namespace Vaskor
