/*
 * Exercises a static list of save-upgrade steps: Register appends a step, Check hands the saved
 * version and the save tree to the steps in turn until one answers false, and Clear empties the
 * list. The recording steps leave two traces, a journal entry for each call and a tree entry when
 * the save is older than the step. A test can therefore tell which steps ran from which ones
 * changed the save.
 */
#include "foundation/VersionUpdateHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

using Imbrel::VersionInfo;
using Imbrel::VersionUpdateHandler;

// A step that notes its run in the tree and in a shared journal, and answers as told.
class RecordingStep : public Imbrel::IVersionUpdater {
public:
    RecordingStep(VersionInfo target, std::vector<std::string>& journal, bool answer)
        : IVersionUpdater(target), journal_(journal), answer_(answer) {}

    bool Check(const VersionInfo& savedVersion, Engine::Json& saveRoot) override {
        const std::string name = std::to_string(version.major) + "." + std::to_string(version.minor);
        // The journal is written before the version test, so it also shows calls that leave the
        // tree alone.
        journal_.push_back(name);
        if (savedVersion < version) saveRoot.At("steps").Add(name);
        return answer_;
    }

private:
    // Refers to the fixture's vector, so the step must be gone before the fixture is.
    std::vector<std::string>& journal_;
    bool answer_;
};

class VersionUpdateHandlerTest : public testing::Test {
protected:
    void SetUp() override { VersionUpdateHandler::Clear(); }
    // The list outlives the fixture while its steps refer to journal_, so they are dropped here,
    // before that member is destroyed.
    void TearDown() override { VersionUpdateHandler::Clear(); }

    void Register(int minor, bool answer) {
        VersionUpdateHandler::Register(std::make_unique<RecordingStep>(VersionInfo(1, minor, 0), journal_, answer));
    }

    std::vector<std::string> journal_;
    Engine::Json root_ = Engine::Json::MakeObject();
};

TEST_F(VersionUpdateHandlerTest, AnEmptyListAcceptsTheSave) {
    EXPECT_TRUE(VersionUpdateHandler::Check(VersionInfo(0, 0, 0), root_));
    EXPECT_EQ(root_.Count(), 0u);
}

TEST_F(VersionUpdateHandlerTest, StepsRunInRegistrationOrderOnTheSameTree) {
    Register(1, true);
    Register(3, true);
    Register(2, true);

    EXPECT_TRUE(VersionUpdateHandler::Check(VersionInfo(1, 2, 0), root_));

    EXPECT_EQ(journal_, (std::vector<std::string>{"1.1", "1.3", "1.2"}));
    // The save is at 1.2 (0). Step 1.1 is older and step 1.2 is equal, so only 1.3 writes to the
    // tree although all three run.
    ASSERT_EQ(root_["steps"].Count(), 1u);
    EXPECT_EQ(root_["steps"][0].Text(), "1.3");
}

TEST_F(VersionUpdateHandlerTest, TheFirstRefusalStopsTheChain) {
    Register(1, true);
    Register(2, false);
    Register(3, true);

    EXPECT_FALSE(VersionUpdateHandler::Check(VersionInfo(1, 0, 0), root_));
    EXPECT_EQ(journal_, (std::vector<std::string>{"1.1", "1.2"}));
}

TEST_F(VersionUpdateHandlerTest, ClearEmptiesTheListAndNullStepsAreRefused) {
    // The step would refuse the save, so if Clear left it in the list, the Check below would
    // return false and the journal would not be empty.
    Register(1, false);
    VersionUpdateHandler::Clear();
    TestSupport::LogCapture log;
    VersionUpdateHandler::Register(nullptr);
    EXPECT_TRUE(log.Contains("[VersionUpdateHandler]"));

    EXPECT_TRUE(VersionUpdateHandler::Check(VersionInfo(1, 0, 0), root_));
    EXPECT_TRUE(journal_.empty());
}

}  // namespace
