/*
 * Turns the running game into one scrambled file and back, driven by a single section table that
 * saving and loading walk in the same order. Saving goes from managers to tree to bytes to disk.
 * Loading undoes that, checks the version, then hands each manager its section. A load step that
 * fails ends in one shared way out: the file is copied aside, progress is erased, managers are
 * rebuilt and a first run begins. Apart from a debug switch, state lives in the game passed in and
 * in the files.
 */
#include "core/SaveManager.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/Game.h"
#include "rules/EndingManager.h"
#include "rules/Missions.h"
#include "core/GameDecks.h"
#include "core/GameLoop.h"
#include "core/GameTime.h"
#include "core/SeasonStats.h"
#include "core/Settlement.h"
#include "core/SituationDealer.h"
#include "core/Tutorials.h"
#include "core/UsageTracker.h"
#include "core/VersionHandler.h"
#include "engine/Base64.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/DataEncoder.h"
#include "rules/BonusManager.h"
#include "rules/ChallengeManager.h"
#include "rules/DeadlySins.h"
#include "rules/Family.h"
#include "rules/Purse.h"
#include "story/StoryCharacterManager.h"
#include "ui/SkinManager.h"
#include "ui/Sounds.h"

namespace Vaskor {
namespace {

void Warn(const std::string& message) { Engine::Log::Warning("[SaveManager] " + message); }

// One section of the save: how the game writes it and reads it back. A
// section whose manager has no saved form in this build has neither.
struct Section {
    // Serves both as the key in the root tree and as the step name in the log when reading this
    // section fails.
    std::string_view key;
    // Nothing when the game does not hold the manager.
    std::optional<Engine::Json> (*write)(const Game& game) = nullptr;
    void (*read)(Game& game, const Engine::Json& node) = nullptr;
};

// The section of the manager held by the game member.
template <auto member>
constexpr Section Of(std::string_view key) {
    // The member is a template argument, so neither lambda captures anything. That lets them
    // convert to plain function pointers and keeps the table constexpr.
    return {key,
            [](const Game& game) -> std::optional<Engine::Json> {
                // Taken by reference because the game may own the manager through a unique_ptr,
                // which cannot be copied.
                const auto& manager = game.*member;
                if (!manager) return std::nullopt;
                return manager->ToJSON();
            },
            [](Game& game, const Engine::Json& node) {
                if (const auto& manager = game.*member) manager->FromJSON(node);
            }};
}

// The missions' quest lines are bound and initialised just before their
// records are read.
constexpr Section kMissions{
    "missions",
    [](const Game& game) -> std::optional<Engine::Json> {
        if (!game.missions) return std::nullopt;
        return game.missions->ToJSON();
    },
    [](Game& game, const Engine::Json& node) {
        if (!game.missions) return;
        game.missions->Initialize(&game);
        game.missions->FromJSON(node);
    }};

// File order, which is also the load order (one section per frame).
constexpr std::array<Section, SaveManager::sectionKeys.size()> kSections{
    Of<&Game::bonuses>("bonuses"),
    Of<&Game::sins>("sins"),
    Of<&Game::storyCharManager>("characters"),
    Of<&Game::challenges>("challenges"),
    Of<&Game::decks>("decks"),
    Of<&Game::settlement>("settlement"),
    Of<&Game::time>("time"),
    Of<&Game::purse>("purse"),
    Of<&Game::family>("family"),
    Of<&Game::situations>("situations"),
    Of<&Game::loop>("loop"),
    kMissions,
    Of<&Game::endings>("endings"),
    Of<&Game::skins>("skins"),
    Of<&Game::sounds>("sounds"),
    Of<&Game::seasonStats>("seasonStats"),
    Of<&Game::tutorials>("tutorials"),
};

// The array length is fixed by sectionKeys, so a surplus row does not compile, and a forgotten row
// leaves a default Section whose empty key fails the comparison here. A key added to one list but
// not the other therefore stops the build.
constexpr bool SectionsInFileOrder() {
    for (std::size_t i = 0; i < kSections.size(); ++i) {
        if (kSections[i].key != SaveManager::sectionKeys[i]) return false;
    }
    return true;
}
static_assert(SectionsInFileOrder(), "the section table must follow the file order");

void LoadSection(Game& game, const Engine::Json& root, const Section& section) {
    // The node is passed on even when the file lacks the key, so a reader has to cope with a null
    // node, as SeasonStats::FromJSON does by returning early.
    if (section.read) section.read(game, root[section.key]);
}

// What a failed load leaves behind must not reach the fresh game: after
// the hard reset, every manager the load may have filled goes back to its
// start-up state, in start-up order. Managers that views may point into
// (the meters, the purse, the clock) are reset in place; the others are
// made anew, as at start-up.
void RebuildManagers(Game& game) {
    if (game.challenges) game.challenges = std::make_unique<ChallengeManager>(&game);
    if (game.seasonStats) {
        // The old object's subscription holds a pointer to that object, so it is dropped before
        // the object is destroyed; the new one then has to be bound or nothing would be counted.
        game.seasonStats->Unbind(game);
        game.seasonStats = std::make_unique<SeasonStats>();
        game.seasonStats->Bind(game);
    }
    if (game.time) {
        game.time->Initialize(&game);
        game.time->totalTimePlayed = 0;
        game.time->currentSeasonTime = 0;
    }
    if (game.loop) {
        // The current handler may be the very loop about to be destroyed. Clearing the pointer
        // first keeps it from dangling; a different handler is left in place.
        if (game.situationHandler == game.loop.get()) game.situationHandler = nullptr;
        game.loop = std::make_unique<GameLoop>();
        game.loop->Initialize(&game);
    }
    if (game.skins) game.skins->SetSkin(SkinID::House);
    if (game.purse) {
        game.purse->Reset(true);
        game.purse->chloroform = 0;
    }
    if (game.sounds) game.sounds->SetMuted(false);
    if (game.family) game.family->Reset();
    if (game.settlement) {
        game.settlement = std::make_unique<Settlement>();
        game.settlement->Initialize(&game);
    }
    if (game.sins) game.sins->Reset();
    if (game.decks) {
        // The deck objects stay, and only this flag is cleared on each; the decks' own HardReset
        // has already run in SaveManager::HardReset.
        for (const DeckPtr& deck : game.decks->decks) deck->achievementSeen = false;
    }
    if (game.bonuses) game.bonuses = std::make_unique<BonusManager>(&game);
}

// The way out of a load that failed: the file is kept, the progress
// erased, and a fresh game begins.
void FailLoad(Game& game, const std::function<void(bool)>& callback) {
    // The order matters: HardReset deletes the save file, so the copy must be made before it. The
    // managers are rebuilt before OnFirstTime so that the first-run state is set on the new
    // objects, and the callback comes last, when the fresh game is ready.
    SaveManager::BackupSave();
    SaveManager::HardReset(game);
    RebuildManagers(game);
    SaveManager::OnFirstTime(game);
    if (callback) callback(false);
}

}  // namespace

Engine::Json SaveManager::BuildSaveTree(const Game& game) {
    Engine::Json root = Engine::Json::MakeObject();
    root.Set("version", game.version.build);
    root.Set("buildNumber", game.version.bundleCode);
    for (const Section& section : kSections) {
        if (!section.write) continue;
        // An empty result means the game holds no such manager; the key is then left out instead
        // of being written as null.
        if (auto node = section.write(game)) root.Set(section.key, std::move(*node));
    }
    return root;
}

std::optional<std::vector<std::uint8_t>> SaveManager::EncodeFile(const Engine::Json& root) {
    // The scrambler is given the Base64 text, not the raw binary, so DecodeFile has to undo the
    // two layers in the opposite order.
    const std::string text = Engine::Base64::Encode(root.ToBinary());
    const auto* ascii = reinterpret_cast<const std::uint8_t*>(text.data());
    auto bytes = Imbrel::DataEncoder::EncodeData(std::span(ascii, text.size()));
    if (!bytes) Warn("The save scrambler has no pattern; the game cannot be saved.");
    return bytes;
}

std::optional<Engine::Json> SaveManager::DecodeFile(std::span<const std::uint8_t> bytes) {
    // Each layer must succeed and the top value must be an object; otherwise control falls through
    // to the plain form below. A damaged file in the current form therefore goes through both
    // attempts and logs the old-file warning before the one that says why it was refused.
    if (const auto ascii = Imbrel::DataEncoder::DecodeData(bytes)) {
        const std::string_view text(reinterpret_cast<const char*>(ascii->data()), ascii->size());
        if (const auto binary = Engine::Base64::Decode(text)) {
            auto parsed = Engine::Json::ParseBinary(*binary);
            if (parsed && parsed.value->IsObject()) return std::move(parsed.value);
        }
    }
    Warn("Old save file found. Will be converted next save...");
    auto parsed = Engine::Json::ParseBinary(bytes);
    if (!parsed) {
        Warn("The save file cannot be read: " + parsed.error);
        return std::nullopt;
    }
    if (!parsed.value->IsObject()) {
        Warn("The save file does not hold a saved game.");
        return std::nullopt;
    }
    return std::move(parsed.value);
}

bool SaveManager::Save(const Game& game) {
    const auto bytes = EncodeFile(BuildSaveTree(game));
    // The data folder writes atomically: the previous save stays whole
    // until the new one is on disk.
    if (!bytes || !Engine::DataFolder::WriteAllBytes(saveFile, *bytes)) {
        Warn("The game could not be saved; the previous save is kept.");
        return false;
    }
    if (debug) Warn("Game saved.");
    return true;
}

// The game is held by reference across many frames and must outlive the routine. The callback is
// taken by value so that it lives in the coroutine's own frame.
Engine::Routine SaveManager::Load(Game& game, std::function<void(bool)> callback) {
    if (!Engine::DataFolder::Exists(saveFile)) {
        OnFirstTime(game);
        if (callback) callback(false);
        co_return;
    }

    Engine::Json root;
    // Kept apart from the step's success so that two failures can be told apart: an unreadable
    // file leaves this true and goes straight to FailLoad, while a refused version sets it false
    // and shows the popup first.
    bool accepted = true;
    const bool read = DoSafeLoadStep(
        [&] {
            const auto bytes = Engine::DataFolder::ReadAllBytes(saveFile);
            auto tree = bytes ? DecodeFile(*bytes) : std::nullopt;
            // Thrown so that DoSafeLoadStep logs an unreadable file in the same way as a failure
            // inside a section reader.
            if (!tree) throw std::runtime_error("The save file cannot be read.");
            root = std::move(*tree);
            accepted = VersionHandler::Check(root);
        },
        "version");
    if (read && !accepted) {
        Warn("The save cannot be upgraded to this version.");
        const Presentation::IsOpen popupOpen = game.presentation().ShowInfoPopup("save_upgrade_impossible");
        // Progress is erased only after the popup has closed. The wait sits outside the step
        // because the step is an ordinary function and cannot suspend.
        co_await Engine::WaitWhile(popupOpen);
    }
    if (!read || !accepted) {
        FailLoad(game, callback);
        co_return;
    }

    for (std::size_t i = 0; i < kSections.size(); ++i) {
        // The first section is read in the frame of the file itself.
        if (i > 0) co_await Engine::NextFrame();
        const Section& section = kSections[i];
        // Sections read earlier have already changed their managers. If "purse" (index 7) fails,
        // the seven before it are in the game, which is why FailLoad rebuilds managers and does
        // not merely delete the file.
        if (!DoSafeLoadStep([&] { LoadSection(game, root, section); }, section.key)) {
            FailLoad(game, callback);
            co_return;
        }
    }

    // With 17 sections the loop waits 16 times, so counting the starting frame as 0 the last
    // section is read in frame 16 and the clock's post-load step runs in frame 17, when all
    // managers have their data.
    co_await Engine::NextFrame();
    if (game.time) game.time->PostGameLoad();
    if (callback) callback(true);
    // The callback has already run; this only keeps the routine itself alive for another half
    // second.
    co_await Engine::WaitSeconds(0.5f);
}

// Nothing thrown by the step gets out, including values not derived from std::exception, so Load
// can branch on the result. Changes the step made before throwing are not undone here.
bool SaveManager::DoSafeLoadStep(const std::function<void()>& step, std::string_view stepId) {
    std::string message;
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Unknown failure.";
    }
    Warn("Could not load step: " + std::string(stepId));
    Warn(message);
    Warn(Engine::Log::StackTrace());
    return false;
}

