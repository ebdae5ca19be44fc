#pragma once
// Anything shown in the achievements browser: endings, story characters
// and parish decks.

#include <string>

namespace Vaskor {

class IAchievable {
public:
    virtual ~IAchievable() = default;

    virtual std::string GetTitle() const = 0;
    virtual std::string GetDescription() const = 0;
    // A picture by resource path; empty: none.
    virtual std::string GetIcon() const = 0;
    // Empty: none.
    virtual std::string GetReward() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsUnseen() const = 0;
    virtual void SetSeen() = 0;
};

}  // namespace Vaskor
