#pragma once
// A page of the season-end sequence (SeasonEndScreen), as the sequence sees
// it: it can fade in, and it is told when it has become the page on screen.

#include <functional>

namespace Vaskor {

class ISeasonSubPage {
public:
    virtual ~ISeasonSubPage() = default;

    // Fades the page in, then runs the callback (which may be empty).
    virtual void DoFadeIn(std::function<void()> callback) = 0;
    // The page has become the visible one: its animation and sound start.
    virtual void OnPageEntered() = 0;
};

}  // namespace Vaskor
