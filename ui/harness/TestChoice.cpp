/*
 * Keeps a list of options and the index of the chosen one. The buttons subscribed in Awake call
 * Step, which wraps the index and passes it to Select, and Select updates the label before it
 * calls the listener.
 */
#include "ui/harness/TestChoice.h"

#include <utility>

#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"

namespace Vaskor {

// Options, choice and listener are not copied: a clone stays empty until SetOptions.
TestChoice::TestChoice(const TestChoice& other)
    : Component(other), label(other.label), previous(other.previous), next(other.next) {}

void TestChoice::SetOptions(std::vector<std::string> options, Listener onSelected) {
    options_ = std::move(options);
    onSelected_ = std::move(onSelected);
    selected_ = 0;
    ShowLabel();
}

void TestChoice::Select(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) return;
    selected_ = index;
    ShowLabel();
    // A copy: the listener may set new options, and this listener with them.
    const Listener listener = static_cast<const Listener&>(onSelected_);
    if (listener) listener(index);
}

// Adding the count before the second remainder keeps the index from going negative: with 3
// options, stepping -1 from 0 gives (-1 + 3) % 3 = 2. An empty list returns first, as a remainder
// by 0 is undefined.
void TestChoice::Step(int delta) {
    const int count = static_cast<int>(options_.size());
    if (count == 0) return;
    Select(((selected_ + delta) % count + count) % count);
}

// With no options the index 0 is not below the size, so the label goes blank.
void TestChoice::ShowLabel() {
    if (Engine::Text* text = label.Get()) text->text = selected_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(selected_)] : std::string();
}

void TestChoice::Awake() {
    if (Engine::Button* button = previous.Get()) previousClicked_ = button->onClick.Subscribe([this] { Step(-1); });
    if (Engine::Button* button = next.Get()) nextClicked_ = button->onClick.Subscribe([this] { Step(1); });
}

void TestChoice::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("label", label);
    fields.ReadRef("previous", previous);
    fields.ReadRef("next", next);
}

void TestChoice::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(label);
    map.Remap(previous);
    map.Remap(next);
}

}  // namespace Vaskor
