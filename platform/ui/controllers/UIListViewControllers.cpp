// The list screens: a table or a collection view as the root view.
#include "platform/ui/controllers/UICollectionViewController.h"
#include "platform/ui/controllers/UITableViewController.h"
#include "platform/ui/views/UIWindow.h"

// Asking for view() loads it if needed. The cast gives null when the root view is some other kind
// of view.
std::shared_ptr<UITableView> UITableViewController::tableView() {
    return std::dynamic_pointer_cast<UITableView>(view());
}

void UITableViewController::loadView() { setView(std::make_shared<UITableView>(UIWindow::screenBounds(), style_)); }

std::shared_ptr<UICollectionView> UICollectionViewController::collectionView() {
    return std::dynamic_pointer_cast<UICollectionView>(view());
}

// Each load makes a new collection view, but over the same layout object.
void UICollectionViewController::loadView() {
    setView(std::make_shared<UICollectionView>(UIWindow::screenBounds(), layout_));
}
