#include "traveler/features/messaging/KOZMessageDetailViewController.h"

#include "KOZNetworkManager/KOZNetworkManagerDefine.h"
#include "platform/foundation/dates/TimeZone.h"
#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UINavigationBar.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controls/UITapGestureRecognizer.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintLayout.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/layout/UILayoutGuide.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/config/Storyboard.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/config/vocabulary/NotificationName.h"
#include "traveler/extensions/foundation/DateExtensions.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/KOZPresenter.h"
#include "traveler/extensions/ui/UIScrollViewExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/messaging/KOZMessagingScreens.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/models/messaging/KOZMessage.h"
#include "traveler/models/messaging/KOZRoom.h"
#include "traveler/models/messaging/KOZRoomDetail.h"
#include "traveler/models/messaging/KOZRoomMember.h"
#include "traveler/models/trips/KOZReservation.h"
#include "traveler/models/trips/KOZTravelerStatusHelper.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/base/KOZTabBarController.h"
#include "traveler/ui/cells/support/CellConstraints.h"
#include "traveler/ui/kit/KOZToast.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"
#include "traveler/ui/kit/KOZKeyboardFollower.h"

#include <algorithm>
#include <utility>

namespace {

constexpr CGFloat kChatBannerHeight = 60;
constexpr CGFloat kChatWriteAreaHeight = 49;
constexpr double kChatGuideClockInterval = 60;

std::shared_ptr<UILabel> chatLabel(const CGRect& frame, CGFloat size, const ColorName& color) {
    auto label = std::make_shared<UILabel>(frame);
    label->setFont(ext::font::regular(size));
    label->setTextColor(color.color());
    return label;
}

}  // namespace

KOZMessageDetailViewController::KOZMessageDetailViewController()
    : KOZViewController(std::string(kKOZMessageDetailViewController)),
      pusherClient(std::make_shared<PusherClient>(kPusherAPIKey())) {
    loadFailureView = KOZLoadFailureView::make("chat.loadFailure");
    // The composer keeps to the bottom of the screen, where the keyboard
    // rises from, so the chat leaves the tab bar behind when pushed.
    hidesBottomBarWhenPushed = true;
}

KOZMessageDetailViewController::~KOZMessageDetailViewController() {
    for (const auto& token : observers_) NotificationCenter::defaultCenter().removeObserver(token);
    if (timer) timer->invalidate();
}

std::shared_ptr<KOZMessageDetailViewController> KOZMessageDetailViewController::shared() {
    return std::dynamic_pointer_cast<KOZMessageDetailViewController>(sharedController());
}

void KOZMessageDetailViewController::registerStoryboard() {
    // Writes settled while no chat shows their room still reach what is kept.
    KOZUnsentMessages::observeSettlements();
    UIStoryboard::registerScene(std::string(Storyboard::ask.filename()), std::string(kKOZMessageDetailViewController),
                                [] {
                                    return std::static_pointer_cast<UIViewController>(
                                        std::make_shared<KOZMessageDetailViewController>());
                                });
}

// --- inputs

void KOZMessageDetailViewController::setRoom(std::shared_ptr<KOZRoomProtocol> room) {
    room_ = std::move(room);
    if (!room_) return;
    roomID = room_->ID();
    setCurrentShowingRoomID(room_->ID());
    const auto members = room_->members();
    if (!members) return;
    const auto& user = loginUser();
    for (const auto& member : *members) {
        if (!member) continue;
        const auto memberUser = member->user();
        if (memberUser && user && memberUser->ID() == user->ID()) {
            userMember = member;
        } else {
            setGuideMember(member);
            checkedTimeStamp = member->checkedAt();
        }
    }
}

void KOZMessageDetailViewController::setRoomDetail(std::shared_ptr<KOZRoomDetailProtocol> roomDetail) {
    roomDetail_ = std::move(roomDetail);
    setRoom(roomDetail_ ? roomDetail_->room() : nullptr);
    isLoadedRoomDetail = true;
    initGuideTime();
}

void KOZMessageDetailViewController::setGuideMember(std::shared_ptr<KOZRoomMemberProtocol> member) {
    guideMember_ = std::move(member);
    const auto user = guideMember_ ? guideMember_->user() : nullptr;
    guideName = user ? std::optional<std::string>(user->username()) : std::nullopt;
    if (!timer) {
        std::weak_ptr<KOZMessageDetailViewController> weak = shared();
        timer = Timer::scheduledTimer(kChatGuideClockInterval, true, [weak](Timer&) {
            if (auto self = weak.lock()) self->updateGuideTime();
        });
    }
}

