#include "foundation/Sequence.h"

#include "engine/App.h"
#include "engine/Log.h"

namespace Imbrel {

using Engine::Routine;

namespace {

Routine WaitForever() {
    for (;;) co_await Engine::NextFrame();
}

Routine WaitFor(float seconds) { co_await Engine::WaitSeconds(seconds); }

}  // namespace

// ---- CoroutineSequenceStep ----

CoroutineSequenceStep::CoroutineSequenceStep(RoutineFactory action, bool allowInterrupt)
    : action_(std::move(action)), allowInterrupt_(allowInterrupt) {}

CoroutineSequenceStep::CoroutineSequenceStep(RoutineFactory action, std::function<void()> skipCallback, bool loop)
    : action_(std::move(action)), skipCallback_(std::move(skipCallback)), loop_(loop) {}

CoroutineSequenceStep::~CoroutineSequenceStep() { Abort(); }

void CoroutineSequenceStep::Run(Engine::RoutineHost& sequencer) {
    Abort();
    if (action_) routine_ = sequencer.Start(RunAction(action_, loop_));
}

void CoroutineSequenceStep::Skip() {
    if (!allowInterrupt_) return;
    if (!IsRunning()) {
        Engine::Log::Warning("Sequence step cannot be skipped.");
        return;
    }
    std::exchange(routine_, {}).Stop();
    if (skipCallback_) skipCallback_();
}

void CoroutineSequenceStep::Abort() { std::exchange(routine_, {}).Stop(); }

std::shared_ptr<CoroutineSequenceStep> CoroutineSequenceStep::GetBusyWait() {
    return std::make_shared<CoroutineSequenceStep>(WaitForever, nullptr);
}

std::shared_ptr<CoroutineSequenceStep> CoroutineSequenceStep::GetWait(float seconds) {
    return std::make_shared<CoroutineSequenceStep>([seconds] { return WaitFor(seconds); }, nullptr);
}

// The step's routine takes copies of what it needs, so it never touches the step.
Routine CoroutineSequenceStep::RunAction(RoutineFactory action, bool loop) {
    do {
        const auto frame = Engine::App::FrameCount();
        co_await action();
        // A looping routine that ends without waiting would otherwise spin
        // within one frame for ever.
        if (loop && Engine::App::FrameCount() == frame) co_await Engine::NextFrame();
    } while (loop);
}

// ---- Sequence ----

// However a run's routine ends (after its last step, stopped, or stopped by
// its host), the sequence learns that it is no longer running.
struct Sequence::RunEnd {
    std::shared_ptr<Run> run;
    ~RunEnd() {
        if (run->owner) run->owner->EndRun();
    }
};

Sequence::~Sequence() { Stop(); }

void Sequence::AppendStep(std::shared_ptr<ISequenceStep> step) { steps_.push_back(std::move(step)); }

void Sequence::Start() {
    if (steps_.empty()) {
        Engine::Log::Warning("Cannot start a sequence with 0 steps.");
        return;
    }
    if (IsRunning()) {
        Engine::Log::Warning("Sequence already running.");
        return;
    }
    currentStep_ = 0;
    auto run = std::make_shared<Run>(Run{this});
    run_ = run;
    auto handle = sequencer_.Start(RunSteps(run));
    // The first steps ran already; they may have ended this run (or stopped
    // it and started another).
    if (run_ != run) return;
    if (handle.IsRunning()) {
        ownRun_ = handle;
    } else {
        EndRun();  // the host could not start it
    }
}

void Sequence::SkipCurrentStep() {
    if (!IsRunning()) {
        Engine::Log::Warning("Cannot skip step in a non-started sequence.");
        return;
    }
    if (currentStep_ < 0 || currentStep_ >= static_cast<int>(steps_.size())) return;
    const auto step = steps_[currentStep_];
    if (auto* routineStep = dynamic_cast<CoroutineSequenceStep*>(step.get())) {
        routineStep->Skip();
    } else if (auto* nested = dynamic_cast<Sequence*>(step.get())) {
        nested->SkipCurrentStep();
    }
}

void Sequence::Stop() {
    if (!IsRunning()) return;
    // Kept alive to the end: the step in progress may be the one stopping us.
    const auto steps = std::exchange(steps_, {});
    if (currentStep_ >= 0 && currentStep_ < static_cast<int>(steps.size())) {
        const auto& step = steps[currentStep_];
        if (auto* routineStep = dynamic_cast<CoroutineSequenceStep*>(step.get())) {
            routineStep->Abort();
        } else if (auto* nested = dynamic_cast<Sequence*>(step.get())) {
            nested->Stop();
        }
    }
    const auto run = std::exchange(ownRun_, {});
    EndRun();
    run.Stop();
}

Routine Sequence::WaitCompletion() {
    if (!IsRunning()) {
        Engine::Log::Warning("Wait completion ended immediately. Sequence wasn't running.");
        co_return;
    }
    const auto running = [run = run_] { return run->owner != nullptr; };
    co_await Engine::WaitWhile(running);
}

Routine Sequence::RunSteps(std::shared_ptr<Run> run) {
    RunEnd end{run};
    for (;;) {
        Sequence* sequence = run->owner;
        if (!sequence || sequence->currentStep_ >= static_cast<int>(sequence->steps_.size())) co_return;
        co_await RunStep(sequence->steps_[sequence->currentStep_], sequence->sequencer_);
        // The step may have stopped or destroyed the sequence.
        sequence = run->owner;
        if (!sequence) co_return;
        ++sequence->currentStep_;
        if (sequence->currentStep_ < static_cast<int>(sequence->steps_.size())) co_await Engine::NextFrame();
    }
}

Routine Sequence::RunStep(std::shared_ptr<ISequenceStep> step, Engine::RoutineHost& sequencer) {
    std::function<bool()> running;
    if (auto* action = dynamic_cast<SequenceStep*>(step.get())) {
        if (action->action) action->action();
    } else if (auto* routineStep = dynamic_cast<CoroutineSequenceStep*>(step.get())) {
        routineStep->Run(sequencer);
        running = [step, routineStep] { return routineStep->IsRunning(); };
    } else if (auto* nested = dynamic_cast<Sequence*>(step.get())) {
        nested->Start();
        running = [step, nested] { return nested->IsRunning(); };
    }
    if (running) co_await Engine::WaitWhile(std::move(running));
}

void Sequence::EndRun() {
    if (run_) run_->owner = nullptr;
    run_.reset();
    ownRun_ = {};
    currentStep_ = -1;
}

}  // namespace Imbrel
