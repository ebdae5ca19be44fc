/*
 * Keeps the bar's day and gold texts in step with the game and fits the bar to its parent's size.
 * Spawn clones the template and hands the game to Initialize, which passes it on to the clock and
 * the gauge row. From then on Update refreshes the texts, while LateUpdate refits the layout when
 * the parent's size changes. Awake publishes the panel through a shared weak reference, which
 * Current reads.
 */
#include "ui/TopPanel.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/Purse.h"
#include "ui/Clock.h"
#include "ui/ScreenSpawn.h"
#include "ui/SinCategoryView.h"
#include "ui/UIResources.h"

namespace Vaskor {

namespace {

// The weak reference does not own the panel, so Current gives nullptr once the panel is gone.
Engine::WeakRef<TopPanel>& current() {
    static Engine::WeakRef<TopPanel> panel;
    return panel;
}

// Runs every frame, so it assigns only when the string differs; an unset reference is skipped.
void SetText(const Engine::WeakRef<Engine::Text>& target, const std::string& text) {
    Engine::Text* view = target.Get();
    if (view && view->text != text) view->text = text;
}

}  // namespace

TopPanel* TopPanel::Spawn(Game& game) {
    if (!game.rt || !game.uiTemplates) {
        Engine::Log::Warning("[TopPanel] No root canvas or templates to spawn the top bar in.");
        return nullptr;
    }
    TopPanel* panel = ScreenSpawn::Spawn<TopPanel>(game.uiTemplates->TopPanelTemplate, game.rt);
    if (panel) panel->Initialize(game);
    return panel;
}

TopPanel* TopPanel::Current() { return current().Get(); }

void TopPanel::Awake() { current() = this; }

void TopPanel::Initialize(Game& owner) {
    game = &owner;
    if (Clock* view = clock.Get()) view->Initialize(owner);
    if (SinCategoryView* row = sinCategories.Get()) row->Initialize(owner);
}

// Climbs from the purse text to its parent and searches there by name; a missing link at any step
// gives nullptr.
Engine::RectTransform* TopPanel::PurseIcon() const {
    const Engine::Text* text = purseText.Get();
    const Engine::SceneObject* holder = text ? text->GetObject().GetParent() : nullptr;
    Engine::SceneObject* icon = holder ? holder->Find(kPurseIconName) : nullptr;
    return icon ? &icon->GetTransform() : nullptr;
}

std::string TopPanel::DayLine(const GameTime& time, const Tutorials* tutorials) {
    std::string line = "Day " + std::to_string(time.day);
    if (tutorials && tutorials->IsPlayed(Tutorials::Step::FirstNewSeason)) {
        line = std::string(GameTime::GetSeasonName(time.GetSeasonType())) + ", " + line;
    }
    return line;
}

void TopPanel::Update() {
    // A panel that has not been through Initialize yet has no game and stays idle.
    if (!game) return;
    if (!game->time || !game->purse) {
        // The flag is never cleared, so a panel warns once even if the clock or purse goes missing
        // again later.
        if (!warnedNotSet_) Engine::Log::Warning("[TopPanel] Game not set properly...");
        warnedNotSet_ = true;
        return;
    }
    if (!game->time->currentTry) return;
    SetText(dayText, DayLine(*game->time, game->tutorials.get()));
    SetText(purseText, std::to_string(game->purse->goldCoins));
}

// Fitting needs no game, so it also runs while Update returns early.
void TopPanel::LateUpdate() { FitToScreen(); }

void TopPanel::FitToScreen() {
    const Engine::SceneObject* parent = GetObject().GetParent();
    Engine::RectTransform* box = content.Get();
    if (!parent || !box) return;
    const Engine::Vector2 screen = parent->GetTransform().GetSize();
    // The stored size starts at (-1, -1), which no real screen has, so the first call goes
    // through.
    if (screen == fittedScreen_) return;
    fittedScreen_ = screen;
    const float natural = box->GetSizeDelta().y;
    // With a natural height of 300 on a 1000 x 800 parent the limit is 240, so the scale is 0.8.
    // The content is widened to 1250, which shows as 1000 after scaling, and the bar becomes 240
    // high. The content's own height stays 300, so the next fit starts from the unscaled value.
    const float scale = natural > 0 ? std::min(1.0f, kMaxHeightShare * screen.y / natural) : 1.0f;
    box->SetLocalScale({scale, scale});
    box->SetSizeDelta({screen.x / scale, natural});
    Engine::RectTransform& bar = GetTransform();
    bar.SetSizeDelta({bar.GetSizeDelta().x, natural * scale});
}

void TopPanel::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("content", content);
    fields.ReadRef("background", background);
    fields.ReadRef("iPhoneXBackground", iPhoneXBackground);
    fields.ReadRef("dayText", dayText);
    fields.ReadRef("purseText", purseText);
    fields.ReadRef("purseMultiplierDecoration", purseMultiplierDecoration);
    fields.ReadRef("clock", clock);
    fields.ReadRef("sinCategories", sinCategories);
    fields.ReadRef("tutorialHint", tutorialHint);
}

// Covers the same references as Read; one left out here would keep pointing at the template's
// object in a clone.
void TopPanel::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(content);
    map.Remap(background);
    map.Remap(iPhoneXBackground);
    map.Remap(dayText);
    map.Remap(purseText);
    map.Remap(purseMultiplierDecoration);
    map.Remap(clock);
    map.Remap(sinCategories);
    map.Remap(tutorialHint);
}

}  // namespace Vaskor