void KOZMessageDetailViewController::setReservations(
    const std::optional<std::vector<std::shared_ptr<KOZReservationProtocol>>>& reservations) {
    reservations_.reset();
    const auto& user = loginUser();
    if (!reservations || !user) return;
    std::vector<std::shared_ptr<KOZReservationProtocol>> own;
    for (const auto& reservation : *reservations)
        if (reservation && reservation->userID() == user->ID()) own.push_back(reservation);
    if (!own.empty()) reservations_ = std::move(own);
}

// --- view

void KOZMessageDetailViewController::buildInterface() {
    auto root = view();
    root->setBackgroundColor(ColorName::white.color());
    const CGFloat width = root->bounds().size.width;
    const CGFloat height = root->bounds().size.height;

    auto table = std::make_shared<UITableView>(CGRect{0, 0, width, height - kChatWriteAreaHeight});
    root->addSubview(table);

    auto banner = std::make_shared<UIView>(CGRect{0, 0, width, kChatBannerHeight});
    banner->setBackgroundColor(ColorName::white.color());
    auto bannerLabel = chatLabel(CGRect{20, 12, width - 80, 36}, 14, ColorName::gray800);
    banner->addSubview(bannerLabel);
    auto detailLabel = chatLabel(CGRect{width - 60, 12, 30, 36}, 12, ColorName::gray500);
    detailLabel->setText(std::string("보기"));
    banner->addSubview(detailLabel);
    auto detailImage = std::make_shared<UIImageView>(CGRect{width - 28, 22, 16, 16});
    detailImage->setImage(UIImage::named("ic_arrow_right"));
    banner->addSubview(detailImage);
    auto button = std::make_shared<UIButton>(banner->bounds());
    button->setAccessibilityIdentifier("chat.banner");
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    button->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->informationButtonAction();
        },
        UIControlEvents::touchUpInside);
    banner->addSubview(button);
    root->addSubview(banner);
    // The banner lies over the table's top just below the bars, where the
    // table's own content starts.
    banner->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activate({banner->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
                                  banner->leftAnchor().constraintEqualTo(root->leftAnchor()),
                                  banner->rightAnchor().constraintEqualTo(root->rightAnchor()),
                                  banner->heightAnchor().constraintEqualToConstant(kChatBannerHeight)});

    auto writeArea = std::make_shared<UIView>(CGRect{0, height - kChatWriteAreaHeight, width, kChatWriteAreaHeight});
    auto composer = std::make_shared<UITextView>(CGRect{12, 8, width - 84, defaultTextViewHeight});
    composer->font = ext::font::regular(14);
    composer->setAccessibilityIdentifier("chat.composer");
    writeArea->addSubview(composer);
    auto send = std::make_shared<UIButton>(CGRect{width - 64, 8, 52, defaultTextViewHeight});
    send->setTitle(std::string("전송"), UIControlState::normal);
    send->setTitleColor(ColorName::white.color(), UIControlState::normal);
    send->setAccessibilityIdentifier("chat.send");
    send->addTarget(
        [weak](UIControl&) {
            if (auto self = weak.lock()) self->sendButtonAction();
        },
        UIControlEvents::touchUpInside);
    writeArea->addSubview(send);
    root->addSubview(writeArea);

    // The composer area stands on the screen's bottom edge, or on the
    // keyboard, as tall as the composer and its margins; the table ends on
    // it, so the latest messages stay in view above the keyboard.
    using A = NSLayoutAttribute;
    auto bottom = pinConstraint(root, A::bottom, writeArea, A::bottom);
    auto composerHeight = sizeConstraint(composer, A::height, defaultTextViewHeight);
    pinConstraint(table, A::top, root, A::top);
    pinConstraint(table, A::left, root, A::left);
    pinConstraint(table, A::right, root, A::right);
    pinConstraint(table, A::bottom, writeArea, A::top);
    pinConstraint(writeArea, A::left, root, A::left);
    pinConstraint(writeArea, A::right, root, A::right);
    pinConstraint(composer, A::left, writeArea, A::left, 12);
    pinConstraint(composer, A::top, writeArea, A::top, 8);
    pinConstraint(writeArea, A::bottom, composer, A::bottom, 8);
    pinConstraint(send, A::left, composer, A::right, 8);
    pinConstraint(writeArea, A::right, send, A::right, 12);
    pinConstraint(send, A::bottom, composer, A::bottom);
    sizeConstraint(send, A::width, 52);
    sizeConstraint(send, A::height, defaultTextViewHeight);

    reservationInformationView = banner;
    reservationInformationLabel = bannerLabel;
    reservationInformationDetailLabel = detailLabel;
    reservationInformationDetailImageView = detailImage;
    informationButton = button;
    tableView = table;
    std::weak_ptr<KOZMessageDetailViewController> again = shared();
    loadFailureView->attach(table, [again] {
        if (auto self = again.lock()) self->requestRoomDetail(false);
    });
    // The chat decides what the composer accepts and how tall it grows.
    composer->setDelegate(std::static_pointer_cast<UITextViewDelegate>(shared()));
    textView = composer;
    sendButton = send;
    writeAreaBottomSpaceConstraint = bottom;
    textViewHeightConstraint = composerHeight;
}

