/*
 * Builds the accommodation home's header view in code, fills it from the last search and turns
 * taps into handler calls and statistics. make() drives the setup: the content and its outlets
 * first, then an empty cover, then the view model and the restored search. The later methods look
 * their outlets up again through headerOutlet, so they depend on that order. The tab passes from
 * currentTabIndex into the tab buttons' selected flags in tabSelectAction, and updateIndicator and
 * updateContainerView read those flags to place the indicator, choose the cover and show one of
 * the two boxes.
 */
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderView.h"

#include "platform/foundation/dates/Calendar.h"
#include "platform/foundation/dates/DateFormatter.h"
#include "platform/foundation/dates/Locale.h"
#include "platform/sdk/Tallyra.h"
#include "platform/ui/controllers/UINib.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/views/UIImageView.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/features/accommodation/KOZAccommodationHomeHeaderViewModel.h"
#include "traveler/models/common/KOZBanner.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZCity.h"
#include "traveler/models/places/KOZCountry.h"
#include "traveler/services/KOZHotelSearchState.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/cells/support/CellOutlets.h"
#include "traveler/ui/kit/controls/InsetControls.h"
#include "traveler/ui/kit/loader/Loader.h"

namespace {

// One name serves registration, loading and the outlet lookups, so the three cannot drift apart.
constexpr std::string_view kHeaderNibName = "KOZAccommodationHomeHeaderView";
// Six buttons make two rows of three, ending 104 points down the guesthouse box. A third row would
// reach from 104 to 144 and run into the region button, which starts at 120.
constexpr int kLodgeCityButtonCount = 6;

using Header = KOZAccommodationHomeHeaderView;

// Turns a weak outlet into a strong pointer for the length of the calling method. Callers
// dereference the result without a check, because a required outlet that is missing does not
// return. Outlets that may be absent are locked directly instead, as headerIndicatorView is.
template <class View>
std::shared_ptr<View> headerOutlet(const std::weak_ptr<View>& connection, std::string_view name) {
    return koz_cells::outlet(connection, kHeaderNibName, name);
}

// The first photo of the first cover decides alone. If that cover is null or has no photos, the
// result is nullopt even when a second cover has a picture, and updateIndicator passes that
// nullopt on to the image loader.
std::optional<std::string> coverAddress(const std::vector<std::shared_ptr<KOZBannerProtocol>>& covers) {
    if (covers.empty() || !covers.front()) return std::nullopt;
    auto photos = covers.front()->photos();
    if (photos.empty() || !photos.front()) return std::nullopt;
    auto urls = photos.front()->urls();
    return urls ? urls->iosMedium() : std::nullopt;
}

void giveTabShadow(UIButton& tab) {
    tab.layer().shadowOffset = CGSize{0, 3};
    tab.layer().shadowRadius = 8;
    tab.layer().shadowOpacity = 0.4F;
}

// A shown day: "MM월 d일 (E)" in Korean and the device's calendar, a leading
// zero of the month taken off.
std::string headerDayText(Date date) {
    // A Wednesday 5 March is first written "03월 5일 (수)" and returned as "3월 5일 (수)". October's
    // "10월" starts with a 1 and stays whole. One character is enough to erase, since a month has
    // at most one leading zero.
    DateFormatter formatter;
    formatter.setDateFormat("MM월 d일 (E)");
    formatter.setLocale(Locale("ko_KR"));
    formatter.setCalendar(Calendar::current());
    auto text = formatter.string(date);
    if (text.starts_with('0')) text.erase(0, 1);
    return text;
}

// The header owns the button through its content view, so a strong capture here would form a cycle
// and neither would be freed. The actions are virtual, and calling them through the member pointer
// still reaches a subclass's override.
void connectHeaderButton(UIButton& button, const std::shared_ptr<Header>& header, void (Header::*action)(UIButton&)) {
    std::weak_ptr<Header> weak = header;
    button.addTarget(
        [weak, action](UIControl& sender) {
            // The target receives a plain UIControl. The cast gives null for another kind of
            // control, and the tap is then dropped, as it is when the header is already gone.
            auto self = weak.lock();
            auto* pressed = dynamic_cast<UIButton*>(&sender);
            if (self && pressed) ((*self).*action)(*pressed);
        },
        UIControlEvents::touchUpInside);
}

// The parent view keeps the button alive. The header's single-button outlets are weak, so a button
// that was not added to a parent would vanish when buildHeaderContent returns.
std::shared_ptr<UIButton> headerButton(UIView& parent, const CGRect& frame, std::string identifier,
                                       std::optional<std::string> title = std::nullopt) {
    auto button = std::make_shared<UIButton>(frame);
    button->setAccessibilityIdentifier(std::move(identifier));
    if (title) button->setTitle(std::move(title), UIControlState::normal);
    parent.addSubview(button);
    return button;
}

// What the interface file holds: the cover under the navigation area, the
// two tabs and their indicator, the hotel box and the guesthouse box. It is
// placed for 375 points; the header sets it to its own width, and the masks
// and the tabs' constraints carry every part to that width.
std::shared_ptr<UIView> buildHeaderContent(const AnyObject& owner) {
    using A = NSLayoutAttribute;
    namespace M = UIViewAutoresizingMask;
    // The outlets belong to the header, so the owner must be one. For another owner the result is
    // a bare 375 by 388 view with nothing connected.
    auto header = std::dynamic_pointer_cast<Header>(owner);
    const CGFloat width = 375;
    auto content = std::make_shared<UIView>(CGRect{0, 0, width, 388});
    if (!header) return content;

    auto cover = std::make_shared<UIImageView>(CGRect{0, 0, width, 220});
    cover->setAutoresizingMask(M::flexibleWidth);
    content->addSubview(cover);
    header->coverImageView = cover;

    // Added after the cover, so it lies over the picture. Its height constraint starts at 44 and
    // xibSetup adds the status bar's height to it.
    auto navigation = std::make_shared<UIView>(CGRect{0, 0, width, 44});
    navigation->setAutoresizingMask(M::flexibleWidth);
    content->addSubview(navigation);
    header->navgationViewHeightConstraint = sizeConstraint(navigation, A::height, 44);
    auto left = headerButton(*navigation, CGRect{0, 0, 44, 44}, "accommodation.navigation.left");
    auto right = headerButton(*navigation, CGRect{width - 44, 0, 44, 44}, "accommodation.navigation.right");
    // A flexible left margin keeps the button at the right edge when the header is wider than 375
    // points.
    right->setAutoresizingMask(M::flexibleLeftMargin);
    // Back shows its white arrow over the cover; the screen gives the right
    // button nothing to do, so it stands hidden rather than as an empty
    // square a finger could take.
    left->setImage(UIImage::named("ic_navbar_back_white"), UIControlState::normal);
    right->setHidden(true);
    header->leftButton = left;
    header->rightButton = right;
    connectHeaderButton(*left, header, &Header::leftButtonAction);
    connectHeaderButton(*right, header, &Header::rightButtonAction);

    auto hotelTab = headerButton(*content, CGRect{16, 180, 171, 48}, "accommodation.tab.hotel", "호텔");
    auto lodgeTab = headerButton(*content, CGRect{188, 180, 171, 48}, "accommodation.tab.lodge", "한인민박");
    // The two tabs share the width between the margins, side by side.
    pinConstraint(hotelTab, A::leading, content, A::leading, 16);
    // The tabs span 180 to 228. They reach 8 points below the 220 point cover and end exactly
    // where the two boxes begin.
    pinConstraint(hotelTab, A::top, content, A::top, 180);
    sizeConstraint(hotelTab, A::height, 48);
    pinConstraint(lodgeTab, A::leading, hotelTab, A::trailing, 1);
    pinConstraint(lodgeTab, A::top, hotelTab, A::top);
    pinConstraint(lodgeTab, A::height, hotelTab, A::height);
    // Half the width less 16.5 leaves room for both 16 point margins and the 1 point gap, 33
    // points in all. At 375 a tab is 187.5 - 16.5 = 171 wide, and at 414 it is 190.5, where 16 +
    // 190.5 + 1 + 190.5 + 16 gives 414 again. A change to a margin or the gap needs the constant
    // changed with it.
    auto halfWidth = [&](const std::shared_ptr<UIView>& view) {
        return std::make_shared<NSLayoutConstraint>(view, A::width, NSLayoutRelation::equal, content, A::width, 0.5,
                                                    -16.5);
    };
    NSLayoutConstraint::activate({halfWidth(hotelTab), halfWidth(lodgeTab)});
    // The setters are used rather than the weak fields because they also apply the shadow.
    header->setHotelSelectButton(hotelTab);
    header->setKoreanLodgeSelectButton(lodgeTab);
    connectHeaderButton(*hotelTab, header, &Header::hotelSelectButtonAction);
    connectHeaderButton(*lodgeTab, header, &Header::koreanLodgeSelectButtonAction);
    auto indicator = std::make_shared<UIView>(CGRect{16, 226, 171, 2});
    indicator->setBackgroundColor(ColorName::blue500.color());
    content->addSubview(indicator);
    header->headerIndicatorView = indicator;
    // This constraint is kept because updateIndicator slides the indicator by changing its
    // constant. Zero puts it under the hotel tab.
    header->headerIndicatorViewConstraintLeft = pinConstraint(indicator, A::leading, hotelTab, A::leading);
    pinConstraint(indicator, A::width, hotelTab, A::width);
    pinConstraint(indicator, A::bottom, hotelTab, A::bottom);
    sizeConstraint(indicator, A::height, 2);

    // Both boxes take the same frame, 228 to 388, and updateContainerView hides one of them. Four
    // rows of 40 fill this one.
    auto hotelBox = std::make_shared<UIView>(CGRect{16, 228, width - 32, 160});
    hotelBox->setAutoresizingMask(M::flexibleWidth);
    content->addSubview(hotelBox);
    header->hotelContainerView = hotelBox;
    auto destination = headerButton(*hotelBox, CGRect{0, 0, width - 32, 40}, "accommodation.destination", "어디로 가세요?");
    auto dates = headerButton(*hotelBox, CGRect{0, 40, width - 32, 40}, "accommodation.dates");
    auto people = headerButton(*hotelBox, CGRect{0, 80, width - 32, 40}, "accommodation.people");
    auto search = headerButton(*hotelBox, CGRect{0, 120, width - 32, 40}, "accommodation.search", "호텔 검색");
    for (const auto& row : {destination, dates, people, search}) row->setAutoresizingMask(M::flexibleWidth);
    // Starts disabled and gray. updateSearchConfirmButton enables it once the dates and a
    // searchable destination are there.
    search->setEnabled(false);
    search->setBackgroundColor(ColorName::gray200.color());
    // The names are easy to mix up: hotelSearchButton is the row that picks the destination, while
    // hotelConfirmButton is the one that runs the search.
    header->hotelSearchButton = destination;
    header->hotelCalendarButton = dates;
    header->hotelPeopleRoomButton = people;
    header->hotelConfirmButton = search;
    connectHeaderButton(*destination, header, &Header::hotelSearchButtonAction);
    connectHeaderButton(*dates, header, &Header::hotelCalendarButtonAction);
    connectHeaderButton(*people, header, &Header::hotelPeopleRoomButtonAction);
    connectHeaderButton(*search, header, &Header::hotelConfirmButtonAction);

    auto lodgeBox = std::make_shared<UIView>(CGRect{16, 228, width - 32, 160});
    lodgeBox->setAutoresizingMask(M::flexibleWidth);
    content->addSubview(lodgeBox);
    header->koreanLodgeContainerView = lodgeBox;
    auto badge = std::make_shared<EdgeInsetLabel>(CGRect{0, 0, 40, 20});
    lodgeBox->addSubview(badge);
    header->koreanLodgeBadge = badge;
    std::vector<std::shared_ptr<UIButton>> cityButtons;
    std::vector<std::shared_ptr<UIView>> loadingViews;
    const CGFloat cityWidth = (width - 32) / 3;
    for (int i = 0; i < kLodgeCityButtonCount; ++i) {
        // The remainder gives the column and the whole division the row. Button 4 lands in column
        // 1 of row 1, at x of about 114.3 and y 24 + 40 = 64.
        const CGRect frame{cityWidth * (i % 3), 24 + 40.0 * (i / 3), cityWidth, 40};
        // Every margin and the width give way in proportion: the three
        // columns keep sharing the box's width.
        const auto column = M::flexibleLeftMargin | M::flexibleWidth | M::flexibleRightMargin;
        auto city = headerButton(*lodgeBox, frame, "");
        city->setAutoresizingMask(column);
        // koreanLodgeCityButtonAction uses this tag as an index into lodgingCityInfos, so it must
        // stay equal to the button's place in the vector.
        city->setTag(i);
        connectHeaderButton(*city, header, &Header::koreanLodgeCityButtonAction);
        cityButtons.push_back(city);
        // The placeholder has the button's own frame and is added after it, so it covers the
        // button until updateKoreanLodgeButtons hides it.
        auto loading = std::make_shared<UIView>(frame);
        loading->setAutoresizingMask(column);
        lodgeBox->addSubview(loading);
        loadingViews.push_back(loading);
    }
    header->koreanLodgeCityButtons = std::move(cityButtons);
    header->koreanLodgeCityButtonLoadingViews = std::move(loadingViews);
    auto region = headerButton(*lodgeBox, CGRect{0, 120, width - 32, 40}, "accommodation.region", "지역 선택");
    region->setAutoresizingMask(M::flexibleWidth);
    header->koreanLodgeConfirmButton = region;
    connectHeaderButton(*region, header, &Header::koreanLodgeConfirmButtonAction);
    return content;
}

}  // namespace

