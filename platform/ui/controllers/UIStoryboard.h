#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class UIViewController;

// Interface files do not exist here: a storyboard is a name under which
// scene factories are registered by identifier, plus an optional initial
// scene. Instantiating runs the factory and then the controller's
// awakeFromNib, and records the storyboard's name on the controller. An
// identifier with no scene is a programming error: instantiateViewController
// throws std::logic_error naming the storyboard and the identifier (the
// phone stops the process). A storyboard without an initial scene gives
// null from instantiateInitialViewController, as on the phone. Registration
// is process-wide, normally once at start; main thread only.
class UIStoryboard {
public:
    using Factory = std::function<std::shared_ptr<UIViewController>()>;

    explicit UIStoryboard(std::string name) : name_(std::move(name)) {}
    static UIStoryboard storyboard(std::string name) { return UIStoryboard(std::move(name)); }

    static void registerScene(const std::string& storyboard, const std::string& identifier, Factory factory);
    static void registerInitialScene(const std::string& storyboard, Factory factory);
    static bool hasScene(const std::string& storyboard, const std::string& identifier);
    static void unregisterAll();
    // Every registered scene as (storyboard, identifier), in order; for a
    // test that builds them all.
    static std::vector<std::pair<std::string, std::string>> registeredScenesForTesting();

    const std::string& name() const { return name_; }
    std::shared_ptr<UIViewController> instantiateViewController(const std::string& identifier) const;
    std::shared_ptr<UIViewController> instantiateInitialViewController() const;

private:
    std::string name_;
};
