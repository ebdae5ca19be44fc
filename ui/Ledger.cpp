/*
 * Turns the purse's log of a day into rows of label and amount, and closes the page on a tap or
 * the back key. Spawn clones the page, gives it the game and calls Populate, which writes the
 * opening row, the rows between and the closing row, then fits the scroll area. Awake connects
 * both ways of closing to OnContinue.
 */
#include "ui/Ledger.h"

#include <set>
#include <string>

#include "core/Game.h"
#include "core/GameTime.h"
#include "engine/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/TemplateFields.h"
#include "engine/scene/Text.h"
#include "foundation/BackStack.h"
#include "rules/Purse.h"
#include "ui/ReusedRowList.h"
#include "ui/ScreenSpawn.h"
#include "ui/Sounds.h"
#include "ui/UIResources.h"

namespace Vaskor {
namespace {

void SetText(Engine::SceneObject& row, const char* path, const std::string& value) {
    Engine::SceneObject* child = row.Find(path);
    if (Engine::Text* text = child ? child->GetComponent<Engine::Text>() : nullptr) text->text = value;
}

// Every row's texts are written, whatever the amount, so that a row cloned
// from another never keeps the other's label or amount.
void FillRow(Engine::SceneObject* row, const std::string& label, const std::string& amount) {
    if (!row) return;
    SetText(*row, "Name", label);
    SetText(*row, "Amount/Number", amount);
}

}  // namespace

// Written by hand because backKey_ is a unique_ptr, which cannot be copied. The game pointer is
// left out as well, so a clone has none until Spawn sets it.
Ledger::Ledger(const Ledger& other)
    : Component(other),
      scrollParent(other.scrollParent),
      scrollContainer(other.scrollContainer),
      startAmount(other.startAmount),
      entryTemplate(other.entryTemplate),
      endAmount(other.endAmount),
      continueBtn(other.continueBtn) {}

Ledger::Ledger() : Component(kNoFrameCalls) {}

Ledger::~Ledger() = default;

std::unique_ptr<Engine::Component> Ledger::Clone() const { return std::make_unique<Ledger>(*this); }

Ledger* Ledger::Spawn(Game& game, Engine::SceneObject& parent) {
    if (!game.uiTemplates || !game.purse) {
        Engine::Log::Warning("[Ledger] No templates or purse to open the ledger with.");
        return nullptr;
    }
    auto* view = ScreenSpawn::Spawn<Ledger>(game.uiTemplates->LedgerTemplate, &parent);
    if (!view) return nullptr;
    // Set before Populate, which skips the closing row while game is null.
    view->game = &game;
    view->Populate(game.purse->GetLastDayLog());
    return view;
}

void Ledger::Awake() {
    backKey_ = std::make_unique<BackKey>(*this);
    if (Engine::Button* button = continueBtn.Get()) {
        continueClicked_ = button->onClick.Subscribe([this] { OnContinue(); });
    }
}

void Ledger::OnDestroy() { backKey_.reset(); }

std::string Ledger::SignedAmount(int amount) {
    return amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

void Ledger::Populate(const std::vector<Transaction>& lines) {
    if (!lines.empty()) FillRow(startAmount.Get(), lines.front().description, std::to_string(lines.front().delta));

    ReusedRowList rows(entryTemplate.Get());
    std::set<std::string> categories;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Transaction& line = lines[i];
        if (line.category.empty()) {
            FillRow(rows.Next(), line.description, SignedAmount(line.delta));
            continue;
        }
        // Only the first booking of a category gets past this line; the later ones are already in
        // its sum. With the bookings A -2, an uncategorised +4 and A -3, the rows read A "-5" and
        // then "+4".
        if (!categories.insert(line.category).second) continue;
        int total = 0;
        // Starting at i is enough, since no earlier booking has this category. A category whose
        // bookings cancel out still gets its row, reading "0".
        for (std::size_t j = i; j < lines.size(); ++j) {
            if (lines[j].category == line.category) total += lines[j].delta;
        }
        FillRow(rows.Next(), line.category, SignedAmount(total));
    }

    if (game && game->time && game->purse) {
        FillRow(endAmount.Get(), "End of Day " + std::to_string(game->time->day),
                std::to_string(game->purse->goldCoins));
    }
    ReusedRowList::FitScrollArea(scrollParent.Get(), scrollContainer.Get());
}

void Ledger::OnContinue() {
    // The button and the back key both end here; once one of them has destroyed the page, the
    // other must not play a second tap.
    if (GetObject().IsDestroyed()) return;
    if (game && game->sounds) game->sounds->PlayButtonTap();
    GetObject().Destroy();
}

void Ledger::Read(Engine::TemplateFields& fields) {
    fields.ReadRef("scrollParent", scrollParent);
    fields.ReadRef("scrollContainer", scrollContainer);
    fields.ReadRef("startAmount", startAmount);
    fields.ReadRef("entryTemplate", entryTemplate);
    fields.ReadRef("endAmount", endAmount);
    fields.ReadRef("continueBtn", continueBtn);
}

void Ledger::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(scrollParent);
    map.Remap(scrollContainer);
    map.Remap(startAmount);
    map.Remap(entryTemplate);
    map.Remap(endAmount);
    map.Remap(continueBtn);
}

}  // namespace Vaskor