// Checks the number before making a tab of it; a value other than 0 or 1 gives nullopt instead of
// an enum value without a name.
std::optional<Header::TabInfo> KOZAccommodationHomeHeaderView::tabInfo(int rawValue) {
    switch (rawValue) {
    case 0: return TabInfo::accommodation;
    case 1: return TabInfo::lodge;
    default: return std::nullopt;
    }
}

std::string KOZAccommodationHomeHeaderView::rawValue(KoreanLodgeBadgeType type) {
    switch (type) {
    case KoreanLodgeBadgeType::new_: return "NEW";
    case KoreanLodgeBadgeType::hot: return "HOT";
    case KoreanLodgeBadgeType::none: break;
    }
    return "";
}

// Compares with the text rawValue gives, so the two directions cannot disagree. The match is
// exact: "HOT" gives hot, while "hot" gives nullopt. A new badge type must be added to this list
// as well as to rawValue.
std::optional<Header::KoreanLodgeBadgeType> KOZAccommodationHomeHeaderView::koreanLodgeBadgeType(std::string_view raw) {
    for (auto type : {KoreanLodgeBadgeType::none, KoreanLodgeBadgeType::new_, KoreanLodgeBadgeType::hot})
        if (rawValue(type) == raw) return type;
    return std::nullopt;
}

