#pragma once
// One requirement row of the mission page: what the quest asks for and,
// when the row has one, a switch that is on once it is fulfilled.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Text.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace QuestNodes {
class IQuestRequirement;
}

namespace Vaskor {

class MissionThumb : public Engine::Component {
public:
    MissionThumb() : Component(kNoFrameCalls) {}

    Engine::WeakRef<Engine::Text> description;
    // The done mark; optional.
    Engine::WeakRef<Engine::Toggle> completed;

    void Set(const QuestNodes::IQuestRequirement& requirement);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<MissionThumb>(*this); }
    // Reads the references "description" and "completed".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