void KOZMessageDetailViewController::observeNotifications() {
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    auto& center = NotificationCenter::defaultCenter();
    observers_.push_back(center.addObserver(ext::NotificationName::sessionChanged, [weak](const Notification&) {
        if (auto self = weak.lock()) self->endWithSession();
    }));
    // The composer stands on the keyboard as it shows or takes another
    // frame, the list measured at the size the keyboard leaves it, so the
    // latest message ends on the composer, not behind it; as the keyboard
    // hides the composer goes back down and the list keeps its offset.
    keyboardFollower_ = std::make_unique<KOZKeyboardFollower>(
        std::vector<std::string_view>{UIKeyboardWillShowNotification, UIKeyboardWillHideNotification,
                                      UIKeyboardWillChangeFrameNotification},
        [weak](std::optional<CGFloat> height, double duration) {
            UIView::animate(duration, [weak, height] {
                auto self = weak.lock();
                if (!self) return;
                const auto bottom = self->writeAreaBottomSpaceConstraint;
                self->resizeList(
                    [bottom, value = height.value_or(0)] {
                        if (auto constraint = bottom.lock()) constraint->setConstant(value);
                    },
                    height ? ListAnchor::end : ListAnchor::offset);
            });
        });
    observers_.push_back(center.addObserver(kNotificationNotReachable, [weak](const Notification&) {
        if (auto self = weak.lock()) self->networkNotReachable();
    }));
    observers_.push_back(center.addObserver(kNotificationReachable, [weak](const Notification&) {
        if (auto self = weak.lock()) self->networkReachable();
    }));
    observers_.push_back(center.addObserver(ext::NotificationName::writeSettled, [weak](const Notification& settled) {
        if (auto self = weak.lock()) self->writeSettled(settled);
    }));
    observers_.push_back(center.addObserver(ext::NotificationName::networkAnswersAgain, [weak](const Notification&) {
        // Failed messages wait for the traveller's retry; the request layer
        // settles those not known yet. What shows catches up with what the
        // server holds.
        auto self = weak.lock();
        if (!self || self->isDismissed_) return;
        self->shouldRefresh = true;
        self->updateNewMessage();
    }));
    observers_.push_back(center.addObserver(UIApplicationDidBecomeActiveNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->settingRefresh();
    }));
    observers_.push_back(center.addObserver(UIApplicationWillResignActiveNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->updateDidAppear();
    }));
    observers_.push_back(center.addObserver(UIApplicationDidEnterBackgroundNotification, [weak](const Notification&) {
        if (auto self = weak.lock()) self->keepMessagesOnTheirWay();
    }));
}

void KOZMessageDetailViewController::viewDidLoad() {
    session_ = KOZSession::current();
    buildInterface();
    KOZViewController::viewDidLoad();
    observeNotifications();
    pusherClient->setDelegate(std::static_pointer_cast<PusherClientDelegate>(shared()));
    setupTableView();
    updateSubviews();
    setPlaceHolderInTextView();
    std::make_shared<KOZToast>(std::string("개인의 연락처를 공개하지 마세요.\n여행이 확정되면 공개됩니다."), 0, -1, 1.6)
        ->show();
    if (roomDetail_) {
        isLoading = true;
        updateTableView(roomDetail_->messages(), false);
        mergeUnsentMessages();
        initGuideTime();
    } else if (guideID) {
        requestGetRoomInspect(*guideID);
    } else {
        requestRoomDetail(false);
    }
}