// loadViewFromNib calls this for every header it loads, so a repeated call has to be harmless.
void registerAccommodationHomeHeaderNib() {
    const std::string name(kHeaderNibName);
    if (!UINib::isRegistered(name)) UINib::registerNib(name, buildHeaderContent);
}

// Builds nothing on purpose: loading the content needs shared_from_this, which does not work until
// a shared pointer owns the object. A header constructed directly has no outlets until xibSetup
// has run.
KOZAccommodationHomeHeaderView::KOZAccommodationHomeHeaderView(const CGRect& frame) : UIView(frame) {}
KOZAccommodationHomeHeaderView::~KOZAccommodationHomeHeaderView() = default;

std::shared_ptr<KOZAccommodationHomeHeaderView> KOZAccommodationHomeHeaderView::make(const CGRect& frame) {
    auto header = std::make_shared<KOZAccommodationHomeHeaderView>(frame);
    // xibSetup must come first, because the two calls after it use outlets that it connects.
    header->xibSetup();
    header->updateImage(std::nullopt);
    header->updateInitData();
    return header;
}

// Null disconnects the outlet and skips the shadow. The pointer is held weakly, since the content
// view owns the button.
void KOZAccommodationHomeHeaderView::setHotelSelectButton(const std::shared_ptr<UIButton>& button) {
    hotelSelectButton_ = button;
    if (button) giveTabShadow(*button);
}

