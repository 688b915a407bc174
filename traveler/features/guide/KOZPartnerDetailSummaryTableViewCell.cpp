#include "traveler/features/guide/KOZPartnerDetailSummaryTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/text/TextStyle.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/models/account/KOZContactInfo.h"
#include "traveler/models/common/KOZImageUrls.h"
#include "traveler/models/common/KOZPhoto.h"
#include "traveler/models/places/KOZGuide.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

namespace {

constexpr CGFloat kSummaryKozunaGuideBlockHeight = 103;
constexpr CGFloat kSummaryKozunaGuideBlockMargin = 16;
constexpr CGFloat kSummaryNarrowIntroductionMargin = 10;
constexpr CGFloat kSummaryIntroductionMargin = 20;

std::string partnerContactText(const KOZGuideProtocol& guide) {
    if (guide.allowMessage()) return "";
    std::vector<std::string> entries;
    if (auto infos = guide.contactInfos(); infos && !infos->empty()) entries.push_back(partnerContactListText(*infos));
    if (auto kakao = guide.kakaoID(); kakao && !kakao->empty()) entries.push_back("카톡아이디: " + *kakao);
    if (auto email = guide.email(); email && !email->empty()) entries.push_back("이메일: " + *email);
    if (entries.empty()) return "";
    std::string text;
    for (const auto& entry : entries) text += "\n" + entry;
    return text;
}

}  // namespace

std::string partnerContactListText(const std::vector<std::shared_ptr<KOZContactInfoProtocol>>& infos) {
    std::string text;
    for (std::size_t position = 0; position < infos.size(); ++position) {
        const auto& info = infos[position];
        const auto number = info ? info->phoneNumber() : std::nullopt;
        if (!number) continue;
        const auto code = info->phoneICC();
        std::string line = code ? "+" + std::to_string(*code) + "-" + *number : *number;
        if (auto city = info->cityName()) line = *city + " : " + line;
        if (position > 0) text += "\n";
        text += line;
    }
    return text;
}

KOZPartnerDetailSummaryModel::KOZPartnerDetailSummaryModel(
    std::shared_ptr<KOZGuideProtocol> guide, std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate> cellDelegate)
    : TableViewCellModel(ext::reuseIdentifier<KOZPartnerDetailSummaryTableViewCell>()), guide(std::move(guide)),
      cellDelegate(std::move(cellDelegate)) {
    if (!this->guide) return;
    const auto photo = this->guide->profileImage();
    const auto urls = photo ? photo->urls() : nullptr;
    profileImageUrlString = urls ? urls->medium() : std::nullopt;
    if (auto title = this->guide->locationTitle(); title && !title->empty()) cityName = title;
    contact = partnerContactText(*this->guide);
}

std::shared_ptr<UITableViewCell> KOZPartnerDetailSummaryModel::cellForTableView(UITableView& tableView,
                                                                                const IndexPath& indexPath) {
    auto cell = dequeue<KOZPartnerDetailSummaryTableViewCell>(tableView, indexPath);
    cell->configureWithModel(std::static_pointer_cast<KOZPartnerDetailSummaryModel>(shared_from_this()));
    return cell;
}

void KOZPartnerDetailSummaryTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    const CGFloat width = SCREEN_WIDTH();
    profileImageView = std::make_shared<UIImageView>(CGRect{(width - 90) / 2, 20, 90, 90});
    content->addSubview(profileImageView);
    auto badge = std::make_shared<UIImageView>(CGRect{(width + 50) / 2, 84, 26, 26});
    badge->setImage(UIImage::named("ic_kozunaguide_badge"));
    content->addSubview(badge);
    iconKozunaGuideImageView = badge;
    cityNameLabel = std::make_shared<UILabel>(CGRect{20, 122, width - 40, 18});
    cityNameLabel->setFont(ext::font::regular(12));
    cityNameLabel->setTextColor(ColorName::gray500.color());
    cityNameLabel->setTextAlignment(NSTextAlignment::center);
    guideJobLabel = std::make_shared<UILabel>(CGRect{20, 144, width - 40, 22});
    guideJobLabel->setNumberOfLines(0);
    introductionLabel = std::make_shared<UILabel>(CGRect{20, 176, width - 40, 60});
    introductionLabel->setNumberOfLines(0);
    introductionLabel->setTranslatesAutoresizingMaskIntoConstraints(false);
    for (const auto& label : {cityNameLabel, guideJobLabel, introductionLabel}) content->addSubview(label);
    introductionLeadingSpaceConstraint =
        pinConstraint(introductionLabel, A::left, content, A::left, kSummaryIntroductionMargin);
    introductionTrailingSpaceConstraint =
        pinConstraint(content, A::right, introductionLabel, A::right, kSummaryIntroductionMargin);
    // Under the guide's job, where its frame starts it.
    pinConstraint(introductionLabel, A::top, content, A::top, introductionLabel->frame().origin.y);

    auto contact = std::make_shared<UILabel>(CGRect{20, 240, width - 40, 40});
    contact->setNumberOfLines(0);
    content->addSubview(contact);
    contactLabel = contact;

    messageButtonView_ = std::make_shared<UIView>(CGRect{0, 284, width, messageButtonViewHeight});
    content->addSubview(messageButtonView_);
    messageButtonViewHeightConstraint = sizeConstraint(messageButtonView_, A::height, messageButtonViewHeight);
    auto line = std::make_shared<UIView>(CGRect{16, 0, width - 32, 1});
    line->setBackgroundColor(ColorName::gray200.color());
    messageButtonView_->addSubview(line);
    separatorLine = line;
    auto message = std::make_shared<UIButton>(CGRect{16, 12, width - 32, 48});
    message->setTitle("메시지 보내기", UIControlState::normal);
    message->setAccessibilityIdentifier("guide.message");
    connectAction(*this, *message, &KOZPartnerDetailSummaryTableViewCell::askMessageButtonAction);
    messageButtonView_->addSubview(message);

    kozunaGuideIntroduceView_ = std::make_shared<UIView>(CGRect{0, 356, width, kSummaryKozunaGuideBlockHeight});
    content->addSubview(kozunaGuideIntroduceView_);
    kozunaGuideIntroduceViewHeightConstraint =
        sizeConstraint(kozunaGuideIntroduceView_, A::height, kSummaryKozunaGuideBlockHeight);
    // The sentence wraps inside the block's sides, as tall as its lines
    // (two on a narrow screen), above the link at its fixed place.
    auto about = std::make_shared<UILabel>(CGRect{16, 16, width - 32, 40});
    about->setNumberOfLines(0);
    about->setText("코주나가이드는 코주나가 인증한 현지 가이드입니다.");
    kozunaGuideIntroduceView_->addSubview(about);
    pinConstraint(about, A::top, kozunaGuideIntroduceView_, A::top, kSummaryKozunaGuideBlockMargin);
    pinConstraint(about, A::left, kozunaGuideIntroduceView_, A::left, kSummaryKozunaGuideBlockMargin);
    pinConstraint(kozunaGuideIntroduceView_, A::right, about, A::right, kSummaryKozunaGuideBlockMargin);
    auto link = std::make_shared<UIButton>(CGRect{16, 60, width - 32, 32});
    link->setTitle("코주나가이드 알아보기", UIControlState::normal);
    link->setAccessibilityIdentifier("guide.kozunaGuide");
    connectAction(*this, *link, &KOZPartnerDetailSummaryTableViewCell::outlinkKozunaGuideButtonAction);
    kozunaGuideIntroduceView_->addSubview(link);
}

