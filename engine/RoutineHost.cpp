#include "engine/RoutineHost.h"

#include <utility>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/RoutineTask.h"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    auto task = task_.lock();
    return task && !task->IsDone();
}

void RoutineHandle::Stop() const {
    if (auto task = task_.lock()) task->Stop();
}

RoutineHost::~RoutineHost() { StopAll(); }

RoutineHandle RoutineHost::Start(Routine routine) {
    if (routine.IsEmpty()) return {};
    App* app = App::Current();
    if (!app) {
        Log::Error("[RoutineHost] No app is running; the routine was not started.");
        return {};
    }
    auto task = std::make_shared<Detail::RoutineTask>(std::move(routine), this);
    tasks_.push_back(task);
    app->Routines().Add(task);
    // The routine may do anything up to its first wait, even destroy this host.
    task->Begin();
    return RoutineHandle(task);
}

void RoutineHost::Stop(const RoutineHandle& handle) {
    auto task = handle.task_.lock();
    if (task && task->host == this) task->Stop();
}

void RoutineHost::StopAll() {
    // The list is taken first: stopping runs destructors that may start or
    // stop routines on this host, or destroy it.
    auto tasks = std::exchange(tasks_, {});
    for (auto& task : tasks) {
        task->host = nullptr;
        task->Stop();
    }
}

void RoutineHost::Forget(const Detail::RoutineTask& task) {
    std::erase_if(tasks_, [&](const auto& owned) { return owned.get() == &task; });
}

}  // namespace Engine