void KOZAccommodationHomeHeaderView::setKoreanLodgeSelectButton(const std::shared_ptr<UIButton>& button) {
    koreanLodgeSelectButton_ = button;
    if (button) giveTabShadow(*button);
}

// The handler is stored first, so the new one receives the current tab. The call runs the whole
// selection again, including the cover's cross-fade, and needs the outlets that make() connects.
void KOZAccommodationHomeHeaderView::setTabSelectedHandler(std::function<void(TabInfo)> handler) {
    tabSelectedHandler_ = std::move(handler);
    tabSelectAction();
}

// Passes the header as the owner, which buildHeaderContent casts back to reach the outlets.
std::shared_ptr<UIView> KOZAccommodationHomeHeaderView::loadViewFromNib() {
    registerAccommodationHomeHeaderNib();
    return UINib::loadNibNamed(std::string(kHeaderNibName), shared_from_this());
}

void KOZAccommodationHomeHeaderView::xibSetup() {
    contentView = loadViewFromNib();
    if (contentView) {
        // Resizing from the 375 points the content was built for makes the autoresizing masks
        // stretch the cover, the navigation area and the boxes.
        contentView->setFrame(bounds());
        addSubview(contentView);
        // The tabs and the indicator under the first stand where their pins
        // put them at the header's width.
        const std::shared_ptr<UIView> pinned[] = {hotelSelectButton(), koreanLodgeSelectButton(),
                                                  headerIndicatorView.lock()};
        // The order follows the pins: the second tab and the indicator both hang on the hotel tab,
        // so that one is placed first.
        for (const auto& view : pinned)
            if (view) placeSubviewFromConstraints(*view);
    }
    auto height = headerOutlet(navgationViewHeightConstraint, "navgationViewHeightConstraint");
    // With a 20 point status bar the navigation area grows from 44 to 64. The sum starts from the
    // constant that the freshly built content has just set.
    height->setConstant(height->constant() + statusBarHeight());
}

