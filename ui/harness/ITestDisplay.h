#pragma once
// What the story test runner shows while a story or a special person plays
// alone: the harness scene's view, or the headless player's printout.

#include <string>

class IPerson;

namespace ContentNodes {
class CardNode;
}
namespace Yarrik {
class EvalEngine;
}

namespace Vaskor {

class ITestDisplay {
public:
    virtual ~ITestDisplay() = default;

    // One line of the log of what the graph raised.
    virtual void DoLog(const std::string& message) = 0;
    // The evaluator's constants, then its variables; null: an empty list.
    virtual void ShowVariables(const Yarrik::EvalEngine* engine) = 0;
    // The person now confessing (null: nobody).
    virtual void SetPerson(const IPerson* person) = 0;
    // The person with the card node's line and answers.
    virtual void Populate(const IPerson* person, const ContentNodes::CardNode& node) = 0;
    // The play ended: the card area goes and the play button comes back.
    virtual void OnPlayEnded() = 0;
};

}  // namespace Vaskor
