#pragma once
// The whole game, headless: the real root started the way the play scene
// starts it, with the shipped content, in a data folder of its own (a
// temporary one unless a test passes a folder that outlives the game, to
// start again from its save), and stand-ins for the screens: a confessionary
// whose persons walk in and out on timers, a confession card that answers
// like a player with seeded random decisions, the shipped endings table
// with an ending screen that closes by itself, and a title screen that
// starts the next priest at once. Everything runs frame by frame through
// the engine's headless Step at the chosen frame rate (the clock advances
// by the frame time: a coarser rate makes a working day fewer frames).
//
// Counts: situations resolved, working days begun (StartWork), and lives
// ended.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/GameData.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/IConfessionCard.h"
#include "core/IEndingScreens.h"
#include "core/Promises.h"
#include "core/SaveManager.h"
#include "core/SituationDealer.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "LogCapture.h"
#include "PlayerCard.h"
#include "StandInConfessionary.h"
#include "StandInScreens.h"
#include "TempFolder.h"

namespace TestSupport {

struct HeadlessOptions {
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
};

class HeadlessGame {
public:
    using Options = HeadlessOptions;

    explicit HeadlessGame(Options options = {}, const std::filesystem::path& dataFolder = {})
        : options_(options), random_(options.seed), card(options.seed * 7919 + 1), confessionary(card) {
        if (dataFolder.empty()) ownFolder_ = std::make_unique<TempFolder>();
        Engine::DataFolder::SetPath(dataFolder.empty() ? ownFolder_->Path() : dataFolder);
        Engine::Random::SetShared(&random_);

        game.data = ShippedData();
        auto standIns = std::make_unique<StandInScreens>(confessionary);
        screens = standIns.get();
        game.SetScreens(std::move(standIns));
        card.game = &game;
        Vaskor::ConfessionCardHost::Set(&card);
        Vaskor::EndingScreensHost::Set(screens);
        situationDone_ = game.onSituationDone.Subscribe([this](Vaskor::ISituation*) { ++situations; });
    }

    ~HeadlessGame() {
        Vaskor::EndingScreensHost::Set(nullptr);
        Vaskor::ConfessionCardHost::Set(nullptr);
        Engine::Random::SetShared(nullptr);
        Engine::DataFolder::SetPath({});
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The shipped tables, read once per test program.
    static const Vaskor::GameData& ShippedData() {
        static const Vaskor::GameData data = Vaskor::GameData::LoadFromContent();
        return data;
    }

    // Starts the root and runs start-up to its end; false when it did not
    // end within the frames.
    bool StartUp(int maxFrames = 600) {
        game.StartUp();
        app.SetTargetFrameRate(options_.framesPerSecond);
        clock_ = game.time->onGameEvent.Subscribe([this](Vaskor::GameTime::Event event) {
            if (event == Vaskor::GameTime::Event::StartWork) ++workdays;
        });
        return app.RunUntil([this] { return !game.IsLoading(); }, maxFrames);
    }

    bool RunUntil(const std::function<bool()>& condition, int maxFrames) { return app.RunUntil(condition, maxFrames); }

    // Drops what the new game's tutorial scripting prepared (the first story
    // and the stories promised for later), for tests of the day loop itself:
    // the first working day then deals plain confessions. Call it after
    // StartUp, before the first working day begins.
    void WithoutTutorialStories() {
        game.situations->cached.reset();
        game.situations->promises() = Vaskor::Promises(&game);
    }

    // Runs until the next working day has begun; false when it has not
    // within the frames (a day that does not end).
    bool RunDay(int maxFrames) {
        const int target = workdays + 1;
        return app.RunUntil([&] { return workdays >= target; }, maxFrames);
    }

    // The frames one working day takes on the clock at this frame rate.
    int FramesPerWorkday() const {
        return static_cast<int>(Vaskor::GameTime::confessionHours * 60 /
                                (Vaskor::GameTime::realTimeToGameTime / 60 * app.TargetFrameTime())) +
               1;
    }

    bool PriestAlive() const { return game.time && game.time->currentTry.has_value(); }
    int LivesEnded() const { return screens->endingScreens; }

    // The save on disk, decoded; nothing when there is none or it is unreadable.
    static std::optional<Engine::Json> ReadSave() {
        auto bytes = Engine::DataFolder::ReadAllBytes(Vaskor::SaveManager::saveFile);
        if (!bytes) return std::nullopt;
        return Vaskor::SaveManager::DecodeFile(*bytes);
    }

    // The warnings a headless game with the shipped content logs in
    // ordinary play: tables not shipped yet, and the save keeper's own
    // report when its debug switch is on. Anything else signals a fault.
    static bool IsExpectedWarning(const std::string& message) {
        static const char* const expected[] = {
            "[Resources] Missing text asset",
            "[SaveManager] Game saved.",
        };
        for (const char* text : expected) {
            if (message.rfind(text, 0) == 0) return true;
        }
        return false;
    }

    // Every warning or worse that is not expected in ordinary play.
    static std::vector<std::string> UnexpectedWarnings(const LogCapture& log) {
        std::vector<std::string> found;
        for (const LogCapture::Entry& entry : log.entries) {
            if (entry.type != Engine::LogType::Log && !IsExpectedWarning(entry.message)) found.push_back(entry.message);
        }
        return found;
    }

    // Where two trees first differ, as a path with both texts; "" when equal.
    static std::string FirstDifference(const Engine::Json& a, const Engine::Json& b, const std::string& path = "") {
        if (a.GetKind() != b.GetKind() || a.Count() != b.Count() || (a.IsLeaf() && a.Text() != b.Text())) {
            return path + ": " + a.ToText().substr(0, 300) + " vs " + b.ToText().substr(0, 300);
        }
        if (a.IsObject()) {
            for (std::size_t i = 0; i < a.Count(); ++i) {
                const auto& [key, value] = a.Members()[i];
                if (b.Members()[i].first != key) return path + ": key " + key + " vs " + b.Members()[i].first;
                std::string found = FirstDifference(value, b.Members()[i].second, path + "/" + key);
                if (!found.empty()) return found;
            }
        } else if (a.IsArray()) {
            for (std::size_t i = 0; i < a.Count(); ++i) {
                std::string found = FirstDifference(a[i], b[i], path + "/" + std::to_string(i));
                if (!found.empty()) return found;
            }
        }
        return "";
    }

    // A save tree without the play time, which goes on while a game loads.
    static Engine::Json WithoutPlayTime(Engine::Json tree) {
        if (tree.IsObject() && tree["time"].IsObject()) tree.At("time").Remove("stats");
        return tree;
    }

private:
    Options options_;
    std::unique_ptr<TempFolder> ownFolder_;
    Engine::Random random_;

public:
    Engine::App app;
    PlayerCard card;
    StandInConfessionary confessionary;
    Vaskor::Game game;
    StandInScreens* screens = nullptr;  // owned by the game

    int situations = 0;
    int workdays = 0;

private:
    Engine::Subscription situationDone_;
    Engine::Subscription clock_;
};

}  // namespace TestSupport
