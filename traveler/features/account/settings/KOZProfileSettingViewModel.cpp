#include "traveler/features/account/settings/KOZProfileSettingViewModel.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/sdk/NaverThirdPartyLoginConnection.h"
#include "platform/ui/controls/UISwitch.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/analytics/statistics/KOZStatistics.h"
#include "traveler/auth/KOZAuthManager.h"
#include "traveler/auth/KOZLoginState.h"
#include "traveler/auth/KOZSNSAuthorizeFacebook.h"
#include "traveler/auth/KOZSNSAuthorizeNaver.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/UIColorExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/account/profile/KOZProfileSectionHeaderTableViewCell.h"
#include "traveler/models/common/KOZPhone.h"
#include "traveler/models/common/KOZUser.h"
#include "traveler/request/core/KOZErrorData.h"
#include "traveler/request/core/KOZNetworkError.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZAlignCenterLabelTableViewCell.h"
#include "traveler/ui/cells/generic/KOZDefaultTableViewCell.h"
#include "traveler/ui/kit/KOZToast.h"

namespace {

using SettingSection = KOZProfileSettingViewModel::Section;

TextStyle settingStyle(CGFloat size, UIColor color) {
    TextStyle style;
    style.font = ext::font::regular(size);
    style.color = color;
    return style;
}

void settingToast(std::string_view text) { std::make_shared<KOZToast>(std::string(text))->show(); }

// A link or unlink whose answer was lost is not known yet, never failed: it
// is said so, and the outbox settles it (the application telling the
// outcome once, the rows reading the account it stores). Else `failure`.
void sayLinkFailure(const std::optional<KOZErrorData>& error, std::string_view failure) {
    settingToast(error && error->isUnconfirmed() ? kUnconfirmedWriteMessage : failure);
}

// Both analytics generations of a link (status true) or an unlink.
void postLinkAnalytics(std::string_view provider, bool linked) {
    KOZStatistics2::Event::make
        .link_account(KOZStatistics2::Screen::profile_setting.identifier(), provider, linked)
        .post();
    if (linked) KOZStatistics::event(KOZStatistics::event::integrationSns{std::string(provider)}).post();
    else KOZStatistics::event(KOZStatistics::event::separationSns{std::string(provider)}).post();
}

constexpr const char* kSocialLoginFailureLog = "loginNaverButtonAction failure";

}  // namespace

KOZProfileSettingViewModel::KOZProfileSettingViewModel()
    : titleStyle(settingStyle(14, ColorName::gray800.color())),
      subtitleStyle(settingStyle(12, ext::RGBA(39, 171, 134, 1.0))),
      detailTextStyle(settingStyle(14, ColorName::gray500.color())) {}

std::weak_ptr<KOZProfileSettingViewModel> KOZProfileSettingViewModel::weakSelf() {
    return std::static_pointer_cast<KOZProfileSettingViewModel>(shared_from_this());
}

void KOZProfileSettingViewModel::setupDataSource() {
    if (!dataSource) return;
    dataSource->removeAllSections();
    for (int index = 0; index < sectionCount; ++index) dataSource->addSection(index);
}

void KOZProfileSettingViewModel::updateNewValue() {
    setupDataSource();
    updateNameCell();
    updatePhoneCell();
    updateEmailCell();
    updatePasswordCell();
    append(Section::user, std::make_shared<KOZProfileSectionHeaderTableViewCellModel>());
    updateFacebookCell();
    updateNaverCell();
    append(Section::alarm, std::make_shared<KOZProfileSectionHeaderTableViewCellModel>());
    updateAlarmSettingCell();
    append(Section::logout, std::make_shared<KOZProfileSectionHeaderTableViewCellModel>());
    updateLogoutCell();
}

void KOZProfileSettingViewModel::append(Section section, std::shared_ptr<TableViewCellModel> row) {
    if (!dataSource) return;
    auto target = dataSource->section(static_cast<int>(section));
    if (!target) return;
    target->items.push_back(std::move(row));
    reload();
}

void KOZProfileSettingViewModel::reload() const {
    if (!dataSource) return;
    if (auto table = dataSource->tableView()) table->reloadData();
}

void KOZProfileSettingViewModel::updateSectionHeaderCell() {
    append(Section::user, std::make_shared<KOZProfileSectionHeaderTableViewCellModel>());
}

void KOZProfileSettingViewModel::updateNameCell() {
    KOZDefaultTableModel::Arguments arguments;
    arguments.titleAttributedString = titleStyle.apply("이름");
    if (const auto& user = loginUser()) arguments.detailTextAttributedString = detailTextStyle.apply(user->username());
    arguments.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    arguments.isSelectable = false;
    append(Section::user, std::make_shared<KOZDefaultTableModel>(std::move(arguments)));
}