// Runs for a missing save and at the end of a failed load. Create comes first, and each manager is
// then checked on its own, so a game holding only some of them still works.
void SaveManager::OnFirstTime(Game& game) {
    game.Create();
    if (game.settlement) game.settlement->Reset();
    if (game.purse) game.purse->Reset(true);
    if (game.family) game.family->Reset();
    if (game.time) game.time->OnFirstRun();
    if (game.tracker) game.tracker->SendParishUpgrade(game, "Initial");
}

void SaveManager::HardReset(Game& game) {
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->CancelAll();
    if (game.decks) game.decks->HardReset();
    if (game.time) game.time->history.Clear();
    if (game.missions) game.missions->Reset();
    if (game.tutorials) game.tutorials->HardReset();
    // With the file gone, the next Load takes the first-run branch, unless a new save is written
    // before then.
    Engine::DataFolder::Delete(saveFile);
}

// Copies and does not move, so the save stays in place until HardReset deletes it.
void SaveManager::BackupSave() {
    if (!Engine::DataFolder::Exists(saveFile)) return;
    if (Engine::DataFolder::Exists(brokenFile)) {
        Warn(std::string("An earlier broken save is kept as ") + brokenFile + "; this one is not kept.");
        return;
    }
    if (Engine::DataFolder::Copy(saveFile, brokenFile)) Warn(std::string("The save is kept as ") + brokenFile + ".");
}

std::vector<std::uint8_t> SaveManager::GetSaveData() {
    if (!Engine::DataFolder::Exists(saveFile)) return {};
    // A file that exists but cannot be read also gives an empty vector, the same as no file.
    return Engine::DataFolder::ReadAllBytes(saveFile).value_or(std::vector<std::uint8_t>{});
}

}  // namespace Vaskor
