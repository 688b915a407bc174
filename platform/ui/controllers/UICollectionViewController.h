#pragma once

#include "platform/ui/controllers/UIViewController.h"
#include "platform/ui/lists/UICollectionView.h"

#include <memory>

class UICollectionViewLayout;

// A screen whose root view is a collection view over the layout given at
// creation, the size of the screen. Main thread only.
class UICollectionViewController : public UIViewController {
public:
    explicit UICollectionViewController(std::shared_ptr<UICollectionViewLayout> layout) : layout_(std::move(layout)) {}

    // The root view as a collection view; loads the view.
    std::shared_ptr<UICollectionView> collectionView();
    void loadView() override;

private:
    std::shared_ptr<UICollectionViewLayout> layout_;
};
