/*
 * Flies coins between the top bar's purse icon and the person viewport. Initialize must come
 * first, since spawning needs the game it stores. ShowTransaction starts a routine on the game
 * that spawns coins one after another and sends each off with Pay or Receive; Update then moves
 * and fades a coin until its time is up and destroys it. The flight's end points are shared by the
 * whole class in the root canvas's space, and the shared count activeCoins is what
 * WaitForCoinAnimations watches.
 */
#include "ui/AnimatedCoin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Game.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ConfessionarySkin.h"
#include "ui/PersonView.h"
#include "ui/ScreenSpawn.h"
#include "ui/SkinManager.h"
#include "ui/TopPanel.h"
#include "ui/UIResources.h"

namespace Vaskor {

// Spawn adds one and Uncount takes it off again; no other step here changes it.
int AnimatedCoin::activeCoins = 0;

namespace {

// The class-wide flight set-up.
struct Flights {
    // Not owned, and may outlive its game, so it is read through LiveGame.
    Game* game = nullptr;
    // The end points in the root canvas's space.
    Engine::Vector2 topBarCoinPos;
    Engine::Vector2 coinGiveEnd;
    Engine::Vector2 coinReceiveStart;
};

Flights& flights() {
    static Flights state;
    return state;
}

// Offsets from the person viewport, in canvas units.
constexpr Engine::Vector2 kReceiveOffset{100, 0};
constexpr float kReceiveDrop = 0.75f;  // times the viewport's height
constexpr Engine::Vector2 kGiveOffset{75, -75};
// The fade in and out, as shares of the flight.
constexpr float kFadeShare = 0.2f;

}  // namespace

// A missing purse icon only warns: the points are worked out again for each flight, so a top bar
// that appears later is still picked up.
void AnimatedCoin::Initialize(Game& game) {
    flights().game = &game;
    const TopPanel* topBar = TopPanel::Current();
    if (!topBar || !topBar->PurseIcon()) {
        Engine::Log::Warning(std::string("[AnimatedCoin] No top bar with a purse icon \"") + TopPanel::kPurseIconName +
                             "\" to fly the coins to.");
    }
    RefreshFlightPoints();
}

Game* AnimatedCoin::LiveGame() {
    Game* game = flights().game;
    // The stored pointer is only compared, not followed, until it proves to be the current game.
    return game && game == Game::Get() ? game : nullptr;
}

Engine::RectTransform* AnimatedCoin::PersonViewport(const Game& game) {
    const ConfessionarySkin* skin = game.skins ? game.skins->currentSkin.Get() : nullptr;
    PersonView* view = skin ? skin->personViewport.Get() : nullptr;
    return view ? &view->GetTransform() : nullptr;
}

// Each end is updated only when its icon or viewport is there; otherwise the last known points
// stay in use.
void AnimatedCoin::RefreshFlightPoints() {
    Flights& state = flights();
    const Game* game = LiveGame();
    if (!game || !game->rt) return;
    const Engine::RectTransform& canvas = game->rt->GetTransform();
    const TopPanel* topBar = TopPanel::Current();
    if (const Engine::RectTransform* icon = topBar ? topBar->PurseIcon() : nullptr) {
        // Half the width to the left of the pivot, which is the icon's left edge when the pivot is
        // centred.
        const Engine::Vector2 leftOfIcon{-icon->GetSize().x * 0.5f, 0};
        state.topBarCoinPos = canvas.InverseTransformPoint(icon->TransformPoint(leftOfIcon));
    }
    if (const Engine::RectTransform* viewport = PersonViewport(*game)) {
        const Engine::Vector2 centre = canvas.InverseTransformPoint(viewport->GetPosition());
        // Takes a point one viewport height above the pivot and measures the distance in the
        // canvas's space, so scale and rotation are accounted for. A viewport 400 high shown at
        // half the canvas's scale gives 200, and the received coin starts at the centre plus (100,
        // -150).
        const Engine::Vector2 top = canvas.InverseTransformPoint(viewport->TransformPoint({0, viewport->GetSize().y}));
        const float height = std::hypot(top.x - centre.x, top.y - centre.y);
        state.coinReceiveStart = centre + kReceiveOffset + Engine::Vector2{0, -kReceiveDrop * height};
        state.coinGiveEnd = centre + kGiveOffset;
    }
}

Engine::Vector2 AnimatedCoin::TopBarCoinPosition() {
    RefreshFlightPoints();
    return flights().topBarCoinPos;
}

Engine::Vector2 AnimatedCoin::CoinGiveEnd() {
    RefreshFlightPoints();
    return flights().coinGiveEnd;
}

Engine::Vector2 AnimatedCoin::CoinReceiveStart() {
    RefreshFlightPoints();
    return flights().coinReceiveStart;
}

// The caller must follow up with Pay or Receive: a coin that does not fly stays counted until it
// is destroyed and holds up WaitForCoinAnimations.
AnimatedCoin* AnimatedCoin::Spawn() {
    Game* game = LiveGame();
    if (!game || !game->rt || !game->uiTemplates) {
        Engine::Log::Warning("[AnimatedCoin] No game, root canvas or templates to spawn a coin in.");
        return nullptr;
    }
    AnimatedCoin* coin = ScreenSpawn::Spawn<AnimatedCoin>(game->uiTemplates->AnimatedCoinTemplate, game->rt);
    if (!coin) return nullptr;
    // Marks this coin as part of the count, so that destroying one that was not spawned here
    // leaves activeCoins alone.
    coin->counted_ = true;
    ++activeCoins;
    return coin;
}

// The direction comes from paying, not from the sign of delta; zero or a negative delta shows
// nothing.
void AnimatedCoin::ShowTransaction(int delta, bool paying) {
    Game* game = LiveGame();
    if (delta <= 0 || !game) return;
    game->Start(DoTransaction(delta, paying));
}

Engine::Routine AnimatedCoin::DoTransaction(int delta, bool paying) {
    // One coin for each unit of delta, up to the cap.
    const int coins = std::min(delta, kMaxCoinsPerTransaction);
    for (int i = 0; i < coins; ++i) {
        // The wait stands before each coin but the first, so 3 coins have 2 gaps.
        if (i > 0) co_await Engine::WaitSeconds(gapTime);
        AnimatedCoin* coin = Spawn();
        // The game may have ended during the wait; the remaining coins are then given up.
        if (!coin) co_return;
        if (paying) {
            coin->Pay();
        } else {
            coin->Receive();
        }
    }
}

// Watches coins already spawned, not those a transaction has yet to spawn.
Engine::Routine AnimatedCoin::WaitForCoinAnimations() {
    co_await Engine::WaitUntil([] { return activeCoins <= 0; });
}

void AnimatedCoin::Pay() {
    RefreshFlightPoints();
    Fly(flights().topBarCoinPos, flights().coinGiveEnd);
}

void AnimatedCoin::Receive() {
    RefreshFlightPoints();
    Fly(flights().coinReceiveStart, flights().topBarCoinPos);
}

void AnimatedCoin::Fly(Engine::Vector2 from, Engine::Vector2 to) {
    from_ = from;
    to_ = to;
    elapsed_ = 0;
    startFrame_ = Engine::App::FrameCount();
    flying_ = true;
    // Puts the coin at its start, fully transparent, so it does not show at the template's own
    // position first.
    Place(0);
}

void AnimatedCoin::Update() {
    // The frame in which the flight starts is skipped, because its delta time covers time from
    // before the start.
    if (!flying_ || Engine::App::FrameCount() == startFrame_) return;
    elapsed_ += Engine::App::DeltaTime();
    // Returning here keeps the share passed to Place below 1.
    if (elapsed_ >= animTime) {
        OnAnimationDone();
        return;
    }
    Place(static_cast<float>(elapsed_ / animTime));
}

void AnimatedCoin::Place(float t) {
    // OutQuad slows towards the end: halfway through the time the coin has covered 0.75 of the
    // way. The fade below uses the plain t.
    const Engine::Vector2 local = from_ + (to_ - from_) * Engine::Evaluate(Engine::Ease::OutQuad, t);
    // The coin is cloned under the root canvas, whose space the points are in.
    if (Engine::RectTransform* rect = self.Get()) {
        const Engine::SceneObject* canvas = GetObject().GetParent();
        rect->SetPosition(canvas ? canvas->GetTransform().TransformPoint(local) : local);
    }
    if (Engine::CanvasGroup* group = selfGroup.Get()) {
        float alpha = 1;
        // With a share of 0.2, t = 0.1 gives 0.5 on the way in, t = 0.9 gives 1 - 0.1 / 0.2 = 0.5
        // on the way out, and between 0.2 and 0.8 the coin is opaque.
        if (t < kFadeShare) {
            alpha = t / kFadeShare;
        } else if (t > 1 - kFadeShare) {
            alpha = 1 - (t - (1 - kFadeShare)) / kFadeShare;
        }
        group->alpha = alpha;
    }
}

void AnimatedCoin::OnAnimationDone() {
    flying_ = false;
    // Taken off the count before destruction, so waiting routines do not depend on when the object
    // really goes; the later call from OnDestroy then does nothing.
    Uncount();
    GetObject().Destroy();
}

void AnimatedCoin::Uncount() {
    if (!counted_) return;
    counted_ = false;
    --activeCoins;
}

// Covers a coin destroyed in mid-flight, which would otherwise keep activeCoins above zero and
// leave WaitForCoinAnimations waiting.
void AnimatedCoin::OnDestroy() { Uncount(); }

void AnimatedCoin::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("self", self);
    fields.ReadRef("selfGroup", selfGroup);
}

void AnimatedCoin::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(self);
    map.Remap(selfGroup);
}

}  // namespace Vaskor
