/*
 * Fills one thumbnail from an achievement and passes its presses on to the browser. Populate
 * stores both, paints the parts for the locked or unlocked state and subscribes to the button only
 * when unlocked. A press then reaches the browser's OnShowDetails, which calls RefreshNotification
 * back once the achievement is marked seen.
 */
#include "ui/AchievementItemView.h"

#include "core/Game.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "rules/EndingManager.h"
#include "rules/IAchievable.h"
#include "ui/AchievementView.h"

namespace Vaskor {

void AchievementItemView::Populate(IAchievable& achievement, AchievementView& browser) {
    item = &achievement;
    parent = &browser;
    // Dropped before the state is known: a thumbnail filled again with a locked achievement would
    // otherwise keep its earlier press.
    click_.Reset();
    const bool unlocked = achievement.IsUnlocked();
    const Engine::Color color = unlocked ? unlockedColor : lockedColor;
    if (Engine::Text* name = shortName.Get()) {
        name->text = achievement.GetTitle();
        name->color = color;
    }
    if (Engine::Image* background = thumbBackground.Get()) background->color = color;
    if (Engine::Image* icon = thumbIcon.Get()) {
        const EndingManager* endings = browser.game ? browser.game->endings.get() : nullptr;
        // The locked picture comes from the endings table for people and improvements too; without
        // a game or that table the sprite name is left empty.
        icon->sprite = unlocked ? achievement.GetIcon() : endings ? endings->endingLockedSprite() : std::string();
    }
    if (Engine::RawImage* band = ribbon.Get()) band->color = unlocked ? Engine::Color{} : lockedColor2;
    if (Engine::Button* press = button.Get(); press && unlocked) {
        click_ = press->onClick.Subscribe([this] { OnPressed(); });
    }
    RefreshNotification();
}

void AchievementItemView::RefreshNotification() {
    if (Engine::SceneObject* badge = notification.Get()) badge->SetActive(item && item->IsUnlocked() && item->IsUnseen());
}

void AchievementItemView::OnPressed() {
    AchievementView* browser = parent.Get();
    // The browser is held weakly and may be gone, and item is null until Populate has run.
    if (!browser || !item) return;
    browser->PlayTap();
    browser->OnShowDetails(*item, *this);
}

void AchievementItemView::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("button", button);
    fields.ReadRef("thumbBackground", thumbBackground);
    fields.ReadRef("thumbIcon", thumbIcon);
    fields.ReadRef("ribbon", ribbon);
    fields.ReadRef("shortName", shortName);
    fields.ReadRef("notification", notification);
}

// Covers the references that Read fills; parent and item are set by Populate instead.
void AchievementItemView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(button);
    map.Remap(thumbBackground);
    map.Remap(thumbIcon);
    map.Remap(ribbon);
    map.Remap(shortName);
    map.Remap(notification);
}

}  // namespace Vaskor
