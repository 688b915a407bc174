#pragma once

#include "platform/ui/UIView.h"

#include <memory>
#include <vector>

class PagingOptions;
class UICollectionView;
class NSLayoutConstraint;

// The paging view controller's root view: the menu across the top at the
// options' menu height, the pages below it down to the bottom edge. The
// menu height and background are read when the view is configured (and
// the height again when its constraints are rebuilt); later option changes
// are not observed. The constraints are recorded; a layout pass places the
// two subviews where they say.
class PagingView : public UIView {
public:
    PagingView(std::shared_ptr<PagingOptions> options, std::shared_ptr<UICollectionView> collectionView,
               std::shared_ptr<UIView> pageView);

    const std::shared_ptr<PagingOptions>& options() const { return options_; }
    const std::shared_ptr<UICollectionView>& collectionView() const { return collectionView_; }
    const std::shared_ptr<UIView>& pageView() const { return pageView_; }
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& horizontalCollectionViewContraints() const {
        return horizontalCollectionViewContraints_;
    }
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& horizontalPagingContentViewContraints() const {
        return horizontalPagingContentViewContraints_;
    }
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& verticalContraints() const { return verticalContraints_; }

    // Called once by the owner after creation.
    virtual void configure();
    virtual void setupConstraints();
    virtual void removeViewConstraints();
    virtual void addViewConstraints();

    void layoutSubviews() override;

private:
    std::shared_ptr<PagingOptions> options_;
    std::shared_ptr<UICollectionView> collectionView_;
    std::shared_ptr<UIView> pageView_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> horizontalCollectionViewContraints_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> horizontalPagingContentViewContraints_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> verticalContraints_;
};
