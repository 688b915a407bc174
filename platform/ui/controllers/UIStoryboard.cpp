#include "platform/ui/controllers/UIStoryboard.h"

#include "platform/ui/controllers/UIViewController.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

struct Registry {
    std::map<std::pair<std::string, std::string>, UIStoryboard::Factory> scenes;
    std::map<std::string, UIStoryboard::Factory> initial;
};

Registry& registry() {
    static Registry r;
    return r;
}

std::shared_ptr<UIViewController> build(const UIStoryboard::Factory& factory, const std::string& storyboard) {
    auto vc = factory();
    if (!vc) return nullptr;
    vc->setStoryboardName(storyboard);
    vc->awakeFromNib();
    return vc;
}

}  // namespace

void UIStoryboard::registerScene(const std::string& storyboard, const std::string& identifier, Factory factory) {
    if (factory) registry().scenes[{storyboard, identifier}] = std::move(factory);
    else registry().scenes.erase({storyboard, identifier});
}

void UIStoryboard::registerInitialScene(const std::string& storyboard, Factory factory) {
    if (factory) registry().initial[storyboard] = std::move(factory);
    else registry().initial.erase(storyboard);
}

bool UIStoryboard::hasScene(const std::string& storyboard, const std::string& identifier) {
    return registry().scenes.contains({storyboard, identifier});
}

void UIStoryboard::unregisterAll() {
    registry().scenes.clear();
    registry().initial.clear();
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateViewController(const std::string& identifier) const {
    auto it = registry().scenes.find({name_, identifier});
    if (it == registry().scenes.end())
        throw std::logic_error("Storyboard (" + name_ + ") doesn't contain a view controller with identifier '" +
                               identifier + "'");
    auto vc = build(it->second, name_);
    if (!vc) throw std::logic_error("the scene '" + identifier + "' of storyboard " + name_ + " built no controller");
    return vc;
}

std::shared_ptr<UIViewController> UIStoryboard::instantiateInitialViewController() const {
    auto it = registry().initial.find(name_);
    if (it == registry().initial.end()) return nullptr;
    return build(it->second, name_);
}
