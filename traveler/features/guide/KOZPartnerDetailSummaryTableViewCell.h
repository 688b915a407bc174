#pragma once

#include "traveler/ui/base/KOZSeparatorTableViewCell.h"
#include "traveler/ui/cells/contract/CellModel.h"

#include <memory>
#include <optional>
#include <string>

class KOZContactInfoProtocol;
class KOZGuideProtocol;
class NSLayoutConstraint;
class UIButton;
class UIControl;
class UIImageView;
class UILabel;

// What the summary row's two buttons ask of the guide page.
class KOZPartnerDetailSummaryTableViewCellDelegate {
public:
    virtual ~KOZPartnerDetailSummaryTableViewCellDelegate() = default;
    virtual void presentMessageDetail() = 0;
    virtual void presentIntroduceKozunaGuide() = 0;
};

// The first row of a guide's page. The photo address, place and contact
// text are worked out once, when the model is made; the delegate is held
// weakly, as the page owns the model through its view model.
class KOZPartnerDetailSummaryModel : public TableViewCellModel {
public:
    KOZPartnerDetailSummaryModel(std::shared_ptr<KOZGuideProtocol> guide,
                                 std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate> cellDelegate = {});

    std::int64_t index = 0;
    std::shared_ptr<KOZGuideProtocol> guide;
    std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate> cellDelegate;
    std::optional<std::string> profileImageUrlString;
    std::optional<std::string> cityName;
    // "" for a guide who takes messages or gave no contact; otherwise a line
    // break, then the contact lines.
    std::optional<std::string> contact;

    std::shared_ptr<UITableViewCell> cellForTableView(UITableView& tableView, const IndexPath& indexPath) override;
};

// The contact-list lines of a guide's contact entries: "<city> : +<code>-<number>"
// and the like; an entry without a number gives no line but still counts
// for the line break before the next one.
std::string partnerContactListText(const std::vector<std::shared_ptr<KOZContactInfoProtocol>>& infos);

// The guide's photo, place, job, introduction, the message button
// (`guide.message`) or the written contacts, and the KozunaGuide badge and
// block with its link button (`guide.kozunaGuide`). Each configuration sets
// every part from the new model, so a reused row keeps nothing of another
// guide.
class KOZPartnerDetailSummaryTableViewCell : public KOZSeparatorTableViewCell {
public:
    std::shared_ptr<KOZPartnerDetailSummaryModel> model;
    std::shared_ptr<UIImageView> profileImageView;
    std::shared_ptr<UILabel> cityNameLabel;
    std::shared_ptr<UILabel> guideJobLabel;
    std::shared_ptr<UILabel> introductionLabel;
    std::weak_ptr<UILabel> contactLabel;
    std::weak_ptr<NSLayoutConstraint> messageButtonViewHeightConstraint;
    std::shared_ptr<NSLayoutConstraint> introductionLeadingSpaceConstraint;
    std::shared_ptr<NSLayoutConstraint> introductionTrailingSpaceConstraint;
    std::weak_ptr<NSLayoutConstraint> kozunaGuideIntroduceViewHeightConstraint;
    std::weak_ptr<UIImageView> iconKozunaGuideImageView;
    std::weak_ptr<UIView> separatorLine;
    std::weak_ptr<KOZPartnerDetailSummaryTableViewCellDelegate> cellDelegate;

    // The message area's height from the interface.
    static constexpr CGFloat messageButtonViewHeight = 72;

    void buildInterface();
    void awakeFromNib() override;
    void configureWithModel(const std::shared_ptr<KOZPartnerDetailSummaryModel>& model);
    void askMessageButtonAction(UIControl& sender);
    void outlinkKozunaGuideButtonAction(UIControl& sender);

private:
    std::shared_ptr<UIView> messageButtonView_;
    std::shared_ptr<UIView> kozunaGuideIntroduceView_;
};
