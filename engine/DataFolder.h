#pragma once
// The persistent data folder: where the save file, the settings file and
// the game's other records live, and the only place the game writes.
//
// The folder is, in order: the one given to SetPath (the app passes its
// "--data-dir" flag), else the environment variable VASKOR_DATA_DIR when it
// is set and not empty, else $XDG_DATA_HOME/vaskor, else
// $HOME/.local/share/vaskor. It is created on the first write.
//
// Files are named by a plain file name ("save.dat"): no folders, no "." or
// "..", no '/', backslash or NUL byte, so nothing can reach outside the
// folder. Every operation reports failure with a warning that begins with
// "[DataFolder]" and a false or empty result; nothing here throws.
//
// Writes are atomic: the bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the target, and the folder
// itself is flushed last. A write that fails before the rename leaves the old
// file exactly as it was and no temporary file behind. Should only that last
// folder flush fail, the new content is in place but may not survive a power
// cut; that is reported as a failure as well.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class DataFolder {
public:
    // An empty folder restores the default resolution described above.
    static void SetPath(std::filesystem::path folder);
    // The folder in use; empty when none can be found (no HOME either).
    static std::filesystem::path Path();

    // Whether the name is a regular file in the folder.
    static bool Exists(std::string_view name);
    // The whole file; nothing when it is missing or cannot be read. An empty
    // file gives an empty array.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view name);
    static bool WriteAllBytes(std::string_view name, std::span<const std::uint8_t> bytes);
    // Copies a file of the folder to another name, atomically like a write.
    static bool Copy(std::string_view from, std::string_view to);
    // Removes the file. A file that is already absent counts as deleted.
    static bool Delete(std::string_view name);
};

}  // namespace Engine
