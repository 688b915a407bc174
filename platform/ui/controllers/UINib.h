#pragma once

#include "platform/foundation/values/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class UIView;

// Interface files do not exist here: a nib is a factory registered under
// the nib's name that builds the view tree in code, wiring the owner's
// outlets from the `owner` it is given. instantiate runs the factory, then
// calls awakeFromNib on every view of the tree (subviews before their
// superview, so a view wakes with its parts already awake), and hands back
// the top-level view. A name with no factory is a programming error:
// instantiate throws std::logic_error naming it (the phone stops the
// process). Registration is process-wide, normally once at start; main
// thread only.
class UINib {
public:
    using Factory = std::function<std::shared_ptr<UIView>(const AnyObject& owner)>;

    explicit UINib(std::string name) : name_(std::move(name)) {}

    static void registerNib(const std::string& name, Factory factory);
    static bool isRegistered(const std::string& name);
    static void unregisterAll();
    // Every registered name, in order; for a test that builds them all.
    static std::vector<std::string> registeredNamesForTesting();

    const std::string& name() const { return name_; }
    std::shared_ptr<UIView> instantiate(const AnyObject& owner = nullptr) const;
    // The bundle's loadNibNamed(_:owner:): the first top-level view.
    static std::shared_ptr<UIView> loadNibNamed(const std::string& name, const AnyObject& owner = nullptr) {
        return UINib(name).instantiate(owner);
    }

private:
    std::string name_;
};