void KOZAccommodationHomeHeaderView::updateInitData() {
    updatekoreanLodgeBadge(KoreanLodgeBadgeType::hot);
    viewModel = std::make_shared<KOZAccommodationHomeHeaderViewModel>();
    // The header owns the view model and the view model owns these handlers, so a strong capture
    // would keep both alive for good.
    std::weak_ptr<Header> weak = std::static_pointer_cast<Header>(shared_from_this());
    viewModel->updateDataReservationCalendarHandler = [weak] {
        if (auto self = weak.lock()) self->updateHotelReservationCalendarView();
    };
    viewModel->updateDataReservationPeopleRoomHandler = [weak] {
        if (auto self = weak.lock()) self->updateHotelReservationPeopleRoomView();
    };
    // The conditions are restored before the two titles are written, so the titles show the
    // restored values. The explicit updates also fill them when nothing was restored.
    loadLastestSearchConditions();
    updateHotelReservationPeopleRoomView();
    updateHotelReservationCalendarView();
    // Stored text that matches neither tab leaves currentTabIndex as it was, and the selection
    // still runs. With nothing stored, the selection waits for setTabSelectedHandler or a tap on a
    // tab.
    if (auto tab = KOZHotelSearchState::lastShownTab()) {
        if (*tab == string(TabInfo::accommodation)) currentTabIndex = TabInfo::accommodation;
        else if (*tab == string(TabInfo::lodge)) currentTabIndex = TabInfo::lodge;
        tabSelectAction();
    }
    if (koreanLodgeCityButtonLoadingViews) Loader::addLoaderToViews(*koreanLodgeCityButtonLoadingViews);
    headerOutlet(coverImageView, "coverImageView")->setBackgroundColor(ColorName::gray400.color());
}

// An absent cover list is treated like an empty one. The lists are replaced before the refresh,
// since updateIndicator picks the cover from them and updateKoreanLodgeButtons reads the cities.
// The tab handler is not called here.
void KOZAccommodationHomeHeaderView::updateHeaderView(
    std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> hotelCovers,
    std::optional<std::vector<std::shared_ptr<KOZBannerProtocol>>> lodgingCovers,
    std::vector<std::shared_ptr<KOZCityProtocol>> cities) {
    lodgingCityInfos = std::move(cities);
    hotelMainCovers = hotelCovers.value_or(std::vector<std::shared_ptr<KOZBannerProtocol>>{});
    lodgingMainCovers = lodgingCovers.value_or(std::vector<std::shared_ptr<KOZBannerProtocol>>{});
    updateIndicator();
    updateKoreanLodgeButtons();
}

void KOZAccommodationHomeHeaderView::updateImage(const std::optional<std::string>& urlString) {
    ext::load(*headerOutlet(coverImageView, "coverImageView"), urlString);
}

void KOZAccommodationHomeHeaderView::updateSearchConfirmButton() {
    auto button = headerOutlet(hotelConfirmButton, "hotelConfirmButton");
    // A destination without a partner template could never be searched.
    const bool enabled = viewModel && viewModel->startDate && viewModel->endDate && hotel_ && hotel_->patternUrl;
    // State and color are set together because the background is a fixed color that does not
    // follow the enabled state.
    button->setEnabled(enabled);
    button->setBackgroundColor(enabled ? ColorName::blue400.color() : ColorName::gray200.color());
}

void KOZAccommodationHomeHeaderView::leftButtonAction(UIButton&) {
    // The handler is copied before the call, here and in the other actions. A handler that
    // replaces or clears the member while it runs then does not destroy itself.
    if (auto handler = leftButtonActionHandler) handler();
}

void KOZAccommodationHomeHeaderView::rightButtonAction(UIButton&) {
    if (auto handler = rightButtonActionHandler) handler();
}

void KOZAccommodationHomeHeaderView::hotelSelectButtonAction(UIButton&) {
    using Accommodation = KOZStatistics::click::Accommodation;
    // Posted for every tap, also on the tab already shown, which is then selected and reported
    // again.
    KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::clickHotelTab{})}).post();
    currentTabIndex = TabInfo::accommodation;
    tabSelectAction();
}

void KOZAccommodationHomeHeaderView::koreanLodgeSelectButtonAction(UIButton&) {
    using Accommodation = KOZStatistics::click::Accommodation;
    KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::clickLodgingTab{})}).post();
    currentTabIndex = TabInfo::lodge;
    tabSelectAction();
}

