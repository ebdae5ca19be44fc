#pragma once
// The ledger page, opened from the end-of-day menu: the day's money. The
// opening balance row, then a row per booking of the day in the order it
// was booked, except that the bookings of one category share a single row
// (labelled with the category, summed, standing where the first of them
// stood), and the closing balance row ("End of Day " and the day, with the
// purse's gold). Amounts of the rows between read "+" and the number above
// 0, the plain number otherwise; the two balances never carry a plus.
//
// Every row has a child text "Name" and a child text "Amount/Number". The
// page is a snapshot taken when it opens. It answers the back key like its
// continue button: the tap sound, then the page is destroyed. It is on the
// back stack from its creation to its destruction.

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/NotCloned.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/WeakRef.h"
#include "foundation/BackStack.h"

namespace Engine {
class CloneMap;
class TemplateFields;
}  // namespace Engine

namespace Vaskor {

class Game;
struct Transaction;

class Ledger : public Engine::Component {
public:
    Ledger();
    Ledger(const Ledger& other);
    ~Ledger() override;

    // Clones the page under the parent and fills it from the purse's
    // current day; nullptr, with a warning, without templates or a purse.
    static Ledger* Spawn(Game& game, Engine::SceneObject& parent);

    // The day's lines in booking order, the first being the day's opening
    // balance line.
    void Populate(const std::vector<Transaction>& lines);
    // The continue button and the back key: the tap sound, then the page goes.
    void OnContinue();
    void AndroidBackKey() { OnContinue(); }

    // The amount of a row between the balances: "+4", "0", "-3".
    static std::string SignedAmount(int amount);

    Engine::WeakRef<Engine::RectTransform> scrollParent;
    Engine::WeakRef<Engine::RectTransform> scrollContainer;
    Engine::WeakRef<Engine::SceneObject> startAmount;    // the opening balance row
    Engine::WeakRef<Engine::SceneObject> entryTemplate;  // the first booking row
    Engine::WeakRef<Engine::SceneObject> endAmount;      // the closing balance row
    Engine::WeakRef<Engine::Button> continueBtn;
    Game* game = nullptr;

    std::unique_ptr<Engine::Component> Clone() const override;
    // Reads the references "scrollParent", "scrollContainer", "startAmount",
    // "entryTemplate", "endAmount" and "continueBtn".
    void Read(Engine::TemplateFields& fields);

protected:
    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    using BackKey = Imbrel::BackKeyForwarder<Ledger>;

    std::unique_ptr<BackKey> backKey_;  // not copied: a clone registers in its own Awake
    Engine::NotCloned<Engine::Subscription> continueClicked_;
};

}  // namespace Vaskor
