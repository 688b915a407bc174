/*
 * Keeps two process-wide maps of scene factories and builds view controllers from them on demand.
 * The static methods fill, query and clear the maps, and the two instantiate methods look an entry
 * up under this object's name and pass it to build. A UIStoryboard holds just its name, so two
 * objects with equal names reach the same scenes.
 */
#include "platform/ui/controllers/UIStoryboard.h"

#include "platform/ui/controllers/UIViewController.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

struct StoryboardRegistry {
    std::map<std::pair<std::string, std::string>, UIStoryboard::Factory> scenes;
    std::map<std::string, UIStoryboard::Factory> initial;
};

StoryboardRegistry& storyboardRegistry() {
    // Created on the first call, so code that registers scenes during static initialisation finds
    // a constructed registry.
    static StoryboardRegistry r;
    return r;
}

std::shared_ptr<UIViewController> build(const UIStoryboard::Factory& factory, const std::string& storyboard) {
    auto vc = factory();
    if (!vc) return nullptr;
    // The name is set before awakeFromNib so that an override can already read it.
    vc->setStoryboardName(storyboard);
    vc->awakeFromNib();
    return vc;
}

}  // namespace

void UIStoryboard::registerScene(const std::string& storyboard, const std::string& identifier, Factory factory) {
    // An empty factory removes the entry, so a stored factory is always callable and hasScene
    // needs to test the key alone.
    if (factory) storyboardRegistry().scenes[{storyboard, identifier}] = std::move(factory);
    else storyboardRegistry().scenes.erase({storyboard, identifier});
}

void UIStoryboard::registerInitialScene(const std::string& storyboard, Factory factory) {
    if (factory) storyboardRegistry().initial[storyboard] = std::move(factory);
    else storyboardRegistry().initial.erase(storyboard);
}

bool UIStoryboard::hasScene(const std::string& storyboard, const std::string& identifier) {
    return storyboardRegistry().scenes.contains({storyboard, identifier});
}

std::vector<std::pair<std::string, std::string>> UIStoryboard::registeredScenesForTesting() {
    std::vector<std::pair<std::string, std::string>> scenes;
    for (const auto& [key, factory] : storyboardRegistry().scenes) scenes.push_back(key);
    return scenes;
}

void UIStoryboard::unregisterAll() {
    storyboardRegistry().scenes.clear();
    storyboardRegistry().initial.clear();
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateViewController(const std::string& identifier) const {
    auto it = storyboardRegistry().scenes.find({name_, identifier});
    if (it == storyboardRegistry().scenes.end())
        throw std::logic_error("Storyboard (" + name_ + ") doesn't contain a view controller with identifier '" +
                               identifier + "'");
    auto vc = build(it->second, name_);
    if (!vc) throw std::logic_error("the scene '" + identifier + "' of storyboard " + name_ + " built no controller");
    return vc;
}

// Unlike the lookup by identifier, a missing entry and a factory that gives null both come back as
// null here, so callers must check.
std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() const {
    auto it = storyboardRegistry().initial.find(name_);
    if (it == storyboardRegistry().initial.end()) return nullptr;
    return build(it->second, name_);
}
