/*
 * Turns the sign-in state into row models and hands them to the table's data source. Setup binds
 * the source and adds the sections, then calls the rebuild, which returns at once while no source
 * is bound. The rebuild empties the sections, fills them from the login state and reloads last.
 * Rows with buttons carry closures that make their event or scene first and then reach the screen
 * through ifReachable; plain menu rows carry no action, only text, image and separator lines.
 */
#include "traveler/features/account/profile/KOZProfileViewModel.h"

#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/extensions/foundation/CoreExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/features/account/KOZVerifyInputPhoneNumberViewController.h"
#include "traveler/features/account/profile/KOZProfileInfoTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileOpenGuideAppTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileScreens.h"
#include "traveler/features/account/profile/KOZProfileUnLoginTableViewCell.h"
#include "traveler/features/account/profile/KOZProfileViewController.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"

#include <string>
#include <utility>

namespace {

using ProfileRowSection = KOZProfileViewModel::Section;

// Kept in raw-value order, because rows are later looked up by raw value while the table shows the
// sections in the order they are added.
constexpr ProfileRowSection kProfileSections[] = {ProfileRowSection::loginArea, ProfileRowSection::reservation,
                                                  ProfileRowSection::invite, ProfileRowSection::customerCenter,
                                                  ProfileRowSection::gudieAppInfo};

// Callers pass a fixed true or false instead of asking isLogin() at the tap, since each closure
// belongs to a row built for one state only.
std::string_view profileScreenName(bool loggedIn) {
    return loggedIn ? KOZStatistics2::Screen::profile_login.identifier()
                    : KOZStatistics2::Screen::profile_logout.identifier();
}

// The two lines of one rebuild: full width or inset 15 points, one device
// pixel high, gray300; a new value for every row that asks.
struct ProfileSeparators {
    // Sizes are read when a rebuild starts: at a scale of 3 the height is 1/3 point.
    CGRect full{0, 0, SCREEN_WIDTH(), 1 / UIWindow::screenScale()};
    // The width loses the same 15 points the origin gains, so the line still ends at the right
    // edge: on a 375-point screen it runs from 15 for 360 points.
    CGRect inset{15, 0, SCREEN_WIDTH() - 15, 1 / UIWindow::screenScale()};
    // A view can sit in only one superview, so a shared line would leave the first row when the
    // second took it.
    std::shared_ptr<KOZSeparatorView> make(bool isFull) const {
        return std::make_shared<KOZSeparatorView>(isFull ? full : inset, ColorName::gray300.color(), true);
    }
};

enum class ProfileLine { none, full, inset };

// An absent detail, a null image or ProfileLine::none leaves that argument at its default.
// Neighbouring rows share one line, drawn as the upper row's bottom, so the lower row passes none
// for its top.
std::shared_ptr<KOZDefaultTableModel> profileMenuRow(const ProfileSeparators& lines, std::string title,
                                                     std::optional<std::string> detail, const char* image,
                                                     ProfileLine top, ProfileLine bottom) {
    KOZDefaultTableModel::Arguments arguments;
    arguments.title = std::move(title);
    arguments.detailText = std::move(detail);
    if (image) arguments.image = UIImage::named(image);
    arguments.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    if (top != ProfileLine::none) arguments.topSeparatorView = lines.make(top == ProfileLine::full);
    if (bottom != ProfileLine::none) arguments.bottomSeparatorView = lines.make(bottom == ProfileLine::full);
    return std::make_shared<KOZDefaultTableModel>(std::move(arguments));
}

// Runs `step` with the screen when both this view model and its screen still exist.
template <class Step>
void ifReachable(const std::weak_ptr<KOZProfileViewModel>& weak, Step step) {
    // Both locks are held as locals until `step` returns, so neither object can go away midway.
    // The step runs before this returns, which is why callers may capture their locals by
    // reference.
    auto self = weak.lock();
    auto screen = self ? self->delegate.lock() : nullptr;
    if (screen) step(*screen);
}

}  // namespace

std::optional<KOZProfileViewModel::Section> KOZProfileViewModel::sectionFromRawValue(int rawValue) {
    // The bound follows the last enumerator: 4 gives gudieAppInfo, 5 and -1 give nothing. A new
    // section needs it raised.
    if (rawValue < 0 || rawValue > 4) return std::nullopt;
    return static_cast<Section>(rawValue);
}

// Needs an owning shared_ptr: on an object made any other way, or inside the constructor,
// shared_from_this throws.
std::weak_ptr<KOZProfileViewModel> KOZProfileViewModel::weakSelf() {
    return std::static_pointer_cast<KOZProfileViewModel>(shared_from_this());
}

void KOZProfileViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    if (!tableViewDataSource) return;
    tableViewDataSource->removeAllSections();
    for (auto section : kProfileSections) tableViewDataSource->addSection(static_cast<int>(section));
    updateNewValue();
}

void KOZProfileViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    // Only rows are removed. The sections stay even when they end up empty, so customerCenter
    // remains number 3 for a signed-out user too.
    for (const auto& section : tableViewDataSource->sections()) section->removeAll();
    const ProfileSeparators lines;
    auto section = [this](Section which) { return tableViewDataSource->section(static_cast<int>(which)); };
    const auto weak = weakSelf();
    // May be null even in the signed-in branch, so every use below checks it. No row closure
    // captures it; the values are copied into the rows now.
    const auto& user = loginUser();

    if (isLogin()) {
        auto login = section(Section::loginArea);
        login->append(std::make_shared<KOZProfileInfoModel>(
            [weak] {
                KOZStatistics2::Event::make.click_setting(profileScreenName(true)).post();
                auto settings = makeProfileScene(kKOZProfileSettingViewController);
                // Must be set before the push, which is when the navigation controller reads it.
                if (settings) settings->hidesBottomBarWhenPushed = true;
                ifReachable(weak, [&](KOZProfileViewController& screen) {
                    auto navigation = screen.navigationController();
                    if (navigation && settings) navigation->pushViewController(settings, true);
                });
            },
            [weak] {
                auto navigation = makeVerifyNavigation();
                // The verification screen is expected at the root of the navigation. An empty
                // stack or another type gives null, and the navigation is then presented without a
                // type or a completion handler.
                auto phone = navigation ? std::dynamic_pointer_cast<KOZVerifyInputPhoneNumberViewController>(
                                              navigation->viewControllers().empty() ? nullptr
                                                                                    : navigation->viewControllers().front())
                                        : nullptr;
                if (phone) {
                    phone->type = KOZVerifyInputPhoneNumberViewController::ViewType::verify;
                    phone->completionHandler = [weak] {
                        // Dismissing from the profile screen, which lies beneath the flow, closes
                        // the whole navigation and not just its top screen.
                        ifReachable(weak, [](KOZProfileViewController& screen) { screen.dismiss(true); });
                    };
                }
                ifReachable(weak, [&](KOZProfileViewController& screen) {
                    if (navigation) KOZPresenter::present(navigation, screen.sharedController(), true);
                });
            }));
        // Points come at row 1 and coupons at row 2, behind the info row at 0. Without a user they
        // read "0원" and "0장".
        login->append(profileMenuRow(lines, "내 포인트", ext::DecimalString(user ? user->point() : 0) + "원",
                                     "ic_point_md_gray_600", ProfileLine::none, ProfileLine::inset));
        login->append(profileMenuRow(lines, "내 쿠폰",
                                     std::to_string(user ? user->activeCouponCodeCount() : 0) + "장",
                                     "ic_coupon_md_gray_600", ProfileLine::none, ProfileLine::full));
        auto trips = section(Section::reservation);
        // Only whether reviews wait matters, not how many: 3 waiting shows "후기쓰기", 0 shows no
        // detail.
        const bool reviewsWaiting = user && user->waitingReviewsCount() > 0;
        trips->append(profileMenuRow(lines, "지난 여행 · 후기",
                                     reviewsWaiting ? std::optional<std::string>("후기쓰기") : std::nullopt,
                                     "ic_write_md_gray_600", ProfileLine::full, ProfileLine::inset));
        trips->append(profileMenuRow(lines, "취소된 여행", std::nullopt, "ic_canceled_md_gray_600", ProfileLine::none,
                                     ProfileLine::full));
        // Without an invite URL the section stays empty.
        if (user && user->inviteFriendURL())
            section(Section::invite)->append(profileMenuRow(lines, "친구초대", "2,000 포인트 받기",
                                                            "ic_invite_md_gray_600", ProfileLine::full,
                                                            ProfileLine::full));
    } else {
        // Builds one login action per method: the event is posted first, then the member function
        // is called on the screen. The call through the pointer is virtual, so a subclass's
        // override runs.
        auto tryLogin = [weak](std::string_view method, void (KOZProfileViewController::*login)()) {
            // Copies the string_view but not its characters, so `method` must name text that
            // outlives the row.
            return [weak, method, login] {
                KOZStatistics2::Event::make.try_login(profileScreenName(false), method).post();
                ifReachable(weak, [login](KOZProfileViewController& screen) { (screen.*login)(); });
            };
        };
        section(Section::loginArea)
            ->append(std::make_shared<KOZProfileUnLoginModel>(
                tryLogin(StatPropertyValue::facebook, &KOZProfileViewController::fbLogin),
                tryLogin(StatPropertyValue::naver, &KOZProfileViewController::naverLogin),
                tryLogin(StatPropertyValue::email, &KOZProfileViewController::emailLogin), [weak] {
                    KOZStatistics2::Event::make.click_signup(profileScreenName(false)).post();
                    ifReachable(weak, [](KOZProfileViewController& screen) { screen.signUp(); });
                }));
    }

    // These three rows are added in both sign-in states.
    auto service = section(Section::customerCenter);
    service->append(profileMenuRow(lines, "고객센터", std::nullopt, nullptr, ProfileLine::full, ProfileLine::inset));
    service->append(profileMenuRow(lines, "자주 묻는 질문", std::nullopt, nullptr, ProfileLine::none, ProfileLine::inset));
    service->append(profileMenuRow(lines, "이용 약관", std::nullopt, nullptr, ProfileLine::none, ProfileLine::full));

    // Needs both conditions; otherwise the last section has no rows.
    if (isLogin() && guideUser())
        section(Section::gudieAppInfo)->append(std::make_shared<KOZProfileOpenGuideAppModel>([weak] {
            ifReachable(weak, [](KOZProfileViewController& screen) { screen.openGuideApp(); });
        }));

    // Comes after the last append, so the table reads the finished rows and not a half-filled set.
    tableViewDataSource->reloadData();
}
