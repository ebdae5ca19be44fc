#pragma once
// The base of a page of the horizontal page scroller (PageScroller.h): the
// scroller clones its first page once per page and then asks every page,
// in order, to fill itself for its index.

#include "engine/scene/Component.h"

namespace Imbrel {

class IPageScrollerPage : public Engine::Component {
public:
    // Fills the page for its index, counted from 0.
    virtual void Initialize(int pageIdx) = 0;

protected:
    using Engine::Component::Component;
};

}  // namespace Imbrel
