#pragma once
// A small chooser of the story test harness: a label showing the chosen
// option and two buttons stepping to the previous and next option
// (wrapping). Setting new options shows the first without telling anyone;
// stepping tells the listener the new option's index.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/Text.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class TestChoice : public Engine::Component {
public:
    using Listener = std::function<void(int)>;

    TestChoice() : Component(kNoFrameCalls) {}
    TestChoice(const TestChoice& other);

    Engine::WeakRef<Engine::Text> label;
    Engine::WeakRef<Engine::Button> previous;
    Engine::WeakRef<Engine::Button> next;

    void SetOptions(std::vector<std::string> options, Listener onSelected);
    // Shows the option at the index and tells the listener; out of range does nothing.
    void Select(int index);
    int selected() const { return selected_; }
    const std::vector<std::string>& options() const { return options_; }

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TestChoice>(*this); }
    // References: "label", "previous", "next".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Step(int delta);
    void ShowLabel();

    std::vector<std::string> options_;
    int selected_ = 0;
    Engine::NotCloned<Listener> onSelected_;
    Engine::NotCloned<Engine::Subscription> previousClicked_;
    Engine::NotCloned<Engine::Subscription> nextClicked_;
};

}  // namespace Vaskor
