#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/views/UIView.h"
#include "traveler/features/reviews/PhotoLayerType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZEpiloguePhotoLayerView;
class KOZPhotoProtocol;
class KOZReviewProtocol;
class UICollectionView;
class UIImageView;
class UILabel;

// Told when the user closes the overlay; the overlay stays where it is.
class KOZEpiloguePhotoLayerViewDelegate {
public:
    virtual ~KOZEpiloguePhotoLayerViewDelegate() = default;
    virtual void epiloguePhotoLayerViewDidClose(KOZEpiloguePhotoLayerView& view) = 0;
};

// An overlay for paging review photos full screen: a dark blur (alpha 0.95)
// under a pager of photo pages, a title, the writer's round picture, name,
// date and comment, a product link and a bottom strip, with close,
// previous, next and product-link buttons. It is a shell: its pager lists
// no pages, nothing fills its texts, the next button does nothing and the
// product link only logs; previous moves the page index down (never below
// 0). Loading it turns the status bar light; closing turns it dark and tells
// the delegate. No screen shows it: the review photo viewer pages photos.
//
// Its content is the first view of the nib "KOZEpiloguePhotoLayerView"
// (registered by this class, built in code). Made with make(frame); main
// thread only.
class KOZEpiloguePhotoLayerView : public UIView,
                                  public UICollectionViewDataSource,
                                  public UICollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<KOZEpiloguePhotoLayerView> make(const CGRect& frame);
    using UIView::UIView;

    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIImageView> profileImageView;
    std::shared_ptr<UILabel> writerNameLabel;
    std::shared_ptr<UILabel> epilogueCommentLabel;
    std::shared_ptr<UILabel> linkProductLabel;
    std::shared_ptr<UILabel> writeDateLabel;
    std::shared_ptr<UIView> bottomView;

    PhotoLayerType type;
    std::shared_ptr<KOZEpiloguePhotoLayerViewDelegate> delegate;
    std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews;
    std::optional<std::vector<std::shared_ptr<KOZPhotoProtocol>>> photos;
    std::optional<std::string> countryName;

    int index() const { return index_; }

    virtual std::shared_ptr<UIView> loadViewFromNib();
    void setupCollectionView();
    // Shows the pager, shows or hides the strip and the link for the kind
    // of content, reloads and, on the next turn, scrolls to the current page.
    virtual void setupViewAtIndex(int index = 0);
    virtual void updateViewAtIndex(int index = 0);

    void closeButtonAction();
    void prevButtonAction();
    void nextButtonAction();
    void productLinkButtonAction();

    // --- pager
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

private:
    int index_ = 0;
};