// The order matters. updateIndicator writes currentTabIndex back from the hotel tab's selected
// flag, so the flags must be set before it runs, or the new choice would be overwritten by the old
// one. The handler comes last, so the owner finds the indicator and boxes already switched.
void KOZAccommodationHomeHeaderView::tabSelectAction() {
    auto hotelTab = headerOutlet(hotelSelectButton_, "hotelSelectButton");
    auto lodgeTab = headerOutlet(koreanLodgeSelectButton_, "koreanLodgeSelectButton");
    KOZHotelSearchState::storeLastShownTab(string(currentTabIndex));
    hotelTab->setSelected(currentTabIndex == TabInfo::accommodation);
    lodgeTab->setSelected(currentTabIndex == TabInfo::lodge);
    updateIndicator();
    updateContainerView();
    if (auto handler = tabSelectedHandler_) handler(currentTabIndex);
}

void KOZAccommodationHomeHeaderView::updateIndicator() {
    auto hotelTab = headerOutlet(hotelSelectButton_, "hotelSelectButton");
    auto lodgeTab = headerOutlet(koreanLodgeSelectButton_, "koreanLodgeSelectButton");
    auto indicatorLeft = headerOutlet(headerIndicatorViewConstraintLeft, "headerIndicatorViewConstraintLeft");
    auto cover = headerOutlet(coverImageView, "coverImageView");
    // Stops animations still running from a quick earlier switch, so the new slide does not
    // compete with them.
    hotelTab->layer().removeAllAnimations();
    lodgeTab->layer().removeAllAnimations();
    std::weak_ptr<UIView> weak = sharedView();
    // Settles outstanding layout without duration. Otherwise the animated pass further down would
    // also animate changes that have nothing to do with the indicator.
    UIView::animate(0, [weak] {
        if (auto self = weak.lock()) self->layoutIfNeeded();
    });
    // In a 375 point header the constant is 0 for the hotel tab and 171 for the other one. The
    // width is read from the tab's frame, so the tab must have been placed already, as xibSetup
    // does.
    indicatorLeft->setConstant(hotelTab->isSelected() ? 0 : hotelTab->frame().size.width);
    // The indicator stands where its pin to the hotel tab puts it, under
    // the chosen tab, as the phone lays it out.
    if (auto indicator = headerIndicatorView.lock()) placeSubviewFromConstraints(*indicator);
    UIView::animate(0.1, [weak] {
        if (auto self = weak.lock()) self->layoutIfNeeded();
    });
    // The selected flag decides here, not the earlier value of currentTabIndex. Setting
    // currentTabIndex alone and calling this method does not change the tab.
    currentTabIndex = hotelTab->isSelected() ? TabInfo::accommodation : TabInfo::lodge;
    auto address = coverAddress(currentTabIndex == TabInfo::accommodation ? hotelMainCovers : lodgingMainCovers);
    // The block holds the cover weakly and the address by value, so it touches neither the header
    // nor the cover lists when it runs.
    std::weak_ptr<UIImageView> weakCover = cover;
    UIView::transition(cover, 0.35, UIViewAnimationOptions::transitionCrossDissolve, [weakCover, address] {
        if (auto view = weakCover.lock()) ext::load(*view, address);
    });
    cover->setBackgroundColor(ColorName::gray400.color());
}

void KOZAccommodationHomeHeaderView::updateContainerView() {
    auto hotelBox = headerOutlet(hotelContainerView, "hotelContainerView");
    auto lodgeBox = headerOutlet(koreanLodgeContainerView, "koreanLodgeContainerView");
    // Both boxes follow this one flag, so exactly one of them is visible after the call.
    const bool hotelShown = headerOutlet(hotelSelectButton_, "hotelSelectButton")->isSelected();
    hotelBox->setHidden(!hotelShown);
    lodgeBox->setHidden(hotelShown);
}

void KOZAccommodationHomeHeaderView::updateHotelLocation(const KOZSearchHotelModel& chosen) { setHotel(chosen); }

// Nullopt clears the destination and leaves the title and the search button as they stand. On a
// fresh header those are the prompt and the disabled state from buildHeaderContent.
void KOZAccommodationHomeHeaderView::setHotel(std::optional<KOZSearchHotelModel> chosen) {
    hotel_ = std::move(chosen);
    if (!hotel_) return;
    auto style = ext::textStyle::font(ext::font::medium(16));
    ext::textStyle::lineBreak(ext::textStyle::colorName(ext::textStyle::kern(style, -0.3F), ColorName::gray800),
                              NSLineBreakMode::byTruncatingTail);
    headerOutlet(hotelSearchButton, "hotelSearchButton")->setAttributedTitle(style.apply(hotel_->name), UIControlState::normal);
    // Has to follow the assignment of hotel_, because the check reads the destination's
    // patternUrl.
    updateSearchConfirmButton();
}