void KOZPartnerDetailSummaryTableViewCell::awakeFromNib() {
    selectionStyle = UITableViewCellSelectionStyle::none;
    if (profileImageView) {
        profileImageView->layer().cornerRadius = 45;
        profileImageView->layer().masksToBounds = true;
    }
    setIsShowBottomLine(false);
    if (deviceVersion() < 6) {
        if (introductionLeadingSpaceConstraint) introductionLeadingSpaceConstraint->setConstant(kSummaryNarrowIntroductionMargin);
        if (introductionTrailingSpaceConstraint) introductionTrailingSpaceConstraint->setConstant(kSummaryNarrowIntroductionMargin);
    }
    KOZSeparatorTableViewCell::awakeFromNib();
}

void KOZPartnerDetailSummaryTableViewCell::configureWithModel(const std::shared_ptr<KOZPartnerDetailSummaryModel>& value) {
    model = value;
    cellDelegate = value ? value->cellDelegate : std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate>();
    if (!value || !value->guide) return;
    const auto& guide = *value->guide;
    if (profileImageView) ext::load(*profileImageView, value->profileImageUrlString, PLACEHOLDER_PROFILE_BIG());

    const bool kozuna = guide.kozunaGuide();
    if (auto badge = iconKozunaGuideImageView.lock()) badge->setHidden(!kozuna);
    setConstant(kozunaGuideIntroduceViewHeightConstraint, kozuna ? kSummaryKozunaGuideBlockHeight : 0);
    if (kozunaGuideIntroduceView_) kozunaGuideIntroduceView_->setHidden(!kozuna);

    // A reused row shows nothing of the guide it showed before.
    if (cityNameLabel) {
        TextStyle place;
        place.font = cityNameLabel->font();
        place.color = cityNameLabel->textColor();
        place.kern = 3;
        cityNameLabel->setAttributedText(value->cityName ? std::optional(place.apply(*value->cityName)) : std::nullopt);
    }
    if (guideJobLabel) {
        auto style = ext::textStyle::font(ext::font::semiBold(14));
        ext::textStyle::align(ext::textStyle::colorName(ext::textStyle::lineSpacing(style, 4), ColorName::gray800),
                              NSTextAlignment::center);
        const auto job = guide.job();
        guideJobLabel->setAttributedText(job ? std::optional(style.apply(*job)) : std::nullopt);
    }
    if (introductionLabel) {
        auto style = ext::textStyle::font(ext::font::regular(14));
        ext::textStyle::lineSpacing(ext::textStyle::colorName(style, ColorName::gray600), 4);
        const auto introduction = guide.introduction();
        introductionLabel->setAttributedText(introduction ? std::optional(style.apply(*introduction)) : std::nullopt);
        introductionLabel->sizeToFit();
    }

    auto contact = contactLabel.lock();
    const bool messages = guide.allowMessage();
    setConstant(messageButtonViewHeightConstraint, messages ? messageButtonViewHeight : 0);
    if (messageButtonView_) messageButtonView_->setHidden(!messages);
    if (auto line = separatorLine.lock()) line->setHidden(!messages);
    if (!contact) return;
    if (messages || !value->contact || value->contact->empty()) {
        contact->setAttributedText(std::nullopt);
        return;
    }
    auto style = ext::textStyle::font(ext::font::regular(12));
    ext::textStyle::align(ext::textStyle::lineSpacing(ext::textStyle::colorName(style, ColorName::gray500), 3),
                          NSTextAlignment::center);
    contact->setAttributedText(style.apply(*value->contact));
}

void KOZPartnerDetailSummaryTableViewCell::askMessageButtonAction(UIControl&) {
    if (auto delegate = cellDelegate.lock()) delegate->presentMessageDetail();
}

void KOZPartnerDetailSummaryTableViewCell::outlinkKozunaGuideButtonAction(UIControl&) {
    if (auto delegate = cellDelegate.lock()) delegate->presentIntroduceKozunaGuide();
}
