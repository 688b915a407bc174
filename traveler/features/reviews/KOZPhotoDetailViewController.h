#pragma once

#include "platform/ui/lists/UICollectionViewFlowLayout.h"
#include "platform/ui/text/TextStyle.h"
#include "traveler/features/reviews/PhotoLayerType.h"
#include "traveler/models/core/Requestable.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/ui/base/KOZPaging.h"
#include "traveler/ui/base/KOZPhotoDetailScreen.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KOZMoreCollectionViewCellModel;
class KOZLoadFailureView;
class KOZPhotoProtocol;
class KOZReviewProtocol;
class KOZReviewsProtocol;
class KOZSearch;
class NSLayoutConstraint;
class UIButton;
class UICollectionView;
class UIImageView;
class UILabel;

// The full-screen viewer of review photos: one full-width page per review
// (or per plain photo) over a dark blur, a title, previous and next arrows,
// and under the photo the reviewer's picture, masked name, day, text and a
// link to the reviewed offer. A tap on a loaded photo opens the zoomable
// gallery on the same photos; where the gallery lands, the viewer follows.
//
// Openers take it from the "Common" storyboard (makePhotoDetailScreen) and
// call setupData before its view loads; the source it picks (type) decides
// the title, the footer, the offer link and where further reviews come from.
// A country's reviews are always reloaded from the server; a search pages
// on from the page its opener reached. Further pages are asked for when the
// "more" tile after the loaded pages is needed, and follow KOZPaging: one
// page at a time, a page joins without the reviews already held (by review
// id) and a page follows while fewer reviews are held than the source
// counts; a page that answers as another page, brings no model or adds no
// review ends paging (the tile goes); a failed page shows the request
// layer's alert, leaves the page counter as it was and is asked again when
// the traveller next drags the pages. A new set-up drops the answer of the
// page on its way. A start index outside the reviews held is brought
// within them.
//
// Completions hold the viewer weakly; main thread only.
class KOZPhotoDetailViewController : public KOZViewController,
                                     public KOZPhotoDetailScreen,
                                     public UICollectionViewDataSource,
                                     public UICollectionViewDelegateFlowLayout {
public:
    // The footer's height for review sources; plain photos have none.
    static constexpr CGFloat footerHeight = 235;
    // How far the pages must be pulled down to close the viewer.
    static constexpr CGFloat pullToCloseDistance = 70;

    // --- outlets, made by the view's set-up and owned by the view tree
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UICollectionView> collectionView;
    std::weak_ptr<NSLayoutConstraint> collectionViewTopSpaceConstraint;
    std::weak_ptr<UIImageView> userProfileImageView;
    std::weak_ptr<UILabel> usernameLabel;
    std::weak_ptr<UILabel> createAtLabel;
    std::weak_ptr<UILabel> messageLabel;
    std::weak_ptr<UIView> footerView;
    std::weak_ptr<NSLayoutConstraint> footerViewHeightConstraint;
    std::weak_ptr<UIButton> offerLinkButton;
    std::weak_ptr<NSLayoutConstraint> offerLinkButtonConstraintWidth;
    std::weak_ptr<UIImageView> linkArrowImageView;
    std::weak_ptr<UIButton> prevButton;
    std::weak_ptr<UIButton> nextButton;
    std::weak_ptr<NSLayoutConstraint> navigationViewHeightConstraint;

    // --- state
    std::shared_ptr<KOZPhotoDetailViewControllerDelegate> delegate;
    std::optional<std::string> countryKeyName;
    std::optional<std::string> countryName;
    std::optional<std::int64_t> offerID;
    std::optional<std::int64_t> guideID;
    std::optional<std::string> guideName;
    std::optional<std::vector<std::shared_ptr<KOZReviewProtocol>>> reviews;
    std::optional<std::vector<std::shared_ptr<KOZPhotoProtocol>>> photos;
    // The page on display (a row of the first section).
    int index = 0;
    PhotoLayerType type;
    // A server page has replaced the reviews handed over.
    bool isLoaded = false;
    // Says why a country's first page of reviews failed while none is
    // held; the viewer asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    // A further page may exist: the "more" tile shows.
    bool isMoreData() const { return paging_.hasMore(); }
    // The last page received (or, for a search, reached by the opener; 0
    // while a country waits for its first).
    std::int64_t currentPage() const { return paging_.shownPage(); }
    // The offer title on the link: medium 14, white, underlined in white.
    TextStyle offerLinkButtonStyle;

    KOZPhotoDetailViewController();

    // Photos win over reviews; then a country (key and name), an offer, a
    // guide (id and name); a query with a positive count overrides them all.
    void setupData(const KOZPhotoDetailSetup& setup) override;
    // What the opener handed over, as it was given.
    const KOZPhotoDetailSetup& setup() const { return setup_; }
    void setDelegate(std::shared_ptr<KOZPhotoDetailViewControllerDelegate> opener) override {
        delegate = std::move(opener);
    }
    // Puts the pages on `index` and fades the content in; nothing while no
    // page is loaded.
    virtual void updateContentView();
    // Asks the source for the page after `currentPage`, when the paging
    // rule lets it go: nothing for plain photos, an offer without id, a
    // guide without id, a country without key, a query that cleans to
    // nothing, or while a page is on its way.
    virtual void requestPhotoReviews();
    // Take in an answer the paging rule let through: `firstPage` (the
    // request's page 1) replaces the reviews, a further page joins them.
    virtual void processRequest(const KOZRequestResult<KOZReviewsProtocol>& result, bool firstPage);
    virtual void processRequest(const KOZRequestResult<KOZSearch>& searchResult, bool firstPage);
    // Makes `row` the page on display (brought within the pages held) and
    // refreshes the title, the footer and the arrows.
    virtual void updateViewAtIndex(int row);
    virtual void close();
    virtual void prevButtonAction();
    virtual void nextButtonAction();
    virtual void closeButtonAction();
    // Opens the offer whose id the link button carries as its tag.
    virtual void offerLinkButtonAction(const UIButton& sender);
    // Opens the gallery on every page's large photo, at `row`.
    virtual void showPhotoGalleryWithIndex(int row, const std::shared_ptr<UIImageView>& displacedView);

    // The number of pages of the first section: photos or reviews held.
    int pageCount() const;
    bool isLoading() const { return paging_.isLoading(); }
    // The paging rule of the further pages (a test sets its counters with
    // follow() to ask a source the viewer never pages on its own).
    KOZPaging& paging() { return paging_; }

    // --- life cycle
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // --- pages
    int numberOfSections(UICollectionView& collectionView) override;
    int numberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> cellForItemAt(UICollectionView& collectionView,
                                                        const IndexPath& indexPath) override;
    std::optional<CGSize> sizeForItemAt(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                        const IndexPath& indexPath) override;
    void didSelectItemAt(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    // The traveller's drag lets a failed page be asked again.
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

private:
    void buildInterface();
    void setupCollectionView();
    void updateArrows(int count);
    void fillFooter(const std::shared_ptr<KOZReviewProtocol>& review);
    // Whether the source has what its request needs.
    bool canAskSource() const;
    // Sends `ask` to the source's endpoint.
    void send(const KOZPaging::Ask& ask);
    // Hands the answer of `ask` to the paging rule, and what it lets
    // through to processRequest.
    template <class Answer>
    void takePage(const KOZPaging::Ask& ask, const KOZRequestResult<Answer>& result);
    // Shows one page's reviews: `firstPage` replaces, a further page joins.
    void showPage(std::vector<std::shared_ptr<KOZReviewProtocol>> page, bool firstPage);
    // A failed further page: the "more" tile drawn again to say so.
    void sayFailedNextPage(bool firstPage);
    std::weak_ptr<KOZPhotoDetailViewController> weakSelf();

    KOZPhotoDetailSetup setup_;
    KOZPaging paging_;
    // The "more" tile after the last photo: it asks the next page, or says
    // the failed one until the drag or the heal asks it again.
    std::shared_ptr<KOZMoreCollectionViewCellModel> moreTile_;
    // The message's look, kept so a cleared caption takes the next text in it.
    TextStyle messageStyle_;
};
