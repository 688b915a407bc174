#pragma once

#include "platform/ui/views/ParallaxHeader.h"
#include "platform/ui/views/SegmentedPagerController.h"
#include "traveler/extensions/foundation/RawValueEnum.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class KOZOfferProtocol;
class UIButton;
class UILabel;
class UIView;

// A page of the item-page container: it is handed the offer it shows
// before its view loads.
class KOZNewOfferDetailItemsViewControllerProtocol {
public:
    virtual ~KOZNewOfferDetailItemsViewControllerProtocol() = default;
    virtual std::shared_ptr<KOZOfferProtocol> offer() const = 0;
    virtual void setOffer(std::shared_ptr<KOZOfferProtocol> offer) = 0;

protected:
    KOZNewOfferDetailItemsViewControllerProtocol() = default;
    KOZNewOfferDetailItemsViewControllerProtocol(const KOZNewOfferDetailItemsViewControllerProtocol&) = default;
    KOZNewOfferDetailItemsViewControllerProtocol& operator=(const KOZNewOfferDetailItemsViewControllerProtocol&) =
        default;
};

struct KOZNewOfferDetailItemsTitleCases {
    enum class Case : std::uint8_t { courses, prices, notice, howToUse, extraInfo };
    static constexpr std::array<std::pair<Case, std::string_view>, 5> rawValues{{
        {Case::courses, "코스 소개"},
        {Case::prices, "가격표"},
        {Case::notice, "필수 안내"},
        {Case::howToUse, "사용 방법"},
        {Case::extraInfo, "기타 안내"},
    }};
};

// The kinds of item page; the raw value is the tab title. Two kinds share
// each of the pages behind segues 1 and 2: that page decides from the offer
// which of the two it shows.
class KOZNewOfferDetailItemsTitle : public RawValueEnum<KOZNewOfferDetailItemsTitle, KOZNewOfferDetailItemsTitleCases> {
public:
    using RawValueEnum::RawValueEnum;
    static const KOZNewOfferDetailItemsTitle courses, prices, notice, howToUse, extraInfo;

    // The index of the page behind the kind: 0 courses; 1 prices and how to use; 2 notice and extra info.
    int pageIndex() const;
    // The pager's segue identifier of that page.
    std::string segueIdentifier() const;
};

inline constexpr KOZNewOfferDetailItemsTitle KOZNewOfferDetailItemsTitle::courses{Case::courses};
inline constexpr KOZNewOfferDetailItemsTitle KOZNewOfferDetailItemsTitle::prices{Case::prices};
inline constexpr KOZNewOfferDetailItemsTitle KOZNewOfferDetailItemsTitle::notice{Case::notice};
inline constexpr KOZNewOfferDetailItemsTitle KOZNewOfferDetailItemsTitle::howToUse{Case::howToUse};
inline constexpr KOZNewOfferDetailItemsTitle KOZNewOfferDetailItemsTitle::extraInfo{Case::extraInfo};

// The item pages of one offer (course, prices, notices, how to use, other
// information) as tabs under a fixed header with the offer's title and a
// back button. The opener sets shouldShowIndex, then the offer, before the
// push; the offer decides the tabs once (see titles()). Every time the
// container appears it shows the page at shouldShowIndex. Each page is made
// from the page segue of its kind and gets the offer before its view loads;
// a page that is not a KOZNewOfferDetailItemsViewControllerProtocol gets
// nothing. No request is made. A missing offer gives no tabs; an index
// outside the tabs shows nothing new. Main thread only.
class KOZNewOfferDetailItemsViewController : public SegmentedPagerController, public ParallaxHeaderDelegate {
public:
    using TitleEnum = KOZNewOfferDetailItemsTitle;

    // The back button's name, for the console.
    static constexpr const char* backButtonIdentifier = "offerDetailItems.back";
    // Registers the page screens behind the page segues; the container does
    // it itself when its view loads.
    static void registerPageSegues();

    KOZNewOfferDetailItemsViewController() = default;

    // The header (title label and back button), made with the view.
    std::shared_ptr<UIView> navigationView;
    std::weak_ptr<UILabel> titleLabel;

    std::shared_ptr<KOZOfferProtocol> offer() const { return offer_; }
    // Stores the offer and builds the tabs from it.
    void setOffer(std::shared_ptr<KOZOfferProtocol> offer);
    const std::vector<TitleEnum>& titles() const { return titles_; }
    const std::shared_ptr<UIView>& leftView() const { return leftView_; }

    int shouldShowIndex = 0;

    void backButtonAction(UIButton* sender);
    // The header's own height, 64 points plus the tall-status-bar extra.
    static CGFloat headerHeight();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    int numberOfPages() override;
    std::string titleForPage(int index) override;
    std::string segueIdentifierForPage(int index) override;
    std::shared_ptr<UIViewController> viewControllerForPage(int index) override;
    CGFloat heightForSegmentedControl() override;

private:
    void buildNavigationView();

    std::shared_ptr<KOZOfferProtocol> offer_;
    std::shared_ptr<UIView> leftView_;
    std::vector<TitleEnum> titles_;
};
