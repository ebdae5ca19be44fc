#pragma once
// Step sequences: ordered steps run one after another on a routine host.
//
// A step is an action (called once), a routine step (a routine that runs to
// its end, optionally looping, optionally skippable) or a nested sequence.
// A sequence runs its steps from the first, one step per frame: after each
// step that leaves steps behind it, the run waits one frame. A routine step
// and a nested sequence hold the run until they have finished (no frame is
// spent on one that finishes at once).
//
// Stopping a sequence aborts the step in progress, drops every step and ends
// the run; the sequence can then be given new steps and started again.
// Stopping is safe from inside the sequence's own steps, and a sequence or
// step that is destroyed stops what it runs.

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/RoutineHost.h"

namespace Imbrel {

// Marker of whatever a sequence can hold as a step.
class ISequenceStep {
public:
    virtual ~ISequenceStep() = default;
};

// A step that calls its action.
class SequenceStep : public ISequenceStep {
public:
    explicit SequenceStep(std::function<void()> action) : action(std::move(action)) {}

    std::function<void()> action;
};

// A step that runs a routine made by its action, again and again when it
// loops. Skipping (when interruption is allowed) stops the routine and calls
// the skip callback; aborting stops it silently.
class CoroutineSequenceStep : public ISequenceStep {
public:
    using RoutineFactory = std::function<Engine::Routine()>;

    // Without skip callback, without loop.
    CoroutineSequenceStep(RoutineFactory action, bool allowInterrupt);
    // Interruptible.
    CoroutineSequenceStep(RoutineFactory action, std::function<void()> skipCallback, bool loop = false);
    CoroutineSequenceStep(const CoroutineSequenceStep&) = delete;
    CoroutineSequenceStep& operator=(const CoroutineSequenceStep&) = delete;
    ~CoroutineSequenceStep() override;

    // Starts the routine on the host (aborting a run in progress first); a
    // step without action does nothing.
    void Run(Engine::RoutineHost& sequencer);
    void Skip();
    void Abort();
    // From Run until the routine has ended (and, looping, was skipped or
    // aborted). A routine that skips its own step before its first wait is
    // not seen as running yet.
    bool IsRunning() const { return routine_.IsRunning(); }

    // A step that waits frame after frame until it is skipped.
    static std::shared_ptr<CoroutineSequenceStep> GetBusyWait();
    // A step that waits the given seconds of game time.
    static std::shared_ptr<CoroutineSequenceStep> GetWait(float seconds);

private:
    static Engine::Routine RunAction(RoutineFactory action, bool loop);

    Engine::RoutineHandle routine_;
    RoutineFactory action_;
    std::function<void()> skipCallback_;
    bool loop_ = false;
    bool allowInterrupt_ = true;
};

class Sequence : public ISequenceStep {
public:
    explicit Sequence(Engine::RoutineHost& sequencer) : sequencer_(sequencer) {}
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() override;

    bool HasSteps() const { return !steps_.empty(); }
    void AppendStep(std::shared_ptr<ISequenceStep> step);
    // A callable that returns a routine becomes a routine step that cannot
    // be skipped and does not loop; any other callable an action step.
    template <std::invocable Callable>
    void AppendStep(Callable&& callable) {
        if constexpr (std::same_as<std::invoke_result_t<Callable>, Engine::Routine>) {
            AppendStep(std::make_shared<CoroutineSequenceStep>(std::forward<Callable>(callable), false));
        } else {
            AppendStep(std::make_shared<SequenceStep>(std::forward<Callable>(callable)));
        }
    }

    void Start();
    void SkipCurrentStep();
    void Stop();
    bool IsRunning() const { return static_cast<bool>(run_); }

    // Ends when the sequence's current run has ended (at once when it is not
    // running). The sequence must still exist when the routine starts; once
    // it waits, the sequence may be destroyed (which ends the wait).
    Engine::Routine WaitCompletion();

private:
    // One run of the sequence. `owner` is the sequence while the run is its
    // current one, and is cleared when the run ends, is stopped or the
    // sequence dies, so a run never touches a sequence that let go of it.
    struct Run {
        Sequence* owner;
    };
    struct RunEnd;

    static Engine::Routine RunSteps(std::shared_ptr<Run> run);
    static Engine::Routine RunStep(std::shared_ptr<ISequenceStep> step, Engine::RoutineHost& sequencer);
    void EndRun();

    std::vector<std::shared_ptr<ISequenceStep>> steps_;
    int currentStep_ = -1;
    Engine::RoutineHandle ownRun_;
    std::shared_ptr<Run> run_;
    Engine::RoutineHost& sequencer_;
};

}  // namespace Imbrel
