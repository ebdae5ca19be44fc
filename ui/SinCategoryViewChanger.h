#pragma once
// The swipe over the gauge row that toggles icons and letters: a drag that
// ends mostly sideways (|dx| at least |dy|) and farther than dragThreshold
// stops the row's swap in progress and starts a new one. Other drags do
// nothing. Distances are in the row's own units (canvas units), not screen
// pixels, so a swipe is as long on every screen.

#include <memory>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/PointerHandlers.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class SinCategoryView;

class SinCategoryViewChanger : public Engine::Component,
                               public Engine::IBeginDragHandler,
                               public Engine::IDragHandler,
                               public Engine::IEndDragHandler {
public:
    SinCategoryViewChanger() : Component(kNoFrameCalls) {}

    // Template-set.
    Engine::WeakRef<SinCategoryView> parentView;
    float dragThreshold = 100;

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

    bool inDrag() const { return inDrag_; }

    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<SinCategoryViewChanger>(*this);
    }
    // Reads the reference "parentView" and "dragThreshold".
    void Read(Engine::TemplateFields& fields);

protected:
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    bool inDrag_ = false;
    Engine::Vector2 startPos_;
};

}  // namespace Vaskor
