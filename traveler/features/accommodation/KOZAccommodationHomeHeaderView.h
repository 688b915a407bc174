#pragma once

#include "platform/ui/views/UIView.h"
#include "traveler/models/search/KOZSearchHotelModel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class EdgeInsetLabel;
class KOZAccommodationHomeHeaderViewModel;
class KOZBannerProtocol;
class KOZCity;
class KOZCityProtocol;
class KOZCountry;
class NSLayoutConstraint;
class UIButton;
class UIImageView;

// The accommodation home's header: a cover that follows the tab, two
// navigation buttons, the hotel and guesthouse tabs with a sliding indicator,
// and under them either the hotel search box (destination, dates, people and
// rooms, search) or the guesthouse box (city buttons under shimmer
// placeholders until the cities arrive, a badge, the region choice).
//
// It opens nothing itself: every tap that leads elsewhere goes to its owner,
// the accommodation home, through the handlers; the owner hands the picked
// dates and counts back through `viewModel` and the chosen destination
// through updateHotelLocation. It restores the last hotel search at
// construction and stores a search it makes, and it stores every tab it
// shows (KOZHotelSearchState).
//
// Made with make(): the content comes from the interface file named after the
// class, whose outlets are required: a missing one stops the process. The
// view model's handlers hold the header weakly. Main thread only.
class KOZAccommodationHomeHeaderView : public UIView {
public:
    enum class TabInfo { accommodation = 0, lodge = 1 };
    // The text stored for the tab: "accommodation" or "lodge".
    static std::string string(TabInfo tab) { return tab == TabInfo::accommodation ? "accommodation" : "lodge"; }
    static std::optional<TabInfo> tabInfo(int rawValue);

    enum class KoreanLodgeBadgeType { none, new_, hot };
    // "", "NEW", "HOT".
    static std::string rawValue(KoreanLodgeBadgeType type);
    static std::optional<KoreanLodgeBadgeType> koreanLodgeBadgeType(std::string_view rawValue);

    static std::shared_ptr<KOZAccommodationHomeHeaderView> make(const CGRect& frame = CGRect{});
    explicit KOZAccommodationHomeHeaderView(const CGRect& frame);
    ~KOZAccommodationHomeHeaderView() override;

    std::shared_ptr<KOZAccommodationHomeHeaderViewModel> viewModel;
    std::shared_ptr<UIView> contentView;
    std::weak_ptr<UIImageView> coverImageView;
    std::weak_ptr<UIButton> leftButton;
    std::weak_ptr<UIButton> rightButton;
    std::weak_ptr<NSLayoutConstraint> navgationViewHeightConstraint;
    std::function<void()> leftButtonActionHandler;
    std::function<void()> rightButtonActionHandler;
    std::weak_ptr<UIView> hotelContainerView;
    std::weak_ptr<UIView> koreanLodgeContainerView;
    std::shared_ptr<UIButton> hotelSelectButton() const { return hotelSelectButton_.lock(); }
    // Connecting a tab button gives it its shadow.
    void setHotelSelectButton(const std::shared_ptr<UIButton>& button);
    std::shared_ptr<UIButton> koreanLodgeSelectButton() const { return koreanLodgeSelectButton_.lock(); }
    void setKoreanLodgeSelectButton(const std::shared_ptr<UIButton>& button);
    std::weak_ptr<EdgeInsetLabel> koreanLodgeBadge;
    std::weak_ptr<UIButton> hotelSearchButton;
    std::weak_ptr<UIButton> hotelCalendarButton;
    std::weak_ptr<UIButton> hotelPeopleRoomButton;
    std::weak_ptr<UIButton> hotelConfirmButton;
    std::function<void()> hotelSearchButtonHandler;
    std::function<void()> hotelCalendarButtonHandler;
    std::function<void()> hotelPeopleRoomButtonHandler;
    // Receives the partner's page for the search.
    std::function<void(const std::string&)> hotelConfirmButtonHandler;
    // Each button's tag is its position, which indexes lodgingCityInfos.
    std::optional<std::vector<std::shared_ptr<UIButton>>> koreanLodgeCityButtons;
    std::weak_ptr<UIButton> koreanLodgeConfirmButton;
    std::optional<std::vector<std::shared_ptr<UIView>>> koreanLodgeCityButtonLoadingViews;
    std::function<void(const std::shared_ptr<KOZCountry>&, const std::shared_ptr<KOZCity>&)> koreanLodgeCityButtonHandler;
    std::function<void()> koreanLodgeConfirmButtonHandler;
    std::weak_ptr<UIView> headerIndicatorView;
    std::weak_ptr<NSLayoutConstraint> headerIndicatorViewConstraintLeft;
    std::vector<std::shared_ptr<KOZCityProtocol>> lodgingCityInfos;
    std::vector<std::shared_ptr<KOZBannerProtocol>> hotelMainCovers;
    std::vector<std::shared_ptr<KOZBannerProtocol>> lodgingMainCovers;
    const std::function<void(TabInfo)>& tabSelectedHandler() const { return tabSelectedHandler_; }
    // Reports the current tab at once (storing it again).
    void setTabSelectedHandler(std::function<void(TabInfo)> handler);
    TabInfo currentTabIndex = TabInfo::accommodation;
    const std::optional<KOZSearchHotelModel>& hotel() const { return hotel_; }

    virtual void updateInitData();
    virtual void xibSetup();
    virtual std::shared_ptr<UIView> loadViewFromNib();
    virtual void updateHeaderView(std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> hotelMainCovers,
                                  std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> lodgingMainCovers,
                                  std::vector<std::shared_ptr<KOZCityProtocol>> lodgingCityInfos);
    virtual void updateImage(const std::optional<std::string>& urlString);
    virtual void updateSearchConfirmButton();
    virtual void leftButtonAction(UIButton& sender);
    virtual void rightButtonAction(UIButton& sender);
    virtual void hotelSelectButtonAction(UIButton& sender);
    virtual void koreanLodgeSelectButtonAction(UIButton& sender);
    virtual void tabSelectAction();
    virtual void updateIndicator();
    virtual void updateContainerView();
    virtual void updateHotelLocation(const KOZSearchHotelModel& hotel);
    virtual void updateHotelReservationCalendarView();
    virtual void updateHotelReservationPeopleRoomView();
    virtual void updateKoreanLodgeButtons();
    virtual void hotelSearchButtonAction(UIButton& sender);
    virtual void hotelCalendarButtonAction(UIButton& sender);
    virtual void hotelPeopleRoomButtonAction(UIButton& sender);
    virtual void hotelConfirmButtonAction(UIButton& sender);
    virtual void koreanLodgeCityButtonAction(UIButton& sender);
    virtual void koreanLodgeConfirmButtonAction(UIButton& sender);
    virtual void updatekoreanLodgeBadge(KoreanLodgeBadgeType type);
    virtual void loadLastestSearchConditions();
    virtual void storeLastestSearchConditions(const std::string& checkIn, const std::string& checkOut,
                                              std::int64_t adultCount, std::int64_t childCount,
                                              std::int64_t roomCount, const KOZSearchHotelModel& hotel);

private:
    void setHotel(std::optional<KOZSearchHotelModel> hotel);

    std::weak_ptr<UIButton> hotelSelectButton_;
    std::weak_ptr<UIButton> koreanLodgeSelectButton_;
    std::function<void(TabInfo)> tabSelectedHandler_;
    std::optional<KOZSearchHotelModel> hotel_;
};

// Registers the header's interface file (its content and outlets), unless a
// file of that name is registered already.
void registerAccommodationHomeHeaderNib();