void KOZAccommodationHomeHeaderView::updateHotelReservationCalendarView() {
    auto button = headerOutlet(hotelCalendarButton, "hotelCalendarButton");
    // Both dates are needed; with one missing the previous title stays. A full title reads like
    // "3월 5일 (수) - 3월 7일 (금)".
    if (!viewModel || !viewModel->startDate || !viewModel->endDate) return;
    button->setTitle(headerDayText(*viewModel->startDate) + " - " + headerDayText(*viewModel->endDate),
                     UIControlState::normal);
}

void KOZAccommodationHomeHeaderView::updateHotelReservationPeopleRoomView() {
    auto button = headerOutlet(hotelPeopleRoomButton, "hotelPeopleRoomButton");
    if (!viewModel) return;
    // Two adults, one child and one room read "성인 2, 어린이 1 / 객실 1".
    button->setTitle("성인 " + std::to_string(viewModel->adultReservationCount) + ", 어린이 " +
                         std::to_string(viewModel->childReservationCount) + " / 객실 " +
                         std::to_string(viewModel->roomReservationCount),
                     UIControlState::normal);
}

// Matches buttons and cities by position. With four cities, buttons 0 to 3 get names and 4 and 5
// are left blank; cities beyond the last button are not shown. The placeholders go even when the
// list is empty. Blanking each title first removes the name from an earlier, longer list.
void KOZAccommodationHomeHeaderView::updateKoreanLodgeButtons() {
    if (koreanLodgeCityButtonLoadingViews) {
        for (const auto& loading : *koreanLodgeCityButtonLoadingViews) loading->setHidden(true);
    }
    if (!koreanLodgeCityButtons) return;
    for (std::size_t i = 0; i < koreanLodgeCityButtons->size(); ++i) {
        const auto& button = (*koreanLodgeCityButtons)[i];
        button->setTitle(std::string(), UIControlState::normal);
        button->setSelected(false);
        if (i < lodgingCityInfos.size() && lodgingCityInfos[i]) {
            button->setTitle(lodgingCityInfos[i]->name().value_or(""), UIControlState::normal);
        }
    }
}

void KOZAccommodationHomeHeaderView::hotelSearchButtonAction(UIButton&) {
    using Accommodation = KOZStatistics::click::Accommodation;
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickSearch{std::string(QxChannel::HOTEL_HOME)})})
        .post();
    if (auto handler = hotelSearchButtonHandler) handler();
}

void KOZAccommodationHomeHeaderView::hotelCalendarButtonAction(UIButton&) {
    if (auto handler = hotelCalendarButtonHandler) handler();
}

void KOZAccommodationHomeHeaderView::hotelPeopleRoomButtonAction(UIButton&) {
    using Accommodation = KOZStatistics::click::Accommodation;
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickPeopleOfHotels{std::string(QxChannel::HOTEL_HOME)})})
        .post();
    if (auto handler = hotelPeopleRoomButtonHandler) handler();
}

void KOZAccommodationHomeHeaderView::hotelConfirmButtonAction(UIButton&) {
    // Checks the dates and the destination itself instead of relying on the button's enabled
    // state, since the action can also be called directly.
    if (!viewModel || !viewModel->startDate || !viewModel->endDate || !hotel_) return;
    // The destination, days and counts are copied before the handler runs. If the owner changes
    // the header from inside the handler, the search stored afterwards is still the one that was
    // opened.
    const auto destination = *hotel_;
    const auto checkIn = KOZHotelSearchState::wireDay(*viewModel->startDate);
    const auto checkOut = KOZHotelSearchState::wireDay(*viewModel->endDate);
    const auto adults = viewModel->adultReservationCount;
    const auto children = viewModel->childReservationCount;
    const auto rooms = viewModel->roomReservationCount;
    auto address = KOZHotelSearchState::partnerAddress(destination, adults, children, rooms, checkIn, checkOut);
    // Without an address nothing is posted, opened or stored, so the last stored search stays.
    if (!address) return;
    KOZStatistics2::EventBuilder::enter_hotel(KOZStatistics2::Screen::accommodation_hotelmain.identifier(),
                                              StatPropertyValue::hotel_main, StatPropertyValue::search_hotel,
                                              std::nullopt, std::nullopt, std::nullopt, *address)
        .post();
    if (auto handler = hotelConfirmButtonHandler) handler(*address);
    storeLastestSearchConditions(checkIn, checkOut, adults, children, rooms, destination);
    KOZStatistics::event(KOZStatistics::event::searchHotels{std::string(QxChannel::HOTEL_HOME), checkIn, checkOut,
                                                            adults, children, rooms})
        .post();
}

