/*
 * Builds usage events from the game's state and passes them to a request stream, keeping that
 * stream's state in a file. Create makes the tracker live and loads the file, or starts a new
 * identity. After that each Send call goes to the stream, which calls back into Save, while Update
 * reports the network state every frame. A copy has no stream, so the methods that use it test for
 * null first.
 */
#include "telemetry/MixPanelTracker.h"

#include <climits>
#include <cmath>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "engine/CurlHttpClient.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "rules/ConfessionPool.h"
#include "rules/Purse.h"

namespace Vaskor::Tracking {
namespace {

// The live tracker, not owned here; Create sets it and the destructor clears it.
MixPanelTracker* instance = nullptr;

// Seconds as whole minutes, rounded up; a value that is not a positive
// number (a damaged save) counts as 0.
int MinutesUp(float seconds) {
    // Written as a negated test so that NaN, which fails every comparison, also gives 0.
    if (!(seconds > 0)) return 0;
    // A started minute counts in full: 60 seconds give 1, 61 give 2.
    const double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    // Converting a double too large for int is undefined, so huge values and infinity stop at
    // INT_MAX.
    return minutes >= INT_MAX ? INT_MAX : static_cast<int>(minutes);
}

int Season(const Game& game) { return game.time ? game.time->season : 0; }
int PlayedTime(const Game& game) { return game.time ? MinutesUp(game.time->totalTimePlayed) : 0; }

}  // namespace

MixPanelTracker* MixPanelTracker::GetOrCreate() {
    // The settings are read only when no tracker is live, so changing them does not affect one
    // that already runs.
    if (instance) return instance;
    const std::string baseUrl = Engine::Settings::Get("analyticsBaseUrl");
    if (baseUrl.empty()) return nullptr;
    if (!baseUrl.starts_with("https://") || !Engine::Platform::IsWebAddress(baseUrl)) {
        Engine::Log::Warning("[MixPanelTracker] analyticsBaseUrl is not an https:// address; nothing is reported: \"" +
                             baseUrl + "\"");
        return nullptr;
    }
    Engine::Scene* scene = Engine::Scene::Current();
    if (!scene) {
        Engine::Log::Warning("[MixPanelTracker] No scene to live in; nothing is reported.");
        return nullptr;
    }
    return Create(*scene, {baseUrl, Engine::Settings::Get("analyticsToken")},
                  std::make_unique<Engine::CurlHttpClient>());
}

MixPanelTracker* MixPanelTracker::Create(Engine::Scene& scene, RequestStream::Endpoint endpoint,
                                         std::unique_ptr<Engine::HttpClient> http) {
    auto& tracker = scene.CreateRoot(kObjectName).AddComponent<MixPanelTracker>(std::move(endpoint), std::move(http));
    instance = &tracker;
    tracker.Load();
    return &tracker;
}

MixPanelTracker* MixPanelTracker::Instance() { return instance; }

std::string MixPanelTracker::GetUniqueID() {
    return instance && instance->processor_ ? instance->processor_->uniqueID : "N/A";
}

// The stream keeps using the transport, so http must not be null, and http_ must stay declared
// before processor_ to be ready when the stream is built.
MixPanelTracker::MixPanelTracker(RequestStream::Endpoint endpoint, std::unique_ptr<Engine::HttpClient> http)
    : Component(kUpdateCall),
      http_(std::move(http)),
      processor_(std::make_unique<RequestStream>(*http_, std::move(endpoint), [this] { Save(); })) {}

// Leaves transport and stream null and asks for no frame calls, so a copy does no work.
MixPanelTracker::MixPanelTracker(Idle) : Component(kNoFrameCalls) {}

MixPanelTracker::~MixPanelTracker() {
    // The stream goes before the transport it uses.
    processor_.reset();
    // Destroying a copy or a replaced tracker must not clear the pointer to the live one.
    if (instance == this) instance = nullptr;
}

std::unique_ptr<Engine::Component> MixPanelTracker::Clone() const {
    Engine::Log::Warning("[MixPanelTracker] The tracker is one per process; its copy reports nothing.");
    // std::make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<Engine::Component>(new MixPanelTracker(Idle{}));
}

void MixPanelTracker::Load() {
    if (!processor_) return;
    if (!Engine::DataFolder::Exists(kSaveFile)) {
        processor_->CreateNewIdentity();
        // Written at once, so the identity survives even a run that sends no event.
        Save();
        return;
    }
    const auto bytes = Engine::DataFolder::ReadAllBytes(kSaveFile);
    Engine::Json::ParseResult parsed;
    if (bytes) {
        parsed = Engine::Json::ParseBinary(*bytes);
        // Well-formed data of another kind, such as an array, is treated like a damaged file, so
        // FromJSON is only given an object.
        if (parsed && !parsed.value->IsObject()) parsed = {std::nullopt, "not an object"};
    } else {
        parsed.error = "it cannot be read";
    }
    if (!parsed) {
        Engine::Log::Warning(std::string("[MixPanelTracker] The analytics queue file ") + kSaveFile +
                             " is unreadable (" + parsed.error + "); starting a new identity with an empty queue.");
        processor_->CreateNewIdentity();
        // Replaces the unreadable file, so the next start does not fail on it again; whatever
        // queue it held is gone.
        Save();
        return;
    }
    processor_->FromJSON(*parsed.value);
}

void MixPanelTracker::Save() {
    if (!processor_) return;
    // An atomic write: the old file stays whole until the new one is in place.
    Engine::DataFolder::WriteAllBytes(kSaveFile, processor_->ToJSON().ToBinary());
}

void MixPanelTracker::Update() {
    // The constructor sets transport and stream together, so testing the stream covers both.
    if (processor_) processor_->SetInternetStatus(http_->IsReachable());
}

void MixPanelTracker::Send(const std::string& eventName, Engine::Json properties) {
    if (processor_) processor_->SendEvent(eventName, std::move(properties));
}

void MixPanelTracker::SendGameOpenEvent() { Send("GameOpen", Engine::Json::MakeObject()); }

void MixPanelTracker::SendSeasonEnd(const Game& game) {
    Engine::Json properties = Engine::Json::MakeObject();
    properties.Set("season", Season(game));
    properties.Set("seasonTime", game.time ? MinutesUp(game.time->currentSeasonTime) : 0);
    properties.Set("playedTime", PlayedTime(game));
    // The figures are taken now, so an event that waits in the queue still describes the moment it
    // happened.
    properties.Set("progress", CreateParametersObject(game));
    Send("SeasonEnded", std::move(properties));
}

void MixPanelTracker::SendParishUpgrade(const Game& game, const std::string& upgrade) {
    Engine::Json properties = Engine::Json::MakeObject();
    properties.Set("upgrade", upgrade);
    properties.Set("season", Season(game));
    properties.Set("playedTime", PlayedTime(game));
    properties.Set("progress", CreateParametersObject(game));
    Send("ParishUpgrade", std::move(properties));
}

// Unlike the season and upgrade events, this one carries no season number.
void MixPanelTracker::SendDeathEvent(const Game& game, const std::string& deathReason) {
    Engine::Json properties = Engine::Json::MakeObject();
    properties.Set("death", deathReason);
    properties.Set("playedTime", PlayedTime(game));
    properties.Set("progress", CreateParametersObject(game));
    Send("Death", std::move(properties));
}

// A missing deck set, pool or purse gives 0 rather than leaving its key out, so the object has the
// same three keys every time.
Engine::Json MixPanelTracker::CreateParametersObject(const Game& game) {
    Engine::Json progress = Engine::Json::MakeObject();
    const bool hasPool = game.decks && game.decks->confessions;
    progress.Set("characters", hasPool ? game.decks->confessions->story.Count() : 0);
    progress.Set("unlockedDecks", game.decks ? game.decks->GetUnlockDeckCount() : 0);
    progress.Set("gold", game.purse ? game.purse->goldCoins : 0);
    return progress;
}

}  // namespace Vaskor::Tracking
