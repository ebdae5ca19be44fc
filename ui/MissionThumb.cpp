/*
 * Copies a requirement's description and fulfilment into the row's text and toggle at the moment
 * Set is called; the row keeps no link to the requirement.
 */
#include "ui/MissionThumb.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "story/QuestNodes.h"

namespace Vaskor {

void MissionThumb::Set(const QuestNodes::IQuestRequirement& requirement) {
    if (Engine::Text* text = description.Get()) text->text = requirement.GetDescription();
    // Set without notifying, so that filling the row does not reach the toggle's listeners as a
    // change.
    if (Engine::Toggle* mark = completed.Get()) mark->SetIsOnWithoutNotify(requirement.IsFulfilled());
}

void MissionThumb::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("description", description);
    fields.ReadRef("completed", completed);
}

void MissionThumb::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(description);
    map.Remap(completed);
}

}  // namespace Vaskor
