#pragma once
// The save file: the whole game state in "persistence.dat" in the data
// folder, written after situations and at the ends of days and seasons,
// read once at start-up, one section per frame.
//
// The file: the root tree (below) in its binary form (Engine::Json), that
// in Base64, its ASCII bytes scrambled with the save scrambler
// (Imbrel::DataEncoder). The reader also takes the older plain binary form.
//
// The root tree's keys, in this order: "version", "buildNumber", then one
// section per manager: "bonuses", "sins", "characters", "challenges",
// "decks", "settlement", "time", "purse", "family", "situations", "loop",
// "missions", "endings", "skins", "sounds", "seasonStats", "tutorials".
// A manager the game does not hold (a null member), or one without a saved
// form in this build yet ("characters", "challenges", "missions",
// "endings"), writes no section and reads none; its load step still takes
// its frame.
//
// Promises:
// - Saving is atomic: a crash at any moment leaves the old file or the new
//   one on disk, never neither and never a mix.
// - Loading reads "bonuses" in the frame the load starts, each later
//   section in a frame of its own, and resumes the game in the frame after
//   the last one.
// - A file that cannot be loaded (unreadable, refused by its version, or a
//   section whose reader fails) is kept as "broken.dat" unless a
//   "broken.dat" is already there (the first broken file is the one worth
//   keeping), and the game starts afresh from rebuilt managers: nothing
//   read before the failure survives into the new game.
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "engine/Routine.h"

namespace Vaskor {

class Game;

class SaveManager {
public:
    static constexpr const char* saveFile = "persistence.dat";
    static constexpr const char* brokenFile = "broken.dat";
    // When on, every save logs "[SaveManager] Game saved.".
    static inline bool debug = false;

    // The section keys after "version" and "buildNumber", in file order,
    // which is also the load order.
    static constexpr std::array<std::string_view, 17> sectionKeys{
        "bonuses", "sins",       "characters", "challenges", "decks", "settlement",
        "time",    "purse",      "family",     "situations", "loop",  "missions",
        "endings", "skins",      "sounds",     "seasonStats", "tutorials"};

    // The root tree of the game's state, in file order.
    static Engine::Json BuildSaveTree(const Game& game);
    // The file's bytes for a tree; nothing (with a warning) when the
    // scrambler has no pattern.
    static std::optional<std::vector<std::uint8_t>> EncodeFile(const Engine::Json& root);
    // The tree held by a file's bytes, in the current form or else the older
    // plain binary form (with the warning "[SaveManager] Old save file
    // found. Will be converted next save..."); nothing with a warning when
    // neither form reads.
    static std::optional<Engine::Json> DecodeFile(std::span<const std::uint8_t> bytes);

    // Writes the whole state; false (with a warning) when the file could not
    // be written, in which case the previous file is still in place.
    static bool Save(const Game& game);
    // Loads the file, or starts a first run when there is none; then calls
    // callback(true) when a save was loaded, callback(false) for a first run
    // or a failed load that ended in a fresh game. Run it on the root.
    static Engine::Routine Load(Game& game, std::function<void(bool loadedSuccessfully)> callback);
    // Runs one load step. A failure inside is caught and logged as three
    // warnings ("[SaveManager] Could not load step: " + stepId, the failure's
    // message, the stack trace) and gives false.
    static bool DoSafeLoadStep(const std::function<void()>& step, std::string_view stepId);
    // A new game from nothing: the managers' first-run state.
    static void OnFirstTime(Game& game);
    // Erases all progress: tweens, content decks, priest history, tutorial
    // flags, and the save file itself. Other managers are the caller's.
    static void HardReset(Game& game);
    // Keeps the save as "broken.dat" when there is a save and no
    // "broken.dat" yet; an existing "broken.dat" is left as it is.
    static void BackupSave();
    // The file's raw (scrambled) bytes; empty when there is no file.
    static std::vector<std::uint8_t> GetSaveData();
};

}  // namespace Vaskor
