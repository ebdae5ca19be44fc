/*
 * Tracks live windows by address: the base constructor appends to the list, the base destructor
 * purges it, and a routine waits on it until it is empty.
 */
#include "foundation/UIModalStack.h"

#include <algorithm>

namespace Imbrel {

IModalWindow::IModalWindow() { UIModalStack::OnWindowCreate(*this); }

// Erases by value, so a window registered twice leaves no dangling pointer.
IModalWindow::~IModalWindow() { std::erase(UIModalStack::Windows(), this); }

std::vector<IModalWindow*>& UIModalStack::Windows() {
    // Never destroyed: windows that outlive static destruction still find it.
    static auto* windows = new std::vector<IModalWindow*>();
    return *windows;
}

void UIModalStack::OnWindowCreate(IModalWindow& window) { Windows().push_back(&window); }

void UIModalStack::OnWindowDestroyed(IModalWindow& window) {
    auto& windows = Windows();
    // Takes out one entry only, so a window added twice still counts as open.
    if (auto found = std::find(windows.begin(), windows.end(), &window); found != windows.end()) windows.erase(found);
}

bool UIModalStack::HasActiveWindows() { return !Windows().empty(); }

Engine::Routine UIModalStack::WaitUntilCleared() { co_await Engine::WaitWhile(&HasActiveWindows); }

}  // namespace Imbrel
