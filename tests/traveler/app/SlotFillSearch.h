#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace slot_fill_search {

// Every process-wide slot something under `root`/traveler fills, found by
// the fill and not by the slot's name, each mapped to a file that fills it.
// Process-wide storage is what outlives a test: a function's static handed
// out by a mutable reference (an accessor, `T& name()`, a struct's
// `shared()` among them), a variable at namespace scope, a static data
// member. A fill is any change of one, wherever under traveler/ it is
// written and however it spans lines:
//   - assigned, whatever the value (a closure on this line or the next, a
//     named function, a made object, an observation), whole or one member;
//   - added to (`push_back`, `emplace_back`, `insert`, `emplace`, `[key] =`);
//   - reached through a reference bound to it, `auto&` or its own type;
//   - inside a setter (`set…`, `set…ForTesting`): the setter is the slot,
//     as its callers fill it; a setter declared outside traveler/ counts
//     where it is called with a closure, a function's address or a
//     function of the calling file;
//   - a storyboard scene or segue, or a row's nib, registered.
// A slot is named as the reset names it: a struct by its type
// (`KOZTripsScreens`), an accessor as written with its call
// (`KOZToast::keyboardHeight()`), a variable by its qualified name
// (`Hooks::onEnd`), a setter by its name (`KOZNetManager::setTerminator`),
// registrations as `UIStoryboard::registerScene` and `UINib::registerNib`.
std::map<std::string, std::string> slotsTheSourcesFill(const std::filesystem::path& root);

}  // namespace slot_fill_search
