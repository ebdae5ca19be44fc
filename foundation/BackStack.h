#pragma once
// The device back key goes to the most recently registered receiver.
//
// A screen that answers the back key derives from BackKeyReceiver: it is
// pushed on the stack when it is constructed and leaves the stack when it is
// destroyed, so the stack never holds a receiver that no longer exists.
// Answering the key does not remove a receiver; it stays on top until it
// goes (usually it closes itself in AndroidBackKey).
//
// The stack is process-wide and lives for the whole run; main thread only.

#include <vector>

namespace Imbrel {

class BackKeyReceiver {
public:
    BackKeyReceiver(const BackKeyReceiver&) = delete;
    BackKeyReceiver& operator=(const BackKeyReceiver&) = delete;
    virtual ~BackKeyReceiver();

    // The back key was pressed while this receiver was on top.
    virtual void AndroidBackKey() = 0;

protected:
    BackKeyReceiver();
};

// The receiver a screen keeps while it answers the back key: it hands the
// key to the owner's AndroidBackKey().
template <typename Owner>
class BackKeyForwarder : public BackKeyReceiver {
public:
    explicit BackKeyForwarder(Owner& owner) : owner_(owner) {}
    void AndroidBackKey() override { owner_.AndroidBackKey(); }

private:
    Owner& owner_;
};

class BackStack {
public:
    // Pushes the receiver on top (BackKeyReceiver does it on construction).
    static void Register(BackKeyReceiver& receiver);
    // Pops the receiver when it is on top. Otherwise warns and removes every
    // entry of it, the others keeping their order (BackKeyReceiver does it
    // on destruction). Nothing happens on an empty stack.
    static void Unregister(BackKeyReceiver& receiver);
    // Once per frame: triggers when the back key went down in this frame.
    static void Poll();
    // Calls AndroidBackKey on the top receiver, if any.
    static void Trigger();

private:
    friend class BackKeyReceiver;
    static std::vector<BackKeyReceiver*>& Receivers();
};

}  // namespace Imbrel
