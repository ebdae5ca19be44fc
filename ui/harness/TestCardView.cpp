/*
 * Writes a person and a card into the image and texts that the template refers to. Populate goes
 * through SetPerson first, then fills in the line and the answers. A reference that leads nowhere
 * is skipped, so the other parts are still filled.
 */
#include "ui/harness/TestCardView.h"

#include <string>

#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/IPerson.h"
#include "story/CardNode.h"

namespace Vaskor {

namespace {

void SetText(const Engine::WeakRef<Engine::Text>& ref, const std::string& value) {
    if (Engine::Text* text = ref.Get()) text->text = value;
}

}  // namespace

// Copies the references as they are; they still name the source's parts until RemapReferences
// turns them to the clone's.
TestCardView::TestCardView(const TestCardView& other)
    : Component(other),
      portrait(other.portrait),
      pName(other.pName),
      profession(other.profession),
      content(other.content),
      leftAnswer(other.leftAnswer),
      rightAnswer(other.rightAnswer) {}

// Hides the picture when there is no sprite, whether for want of a person or of a portrait, and
// shows it again for the next person who has one.
void TestCardView::SetPerson(const IPerson* person) {
    if (Engine::Image* image = portrait.Get()) {
        image->sprite = person ? person->GetPortrait() : IPerson::Sprite();
        image->GetObject().SetActive(!image->sprite.empty());
    }
    SetText(pName, person ? person->GetFullName() : std::string());
    SetText(profession, person ? person->GetProfessionColored() : std::string());
}

void TestCardView::Populate(const IPerson* person, const ContentNodes::CardNode& node) {
    SetPerson(person);
    SetText(content, node.GetLine());
    SetText(leftAnswer, node.GetLeft());
    SetText(rightAnswer, node.GetRight());
}

void TestCardView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("portrait", portrait);
    fields.ReadRef("pName", pName);
    fields.ReadRef("profession", profession);
    fields.ReadRef("content", content);
    fields.ReadRef("leftAnswer", leftAnswer);
    fields.ReadRef("rightAnswer", rightAnswer);
}

void TestCardView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(portrait);
    map.Remap(pName);
    map.Remap(profession);
    map.Remap(content);
    map.Remap(leftAnswer);
    map.Remap(rightAnswer);
}

}  // namespace Vaskor
