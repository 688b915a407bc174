/*
 * Finds a destination factory for a source controller and an identifier, builds the destination
 * and shows it. The static methods share one registry with a map per source class and a map per
 * storyboard, and find searches both for hasSegue and make. make turns a match into a segue that
 * owns its source and destination, and perform then chooses between push and presentation.
 */
#include "platform/ui/controllers/UIStoryboardSegue.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIViewController.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace {

struct SegueRegistry {
    std::map<std::pair<std::type_index, std::string>, UIStoryboardSegue::Factory> byClass;
    std::map<std::pair<std::string, std::string>, UIStoryboardSegue::Factory> byStoryboard;
};

SegueRegistry& segueRegistry() {
    static SegueRegistry r;
    return r;
}

// Returns a pointer into the registry, or null. It stays good while other entries are added, but
// not once its own entry is erased, so use it before anything can clear the registry.
const UIStoryboardSegue::Factory* find(const UIViewController& source, const std::string& identifier) {
    auto& r = segueRegistry();
    // typeid on a reference to a polymorphic object gives the runtime class, so a segue registered
    // for a base class is not found for a subclass.
    if (auto it = r.byClass.find({std::type_index(typeid(source)), identifier}); it != r.byClass.end())
        return &it->second;
    // A source without a storyboard name has the class entry as its sole chance.
    if (const auto& storyboard = source.storyboardName())
        if (auto it = r.byStoryboard.find({*storyboard, identifier}); it != r.byStoryboard.end()) return &it->second;
    return nullptr;
}

}  // namespace

UIStoryboardSegue::UIStoryboardSegue(std::string identifier, std::shared_ptr<UIViewController> source,
                                     std::shared_ptr<UIViewController> destination)
    : identifier_(std::move(identifier)), source_(std::move(source)), destination_(std::move(destination)) {}

std::shared_ptr<UIViewController> UIStoryboardSegue::destinationFirstController() const {
    // A navigation controller with an empty stack gives null, not the navigation controller
    // itself.
    if (auto nav = std::dynamic_pointer_cast<UINavigationController>(destination_)) {
        auto list = nav->viewControllers();
        return list.empty() ? nullptr : list.front();
    }
    return destination_;
}

void UIStoryboardSegue::perform() {
    // make rejects null ends, but the constructor is public and accepts them; such a segue does
    // nothing.
    if (!source_ || !destination_) return;
    const bool destinationIsNavigation = std::dynamic_pointer_cast<UINavigationController>(destination_) != nullptr;
    if (auto nav = source_->navigationController(); nav && !destinationIsNavigation)
        nav->pushViewController(destination_, true);
    else
        source_->present(destination_, true);
}

void UIStoryboardSegue::registerSegue(std::type_index sourceClass, const std::string& identifier, Factory factory) {
    segueRegistry().byClass[{sourceClass, identifier}] = std::move(factory);
}

void UIStoryboardSegue::registerStoryboardSegue(const std::string& storyboard, const std::string& identifier,
                                                Factory factory) {
    segueRegistry().byStoryboard[{storyboard, identifier}] = std::move(factory);
}

bool UIStoryboardSegue::hasSegue(const UIViewController& source, const std::string& identifier) {
    return find(source, identifier) != nullptr;
}

void UIStoryboardSegue::unregisterAll() {
    segueRegistry().byClass.clear();
    segueRegistry().byStoryboard.clear();
}

std::unique_ptr<UIStoryboardSegue> UIStoryboardSegue::make(const std::shared_ptr<UIViewController>& source,
                                                           const std::string& identifier) {
    if (!source) throw std::logic_error("Segue '" + identifier + "' has no source controller");
    const auto* factory = find(*source, identifier);
    // registerSegue stores what it is given, even an empty function, and calling one would throw
    // std::bad_function_call. Both cases therefore end in the same error here.
    if (!factory || !*factory) throw std::logic_error("No segue with identifier '" + identifier + "'");
    auto destination = (*factory)();
    if (!destination) throw std::logic_error("Segue '" + identifier + "' made no destination controller");
    return std::make_unique<UIStoryboardSegue>(identifier, source, std::move(destination));
}
