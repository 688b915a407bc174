#pragma once

#include <functional>
#include <memory>

// Groups layer changes and tells when the animations added inside have all
// ended. begin/commit nest; a completion belongs to the innermost open
// transaction. After commit the completion runs on the main queue once every
// animation added to a layer while the transaction was open (nested ones
// included) has stopped, finished or removed, on the injectable clock; with
// none it runs on the next turn. It is never called inside commit. A
// completion set while no transaction is open runs on the next turn, as the
// phone's implicit transaction would; commit without begin does nothing.
// Duration and disable-actions are per transaction (0.25 s and false by
// default outside any) and only recorded: layers here have no implicit
// actions. Main thread only.
class CATransaction {
public:
    static void begin();
    static void commit();
    static void setCompletionBlock(std::function<void()> block);
    static double animationDuration();
    static void setAnimationDuration(double duration);
    static bool disableActions();
    static void setDisableActions(bool disable);
    // Transactions begun and not yet committed.
    static int depth();

    // Held by a layer for each running animation: keeps the completions of
    // every transaction open at the time of adding waiting until released.
    class Hold {
    public:
        virtual ~Hold() = default;
    };
    static std::shared_ptr<Hold> holdOpenTransactions();

    CATransaction() = delete;
};
