#pragma once
// The bare card display of the story test harness: the confessing person's
// portrait, name and profession, and the card's line with its two answers.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Image.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

class IPerson;

namespace ContentNodes {
class CardNode;
}
namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class TestCardView : public Engine::Component {
public:
    TestCardView() : Component(kNoFrameCalls) {}
    TestCardView(const TestCardView& other);

    Engine::WeakRef<Engine::Image> portrait;
    Engine::WeakRef<Engine::Text> pName;
    Engine::WeakRef<Engine::Text> profession;
    Engine::WeakRef<Engine::Text> content;
    Engine::WeakRef<Engine::Text> leftAnswer;
    Engine::WeakRef<Engine::Text> rightAnswer;

    // Portrait, full name and coloured profession; null clears them.
    void SetPerson(const IPerson* person);
    // The person, then the node's line and answers (wildcards filled).
    void Populate(const IPerson* person, const ContentNodes::CardNode& node);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestCardView>(*this); }
    // References: "portrait", "pName", "profession", "content", "leftAnswer", "rightAnswer".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Vaskor
