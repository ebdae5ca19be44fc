/*
 * Answers questions about a person from its optional record, with a fixed fallback when there is
 * none. The coloured profession, the portrait and the voice go through the virtual getters instead
 * of the record, so a subclass that overrides GetProfession changes all three.
 */
#include "rules/IPerson.h"

#include <utility>

#include "engine/Log.h"
#include "rules/PersonData.h"
#include "rules/Sin.h"
#include "ui/PortraitCache.h"
#include "ui/SoundCache.h"

void IPerson::Initialize(Yarrik::IYarrikContext* newContext) { context = newContext; }

void IPerson::InitializeData(std::shared_ptr<const PersonData> newData) { data = std::move(newData); }

IPerson::Gender IPerson::GetGender() const { return data ? data->gender : Gender::Male; }

IPerson::Wealth IPerson::GetWealth() const { return data ? data->wealth : Wealth::Wealthy; }

std::string IPerson::GetFullName() const { return data ? data->firstName + " " + data->familyName : "Unknown"; }

std::string IPerson::GetProfession() const { return data ? data->profession : "Mysterion"; }

std::string IPerson::GetProfessionColored() const {
    // Without a record this gives "- Mysterion -" in #CC0BCC, the colour of Wealthy.
    return "<color=" + GetWealthColorCode(GetWealth()) + ">- " + GetProfession() + " -</color>";
}

IPerson::Sprite IPerson::GetPortrait() const {
    const Vaskor::PortraitPool* pool = Vaskor::PortraitCache::Get(GetProfession());
    return pool ? pool->Get(*this) : Sprite();
}

IPerson::AudioClip IPerson::GetVoice(const Vaskor::Sin* sin, bool fallbackSpecial) const {
    const Vaskor::SoundPool* pool = Vaskor::SoundCache::Get(GetProfession());
    // The clip is chosen by the sin's own record, so a sin without one gives no clip, just like a
    // missing pool or sin.
    if (!pool || !sin || !sin->data) return {};
    return pool->Get(*this, sin->data->deadlySin, sin->data->extreme, fallbackSpecial);
}

IPerson::Gender IPerson::GenderFromString(std::string_view text) {
    if (text == "Male") return Gender::Male;
    if (text == "Female") return Gender::Female;
    // The match is exact: "male" and even "Neutral" end here and read as Male.
    Engine::Log::Warning("[GenderFromString] Unknown gender: " + std::string(text) + ". Fallback to Male.");
    return Gender::Male;
}

std::string IPerson::GetWealthColorCode(Wealth wealth) {
    switch (wealth) {
        case Wealth::Beggar:
            return "#A1A1A1";
        case Wealth::Poor:
            return "#FAFAFA";
        case Wealth::Commoner:
            return "#00B233";
        case Wealth::Decent:
            return "#0971B2";
        case Wealth::Wealthy:
            return "#CC0BCC";
        // Royalty shares this colour with Any, Invalid and values outside the enum.
        default:
            return "#FAF719";
    }
}

std::string IPerson::GetColoredByWealth(const std::string& text, Wealth wealth) {
    return "<color=" + GetWealthColorCode(wealth) + ">" + text + "</color>";
}
