#pragma once
// Reads story assets: "Situations/<deck>/Stories/<name>.json" under the
// content root, in the form content/Stories/FORMAT.md describes.
//
// Everything in the file is checked (see Graphs::GraphReader and
// Graphs::FieldReader for the node tables); every problem is logged as a
// warning "[StoryAsset] <file>: <where>: <problem>", and a story with any
// problem is skipped (null) after a last warning that says so. A missing
// file gives null without a warning, since a deck's custom card may be a
// card graph rather than a story.

#include <memory>
#include <string>

#include "story/graph/NodeRegistry.h"

namespace Yarrik {

class Story;

class StoryAsset {
public:
    // The resource path without ".json"; its last part is the story's name.
    static std::shared_ptr<Story> Load(const std::string& path);
    static std::shared_ptr<Story> Load(const std::string& path, const Graphs::NodeRegistry& registry);
    // The same from the asset's text; file names the asset in messages.
    static std::shared_ptr<Story> Read(const std::string& text, const std::string& file, const std::string& name,
                                       const Graphs::NodeRegistry& registry);
};

}  // namespace Yarrik
