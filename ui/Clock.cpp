/*
 * Turns the game's hour and minutes into one share of the working day each frame and shows it
 * twice, as the fill and as the hand's rotation; a tap goes from the click handler to the pause
 * screen.
 */
#include "ui/Clock.h"

#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "core/Tutorials.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "ui/Sounds.h"

namespace Vaskor {

void Clock::Initialize(Game& owner) { game = &owner; }

void Clock::Update() {
    if (game && game->time) SetFromTime(game->time->hours, game->time->minutes);
}

void Clock::SetFromTime(int hour, int minutes) {
    if (hour < 0 || hour > 23) {
        Engine::Log::Warning("[Clock] Wrong hour: " + std::to_string(hour));
        return;
    }
    float share = 0;
    if (GameTime::confessionHours > 0) {
        // The hour is counted from the start of work and turned into minutes. With a start of 8
        // and a length of 10 hours, 13:30 gives (30 + 5 * 60) / 600 = 0.55, so the hand stands at
        // -198 degrees.
        share = (static_cast<float>(minutes) + (static_cast<float>(hour) - GameTime::confessionStart) * 60) /
                (GameTime::confessionHours * 60);
    } else if (!warnedNoHours_) {
        Engine::Log::Warning("[Clock] The working day has no length (confessionHours " +
                             std::to_string(GameTime::confessionHours) + "); showing its start.");
        // Update comes here every frame, so without this flag the warning would fill the log.
        warnedNoHours_ = true;
    }
    if (Engine::Image* image = fill.Get()) image->fillAmount = share;
    if (Engine::Image* image = hand.Get()) image->GetTransform().SetRotation(-360 * share);
}

void Clock::OnClockPressed() {
    if (!game || !game->tutorials || !game->tutorials->IsPlayed(Tutorials::Step::ChangeCategoryView)) return;
    if (game->sounds) game->sounds->PlayButtonTap();
    game->screens().OpenPauseScreen(*game, [] {});
}

void Clock::OnPointerClick(const Engine::PointerEventData& /*event*/) { OnClockPressed(); }

void Clock::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("canvas", canvas);
    fields.ReadRef("fill", fill);
    fields.ReadRef("markings", markings);
    fields.ReadRef("hand", hand);
}

void Clock::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(canvas);
    map.Remap(fill);
    map.Remap(markings);
    map.Remap(hand);
}

}  // namespace Vaskor
