/*
 * Drives the friend-invitation screen from loading to sharing. viewDidLoad first looks for the
 * traveller's link and gives up without one; otherwise it prepares the table, then the view
 * model's handlers and sections, and starts the fetch last. A share tap runs one of those
 * handlers, which posts its event, passes through showVerifyPhoneNumber and only then reaches the
 * method of its channel. The closures made here hold the screen weakly, since the view model and
 * alerts that keep them must not keep the screen alive.
 */
#include "traveler/features/rewards/KOZInviteFriendViewController.h"

#include "platform/ui/controllers/UIAlertController.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/rewards/KOZInviteFriendRows.h"
#include "traveler/features/rewards/KOZInviteFriendViewModel.h"
#include "traveler/features/rewards/KOZRewardsSupport.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZNavigatorVerification.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/kit/KOZShare.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

constexpr const char* kInviteNoLink = "초대 URL 생성에 실패하였습니다.";
constexpr const char* kInviteLoginNeeded = "로그인이 필요합니다.";
constexpr const char* kInviteVerifyTitle = "친구를 초대하고 포인트를 받으려면 휴대폰 번호 인증이 필요합니다. ";
// Only a guess for the scroll extent until a row has been measured; the real heights are
// automatic.
constexpr CGFloat kInviteEstimatedRowHeight = 120;

// The share events, the terms event and the screen name all take the identifier from here, so they
// agree.
std::string_view inviteScreen() { return KOZStatistics2::Screen::invite.identifier(); }

void inviteToast(std::string_view text) { std::make_shared<KOZToast>(std::string(text))->show(); }

// `result` tells how the gate in showVerifyPhoneNumber ended: "noauth", "nophone" or "success".
// The last means the gate was passed, not that the share itself went through.
void inviteClick(KOZStatistics::click::ShareType type, const char* result) {
    using K = KOZStatistics::click;
    K(K::inviteFriendQx{K::InviteFriendTypeQx::clickInvitationLink{type, result}}).post();
}

void kakaoFailAlert(const std::string& message) {
    showAlert(std::nullopt, message,
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::confirm), UIAlertActionStyle::cancel)});
}

}  // namespace

KOZInviteFriendViewController::KOZInviteFriendViewController()
    : KOZViewController(std::string("KOZInviteFriendViewController")),
      viewModel(std::make_shared<KOZInviteFriendViewModel>()) {}

// Only two states touch the indicator; others are just recorded. Whoever sets isLoading has to see
// that loaded follows on success and on failure, or the indicator keeps running.
void KOZInviteFriendViewController::setState(RequestState state) {
    state_ = state;
    if (state == RequestState::isLoading) startIndicator(0);
    if (state == RequestState::loaded) stopIndicator();
}

void KOZInviteFriendViewController::viewDidLoad() {
    KOZViewController::viewDidLoad();
    updateNavigation(std::optional<std::string>("친구 초대"));
    const auto& user = loginUser();
    // A signed-out visitor and a user without a link are treated alike: both give nullopt and take
    // the exit below.
    auto link = user ? user->inviteFriendURL() : std::nullopt;
    if (!link) {
        inviteToast(kInviteNoLink);
        back();
        // Returning here leaves tableView null, the handlers unset and the fetch unsent.
        return;
    }
    // A copy, so the shares use the link as it was when the view loaded, whatever happens to the
    // user afterwards.
    inviteFriendURL = *link;
    auto table = std::make_shared<UITableView>(view()->bounds());
    table->setAccessibilityIdentifier("invite.table");
    // It fills the screen below the opaque bar it is laid out under.
    table->setAutoresizingMask(UIViewAutoresizingMask::flexibleWidth | UIViewAutoresizingMask::flexibleHeight);
    view()->setBackgroundColor(ColorName::white.color());
    view()->addSubview(table);
    setup(table);
    setupViewModel();
    // Comes last so that the delegate, the handlers and the table are in place when the answer
    // arrives.
    viewModel->fetchInviteFriendInfo();
}

// A null table is stored as well, but nothing is configured for it.
void KOZInviteFriendViewController::setup(const std::shared_ptr<UITableView>& table) {
    tableView = table;
    if (!table) return;
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(rewards::shared(*this)));
    table->estimatedRowHeight = kInviteEstimatedRowHeight;
    table->rowHeight = UITableViewAutomaticDimension;
    // Lets the last row scroll 70 points clear of the bottom edge.
    table->setContentInset(UIEdgeInsets{0, 0, 70, 0});
    // Each name serves both as nib name and as reuse identifier, and has to equal the name the
    // row's model passes to TableViewCellModel.
    for (auto name : {kKOZInviteFriendTopTableViewCell, kKOZInviteFriendShareTableViewCell,
                      kKOZInviteFriendInfoTableViewCell, kKOZInviteFriendTermsTableViewCell})
        table->registerNib(std::string(name), std::string(name));
}

void KOZInviteFriendViewController::setupViewModel() {
    std::weak_ptr<KOZInviteFriendViewController> weak = rewards::shared(*this);
    viewModel->delegate = weak;
    // Makes the handler for one channel from its share method, its type for the click statistics
    // and its event builder. The event is posted before the gate, so taps that the gate turns away
    // are counted too.
    const auto action = [weak](void (KOZInviteFriendViewController::*step)(), ShareType type,
                               KOZStatisticsData (*event)(std::string_view)) {
        return [weak, step, type, event] {
            auto self = weak.lock();
            if (!self) return;
            event(inviteScreen()).post();
            // The continuation takes the weak pointer again instead of `self`, so a gate that kept
            // it would not keep the screen.
            self->showVerifyPhoneNumber(type, [weak, step] {
                if (auto screen = weak.lock()) ((*screen).*step)();
            });
        };
    };
    using Events = KOZStatistics2::EventBuilder;
    viewModel->kakaoHandler = action(&KOZInviteFriendViewController::shareKakao, ShareType::Case::kakaotalk,
                                     &Events::share_kakao);
    viewModel->facebookHandler = action(&KOZInviteFriendViewController::shareFacebook, ShareType::Case::facebook,
                                        &Events::share_facebook);
    viewModel->urlLinkHandler = action(&KOZInviteFriendViewController::copyLink, ShareType::Case::link,
                                       &Events::share_link);
    // The share row's model keeps the handlers it is constructed with, so they have to be set
    // before the sections are built.
    viewModel->setupTableViewSection(tableView);
}

