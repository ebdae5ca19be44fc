// The shipped portrait and voice pools: every profession of the parish has
// both, every file they name exists, and a villager's portrait and voice
// come from the pools of the villager's profession.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/RoutineHost.h"
#include "rules/PersonData.h"
#include "rules/RandomPerson.h"
#include "rules/Sin.h"
#include "rules/SinData.h"
#include "support/LogCapture.h"
#include "ui/PortraitCache.h"
#include "ui/SoundCache.h"

namespace {

using Vaskor::CategoryExtreme;
using Vaskor::DeadlySin;

// Reads one profession per line, dropping blank lines and the carriage return that Windows line
// endings leave behind. An unreadable file gives an empty list, which the size check in the first
// test catches.
std::vector<std::string> Professions() {
    std::vector<std::string> professions;
    std::istringstream lines(Engine::Resources::LoadText("Data/Professions").value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) professions.push_back(line);
    }
    return professions;
}

// The pools name files without an extension, so the caller adds it: ".svg" for portraits, ".wav"
// for voices.
bool Exists(const std::string& path, const char* extension) {
    return std::filesystem::exists(Engine::Resources::ContentRoot() / (path + extension));
}

// Sets only the gender and the profession, the two values by which the tests expect a pool to be
// chosen.
std::shared_ptr<RandomPerson> Villager(const std::string& profession, IPerson::Gender gender) {
    auto person = std::make_shared<RandomPerson>();
    auto data = std::make_shared<PersonData>();
    data->gender = gender;
    data->profession = profession;
    person->InitializeData(data);
    return person;
}

class ShippedPools : public ::testing::Test {
protected:
    ShippedPools() {
        // No frame is run after these calls, so the tests rely on both loads finishing inside
        // Start.
        host.Start(Vaskor::PortraitCache::Load());
        host.Start(Vaskor::SoundCache::Load());
    }

    // Declared before the host, so it is built first and destroyed last.
    Engine::App app;
    Engine::RoutineHost host;
};

TEST_F(ShippedPools, EveryProfessionHasPortraitsAndVoicesOfBothGenders) {
    const std::vector<std::string> professions = Professions();
    // Without this an empty or cut-off list would let the loop below pass with little or nothing
    // checked.
    ASSERT_GT(professions.size(), 40u);
    for (const std::string& profession : professions) {
        const Vaskor::PortraitPool* portraits = Vaskor::PortraitCache::Get(profession);
        const Vaskor::SoundPool* voices = Vaskor::SoundCache::Get(profession);
        ASSERT_NE(portraits, nullptr) << profession;
        ASSERT_NE(voices, nullptr) << profession;
        EXPECT_FALSE(portraits->maleIcons.empty() || portraits->femaleIcons.empty()) << profession;
        EXPECT_FALSE(voices->maleSets.empty() || voices->femaleSets.empty()) << profession;
        for (const auto* icons : {&portraits->maleIcons, &portraits->femaleIcons}) {
            for (const std::string& icon : *icons) EXPECT_TRUE(Exists(icon, ".svg")) << profession << ": " << icon;
        }
        for (const auto* sets : {&voices->maleSets, &voices->femaleSets}) {
            for (const Vaskor::PersonSoundData& set : *sets) {
                // Casting the index to DeadlySin relies on the enum running from 0 without gaps.
                // Each set is asked for both extremes of every category.
                for (int category = 0; category < Vaskor::kDeadlySinCount; ++category) {
                    for (const CategoryExtreme dir : {CategoryExtreme::Sin, CategoryExtreme::Virtue}) {
                        const std::string clip = set.GetSound(static_cast<DeadlySin>(category), dir, false);
                        EXPECT_TRUE(Exists(clip, ".wav")) << profession << ": " << clip;
                    }
                }
                EXPECT_TRUE(Exists(set.special, ".wav")) << profession << ": special";
            }
        }
    }
}

TEST_F(ShippedPools, AVillagersPortraitAndVoiceComeFromTheirProfession) {
    Engine::Random random(3);
    // The shared source now points at a local, so it must be cleared before the test returns. The
    // checks in between are all EXPECT, because a failed ASSERT would return early and leave the
    // pointer dangling.
    Engine::Random::SetShared(&random);
    const auto baker = Villager("Baker", IPerson::Gender::Female);
    // A result of 0 from rfind with start 0 means the path begins with this text. The ending is
    // left open because several portraits may fit.
    EXPECT_EQ(baker->GetPortrait().rfind("Portraits/Sprites/Baker_Female", 0), 0u) << baker->GetPortrait();

    auto row = std::make_shared<Vaskor::SinData>();
    row->deadlySin = DeadlySin::Consumption;
    row->extreme = CategoryExtreme::Virtue;
    const Vaskor::Sin sin(nullptr, row);
    const std::string voice = baker->GetVoice(&sin, false);
    // The folder follows the villager's gender, and the file name follows the sin: the virtue side
    // of Consumption is "abstinence".
    EXPECT_TRUE(voice.starts_with("Sounds/Voices/Female") && voice.ends_with("/abstinence")) << voice;
    // With no sin given there is no clip, only an empty string.
    EXPECT_EQ(baker->GetVoice(nullptr, true), "");

    // A profession without pools has neither, silently.
    TestSupport::LogCapture log;
    const auto stranger = Villager("Astrologer", IPerson::Gender::Male);
    EXPECT_EQ(stranger->GetPortrait(), "");
    EXPECT_EQ(stranger->GetVoice(&sin, true), "");
    EXPECT_EQ(log.Warnings(), 0u);
    Engine::Random::SetShared(nullptr);
}

}  // namespace