std::string KOZProfileSettingViewModel::phoneText() {
    const auto& user = loginUser();
    auto phone = user ? user->phone() : nullptr;
    if (!phone || phone->number().empty()) return "휴대폰 정보 없음";
    return "+" + std::to_string(phone->icc()) + "-" + phone->number();
}

void KOZProfileSettingViewModel::updatePhoneCell() {
    const auto& user = loginUser();
    KOZDefaultTableModel::Arguments arguments;
    if (user && user->phoneVerified())
        arguments.titleAttributedString = TextStyle::join({{"휴대폰 번호", titleStyle}, {" 인증완료", subtitleStyle}});
    else arguments.titleAttributedString = titleStyle.apply("휴대폰 인증하기");
    arguments.detailTextAttributedString = detailTextStyle.apply(phoneText());
    arguments.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    append(Section::user, std::make_shared<KOZDefaultTableModel>(std::move(arguments)));
}

void KOZProfileSettingViewModel::updateEmailCell() {
    const auto& user = loginUser();
    const bool verified = user && user->emailVerified();
    KOZDefaultTableModel::Arguments arguments;
    if (verified) arguments.titleAttributedString = TextStyle::join({{"이메일", titleStyle}, {" 인증완료", subtitleStyle}});
    else arguments.titleAttributedString = titleStyle.apply("이메일 인증하기");
    if (auto email = user ? user->email() : std::nullopt) arguments.detailTextAttributedString = detailTextStyle.apply(*email);
    arguments.accessoryType =
        verified ? UITableViewCellAccessoryType::none : UITableViewCellAccessoryType::disclosureIndicator;
    append(Section::user, std::make_shared<KOZDefaultTableModel>(std::move(arguments)));
}

void KOZProfileSettingViewModel::updatePasswordCell() {
    KOZDefaultTableModel::Arguments arguments;
    arguments.titleAttributedString = titleStyle.apply("비밀번호 변경");
    arguments.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    append(Section::user, std::make_shared<KOZDefaultTableModel>(std::move(arguments)));
}

std::shared_ptr<KOZDefaultTableModel> KOZProfileSettingViewModel::linkRow(const char* title, const char* image,
                                                                         bool facebook) {
    KOZDefaultTableModel::Arguments arguments;
    arguments.titleAttributedString = titleStyle.apply(title);
    arguments.image = UIImage::named(image);
    arguments.isSelectable = false;
    const auto weak = weakSelf();
    arguments.switchHandler = [weak, facebook](bool isOn) {
        auto self = weak.lock();
        if (!self) return;
        if (facebook) isOn ? self->requestConnectFacebook() : self->requestDisconnectFacebook();
        else isOn ? self->requestConnectNaver() : self->requestDisconnectNaver();
    };
    auto row = std::make_shared<KOZDefaultTableModel>(std::move(arguments));
    std::weak_ptr<KOZDefaultTableModel> weakRow = row;
    row->dequeueCellHandler = [weak, weakRow, facebook] {
        auto model = weakRow.lock();
        auto cell = model ? model->cell() : nullptr;
        if (!cell) return;
        cell->selectionStyle = UITableViewCellSelectionStyle::none;
        auto toggle = std::dynamic_pointer_cast<UISwitch>(cell->accessoryView());
        if (!toggle) return;
        toggle->setAccessibilityIdentifier(facebook ? "settings.facebook" : "settings.naver");
        toggle->setOn(facebook ? isConnectFacebook() : isConnectNaver(), false);
        auto self = weak.lock();
        toggle->setEnabled(!(self && (facebook ? self->facebookUnderWay_ : self->naverUnderWay_)));
    };
    return row;
}

void KOZProfileSettingViewModel::updateFacebookCell() { append(Section::sns, linkRow("페이스북 연동", "fb_logo", true)); }

void KOZProfileSettingViewModel::updateNaverCell() { append(Section::sns, linkRow("네이버 연동", "naver_logo", false)); }

void KOZProfileSettingViewModel::updateAlarmSettingCell() {
    KOZDefaultTableModel::Arguments arguments;
    arguments.titleAttributedString = titleStyle.apply("알림 설정");
    arguments.accessoryType = UITableViewCellAccessoryType::disclosureIndicator;
    append(Section::alarm, std::make_shared<KOZDefaultTableModel>(std::move(arguments)));
}

void KOZProfileSettingViewModel::updateLogoutCell() {
    append(Section::logout, std::make_shared<KOZAlignCenterLabelTableViewCellModel>(
                                settingStyle(14, ColorName::gray800.color()).apply("로그아웃"), 44));
}

// ---- Linking ---------------------------------------------------------------------------

void KOZProfileSettingViewModel::scheduleReload(std::weak_ptr<KOZProfileSettingViewModel> weak) {
    DispatchQueue::main().asyncAfter(0.5, [weak] {
        if (auto self = weak.lock()) self->reload();
    });
}