void KOZMessageDetailViewController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->rowHeight = UITableViewAutomaticDimension;
    table->estimatedRowHeight = 45;
    table->setHidden(true);
    table->scrollsToTop = false;
    table->setBackgroundColor(ColorName::white.color());
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    table->addGestureRecognizer(std::make_shared<UITapGestureRecognizer>([weak](UIGestureRecognizer&) {
        if (auto self = weak.lock()) self->dismissKeyboard();
    }));
    for (const char* row : {"KOZMessageDetailSystemTableViewCell", "KOZMessageDetailDateTableViewCell",
                            "KOZMessageDetailGuideTableViewCell", "KOZMessageDetailUserTableViewCell"})
        table->registerNib(row, row);
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(shared()));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(shared()));
}

void KOZMessageDetailViewController::setPlaceHolderInTextView() {
    isPlaceHolder = true;
    if (auto composer = textView.lock()) {
        composer->setText(std::string(PLACEHOLDER_STRING));
        composer->textColor = ColorName::gray500.color();
        composer->setSelectedRange(NSRange{0, 0});
    }
    if (auto button = sendButton.lock()) {
        button->setBackgroundColor(ColorName::gray300.color());
        button->setEnabled(false);
    }
    setComposerHeight(defaultTextViewHeight);
}

void KOZMessageDetailViewController::setComposerHeight(CGFloat height) {
    auto constraint = textViewHeightConstraint.lock();
    if (!constraint || constraint->constant() == height) return;
    // What stood on the composer stays on it as the composer grows or
    // shrinks.
    resizeList([&constraint, height] { constraint->setConstant(height); }, ListAnchor::bottomEdge);
}

void KOZMessageDetailViewController::updateTableView(const std::optional<MessageList>& messages, bool created) {
    if (!messages || messages->empty()) return;
    // The room's own page is the history's first: a full one says older
    // ones may follow, and an older page still on its way is dropped.
    const auto shown = static_cast<std::int64_t>(messages->size());
    historyPaging_.adoptFirstPage({1, shown >= MESSAGE_COUNT_PER_ONCE ? 2 : 1, messages->size()});
    olderPageHeal_.answered(std::string(kOlderPageLoad));
    if (created) messageDictionary.clear();
    (void)updateMessages(*messages, false);  // the whole table is reloaded below
    updateSubviews();
    moreCellEnabled = false;
    if (auto table = tableView.lock()) table->reloadData();
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto table = self->tableView.lock()) {
            // Taller than the room the bars and the banner leave it.
            if (ext::endOffset(*table) > ext::topOffset(*table)) {
                ext::scrollToBottom(*table, false);
                self->moreCellEnabled = true;
            }
            table->setHidden(false);
            const CGPoint offset = table->contentOffset();
            KOZLog("offset ", "(" + std::to_string(offset.x) + ", " + std::to_string(offset.y) + ")");
        }
        self->isLoading = false;
    });
}

void KOZMessageDetailViewController::updateSubviews() {
    if (auto button = sendButton.lock()) button->setEnabled(!isPlaceHolder);
    auto table = tableView.lock();
    auto banner = reservationInformationView.lock();
    if (!reservations_) {
        if (table) table->setContentInset(UIEdgeInsets{0, 0, 0, 0});
        if (banner) banner->setHidden(true);
        return;
    }
    if (table) table->setContentInset(UIEdgeInsets{kChatBannerHeight, 0, 0, 0});
    if (banner) banner->setHidden(false);
    const auto& shown = *reservations_;
    if (auto label = reservationInformationLabel.lock()) {
        if (shown.size() > 1) {
            label->setText("예약중인 상품이 " + std::to_string(shown.size()) + "개 있습니다.");
        } else {
            const auto helper = shown.front()->travelerStatusHelper();
            label->setText(helper ? helper->statusTitle() : std::nullopt);
        }
    }
    if (shown.front()->status() == ReservationStatus::waitInvoice) {
        if (auto label = reservationInformationDetailLabel.lock()) label->setHidden(true);
        if (auto image = reservationInformationDetailImageView.lock()) image->setHidden(true);
    }
}

// --- guide clock

