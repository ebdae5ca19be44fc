#pragma once
// The story test harness without a scene: plays one story or one special
// person of a deck through the test runner, answering each card in turn from
// a text of answers ('L' punish, 'R' forgive, either case), and prints every
// card shown, every answer and the log of what the graph raised. For
// authors' checks and for tests of the shipped content.

#include <iosfwd>
#include <string>

#include "ui/harness/ITestDisplay.h"

namespace Vaskor {

class TestData;

class HeadlessPlay : public ITestDisplay {
public:
    struct Dialogue {
        bool special = false;  // a special person's card graph, else a story
        std::string name;
    };
    // The exit status of the headless harness.
    enum class Outcome { Ended = 0, Waiting = 1, Refused = 2 };

    explicit HeadlessPlay(std::ostream& out) : out_(out) {}

    // Plays the dialogue of the deck. Refused: no such deck or dialogue, or
    // an answer that is neither L nor R (nothing is played then).
    static Outcome Run(const TestData& data, const std::string& deck, const Dialogue& dialogue,
                       const std::string& answers, std::ostream& out);

    void DoLog(const std::string& message) override;
    void ShowVariables(const Yarrik::EvalEngine* /*engine*/) override {}
    void SetPerson(const IPerson* person) override;
    void Populate(const IPerson* person, const ContentNodes::CardNode& node) override;
    // Nothing to hide: Run reports the end once the runner is done.
    void OnPlayEnded() override {}

private:
    std::ostream& out_;
};

}  // namespace Vaskor
