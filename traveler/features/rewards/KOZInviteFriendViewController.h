#pragma once

#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/config/vocabulary/RequestState.h"
#include "traveler/ui/base/KOZViewController.h"

#include <functional>
#include <memory>
#include <string>

class KOZInviteFriendViewModel;

// "친구 초대": the invitation event and the signed-in traveller's personal
// link, shared through KakaoTalk (a feed message with the event's picture),
// Facebook (the share dialog) or the pasteboard. Every share first posts its
// event, then passes the gate: signed out gets "로그인이 필요합니다.", a
// verified phone shares at once, anyone else is offered the phone
// verification (a share is not resumed after it; the traveller taps again).
//
// The link is read once when the view loads; without one the screen says
// "초대 URL 생성에 실패하였습니다." and leaves with back() (pushed: popped;
// presented: dismissed), sending nothing. Leaving the verification closes
// only the verification. Actions do nothing once the screen has gone. Main
// thread only.
class KOZInviteFriendViewController : public KOZViewController, public UITableViewDelegate {
public:
    using ShareType = KOZStatistics::click::ShareType;

    static constexpr const char* kakaoTitle = "어서 와, 코주나는 처음이지?";
    static constexpr const char* kakaoDescription =
        "친구의 초대를 받고 대한민국 NO.1 투어&액티비티 코주나에 가입하시면 바로 사용가능한 3천원 쿠폰을 드립니다.";

    KOZInviteFriendViewController();

    std::shared_ptr<UITableView> tableView;
    const std::shared_ptr<KOZInviteFriendViewModel> viewModel;
    std::string inviteFriendURL;
    RequestState state() const { return state_; }
    // isLoading starts the loading indicator, loaded stops it.
    void setState(RequestState state);

    virtual void setup(const std::shared_ptr<UITableView>& table);
    virtual void setupViewModel();
    // The share gate for channel `type`; runs `verifyCompleteHandler` only
    // for a signed-in traveller with a verified phone.
    virtual void showVerifyPhoneNumber(ShareType type, std::function<void()> verifyCompleteHandler);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;

    // UITableViewDelegate
    std::optional<CGFloat> heightForRowAt(UITableView& tableView, const IndexPath& indexPath) override;
    void didSelectRowAt(UITableView& tableView, const IndexPath& indexPath) override;

private:
    void shareKakao();
    void shareFacebook();
    void copyLink();

    RequestState state_ = RequestState::notLoaded;
};
