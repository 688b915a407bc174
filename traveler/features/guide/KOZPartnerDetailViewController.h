#pragma once

#include "platform/foundation/runtime/NotificationCenter.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/guide/KOZPartnerDetailSummaryTableViewCell.h"
#include "traveler/features/guide/KOZPartnerDetailViewModel.h"
#include "traveler/ui/base/KOZViewController.h"

#include <cstdint>
#include <functional>
#include <memory>

class GalleryViewController;
class KOZLoadFailureView;
class KOZPartnerDetailBackgroundView;
class UIButton;
class UIControl;
class UILabel;

// A guide's page: a photo header behind a table that starts 200 points down
// and scrolls over it, with a top bar of its own (title and back button
// `guide.back`) that fades in as the header goes. Opened from a link it
// is presented and closes with its close button or a pull down past −280.
// The header's button (`guide.close`) posts "PopViewController", which the
// page answers only while it is on screen. Main thread only.
class KOZPartnerDetailViewController : public KOZViewController,
                                       public UITableViewDelegate,
                                       public KOZPartnerDetailSummaryTableViewCellDelegate {
public:
    KOZPartnerDetailViewController();
    ~KOZPartnerDetailViewController() override;

    std::shared_ptr<UIView> navigationView;
    std::weak_ptr<UIButton> backButton;
    std::shared_ptr<UITableView> tableView;
    // Over the table: why the guide failed to load when no alert said it;
    // the page asks again when it is shown again.
    std::shared_ptr<KOZLoadFailureView> loadFailureView;
    std::shared_ptr<UILabel> navigationTitleLabel;
    std::shared_ptr<KOZPartnerDetailBackgroundView> backgroundView;
    bool isCloseViewController = false;
    bool statusBarDefault = false;
    bool isLayoutBackgroundView = false;
    const std::shared_ptr<KOZPartnerDetailViewModel> viewModel = std::make_shared<KOZPartnerDetailViewModel>();

    static constexpr CGFloat tableTopInset = 200;
    static constexpr CGFloat pullToCloseOffset = -280;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void setupViewModel();
    void pop(UIControl& sender);
    void presentOfferDetail(std::int64_t offerID);
    // The offer of a review in the gallery the photo strip opened: closes
    // that gallery, then opens the offer. Nothing without such a gallery.
    void presentOfferDetailFromGallery(std::int64_t offerID);
    void showTripPhotoGallery(const std::shared_ptr<GalleryViewController>& gallery);

    // --- summary row
    void presentMessageDetail() override;
    void presentIntroduceKozunaGuide() override;

    // --- table
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    void scrollViewDidScrollToTop(UIScrollView& scrollView) override;

private:
    void buildInterface();
    std::weak_ptr<KOZPartnerDetailViewController> weakPage();
    // The list at rest: the header's texts fade by where it came to rest.
    void listCameToRest();

    std::optional<NotificationToken> popObserver_;
};
