/*
 * Opens the story harness page and wires it up: Awake loads the content, so that Start can hand it
 * to the view together with the runner, and OnDestroy takes the view away from the runner.
 */
#include "ui/harness/Test.h"

#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateFields.h"
#include "ui/harness/TestView.h"

namespace Vaskor {

// A page object without a Test component also gives null and the warning.
Test* Test::Spawn(Engine::SceneObject& parent) {
    Engine::SceneObject* page = Engine::Template::Instantiate(kTemplate, &parent);
    Test* test = page ? page->GetComponent<Test>() : nullptr;
    if (!test) Engine::Log::Warning(std::string("[Test] Cannot open the story harness page ") + kTemplate + ".");
    return test;
}

void Test::Awake() { data = TestData::FromContent(); }

void Test::Start() {
    if (TestView* page = view.Get()) page->Initialize(data, runner);
}

// The view may go first: the runner shows nowhere from now.
void Test::OnDestroy() { runner.view = nullptr; }

void Test::Read(Engine::TemplateFields& fields) { fields.ReadRef("view", view); }

void Test::RemapReferences(const Engine::CloneMap& map) { map.Remap(view); }

}  // namespace Vaskor
