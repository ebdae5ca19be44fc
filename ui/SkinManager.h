#pragma once
// Which of the four confessionary skins is shown, applying it, and saving
// it ("skins": {"activeSkin"}).
//
// The confessionary asks for its skin when it is created (GetSkin): the
// template of the active skin (UIResources' HouseSkinTemplate ...
// CathedralSkinTemplate) is cloned under its skin parent. SetSkin replaces
// the skin in place: the old skin's object is destroyed, the new one built
// and handed to the confessionary, the person at the confessional shown
// again in it, and onSkinChanged raised with the new skin. ForceRefresh does
// the same with the active skin, which is how a skin recorded without being
// applied (SetSkin(name, true), the deck unlocks) becomes visible.
//
// Without a confessionary (headless) a skin change is only recorded. A
// saved skin outside House..Cathedral reads as House, with a warning.

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/scene/WeakRef.h"

namespace Vaskor {

class Confessionary;
class ConfessionarySkin;
class Game;

enum class SkinID : int { House = 0, Church = 1, Abbey = 2, Cathedral = 3 };

class SkinManager {
public:
    using OnSkinChanged = Engine::Event<ConfessionarySkin*>;

    // The skin that is, or is to be, shown.
    SkinID activeSkin = SkinID::House;
    // The skin now under the confessionary; empty when there is none.
    Engine::WeakRef<ConfessionarySkin> currentSkin;
    Game* game = nullptr;
    // Raised with the new skin after a skin has been applied.
    OnSkinChanged onSkinChanged;

    void Initialize(Game* game);

    // The confessionary's skin: built under its skin parent from the active
    // skin's template when there is none, then initialised with the
    // confessionary (which is remembered for later changes). nullptr when
    // the template is missing.
    ConfessionarySkin* GetSkin(Confessionary& confessionary);
    // Applies the skin; nothing when it is the one already shown.
    void SetSkin(SkinID skin);
    // The skin by name (SkinFromString); applied at once unless silent,
    // which only records it in activeSkin.
    void SetSkin(const std::string& name, bool silent);
    // Builds the active skin again and shows the person again in it.
    void ForceRefresh();

    // "House" 0, "Church" 1, "Abbey" 2, "Cathedral" 3, exactly; any other
    // name warns "[SkinManager] Incorrect skin id: <name>" and gives House.
    static SkinID SkinFromString(std::string_view name);

    // {"activeSkin": int}
    Engine::Json ToJSON() const;
    // Reads "activeSkin" (missing: House; outside 0..3: House with a
    // warning) and applies it.
    void FromJSON(const Engine::Json& node);

private:
    // currentSkin unless it is being destroyed (with the old confessionary).
    ConfessionarySkin* LiveSkin() const;
    // Replaces whatever skin is shown by `skin`, keeping the person in view.
    void Apply(SkinID skin);

    Engine::WeakRef<Confessionary> confessionary_;
};

}  // namespace Vaskor