// The switch takes no touches while its request awaits the server, so a
// second flip cannot send a second request nor show a state the server never
// agreed to.
void KOZProfileSettingViewModel::setUnderWay(bool facebook, bool underWay) {
    (facebook ? facebookUnderWay_ : naverUnderWay_) = underWay;
    if (!dataSource) return;
    auto row = std::dynamic_pointer_cast<KOZDefaultTableModel>(
        dataSource->item(IndexPath(facebook ? 0 : 1, static_cast<int>(Section::sns))));
    auto cell = row ? row->cell() : nullptr;
    if (auto toggle = cell ? std::dynamic_pointer_cast<UISwitch>(cell->accessoryView()) : nullptr)
        toggle->setEnabled(!underWay);
}

void KOZProfileSettingViewModel::requestConnectFacebook() {
    setState(RequestState::isLoading);
    setUnderWay(true, true);
    const auto weak = weakSelf();
    KOZSNSAuthorizeFacebook::sharedInstance()->login(false, [weak](const KOZSNSLoginResult& result) {
        const auto* success = std::get_if<KOZSNSLoginSuccess>(&result);
        if (!success) {
            scheduleReload(weak);
            if (auto self = weak.lock()) {
                self->facebookUnderWay_ = false;
                self->setState(RequestState::loaded);
            }
            KOZLog(kSocialLoginFailureLog);
            return;
        }
        if (auto self = weak.lock()) self->setState(RequestState::loaded);
        KOZAuthManager::connectSNS(SNSProvider::facebook, success->accessToken,
                                   [weak](bool ok, const std::optional<KOZErrorData>& error) {
                                       if (ok) {
                                           postLinkAnalytics(StatPropertyValue::facebook, true);
                                           settingToast(Constants::StringValue::syncSNS);
                                       } else {
                                           sayLinkFailure(error, "페이스북 연동이 실패했습니다.");
                                       }
                                       if (auto self = weak.lock()) self->facebookUnderWay_ = false;
                                       scheduleReload(weak);
                                   });
    });
}

void KOZProfileSettingViewModel::requestDisconnectFacebook() {
    setState(RequestState::isLoading);
    setUnderWay(true, true);
    const auto weak = weakSelf();
    KOZAuthManager::disconnectSNS(SNSProvider::facebook, [weak](bool ok, const std::optional<KOZErrorData>& error) {
        if (auto self = weak.lock()) {
            self->facebookUnderWay_ = false;
            self->setState(RequestState::loaded);
        }
        if (ok) {
            postLinkAnalytics(StatPropertyValue::facebook, false);
            settingToast("해제되었습니다.");
        } else {
            sayLinkFailure(error, "페이스북 연동해제에 실패했습니다.");
        }
        scheduleReload(weak);
    });
}

void KOZProfileSettingViewModel::requestConnectNaver() {
    setState(RequestState::isLoading);
    setUnderWay(false, true);
    const auto weak = weakSelf();
    KOZSNSAuthorizeNaver::sharedInstance()->login([weak](const KOZSNSLoginResult& result) {
        const auto* success = std::get_if<KOZSNSLoginSuccess>(&result);
        if (!success) {
            settingToast(Constants::StringValue::message2);
            if (auto self = weak.lock()) {
                self->naverUnderWay_ = false;
                self->reload();
                self->setState(RequestState::loaded);
            }
            KOZLog(kSocialLoginFailureLog);
            return;
        }
        KOZAuthManager::connectSNS(SNSProvider::naver, success->accessToken,
                                   [weak](bool ok, const std::optional<KOZErrorData>& error) {
                                       if (ok) {
                                           postLinkAnalytics(StatPropertyValue::naver, true);
                                           settingToast(Constants::StringValue::syncSNS);
                                       } else {
                                           sayLinkFailure(error, Constants::StringValue::message2);
                                       }
                                       if (auto self = weak.lock()) {
                                           self->naverUnderWay_ = false;
                                           self->setState(RequestState::loaded);
                                       }
                                       scheduleReload(weak);
                                   });
    });
}

void KOZProfileSettingViewModel::requestDisconnectNaver() {
    setState(RequestState::isLoading);
    setUnderWay(false, true);
    const auto weak = weakSelf();
    KOZAuthManager::disconnectSNS(SNSProvider::naver, [weak](bool ok, const std::optional<KOZErrorData>& error) {
        if (auto self = weak.lock()) {
            self->naverUnderWay_ = false;
            self->setState(RequestState::loaded);
        }
        if (ok) {
            settingToast("해제되었습니다.");
            postLinkAnalytics(StatPropertyValue::naver, false);
            if (auto connection = NaverThirdPartyLoginConnection::getSharedInstance()) connection->resetToken();
        } else {
            sayLinkFailure(error, "네이버 연동해제에 실패했습니다.");
        }
        scheduleReload(weak);
    });
}
