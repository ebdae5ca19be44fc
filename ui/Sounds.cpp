/*
 * Plays the game's sounds through a few audio sources, each shared by a group of effects, so a new
 * sound cuts off the last one on the same source. Short effects go through StopAndPlay, which
 * drops them while muted. The ambience goes through PlayEnvironment, which keeps the clip on its
 * source even then, so SetMuted can bring it back. SetGame registers the object with the game and
 * follows its clock for the bell and the end-of-day loop.
 */
#include "ui/Sounds.h"

#include <array>
#include <utility>

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "ui/ScreenSpawn.h"
#include "ui/UITemplate.h"

namespace Vaskor {
namespace {

using Source = Engine::WeakRef<Engine::AudioSource> Sounds::*;
using Clip = std::string Sounds::*;

// Pairs each template field with its member, so Read and RemapReferences walk the same list and a
// source added here is handled by both. The count must match the rows: one too small does not
// compile, and one too large leaves an entry with null pointers.
constexpr std::array<std::pair<const char*, Source>, 7> kSources{{
    {"mumbles", &Sounds::mumbles},
    {"coin", &Sounds::coin},
    {"bells", &Sounds::bells},
    {"buttons", &Sounds::buttons},
    {"modalWindow", &Sounds::modalWindow},
    {"confession", &Sounds::confession},
    {"environment", &Sounds::environment},
}};

// Clips are plain strings, so they are read from the template but need no remapping after a clone.
// The count must match the rows here too.
constexpr std::array<std::pair<const char*, Clip>, 23> kClips{{
    {"onMaximize", &Sounds::onMaximize},
    {"onMinimize", &Sounds::onMinimize},
    {"onCoinGained", &Sounds::onCoinGained},
    {"onCoinSpent", &Sounds::onCoinSpent},
    {"onCardShowing", &Sounds::onCardShowing},
    {"onDecisionSelected", &Sounds::onDecisionSelected},
    {"onButtonTap", &Sounds::onButtonTap},
    {"onBellStartDay", &Sounds::onBellStartDay},
    {"onBellEndDay", &Sounds::onBellEndDay},
    {"onBellEndSeason", &Sounds::onBellEndSeason},
    {"mainMenuLoop", &Sounds::mainMenuLoop},
    {"endOfDayLoop", &Sounds::endOfDayLoop},
    {"tavernLoop", &Sounds::tavernLoop},
    {"seasonSpring", &Sounds::seasonSpring},
    {"seasonSummer", &Sounds::seasonSummer},
    {"seasonAutumn", &Sounds::seasonAutumn},
    {"seasonWinter", &Sounds::seasonWinter},
    {"onGoToSleep", &Sounds::onGoToSleep},
    {"endDayTransition", &Sounds::endDayTransition},
    {"burnOnStake", &Sounds::burnOnStake},
    {"improvement", &Sounds::improvement},
    {"improvementDing", &Sounds::improvementDing},
    {"magicPotion", &Sounds::magicPotion},
}};

}  // namespace

Sounds* Sounds::Spawn(Engine::SceneObject& parent) {
    // The template is loaded here by its own path, so spawning does not depend on a game or its
    // UIResources.
    UITemplate entry(kTemplatePath);
    entry.Load();
    return ScreenSpawn::Spawn<Sounds>(entry, &parent);
}

void Sounds::SetGame(Game* newGame) {
    game = newGame;
    // Dropped first, so a second call never leaves two subscriptions, and a null game ends the old
    // one.
    clockSubscription_.Reset();
    if (!game) return;
    game->sounds = this;
    if (game->time) {
        clockSubscription_ = game->time->onGameEvent.Subscribe([this](GameTime::Event event) { OnGameEvent(event); });
    }
}

// The ambience goes through PlayEnvironment even while muted, so that it is
// the one unmuting brings back.
void Sounds::OnGameEvent(GameTime::Event event) {
    if (event == GameTime::Event::StartWork) {
        PlayBellToll(BellType::StartDay);
    } else if (event == GameTime::Event::OnWorkEndMenuShown) {
        PlayEnvironment(GameEnvironment::EndOfDay);
    }
}

void Sounds::SetMuted(bool mute) {
    muted = mute;
    Engine::AudioSource* source = environment.Get();
    // With no ambience on the source there is nothing to pause or resume; the flag alone silences
    // later sounds.
    if (!source || source->clip.empty()) return;
    if (muted) {
        source->Pause();
        return;
    }
    // Paused by the mute: it goes on; put on while muted: it starts.
    source->UnPause();
    // A source that resumed is already playing and is not started again. One whose clip was
    // changed while muted was stopped, so it needs Play.
    if (!source->IsPlaying() && source->IsActiveAndEnabled()) source->Play();
}

void Sounds::StopAndPlay(Engine::AudioSource* source, const std::string& clip) {
    // A sound asked for while muted is lost, not delayed: unmuting does not play it afterwards.
    if (muted || !source) return;
    if (source->IsPlaying()) source->Stop();
    source->clip = clip;
    // An empty clip therefore only silences the source, which is how the None environment ends the
    // ambience.
    if (!clip.empty()) source->Play();
}

void Sounds::PlayButtonTap() { StopAndPlay(buttons.Get(), onButtonTap); }
void Sounds::PlayCardShowing() { StopAndPlay(confession.Get(), onCardShowing); }
void Sounds::PlayEnterChoice() { StopAndPlay(confession.Get(), onDecisionSelected); }
void Sounds::PlayGoToSleep() { StopAndPlay(confession.Get(), onGoToSleep); }
void Sounds::PlayMumble(const std::string& clip) { StopAndPlay(mumbles.Get(), clip); }
// Coins, burning, improvements and the potion share the coin source, so an improvement sound cuts
// off a coin still ringing.
void Sounds::PlayTransaction(bool spent) { StopAndPlay(coin.Get(), spent ? onCoinSpent : onCoinGained); }
void Sounds::PlayBurnOnStake() { StopAndPlay(coin.Get(), burnOnStake); }
void Sounds::PlayImprovement() { StopAndPlay(coin.Get(), improvement); }
void Sounds::PlayImprovementDing() { StopAndPlay(coin.Get(), improvementDing); }
void Sounds::PlayMagicPotion() { StopAndPlay(coin.Get(), magicPotion); }
void Sounds::PlayModal(bool maximizing) { StopAndPlay(modalWindow.Get(), maximizing ? onMaximize : onMinimize); }
void Sounds::PlayEndDayTransitionSound() { StopAndPlay(bells.Get(), endDayTransition); }

void Sounds::PlayBellToll(BellType type) {
    switch (type) {
        case BellType::StartDay:
            return StopAndPlay(bells.Get(), onBellStartDay);
        case BellType::EndDay:
            return StopAndPlay(bells.Get(), onBellEndDay);
        case BellType::EndSeason:
            return StopAndPlay(bells.Get(), onBellEndSeason);
    }
}

// Tells two cases apart: a pointer to an empty string means silence, while nullptr means a value
// outside the enum, for which PlayEnvironment leaves the current ambience alone.
const std::string* Sounds::EnvironmentClip(GameEnvironment value) const {
    switch (value) {
        case GameEnvironment::None: {
            // Static, because the caller uses the pointer after this function has returned.
            static const std::string none;
            return &none;
        }
        case GameEnvironment::MainMenu:
            return &mainMenuLoop;
        case GameEnvironment::EndOfDay:
            return &endOfDayLoop;
        case GameEnvironment::Tavern:
            return &tavernLoop;
        case GameEnvironment::SeasonSpring:
            return &seasonSpring;
        case GameEnvironment::SeasonSummer:
            return &seasonSummer;
        case GameEnvironment::SeasonAutumn:
            return &seasonAutumn;
        case GameEnvironment::SeasonWinter:
            return &seasonWinter;
    }
    return nullptr;
}

// While muted the clip is put on the stopped source, for unmuting to start.
void Sounds::PlayEnvironment(GameEnvironment value) {
    const std::string* clip = EnvironmentClip(value);
    Engine::AudioSource* source = environment.Get();
    if (!clip || !source) return;
    if (!muted) return StopAndPlay(source, *clip);
    // Stopped rather than left paused, so that unmuting starts the new clip instead of resuming
    // the old one.
    source->Stop();
    source->clip = *clip;
}

Engine::Json Sounds::ToJSON() const {
    Engine::Json node = Engine::Json::MakeObject();
    node.Set("muted", muted);
    return node;
}

void Sounds::FromJSON(const Engine::Json& node) {
    // A save without this node keeps the current setting.
    if (node.IsNull()) return;
    muted = node["muted"].AsBool();
}

void Sounds::Read(Engine::TemplateFields& fields) {
    for (const auto& [key, source] : kSources) fields.ReadRef(key, this->*source);
    for (const auto& [key, clip] : kClips) fields.Read(key, this->*clip);
}

void Sounds::RemapReferences(const Engine::CloneMap& map) {
    // A clone starts with references copied from the original; this points them at the sources
    // cloned along with it.
    for (const auto& [key, source] : kSources) map.Remap(this->*source);
}

void Sounds::OnDestroy() {
    // The handler captures this object, so it must not outlive it.
    clockSubscription_.Reset();
    // Cleared only when the game still points here, so a Sounds that has since taken its place
    // stays registered.
    if (game && game->sounds == this) game->sounds = nullptr;
}

}  // namespace Vaskor