void KOZAccommodationHomeHeaderView::koreanLodgeCityButtonAction(UIButton& sender) {
    const auto tag = sender.tag();
    // A tag past the end belongs to a button without a city: with four cities, a tap on button 4
    // ends here. Before the cities arrive, this holds for all six.
    if (tag < 0 || static_cast<std::size_t>(tag) >= lodgingCityInfos.size()) return;
    // Copies the shared pointer, so the city outlives a handler that replaces lodgingCityInfos;
    // the statistics after the call still read it.
    const auto city = lodgingCityInfos[static_cast<std::size_t>(tag)];
    if (!city) return;
    if (auto handler = koreanLodgeCityButtonHandler) {
        // The cast gives null when the entry implements KOZCityProtocol without being a KOZCity,
        // so the handler must be ready for a null city.
        handler(KOZCountry::make(city->countryKeyName(), city->countryName()), std::dynamic_pointer_cast<KOZCity>(city));
    }
    using Accommodation = KOZStatistics::click::Accommodation;
    KOZStatistics::click(KOZStatistics::click::accommodation{Accommodation(Accommodation::clickPopularCity{
                             std::string(QxChannel::LODGING_HOME), city->keyName(), city->countryKeyName()})})
        .post();
}

void KOZAccommodationHomeHeaderView::koreanLodgeConfirmButtonAction(UIButton&) {
    if (auto handler = koreanLodgeConfirmButtonHandler) handler();
    using Accommodation = KOZStatistics::click::Accommodation;
    KOZStatistics::click(KOZStatistics::click::accommodation{
                             Accommodation(Accommodation::clickCityOfLodging{std::string(QxChannel::LODGING_HOME)})})
        .post();
}

void KOZAccommodationHomeHeaderView::updatekoreanLodgeBadge(KoreanLodgeBadgeType type) {
    auto badge = headerOutlet(koreanLodgeBadge, "koreanLodgeBadge");
    if (type == KoreanLodgeBadgeType::none) {
        // The old text stays on the hidden label; the next visible type overwrites it.
        badge->setHidden(true);
        return;
    }
    badge->setHidden(false);
    badge->setText(rawValue(type));
}

// Offers the view model's present values as the starting conditions and takes over what
// KOZHotelSearchState makes of them. When that returns nothing, the dates, counts and destination
// all stay as they are.
void KOZAccommodationHomeHeaderView::loadLastestSearchConditions() {
    if (!viewModel) return;
    KOZHotelSearchConditions made;
    // Without a start date the stay starts now, and without an end date it ends on its check-in,
    // so both days are set before the restore.
    made.checkIn = viewModel->startDate.value_or(Date::now());
    made.checkOut = viewModel->endDate.value_or(made.checkIn);
    made.adultCount = viewModel->adultReservationCount;
    made.childCount = viewModel->childReservationCount;
    made.roomCount = viewModel->roomReservationCount;
    auto restored = KOZHotelSearchState::restoredConditions(made, Date::now());
    if (!restored) return;
    // The two dates are replaced as a pair, so a restored check-in is not combined with the view
    // model's own check-out.
    if (restored->checkIn != made.checkIn) {
        viewModel->startDate = restored->checkIn;
        viewModel->endDate = restored->checkOut;
    }
    viewModel->updateReservationPeopleRoomView(restored->adultCount, restored->childCount, restored->roomCount);
    // Comes after the dates because setHotel ends in updateSearchConfirmButton, which reads them
    // to decide whether a search is possible.
    setHotel(KOZHotelSearchState::lastDestination());
}

// Expects the days as text already formed by wireDay, as hotelConfirmButtonAction passes them.
// What is stored here is what loadLastestSearchConditions draws on for the next header.
void KOZAccommodationHomeHeaderView::storeLastestSearchConditions(const std::string& checkIn,
                                                                  const std::string& checkOut,
                                                                  std::int64_t adultCount, std::int64_t childCount,
                                                                  std::int64_t roomCount,
                                                                  const KOZSearchHotelModel& chosen) {
    KOZHotelSearchState::storeSearch(checkIn, checkOut, adultCount, childCount, roomCount, chosen);
}
