#pragma once

#include "platform/ui/lists/UICollectionView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/extensions/ui/ReusableView.h"
#include "traveler/extensions/foundation/TypeName.h"

#include <functional>
#include <type_traits>

// Registering cells by class name: the nib named after the cell class is
// registered under the class's reuse identifier, so a cell model that names
// its cell by `reuseIdentifier<T>()` finds it. A nib that was never
// registered is a programming mistake the platform reports when the first
// cell is made, naming the nib. Main thread only.
namespace ext {

template <class T>
concept TableCellClass = std::is_base_of_v<UITableViewCell, T> && std::is_base_of_v<ReusableView, T> &&
                         std::is_base_of_v<NibLoadableView, T>;

template <class T>
concept CollectionCellClass = std::is_base_of_v<UICollectionViewCell, T> && std::is_base_of_v<ReusableView, T> &&
                              std::is_base_of_v<NibLoadableView, T>;

// The identifier under which T is registered for the content kind U: T's
// reuse identifier followed at once by U's type name, so one nib serves one
// identifier per kind of content.
template <TableCellClass T, class U>
std::string reuseIdentifier() {
    return reuseIdentifier<T>() + typeName<U>();
}

template <TableCellClass T>
void register_(UITableView& tableView) {
    tableView.registerNib(nibName<T>(), reuseIdentifier<T>());
}

// register(_:using:): the nib of T under T's identifier joined with U's name.
template <TableCellClass T, class U>
void register_(UITableView& tableView) {
    tableView.registerNib(nibName<T>(), reuseIdentifier<T, U>());
}

template <CollectionCellClass T>
void register_(UICollectionView& collectionView) {
    collectionView.registerNib(nibName<T>(), reuseIdentifier<T>());
}

// Scrolls to the last row of the last section, aligned with the bottom, 10
// ms later on the main queue (the chat screen calls it while its rows are
// still being laid out). The row is fixed now; nothing happens when the
// table has no data source or its last section has no rows. At the moment
// of the scroll the table must still exist, have a data source and still
// have that row, else nothing happens. A table not owned by a shared
// pointer cannot be followed until then and is scrolled at once.
void scrollToBottom(UITableView& tableView, bool animated);

// Runs `updates` as one batch of table updates; `completion` (if any) runs
// on the main queue once the batch has been applied, as the phone runs it
// when the update animations end. An update that does not add up is a
// programming error the table reports (std::logic_error).
void performUpdate(UITableView& tableView, const std::function<void()>& updates,
                   std::function<void()> completion = nullptr);

}  // namespace ext
