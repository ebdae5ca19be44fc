#pragma once
// One interchangeable dressing of the play scene (House, Church, Abbey,
// Cathedral): the background, the top bar's and the clock's sprites, the
// gauges' frames, icons and letters, the colours of the top-bar texts and
// of the gauge marks, and the skin's own person viewport.
//
// What it promises:
// - The background always covers the whole screen (scaled up evenly,
//   centred), also after the window changes size.
// - Initialize dresses the live top bar and binds each gauge to its
//   category; the gauges unbind the moment the skin is destroyed, before
//   the skin that replaces it binds them again.
// - A sprite list shorter than the gauge row leaves the missing gauges as
//   their template has them, with one warning.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/RawImage.h"
#include "engine/scene/WeakRef.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Confessionary;
class PersonView;
class SinCategoryThumb;
class SinCategoryView;

class ConfessionarySkin : public Engine::Component {
public:
    ConfessionarySkin() : Component(kLateUpdateCall) {}

    // Template-set.
    Engine::WeakRef<Engine::RawImage> background;
    std::string topBar;
    std::string clockBackground;
    std::string clockFrame;
    std::string clockMarkings;
    std::string clockHand;
    std::vector<std::string> deadlySins;             // gauge frame per category index
    std::vector<std::string> deadlySinsIconFills;    // gauge icon and icon fill per category index
    std::vector<std::string> deadlySinsLetterFills;  // gauge letter and letter fill per category index
    std::string insightThumb;
    Engine::Color textColor;
    Engine::Color thumbColor;
    Engine::WeakRef<PersonView> personViewport;
    // The top bar's gauge row, taken by Initialize.
    Engine::WeakRef<SinCategoryView> sinView;

    // Dresses the top bar and the gauges, binds the gauges to the game's
    // categories and hands the viewport to the confessionary.
    void Initialize(Confessionary& parent);
    // Dresses one gauge for the category index; an index the lists do not
    // cover leaves that part as it is.
    void SetThumbGraphics(SinCategoryThumb& thumb, int categIdx) const;

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ConfessionarySkin>(*this); }
    // Reads the references "background" and "personViewport", the sprite
    // paths, the sprite lists (arrays of paths) and the two colours.
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // Scales the background to cover the canvas.
    void CoverScreen();

    Engine::Vector2 coveredSize_;  // the canvas size the background was last scaled for
};

}  // namespace Vaskor
