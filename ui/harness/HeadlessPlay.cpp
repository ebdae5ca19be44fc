/*
 * Plays one dialogue on a text stream. Run checks the deck, the answers and the dialogue's name,
 * makes a display of its own and starts the runner, which calls back into DoLog, SetPerson and
 * Populate to print as it goes. Answers are fed in only while the play is on, and the outcome
 * tells whether it ended, waits for more or never began.
 */
#include "ui/harness/HeadlessPlay.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "core/GameDecks.h"
#include "rules/IPerson.h"
#include "story/CardGraph.h"
#include "story/CardNode.h"
#include "story/Story.h"
#include "ui/harness/TestData.h"
#include "ui/harness/TestRunner.h"

namespace Vaskor {

namespace {

// An empty text passes, so a dialogue can be opened without answering anything.
bool ValidAnswers(const std::string& answers) {
    return std::all_of(answers.begin(), answers.end(), [](char c) { return c == 'L' || c == 'l' || c == 'R' || c == 'r'; });
}

std::string Describe(const IPerson* person) {
    if (!person) return "(nobody)";
    return person->GetFullName() + ", " + person->GetProfession();
}

// Skips null items; the first of several with the same name wins, and null means none matched.
template <typename T>
std::shared_ptr<T> FindByName(const std::vector<std::shared_ptr<T>>& list, const std::string& name) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item && item->name == name; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace

HeadlessPlay::Outcome HeadlessPlay::Run(const TestData& data, const std::string& deck, const Dialogue& dialogue,
                                        const std::string& answers, std::ostream& out) {
    const auto definition = data.decks.find(deck);
    if (definition == data.decks.end()) {
        out << "No deck named \"" << deck << "\".\n";
        return Outcome::Refused;
    }
    if (!ValidAnswers(answers)) {
        out << "Answers are L (punish) or R (forgive): \"" << answers << "\".\n";
        return Outcome::Refused;
    }
    // Only the kind asked for is searched, so at most one of the two is set.
    const std::shared_ptr<CardGraph> graph = dialogue.special ? FindByName(definition->second->special, dialogue.name) : nullptr;
    const std::shared_ptr<Yarrik::Story> story = dialogue.special ? nullptr : FindByName(definition->second->stories, dialogue.name);
    if (!graph && !story) {
        out << "The deck \"" << deck << "\" has no " << (dialogue.special ? "special person" : "story") << " named \""
            << dialogue.name << "\".\n";
        return Outcome::Refused;
    }

    // Declared before the runner, which is given its address, so that it is destroyed after the
    // runner.
    HeadlessPlay display(out);
    TestRunner runner;
    runner.view = &display;
    if (graph) {
        runner.RunSpecial(graph);
    } else {
        runner.RunStory(story);
    }
    // Counts the answers given and so indexes the next one. With "LRR" and a play that ends on the
    // second answer, it stops at 2 and "R" is reported as left over.
    std::size_t used = 0;
    while (runner.IsPlaying() && used < answers.size()) {
        const bool right = answers[used] == 'R' || answers[used] == 'r';
        out << "> " << (right ? "R (forgive)" : "L (punish)") << '\n';
        ++used;
        runner.OnDecisionTaken(right);
    }
    if (runner.IsPlaying()) {
        out << "Still waiting for an answer after " << used << " answers.\n";
        return Outcome::Waiting;
    }
    out << "The play reached its end.\n";
    if (used < answers.size()) out << "Answers left over: " << answers.substr(used) << '\n';
    return Outcome::Ended;
}

void HeadlessPlay::DoLog(const std::string& message) { out_ << "  " << message << '\n'; }

void HeadlessPlay::SetPerson(const IPerson* person) { out_ << "Confessing: " << Describe(person) << '\n'; }

void HeadlessPlay::Populate(const IPerson* person, const ContentNodes::CardNode& node) {
    out_ << "Card (" << Describe(person) << "): " << node.GetLine() << '\n'
         << "  L: " << node.GetLeft() << '\n'
         << "  R: " << node.GetRight() << '\n';
}

}  // namespace Vaskor
