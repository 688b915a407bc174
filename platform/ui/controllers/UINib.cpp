#include "platform/ui/controllers/UINib.h"

#include "platform/ui/views/UIView.h"

#include <map>
#include <stdexcept>

namespace {

std::map<std::string, UINib::Factory>& nibRegistry() {
    static std::map<std::string, UINib::Factory> nibs;
    return nibs;
}

void wake(UIView& view) {
    const auto subviews = view.subviews();
    for (auto& sub : subviews) wake(*sub);
    view.awakeFromNib();
}

}  // namespace

void UINib::registerNib(const std::string& name, Factory factory) {
    if (factory) nibRegistry()[name] = std::move(factory);
    else nibRegistry().erase(name);
}

bool UINib::isRegistered(const std::string& name) { return nibRegistry().contains(name); }

void UINib::unregisterAll() { nibRegistry().clear(); }

std::vector<std::string> UINib::registeredNamesForTesting() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : nibRegistry()) names.push_back(name);
    return names;
}

std::shared_ptr<UIView> UINib::instantiate(const AnyObject& owner) const {
    auto it = nibRegistry().find(name_);
    if (it == nibRegistry().end()) throw std::logic_error("Could not load NIB in bundle with name '" + name_ + "'");
    auto view = it->second(owner);
    if (!view) throw std::logic_error("the nib '" + name_ + "' built no top-level view");
    wake(*view);
    return view;
}
