#pragma once
// The game's usage analytics: the process-wide tracker that turns the game's
// usage events into analytics events and hands them to its RequestStream,
// which sends or queues them. It lives as the component of a root object
// "MixPanelTracker" of the scene; its queue and the installation's identity
// are kept in the data folder's "theBigT.dat" (the save file's binary JSON
// form, neither Base64 nor scrambled), so they survive restarts and the
// scene being built afresh after a hard reset.
//
// Nothing is reported unless the studio configures an endpoint: with the
// setting "analyticsBaseUrl" empty, GetOrCreate makes no tracker and the
// game root's tracker stays null. Only https:// addresses are taken, since
// every event names the installation.
//
// Every frame the tracker tells its stream whether the network is
// reachable, which sends what has queued up.

#include <memory>
#include <string>

#include "core/UsageTracker.h"
#include "engine/HttpClient.h"
#include "engine/Json.h"
#include "engine/scene/Component.h"
#include "telemetry/RequestStream.h"

namespace Engine {
class Scene;
}

namespace Vaskor {
class Game;
}

namespace Vaskor::Tracking {

class MixPanelTracker final : public Engine::Component, public UsageTracker {
public:
    static constexpr const char* kObjectName = "MixPanelTracker";
    static constexpr const char* kSaveFile = "theBigT.dat";

    // The process's tracker: the live one, else one made from the settings
    // ("analyticsBaseUrl", "analyticsToken") over libcurl in the current
    // scene. Null, and nothing is reported, when no address is set; null
    // with a warning for an address that is not https:// or when there is
    // no scene.
    static MixPanelTracker* GetOrCreate();
    // A tracker for the endpoint over the transport, on a new root object of
    // the scene; it becomes the live one and loads its file.
    static MixPanelTracker* Create(Engine::Scene& scene, RequestStream::Endpoint endpoint,
                                   std::unique_ptr<Engine::HttpClient> http);
    // The live tracker, or null.
    static MixPanelTracker* Instance();
    // The installation's identity, or "N/A" without a live tracker.
    static std::string GetUniqueID();

    MixPanelTracker(RequestStream::Endpoint endpoint, std::unique_ptr<Engine::HttpClient> http);
    ~MixPanelTracker() override;

    // Reads the queue file into the stream; without one, or when it cannot
    // be read (with a warning), a new identity and an empty queue, written
    // at once.
    void Load();
    // Writes the stream's state over the queue file.
    void Save();

    void SendGameOpenEvent() override;
    void SendSeasonEnd(const Game& game) override;
    void SendParishUpgrade(const Game& game, const std::string& upgrade) override;
    void SendDeathEvent(const Game& game, const std::string& deathReason) override;

    // {"characters", "unlockedDecks", "gold"}: the story characters in the
    // season's confession pool, the decks in use and the purse's gold.
    static Engine::Json CreateParametersObject(const Game& game);

    // Null only on an idle copy.
    RequestStream* processor() const { return processor_.get(); }

    // The tracker is one per process: a copy is idle (no stream, reports
    // nothing) and says so in the log.
    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;

private:
    struct Idle {};
    explicit MixPanelTracker(Idle);

    void Send(const std::string& eventName, Engine::Json properties);

    std::unique_ptr<Engine::HttpClient> http_;
    // After the transport: it goes first, with its requests.
    std::unique_ptr<RequestStream> processor_;
};

}  // namespace Vaskor::Tracking