void KOZMessageDetailViewController::initGuideTime() {
    const auto user = guideMember_ ? guideMember_->user() : nullptr;
    const double guideOffset = user ? static_cast<double>(user->timezoneOffset()) * 3600 : 0;
    const Date now = Date::now();
    const double localOffset = TimeZone::current().secondsFromGMT(now);
    const Date guideTime = now.addingTimeInterval(guideOffset - localOffset);
    // A guide whose record has no name, or an empty one, is still titled.
    const bool named = guideName && !ext::trimWhiteSpaceAndNewLine(*guideName).empty();
    updateNavigation(named ? *guideName : std::string("가이드"),
                     "현지시간 : " + ext::timeStringWithNoonFromDate(guideTime));
}

void KOZMessageDetailViewController::updateGuideTime() { initGuideTime(); }

// --- application and network

void KOZMessageDetailViewController::settingRefresh() {
    shouldRefresh = true;
    // A chat another screen covers waits until it shows again.
    if (isDismissed_) return;
    connectChannel();
    updateNewMessage();
}

void KOZMessageDetailViewController::updateNewMessage() {
    if (!isLoadedRoomDetail || !shouldRefresh) return;
    shouldRefresh = false;
    setCurrentShowingRoomID(roomID);
    // The network's return and its first answer both come here: one read
    // of the newer messages serves them.
    if (newerOnItsWay_) return;
    requestGetMessages(true);
}

void KOZMessageDetailViewController::updateDidAppear() {
    pusherClient->disconnect();
    setCurrentShowingRoomID(std::nullopt);
}

void KOZMessageDetailViewController::networkNotReachable() {
    std::make_shared<KOZToast>(std::string("네트워크가 끊겼습니다.\n네트워크 연결을 확인해주세요."))->show();
}

void KOZMessageDetailViewController::networkReachable() {
    std::make_shared<KOZToast>(std::string("네트워크가 연결되었습니다."))->show();
    // What the guide wrote while the network was away came by no channel.
    // A chat that has left the screen stays disconnected.
    if (isDismissed_) return;
    connectChannel();
    shouldRefresh = true;
    updateNewMessage();
}

// --- appearance and leaving

void KOZMessageDetailViewController::viewDidLayoutSubviews() {
    KOZViewController::viewDidLayoutSubviews();
    // The banner follows the safe area the bars leave.
    layoutSubviewsFromConstraints(*view());
}

void KOZMessageDetailViewController::viewWillAppear(bool animated) {
    KOZViewController::viewWillAppear(animated);
    if (auto navigation = navigationController())
        if (auto bar = navigation->navigationBar()) ext::setBottomBorderLine(*bar, false);
    if (isDismissed_) resumeAfterCover();
    updateNewMessage();
    (void)loadFailureView->retry();
    // A failed older page the network's return found covered goes now.
    (void)olderPageHeal_.shown();
}

void KOZMessageDetailViewController::viewDidAppear(bool animated) {
    KOZViewController::viewDidAppear(animated);
    KOZStatistics2::ScreenBuilder::message_detail().post();
    ext::setCurrentScreenName(*this, "message_detail");
}

void KOZMessageDetailViewController::viewWillDisappear(bool animated) {
    KOZViewController::viewWillDisappear(animated);
    dismissProcess();
}

void KOZMessageDetailViewController::dismissProcess() {
    keepMessagesOnTheirWay();
    pusherClient->disconnect();
    if (timer) {
        timer->invalidate();
        timer.reset();
    }
    // The back button and the disappearance that follows both come here;
    // the list reloads once per leaving. A chat whose sign-in ended leaves
    // a list the tab bar builds again for the next one.
    if (!isDismissed_ && !sessionEnded())
        NotificationCenter::defaultCenter().post(ext::NotificationName::messageUpdateRoomList);
    isDismissed_ = true;
    setCurrentShowingRoomID(std::nullopt);
}

void KOZMessageDetailViewController::back() {
    KOZLog("back");
    dismissProcess();
    KOZViewController::back();
}

void KOZMessageDetailViewController::handlePopGesture(UIGestureRecognizer& recognizer) {
    using State = UIGestureRecognizer::State;
    // A swipe back given up leaves the chat on screen.
    if (recognizer.state() == State::cancelled || recognizer.state() == State::failed) {
        if (isDismissed_) resumeAfterCover();
        return;
    }
    if (currentShowingRoomID()) dismissProcess();
}

void KOZMessageDetailViewController::resumeAfterCover() {
    // Back from a screen that covered the chat, or a swipe back given up:
    // the chat takes up its room again as on the application's return.
    isDismissed_ = false;
    if (guideMember_ && !timer) setGuideMember(guideMember_);
    if (roomID) setCurrentShowingRoomID(roomID);
    if (isLoadedRoomDetail) {
        connectChannel();
        shouldRefresh = true;
    }
    initGuideTime();
    updateNewMessage();
}

