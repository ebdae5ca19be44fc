/*
 * Shows the news of a season's end on a page that fades in, waits for the continue button and
 * fades out. Spawn fills the season labels and the upkeep block and hides the others; the Populate
 * methods then turn on the mission, growth and omen blocks as they apply. Each change of blocks
 * ends in Relayout, which fits the scrolled content to what is active. The button is connected
 * only once the page is fully visible, and the object is destroyed when the fade-out ends.
 */
#include "ui/NewSeasonScreen.h"

#include <string>

#include "core/Game.h"
#include "core/GameDecks.h"
#include "core/GameTime.h"
#include "core/Settlement.h"
#include "core/StringManager.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/TemplateFields.h"
#include "foundation/ColorUtils.h"
#include "rules/DeadlySinCategory.h"
#include "rules/Family.h"
#include "story/QuestNodes.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UITemplate.h"

namespace Vaskor {
namespace {

void SetText(Engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Gives null when the block, the path or the text component is absent; SetText ignores null, so a
// template without that piece just goes without the text.
Engine::Text* ChildText(const Engine::WeakRef<Engine::SceneObject>& block, std::string_view path) {
    Engine::SceneObject* parent = block.Get();
    Engine::SceneObject* child = parent ? parent->Find(path) : nullptr;
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

void SetShown(const Engine::WeakRef<Engine::SceneObject>& block, bool shown) {
    if (Engine::SceneObject* object = block.Get()) object->SetActive(shown);
}

std::string Highlighted(const std::string& name) { return "<color=#00B283>" + name + "</color>"; }

}  // namespace

NewSeasonScreen::~NewSeasonScreen() = default;

// Not a coroutine itself: the screen is spawned during this call, before the returned routine is
// first resumed.
Engine::Routine NewSeasonScreen::DoRoutine(Engine::SceneObject& parent, Game& game) {
    return ScreenSpawn::WaitUntilGone(Spawn(parent, game));
}

NewSeasonScreen* NewSeasonScreen::Spawn(Engine::SceneObject& parent, Game& game) {
    UITemplate entry{kTemplatePath};
    entry.Load();
    auto* screen = ScreenSpawn::Spawn<NewSeasonScreen>(entry, &parent);
    if (!screen) return nullptr;
    screen->Fill(game);
    screen->FadeIn();
    return screen;
}

void NewSeasonScreen::Fill(Game& owner) {
    game = &owner;
    // The season counter starts from zero for display purposes, so season 0 reads "Season 1".
    if (owner.time) SetText(seasonLabel.Get(), "Season " + std::to_string(owner.time->season + 1));
    SetShown(missionParent, false);
    SetShown(improveParent, false);
    FillUpkeep();
    SetShown(omenParent, false);
    SetShown(allGoodParent, false);
    if (owner.time) {
        SetText(ChildText(nextSeason, "Title"),
                std::string("Next Season: ") + GameTime::GetSeasonName(owner.time->GetSeasonType()));
    }
    Relayout();
}

// The upkeep shown is what the family costs before and after the member
// joins, as the ledger charges it (an upkeep bonus on the member counts).
void NewSeasonScreen::FillUpkeep() {
    Family* family = game ? game->family.get() : nullptr;
    // Read before TryIncreaseUpkeep, because that call can change the family and the old cost
    // could not be computed afterwards. For the same reason filling the screen is not a mere
    // display step: a second Fill would try to add another member.
    const int before = family ? family->ComputeUpkeep() : 0;
    const FamilyMember* joined = family ? family->TryIncreaseUpkeep() : nullptr;
    SetShown(upkeepParent, joined != nullptr);
    if (!joined) return;
    const std::string message =
        game->strings ? game->strings->GetString(joined->joinMessageID) : std::string(StringManager::kMissing);
    SetText(ChildText(upkeepParent, "Message"), message);
    SetText(ChildText(upkeepParent, "Upkeep/Old"), std::to_string(before));
    SetText(ChildText(upkeepParent, "Upkeep/New"), std::to_string(family->ComputeUpkeep()));
}

void NewSeasonScreen::PopulateMission(const QuestNodes::QuestNode& quest) {
    SetShown(missionParent, true);
    SetText(ChildText(missionParent, "Label"), quest.questCompleted);
    Relayout();
}

void NewSeasonScreen::PopulateImprove(const GameDeckDefinition& deck) {
    SetShown(improveParent, true);
    SetText(ChildText(improveParent, "Reason"), deck.unlockMessage);
    Engine::SceneObject* block = improveParent.Get();
    Engine::SceneObject* joins = block ? block->Find("Joins") : nullptr;
    // The first child of "Joins" is the line every profession's line is cloned from.
    Engine::SceneObject* line = joins && joins->GetChildCount() > 0 ? joins->GetChild(0) : nullptr;
    if (!line) {
        Engine::Log::Warning("[NewSeasonScreen] The growth block has no line to list professions with.");
        Relayout();
        return;
    }
    // The first line serves as the pattern, so it is hidden rather than destroyed and can be
    // cloned again on the next call.
    line->SetActive(false);
    // Goes from the last child down to index 1, so the indices still to visit stay valid whether
    // or not a destroyed child leaves the list at once. With four children it destroys 3, 2 and 1
    // and keeps 0.
    for (std::size_t i = joins->GetChildCount(); i > 1; --i) joins->GetChild(i - 1)->Destroy();
    for (const auto& [wealth, entries] : deck.wealthTiers) {
        for (const GameDeckDefinition::DemographicEntry& entry : entries) {
            // Men and women are counted together: 0 and 1 still lists the profession, 0 and 0
            // skips it with a warning.
            if (entry.maleCount + entry.femaleCount < 1) {
                Engine::Log::Warning("[NewSeasonScreen] Profession " + entry.profession + " has 0 count in deck " +
                                     deck.name);
                continue;
            }
            Engine::SceneObject* copy = line->Clone(joins);
            if (!copy) continue;
            copy->SetActive(true);
            if (auto* text = copy->GetComponent<Engine::Text>()) {
                text->text = entry.profession;
                text->color = WealthColor(wealth);
            }
        }
    }
    // The lines are laid out before Relayout, which adds up the sizes of the blocks.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(joins->GetTransform());
    Relayout();
}

void NewSeasonScreen::PopulateBadOmen() {
    const DeadlySinCategory* omen = game && game->settlement ? game->settlement->badOmen() : nullptr;
    // With no omen the block is hidden again, so the method can be called whether or not there is
    // one.
    SetShown(omenParent, omen != nullptr);
    if (omen) {
        SetText(ChildText(omenParent, "Label"), "People will lose the balance between " +
                                                    Highlighted(omen->heavenlyVirtue) + " and " +
                                                    Highlighted(omen->deadlySin) + ".");
    }
    Relayout();
}

Engine::Color NewSeasonScreen::WealthColor(IPerson::Wealth wealth) {
    using Imbrel::ColorUtils;
    switch (wealth) {
        case IPerson::Wealth::Beggar: return ColorUtils::From255(110, 98, 88);
        case IPerson::Wealth::Poor: return ColorUtils::From255(138, 90, 48);
        case IPerson::Wealth::Commoner: return ColorUtils::From255(82, 60, 102);
        case IPerson::Wealth::Decent: return ColorUtils::From255(46, 112, 84);
        case IPerson::Wealth::Wealthy: return ColorUtils::From255(176, 118, 16);
        case IPerson::Wealth::Royalty: return ColorUtils::From255(204, 81, 43);
        default: break;
    }
    // Reached by a wealth value without a case of its own, so every line gets some colour.
    return ColorUtils::From255(30, 23, 45);
}

// Sums the active blocks, the padding and one gap fewer than there are blocks, then decides
// between scrolling and centring. Three blocks of 100 with spacing 10 and padding 10 above and
// below need 300 + 20 + 20 = 340. In a view 300 high the content hangs from the top and scrolls;
// in one 400 high it is centred and scrolling is off.
void NewSeasonScreen::Relayout() {
    Engine::ScrollRect* scroll = scroller.Get();
    Engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const Engine::SceneObject& list = content->GetObject();
    float height = 0;
    int shown = 0;
    for (std::size_t i = 0; i < list.GetChildCount(); ++i) {
        const Engine::SceneObject* block = list.GetChild(i);
        // A destroyed block can still be among the children, and a hidden one takes no room;
        // counting either would add its height and a gap.
        if (block->IsDestroyed() || !block->IsActiveSelf()) continue;
        height += block->GetTransform().GetSize().y;
        ++shown;
    }
    if (const auto* layout = list.GetComponent<Engine::VerticalLayoutGroup>()) {
        height += layout->padding.top + layout->padding.bottom;
        if (shown > 1) height += layout->spacing * static_cast<float>(shown - 1);
    }
    // Without a viewport the scroller's own rectangle is the visible area.
    const Engine::RectTransform* view = scroll->viewport ? scroll->viewport.Get() : &scroll->GetTransform();
    const bool taller = height > view->GetSize().y;
    const float anchorY = taller ? 1.0f : 0.5f;
    // Both vertical anchors get the same value, so the size delta's y set below is the full height
    // and not an offset from the parent's.
    content->SetAnchors({content->GetAnchorMin().x, anchorY}, {content->GetAnchorMax().x, anchorY});
    content->SetPivot({0.5f, anchorY});
    content->SetSizeDelta({content->GetSizeDelta().x, height});
    // Puts the content back at its anchor, so any relayout also drops the current scroll position.
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0});
    scroll->vertical = taller;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Without a tween system the page appears at once and the button works immediately. Otherwise
// presses during the fade do nothing, as the button is bound on completion.
void NewSeasonScreen::FadeIn() {
    Engine::Tweens* tweens = Engine::Tweens::Current();
    if (!tweens) {
        SetAlpha(1);
        BindAdvance();
        return;
    }
    SetAlpha(0);
    // The callbacks hold a weak reference and test it, so a tween step that comes after the screen
    // is gone touches nothing.
    auto screen = Engine::WeakRef<NewSeasonScreen>(this);
    tweens
        ->Value(this, 0.0f, 1.0f, kFadeSeconds,
                [screen](float alpha) {
                    if (screen) screen->SetAlpha(alpha);
                })
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([screen] {
            if (screen) screen->BindAdvance();
        })
        .TiedTo(Engine::LifetimeOf(*this));
}

void NewSeasonScreen::BindAdvance() {
    // One subscription at most; a second would run OnAdvance twice for each press.
    if (advanceBound_) return;
    advanceBound_ = true;
    if (Engine::Button* button = continueBtn.Get()) advanceClick_ = button->onClick.Subscribe([this] { OnAdvance(); });
}

void NewSeasonScreen::OnAdvance() {
    // Only the first press counts; later ones would repeat the tap sound and start the fade over.
    if (closing_ || GetObject().IsDestroyed()) return;
    closing_ = true;
    if (game && game->sounds) game->sounds->PlayButtonTap();
    Engine::Tweens* tweens = Engine::Tweens::Current();
    if (!tweens) {
        GetObject().Destroy();
        return;
    }
    // Drops what is still running for this screen, so that two tweens never write the alpha in
    // turn.
    tweens->Cancel(this);
    auto screen = Engine::WeakRef<NewSeasonScreen>(this);
    tweens
        ->Value(this, 0.0f, 1.0f, kFadeSeconds,
                [screen](float progress) {
                    // The tween runs upwards and is inverted here. With the quadratic ease-in,
                    // half the time gives progress 0.25 and alpha 0.75, so the page goes slowly at
                    // first.
                    if (screen) screen->SetAlpha(1 - progress);
                })
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([screen] {
            if (screen) screen->GetObject().Destroy();
        })
        .TiedTo(Engine::LifetimeOf(*this));
}

void NewSeasonScreen::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = selfCG.Get()) group->alpha = alpha;
}

void NewSeasonScreen::OnDestroy() {
    // Covers a screen destroyed from elsewhere in the middle of a fade.
    if (Engine::Tweens* tweens = Engine::Tweens::Current()) tweens->Cancel(this);
}

void NewSeasonScreen::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("selfCG", selfCG);
    fields.ReadRef("seasonLabel", seasonLabel);
    fields.ReadRef("allGoodParent", allGoodParent);
    fields.ReadRef("missionParent", missionParent);
    fields.ReadRef("upkeepParent", upkeepParent);
    fields.ReadRef("improveParent", improveParent);
    fields.ReadRef("omenParent", omenParent);
    fields.ReadRef("nextSeason", nextSeason);
    fields.ReadRef("continueBtn", continueBtn);
    fields.ReadRef("scroller", scroller);
}

void NewSeasonScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(selfCG);
    map.Remap(seasonLabel);
    map.Remap(allGoodParent);
    map.Remap(missionParent);
    map.Remap(upkeepParent);
    map.Remap(improveParent);
    map.Remap(omenParent);
    map.Remap(nextSeason);
    map.Remap(continueBtn);
    map.Remap(scroller);
}

}  // namespace Vaskor