// Needs the event for its picture and button title. No event yet and an event without a picture
// end the same way, in the failure alert.
void KOZInviteFriendViewController::shareKakao() {
    const auto event = viewModel->inviteFriendModel;
    auto picture = event ? event->messageImage() : std::nullopt;
    if (!picture) {
        kakaoFailAlert(std::string(Constants::StringValue::shareKakaoFail));
        return;
    }
    // Set only after the picture check, so the early return above cannot leave the indicator
    // running.
    setState(RequestState::isLoading);
    KOZShareKakao::Content content;
    content.title = kakaoTitle;
    content.desc = std::string(kakaoDescription);
    // An event without a button title falls back to the default of the share kit.
    content.webButtonTitle = event->eventButtonTitle().value_or(std::string(KOZShareKakao::defaultWebButtonTitle));
    content.imageURL = *picture;
    content.link = inviteFriendURL;
    std::weak_ptr<KOZInviteFriendViewController> weak = rewards::shared(*this);
    KOZShareManager::item(std::make_shared<KOZShareKakao>(
                              std::move(content),
                              [weak] {
                                  if (auto self = weak.lock()) self->setState(RequestState::loaded);
                              },
                              [weak](const std::string& message) {
                                  // Stops the indicator before the alert comes up, matching the
                                  // isLoading set above.
                                  if (auto self = weak.lock()) self->setState(RequestState::loaded);
                                  // The reason is appended in brackets: with the message "timeout"
                                  // the alert reads as the standard failure text followed by
                                  // "(timeout)".
                                  kakaoFailAlert(std::string(Constants::StringValue::shareKakaoFail) + "(" + message +
                                                 ")");
                              }))
        .share();
}

// Sends just the link and a hashtag, so unlike shareKakao it does not depend on the event having
// been fetched.
void KOZInviteFriendViewController::shareFacebook() {
    KOZShareManager::item(std::make_shared<KOZShareFacebook>(inviteFriendURL, "#코주나", rewards::shared(*this))).share();
}

void KOZInviteFriendViewController::copyLink() {
    KOZShareManager::item(std::make_shared<KOZShareURLLink>(inviteFriendURL)).share();
    inviteToast(Constants::StringValue::shareLinkSuccess);
}

// Each of the three ways out posts exactly one click with its own result. The user is looked up on
// every call, so signing in or verifying the phone takes effect at the next tap.
void KOZInviteFriendViewController::showVerifyPhoneNumber(ShareType type, std::function<void()> verifyCompleteHandler) {
    const auto& user = loginUser();
    if (!user) {
        inviteToast(kInviteLoginNeeded);
        inviteClick(type, "noauth");
        return;
    }
    if (user->phoneVerified()) {
        // Posted before the handler runs, so the click is recorded even if the share then fails.
        inviteClick(type, "success");
        if (verifyCompleteHandler) verifyCompleteHandler();
        return;
    }
    // The alert can stay up after the screen has gone; the verify button then does nothing.
    std::weak_ptr<KOZInviteFriendViewController> weak = rewards::shared(*this);
    auto verify = std::make_shared<UIAlertAction>(std::string("인증하기"), UIAlertActionStyle::default_,
                                                  [weak](UIAlertAction&) {
                                                      auto self = weak.lock();
                                                      if (!self) return;
                                                      // The flow closes only itself when it is left.
                                                      (void)navigator().present(
                                                          KOZNavigatorVerification(KOZNavigatorVerification::ViewType::verify),
                                                          Navigator::navigationController(), self);
                                                  });
    showAlert(std::string(kInviteVerifyTitle), std::nullopt,
              {std::make_shared<UIAlertAction>(std::string("취소하기"), UIAlertActionStyle::cancel), verify});
    // Recorded as soon as the prompt is requested, whichever button is pressed afterwards.
    inviteClick(type, "nophone");
}

// Unlike the fetch in viewDidLoad, this runs each time the screen comes back into view, so the bar
// is restored after a page that changed it.
void KOZInviteFriendViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (viewModel) viewModel->shown();
    (void)ext::showOpaqueNavigationBar(*this, animated, {.hidesBottomLine = false});
}

void KOZInviteFriendViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::Screen::make.invite().post();
    ext::setCurrentScreenName(*this, std::string(inviteScreen()));
}

// The same answer for each row, equal to the rowHeight given in setup.
std::optional<CGFloat> KOZInviteFriendViewController::heightForRowAt(UITableView&, const IndexPath&) {
    return UITableViewAutomaticDimension;
}

// Deselects first, so that the highlight goes away on rows without an action as well.
void KOZInviteFriendViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // The row is known by its cell's type, not by its index, so reordering the sections does not
    // break it. A null cell fails the cast and is ignored too.
    if (!std::dynamic_pointer_cast<KOZInviteFriendTermsTableViewCell>(table.cellForRow(indexPath))) return;
    KOZStatistics2::Event::make.click_terms(inviteScreen()).post();
    ::present(KOZWebLink(WebViewType::accessTerms{TermType::inviteFriend}));
}