// --- the sign-in's end

void KOZMessageDetailViewController::connectChannel() {
    if (!sessionEnded()) pusherClient->connect();
}

void KOZMessageDetailViewController::endWithSession() {
    if (!sessionEnded() || std::exchange(endedWithSession_, true)) return;
    // No later connect may authorise the channel with the token of the
    // member who left, nor hear that member's room.
    pusherClient->disconnect();
    pusherClient->setAuthorizationURL(std::nullopt);
    // After the account service has stored the next record and told the
    // tabs: the chat leaves what is left of the screens.
    std::weak_ptr<KOZMessageDetailViewController> weak = shared();
    DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        afterAlertAnswered(*self, [weak] {
            if (auto chat = weak.lock()) chat->leaveEndedSession();
        });
    });
}

void KOZMessageDetailViewController::leaveEndedSession() {
    auto navigation = navigationController();
    if (isModal()) {
        // Presented, in a navigation of its own or alone: the presentation
        // goes, with whatever the chat presents over it.
        auto presented = navigation ? std::static_pointer_cast<UIViewController>(navigation) : sharedController();
        if (auto presenter = presented->presentingViewController()) presenter->dismiss(false);
        return;
    }
    if (!navigation) return;
    // Pushed: the chat and what was pushed over it leave the stack.
    auto stack = navigation->viewControllers();
    const auto at = std::find(stack.begin(), stack.end(), sharedController());
    if (at == stack.end() || at == stack.begin()) return;
    navigation->setViewControllers(std::vector<std::shared_ptr<UIViewController>>(stack.begin(), at), false);
}

// --- banner

void KOZMessageDetailViewController::informationButtonAction() {
    if (!reservations_) return;
    if (reservations_->size() == 1) {
        auto& factory = KOZMessagingScreens::shared().makeReservationDetail;
        auto detail = factory ? factory(reservations_->front()->ID()) : nullptr;
        if (!detail) return;
        KOZPresenter::present(std::make_shared<KOZNavigationController>(detail), sharedController());
        return;
    }
    auto window = UIApplication::shared().keyWindow();
    auto tabBar = window ? std::dynamic_pointer_cast<KOZTabBarController>(window->rootViewController()) : nullptr;
    if (!tabBar) return;
    const int reservationsTab = 3;
    if (isModal()) {
        std::weak_ptr<KOZTabBarController> weakTabBar = tabBar;
        dismiss(true, [weakTabBar, reservationsTab] {
            if (auto bar = weakTabBar.lock()) bar->moveRootViewController(reservationsTab);
        });
    } else {
        tabBar->moveRootViewController(reservationsTab);
    }
}

void KOZMessageDetailViewController::resizeList(const std::function<void()>& change, ListAnchor anchor) {
    auto table = tableView.lock();
    // How far the content runs on below the list's bottom edge.
    const auto belowEdge = [&table] {
        return table->contentSize().height + table->adjustedContentInset().bottom -
               (table->contentOffset().y + table->bounds().size.height);
    };
    const CGFloat hidden = table ? std::max<CGFloat>(0, belowEdge()) : 0;
    change();
    if (auto root = viewIfLoaded()) root->layoutIfNeeded();
    if (!table) return;
    aimList([&] {
        switch (anchor) {
            case ListAnchor::end: return ext::endOffset(*table);
            case ListAnchor::bottomEdge: return table->contentOffset().y + belowEdge() - hidden;
            case ListAnchor::offset: break;
        }
        return table->contentOffset().y;
    });
}

void KOZMessageDetailViewController::aimList(const std::function<CGFloat()>& aim) {
    auto table = tableView.lock();
    if (!table) return;
    // The rows the new offset brings into view are measured as they come
    // and may move the rows and the content's end from where their
    // estimates put them: the aim is taken again from the measured rows.
    for (int pass = 0; pass < 4; ++pass) {
        const CGFloat y = ext::restingOffset(*table, aim());
        if (y == table->contentOffset().y) break;
        table->setContentOffset(CGPoint{table->contentOffset().x, y});
        table->layoutIfNeeded();
    }
}

void KOZMessageDetailViewController::dismissKeyboard() {
    if (isViewLoaded()) view()->endEditing(true);
}
