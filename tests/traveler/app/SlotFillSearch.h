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
// member. A fill is any write of one, wherever under traveler/ it is
// written, however it spans lines, and wherever in a statement it stands
// (its start, after a condition or `else`, in a `return`, an argument):
//   - assigned, whatever the value (a closure on this line or the next, a
//     named function, a made object, an observation), or given a compound
//     assignment (`+=`, `|=`, ...), whole, one element (`[key]`, `.at(i)`)
//     or one member however deep (`.a.b`, `->a`);
//   - `++` or `--`, before or after;
//   - handed to `std::exchange` as its first argument, or to `swap` as
//     either, or swapped by its own `swap`;
//   - changed by a member call (`push_back`, `emplace_back`, `insert`,
//     `emplace`, `assign`, `erase`, `clear`, `reset`, ... or a setter,
//     `set…`), on it or on any member or element of it;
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
// Not seen: a write through a pointer to it (`auto* p = &slot()`), or by a
// function it is handed to by reference (`fill(slot())`), or by a member
// call of another name than those above.
std::map<std::string, std::string> slotsTheSourcesFill(const std::filesystem::path& root);

}  // namespace slot_fill_search
