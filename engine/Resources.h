#pragma once
// Loads content by resource path from the content root.
//
// A resource path is relative to the content root and uses '/' between
// folders: "UI/Popups/Letter", "Tables/Names". Paths that are empty,
// absolute, contain a ".." component, a backslash or a NUL byte are refused
// with a warning, so content can never reach outside the root.
//
// The content root is, in order: the folder given to SetContentRoot (the
// app passes its command-line flag), else the environment variable
// VASKOR_CONTENT_DIR when it is set and not empty (the test runner points
// it at the project's content/ folder), else "content" in the working
// directory (the launch script starts the game from the project folder).
//
// Every load is synchronous. A missing or unreadable asset gives nothing and
// a warning that begins with "[Resources]"; nothing here throws.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    struct NamedText {
        std::string name;  // file name without its extension
        std::string text;
    };

    // The extensions LoadText tries, in this order.
    static constexpr const char* kTextExtensions[] = {".csv", ".txt", ".json"};

    // An empty folder restores the default resolution described above.
    static void SetContentRoot(std::filesystem::path root);
    static std::filesystem::path ContentRoot();

    // A text asset. The path names the file exactly when such a file exists
    // ("Tables/Names.csv"); otherwise it names it without its extension and
    // the first of kTextExtensions that exists is loaded ("Tables/Names").
    static std::optional<std::string> LoadText(std::string_view path);

    // The extensions a picture or a sound may have, in the order they are tried.
    static constexpr std::string_view kImageExtensions[] = {".svg", ".png"};
    static constexpr std::string_view kSoundExtensions[] = {".wav", ".ogg"};

    // Whether an asset exists at the path, named exactly or without one of
    // the extensions; quiet when it does not (a refused path still warns).
    static bool Exists(std::string_view path, std::span<const std::string_view> extensions);

    // The bytes of the file the path names exactly, extension included.
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);

    // Every file directly in the folder whose name ends in the extension
    // (".json", dot included), sorted by name. Subfolders are not searched.
    // The empty folder is the content root itself. A file that cannot be read
    // is left out with a warning.
    static std::vector<NamedText> LoadAllText(std::string_view folder, std::string_view extension);
};

}  // namespace Engine
