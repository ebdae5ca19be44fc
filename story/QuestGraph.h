#pragma once
// One mission line: a quest-line graph whose cursor is the current quest.
//
// Initialize finds the start and end nodes (the first of each kind in the
// table) and walks live from the start to the first quest not yet claimed,
// which is then discovered. Reset returns every quest to Undiscovered and
// the cursor to the start; the next GetQuest walks forward again.
//
// Assets live at "QuestLines/<name>.json": {"nodes": [...]} (see
// content/Stories/FORMAT.md). A line with any problem is skipped with a
// warning "[QuestGraph] <file>: ...".

#include <memory>
#include <string>

#include "story/Graph.h"
#include "story/QuestNodes.h"
#include "story/graph/NodeRegistry.h"

namespace Yarrik {

class QuestGraph : public Graph {
public:
    QuestNodes::QuestLineStartNode* start = nullptr;
    QuestNodes::QuestLineEndNode* end = nullptr;

    void Initialize() override;
    void Reset() override;

    // The current quest, after walking from the start when the cursor is
    // there; null at the end node or without one.
    QuestNodes::QuestNode* GetQuest();

    // The line at the path (without ".json"); null when there is none or it
    // has problems.
    static std::shared_ptr<QuestGraph> Load(const std::string& path);
    static std::shared_ptr<QuestGraph> Read(const std::string& text, const std::string& file, const std::string& name,
                                            const Graphs::NodeRegistry& registry);
};

}  // namespace Yarrik
