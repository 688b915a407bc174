#include "traveler/features/rewards/KOZInviteFriendViewModel.h"

#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/extensions/foundation/URLExtensions.h"
#include "traveler/features/rewards/KOZInviteFriendRows.h"
#include "traveler/models/common/KOZInviteEvent.h"
#include "traveler/navigator/Navigator.h"
#include "traveler/navigator/routes/KOZWebLink.h"
#include "traveler/request/core/KOZNetManager.h"
#include "traveler/request/endpoints/KOZRequestRewards.h"

void KOZInviteFriendViewModel::setupTableViewSection(const std::shared_ptr<UITableView>& tableView) {
    tableViewDataSource = TableViewDataSource::make(tableView);
    tableViewDataSource->removeAllSections();
    for (auto section : {Section::topBanner, Section::share, Section::info, Section::terms})
        tableViewDataSource->addSection(static_cast<int>(section));
    updateNewValue();
}

void KOZInviteFriendViewModel::updateNewValue() {
    if (!tableViewDataSource) return;
    for (const auto& section : tableViewDataSource->sections()) section->removeAll();
    std::weak_ptr<KOZInviteFriendViewModel> weak = weak_from_this();
    const auto row = [this](Section section, std::shared_ptr<TableViewCellModel> model) {
        if (auto target = tableViewDataSource->section(static_cast<int>(section))) target->append(std::move(model));
    };
    row(Section::topBanner,
        std::make_shared<KOZInviteFriendTopModel>(inviteFriendModel ? inviteFriendModel->mainBannerImage() : std::nullopt,
                                                  [weak] {
                                                      if (auto self = weak.lock()) self->bannerTapped();
                                                  }));
    const auto forward = [weak](std::function<void()> KOZInviteFriendViewModel::*handler) {
        return [weak, handler] {
            auto self = weak.lock();
            if (self && (*self).*handler) ((*self).*handler)();
        };
    };
    row(Section::share, std::make_shared<KOZInviteFriendShareModel>(forward(&KOZInviteFriendViewModel::kakaoHandler),
                                                                    forward(&KOZInviteFriendViewModel::facebookHandler),
                                                                    forward(&KOZInviteFriendViewModel::urlLinkHandler)));
    row(Section::info, std::make_shared<KOZInviteFriendInfoModel>());
    row(Section::terms, std::make_shared<KOZInviteFriendTermsModel>());
    tableViewDataSource->reloadData();
}

void KOZInviteFriendViewModel::bannerTapped() {
    auto url = inviteFriendModel ? inviteFriendModel->eventUrl() : std::nullopt;
    // The event page comes from the server: only a web address is opened.
    if (!url || !ext::isWebAddress(*url)) return;
    using K = KOZStatistics::click;
    K(K::inviteFriendQx{K::InviteFriendTypeQx::clickInviteFriendBanner{}}).post();
    present(KOZWebLink(WebViewType::inviteFriendEvent{*url}));
}

void KOZInviteFriendViewModel::fetchInviteFriendInfo() {
    if (tableViewDataSource) heal_.watch(tableViewDataSource->tableView());
    std::weak_ptr<KOZInviteFriendViewModel> weak = weak_from_this();
    KOZRequest::inviteFriend::get([weak](const KOZRequestResult<KOZInviteEventProtocol>& result) {
        auto self = weak.lock();
        if (!result) {
            KOZNetManager::showErrorAlertIfNeeded(result.error());
            // Held by the heal no longer than this view model holds the heal.
            if (self) self->heal_.failed("inviteEvent", [raw = self.get()] { raw->fetchInviteFriendInfo(); });
            return;
        }
        if (self) self->heal_.answered("inviteEvent");
        if (!self || !*result) return;
        self->inviteFriendModel = *result;
        if (self->tableViewDataSource) {
            self->updateNewValue();
            self->tableViewDataSource->reloadData();
        }
    });
}
