#pragma once
// The close-up of one tombstone: a copy of the tapped stone, which cannot be
// tapped again, over a shade, with a close button. It counts as an open
// modal window from the moment it wakes until its object is freed; it does
// not answer the back key (the screen below does).

#include <memory>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WeakRef.h"
#include "foundation/UIModalStack.h"

namespace Engine {
class CloneMap;
class SceneObject;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class TombStone;

class TombstoneView : public Engine::Component {
public:
    TombstoneView() : Component(kNoFrameCalls) {}
    TombstoneView(const TombstoneView& other);
    ~TombstoneView() override;

    Engine::WeakRef<Engine::RectTransform> container;  // receives the copy of the stone
    Engine::WeakRef<Engine::Button> closeBtn;

    // Cloned under the parent, with a copy of the stone centred on the
    // container at scale one; nullptr (with a warning) without a game or template.
    static TombstoneView* Spawn(Engine::SceneObject& parent, const TombStone& tapped);

    void OnClose();

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TombstoneView>(*this); }
    // Reads the references "container" and "closeBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    class OpenWindow : public Imbrel::IModalWindow {};
    Engine::NotCloned<std::unique_ptr<OpenWindow>> open_;
    Engine::NotCloned<Engine::Subscription> closeClicked_;
};

}  // namespace Vaskor
