/*
 * Ties each node class to the text name under which a registry knows it. AddStoryNodeTypes fills
 * whatever registry it is given, and StoryNodeTypes keeps one filled that way for the whole
 * program. The headers are needed in full because each class is passed to Add as a template
 * argument.
 */
#include "story/StoryNodeTypes.h"

#include "story/CallbackCardNode.h"
#include "story/CardNode.h"
#include "story/CastNodes.h"
#include "story/ChallengeNodes.h"
#include "story/CharacterSinControlNode.h"
#include "story/FlowNodes.h"
#include "story/GameEventNode.h"
#include "story/IncreaseFamilyNode.h"
#include "story/OperationNodes.h"
#include "story/PurseSubscriptionNode.h"
#include "story/QuestNodes.h"
#include "story/RandomSinNode.h"
#include "story/ScriptNodes.h"
#include "story/StreamNode.h"
#include "story/ToDoNode.h"

namespace Yarrik {

// The names carry no namespace: CardNode from ContentNodes and JumpNode from FlowNodes stand side
// by side in one list, so a new class needs a name that no other family uses. Story assets refer
// to these strings, so changing one here means changing the assets that use it.
void AddStoryNodeTypes(Graphs::NodeRegistry& registry) {
    registry.Add<ContentNodes::StreamNode>("StreamNode");
    registry.Add<FlowNodes::JumpNode>("JumpNode");
    registry.Add<FlowNodes::PromiseNode>("PromiseNode");
    registry.Add<FlowNodes::StageNode>("StageNode");
    registry.Add<FlowNodes::StageSelectNode>("StageSelectNode");
    registry.Add<FlowNodes::StageSetNode>("StageSetNode");
    registry.Add<FlowNodes::TimesPlayedForkNode>("TimesPlayedForkNode");
    registry.Add<OperationNodes::AssignmentNode>("AssignmentNode");
    registry.Add<OperationNodes::ConditionNode>("ConditionNode");
    registry.Add<OperationNodes::ConditionListNode>("ConditionListNode");
    registry.Add<OperationNodes::CounterNode>("CounterNode");
    registry.Add<OperationNodes::LogicNode>("LogicNode");
    registry.Add<ScriptNodes::EventNode>("EventNode");
    registry.Add<ScriptNodes::GameEventNode>("GameEventNode");
    registry.Add<ScriptNodes::TimeNode>("TimeNode");
    registry.Add<ScriptNodes::TutorialNode>("TutorialNode");
    registry.Add<MiscNodes::ToDoNode>("ToDoNode");

    // Cards and confessions.
    registry.Add<ContentNodes::CardNode>("CardNode");
    registry.Add<ContentNodes::RandomSinNode>("RandomSinNode");
    registry.Add<ContentNodes::ImpersonateNode>("ImpersonateNode");
    registry.Add<ContentNodes::SetProfessionNode>("SetProfessionNode");
    registry.Add<ContentNodes::CallbackCardNode>("CallbackCardNode");
    registry.Add<ContentNodes::CharacterSinControlNode>("CharacterSinControlNode");

    // Family, purse and challenges.
    registry.Add<ContentNodes::IncreaseFamilyNode>("IncreaseFamilyNode");
    registry.Add<ContentNodes::PurseSubscriptionNode>("PurseSubscriptionNode");
    registry.Add<ContentNodes::CategoryCapChallengeNode>("CategoryCapChallengeNode");
    registry.Add<ContentNodes::ConfessionChallengeNode>("ConfessionChallengeNode");
    registry.Add<ContentNodes::PreemptChallengeNode>("PreemptChallengeNode");

    // Quest lines.
    registry.Add<QuestNodes::QuestLineStartNode>("QuestLineStartNode");
    registry.Add<QuestNodes::QuestLineEndNode>("QuestLineEndNode");
    registry.Add<QuestNodes::QuestNode>("QuestNode");
    // Requirements and triggers are registered in the same way as the quest nodes, so an asset can
    // name them too.
    registry.Add<QuestNodes::DeckRequirement>("DeckRequirement");
    registry.Add<QuestNodes::StoryRequirement>("StoryRequirement");
    registry.Add<QuestNodes::DeckTrigger>("DeckTrigger");
    registry.Add<QuestNodes::StoryTrigger>("StoryTrigger");
}

const Graphs::NodeRegistry& StoryNodeTypes() {
    // The language runs this initialiser once, on the first call, even if several threads arrive
    // together. Filling a local registry inside the lambda lets the shared one be const, so a
    // caller that wants further types must fill a registry of its own.
    static const Graphs::NodeRegistry registry = [] {
        Graphs::NodeRegistry types;
        AddStoryNodeTypes(types);
        return types;
    }();
    return registry;
}

}  // namespace Yarrik
