/*
 * Puts one skin's sprites and colours on the shared top bar and gauges, and keeps its background
 * filling the screen. Awake scales the background, and LateUpdate has it scaled again once the
 * screen size differs from coveredSize_. Initialize takes the live top bar, dresses it, binds the
 * gauges and keeps their row in sinView. OnDisable needs that same sinView to unbind them, so the
 * two form a pair around it. Targets that are not there are skipped.
 */
#include "ui/ConfessionarySkin.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/Game.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateFields.h"
#include "rules/DeadlySins.h"
#include "ui/Clock.h"
#include "ui/Confessionary.h"
#include "ui/PersonView.h"
#include "ui/SinCategoryThumb.h"
#include "ui/SinCategoryView.h"
#include "ui/TopPanel.h"

namespace Vaskor {
namespace {

// An empty reference is skipped here, so callers can pass optional parts of the top bar or a gauge
// without testing them.
void SetSprite(const Engine::WeakRef<Engine::Image>& image, const std::string& sprite) {
    if (Engine::Image* target = image.Get()) target->sprite = sprite;
}

void SetColor(const Engine::WeakRef<Engine::Text>& text, Engine::Color color) {
    if (Engine::Text* target = text.Get()) target->color = color;
}

// The entry of a sprite list, or null when the list is too short.
const std::string* Entry(const std::vector<std::string>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    // The pointer leads into the list itself, so it holds only as long as the list is not changed.
    return &list[static_cast<std::size_t>(index)];
}

// A list of sprite paths; anything but an array of texts is warned about
// and leaves the list empty.
void ReadSpriteList(Engine::TemplateFields& fields, const char* key, std::vector<std::string>& list) {
    if (!fields.Has(key)) return;
    const Engine::Json& node = fields.Raw()[key];
    // Entries are gathered aside and moved into the list only when all of them passed. In an array
    // of three whose second entry is an object, the loop stops with one read, 1 differs from 3,
    // and the list stays as it was. An empty array passes.
    std::vector<std::string> read;
    for (std::size_t i = 0; node.IsArray() && i < node.Count(); ++i) {
        if (!node[i].IsLeaf()) break;
        read.push_back(node[i].Text());
    }
    if (!node.IsArray() || read.size() != node.Count()) {
        fields.Warn(key, "expected an array of sprite paths");
        return;
    }
    list = std::move(read);
}

}  // namespace

void ConfessionarySkin::Awake() { CoverScreen(); }

void ConfessionarySkin::LateUpdate() {
    const Engine::Scene* scene = GetObject().GetScene();
    // The stored size limits the work to one comparison per frame while the window keeps its size.
    if (scene && scene->GetScreenSize() != coveredSize_) CoverScreen();
}

void ConfessionarySkin::CoverScreen() {
    Engine::RawImage* image = background.Get();
    const Engine::Scene* scene = GetObject().GetScene();
    if (!image || !scene) return;
    coveredSize_ = scene->GetScreenSize();
    Engine::RectTransform& rect = image->GetTransform();
    // The corners are measured with the present scale included, so the factor below corrects that
    // scale instead of piling up over repeated calls. The absolute values keep the sizes positive
    // for a mirrored rect.
    const Engine::LocalRect local = rect.GetRect();
    const Engine::Vector2 min = rect.TransformPoint(local.Min());
    const Engine::Vector2 max = rect.TransformPoint(local.Max());
    const float width = std::fabs(max.x - min.x);
    const float height = std::fabs(max.y - min.y);
    // A rect without area would lead to a division by zero below.
    if (width <= 0 || height <= 0) return;
    // Scaled evenly by the larger of the two ratios, so both sides cover.
    const float s = std::max(coveredSize_.x / width, coveredSize_.y / height);
    const Engine::Vector2 scale = rect.GetLocalScale();
    // A 500 x 500 background on a 1000 x 2000 screen has the ratios 2 and 4, so s is 4 and it
    // becomes 2000 x 2000. If the screen then turns 1000 x 1000, s is 0.5 and it shrinks to 1000 x
    // 1000.
    rect.SetLocalScale({scale.x * s, scale.y * s});
}

void ConfessionarySkin::Initialize(Confessionary& parent) {
    // Linked before the top bar is looked up, so the viewport knows its confessionary even in a
    // scene without a top bar.
    if (PersonView* viewport = personViewport.Get()) {
        viewport->confessionary = &parent;
    } else {
        Engine::Log::Warning("[ConfessionarySkin] " + GetObject().GetPath() + " has no person viewport.");
    }

    TopPanel* top = TopPanel::Current();
    if (!top) return;
    SetSprite(top->background, topBar);
    SetSprite(top->iPhoneXBackground, topBar);
    if (Clock* clock = top->clock.Get()) {
        SetSprite(clock->canvas, clockFrame);
        SetSprite(clock->fill, clockBackground);
        SetSprite(clock->markings, clockMarkings);
        SetSprite(clock->hand, clockHand);
    }
    SetColor(top->dayText, textColor);
    SetColor(top->purseText, textColor);
    SetColor(top->purseMultiplierDecoration, textColor);

    // Kept before the early returns below, because OnDisable finds the gauges to unbind through
    // it.
    sinView = top->sinCategories;
    SinCategoryView* row = sinView.Get();
    if (!row) return;
    const std::size_t gauges = row->thumbs.size();
    // One test over the three lists gives one warning however many are short. With 7 gauges and 5
    // frames, gauges 5 and 6 keep their frame but still take icons and letters from lists that
    // reach them.
    if (deadlySins.size() < gauges || deadlySinsIconFills.size() < gauges || deadlySinsLetterFills.size() < gauges) {
        Engine::Log::Warning("[ConfessionarySkin] " + GetObject().GetPath() +
                             " has fewer gauge sprites than the row has gauges.");
    }
    for (std::size_t i = 0; i < gauges; ++i) {
        if (SinCategoryThumb* thumb = row->thumbs[i].Get()) SetThumbGraphics(*thumb, static_cast<int>(i));
    }
    Game* game = parent.game;
    if (!game || !game->sins) return;
    const DeadlySins::Categories& categories = game->sins->categories();
    // Binding is a separate pass because dressing needs no game. It stops at the shorter of row
    // and categories, and pairs gauge and category by index.
    for (std::size_t i = 0; i < gauges && i < categories.size(); ++i) {
        SinCategoryThumb* thumb = row->thumbs[i].Get();
        if (thumb && categories[i]) thumb->Initialize(*game, *categories[i]);
    }
}

void ConfessionarySkin::SetThumbGraphics(SinCategoryThumb& thumb, int categIdx) const {
    if (const std::string* frame = Entry(deadlySins, categIdx)) SetSprite(thumb.frame, *frame);
    // The mark and its fill share one sprite, so the two shapes match.
    if (const std::string* icon = Entry(deadlySinsIconFills, categIdx)) {
        SetSprite(thumb.icon, *icon);
        SetSprite(thumb.iconFill, *icon);
    }
    if (const std::string* letter = Entry(deadlySinsLetterFills, categIdx)) {
        SetSprite(thumb.letter, *letter);
        SetSprite(thumb.letterFill, *letter);
    }
    // The icon's alpha is the swap animation's: both marks keep it.
    Engine::Color tint = thumbColor;
    // The alpha of thumbColor counts only for a gauge without an icon. With an icon at alpha 0.3
    // and thumbColor at 1, icon and letter both end at 0.3.
    if (const Engine::Image* icon = thumb.icon.Get()) tint.a = icon->color.a;
    if (Engine::Image* icon = thumb.icon.Get()) icon->color = tint;
    if (Engine::Image* letter = thumb.letter.Get()) letter->color = tint;
    SetSprite(thumb.insightBackground, insightThumb);
}

// A skin that is only switched off returns early and keeps its gauges bound.
void ConfessionarySkin::OnDisable() {
    // At the moment the skin is destroyed, not at the end of that frame: by
    // then the next skin has bound the gauges itself.
    if (!IsDestroyed() && !GetObject().IsDestroyed()) return;
    SinCategoryView* row = sinView.Get();
    if (!row) return;
    for (const Engine::WeakRef<SinCategoryThumb>& thumb : row->thumbs) {
        if (SinCategoryThumb* gauge = thumb.Get()) gauge->Unbind();
    }
    // With the row forgotten, a further call finds nothing to unbind and cannot disturb the next
    // skin's bindings.
    sinView.Reset();
}

void ConfessionarySkin::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("background", background);
    fields.Read("topBar", topBar);
    fields.Read("clockBackground", clockBackground);
    fields.Read("clockFrame", clockFrame);
    fields.Read("clockMarkings", clockMarkings);
    fields.Read("clockHand", clockHand);
    ReadSpriteList(fields, "deadlySins", deadlySins);
    ReadSpriteList(fields, "deadlySinsIconFills", deadlySinsIconFills);
    ReadSpriteList(fields, "deadlySinsLetterFills", deadlySinsLetterFills);
    fields.Read("insightThumb", insightThumb);
    fields.Read("textColor", textColor);
    fields.Read("thumbColor", thumbColor);
    fields.ReadRef("personViewport", personViewport);
}

void ConfessionarySkin::RemapReferences(const Engine::CloneMap& map) {
    // sinView is left out, since it comes from the live top bar and not from the template.
    map.Remap(background);
    map.Remap(personViewport);
}

}  // namespace Vaskor
