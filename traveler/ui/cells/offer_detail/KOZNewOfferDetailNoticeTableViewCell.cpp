/*
 * Shows an offer's notice as an icon, a title and a longer text. The model copies title and text
 * out of the notice when it is built and decides there whether the icon shows; on display it
 * dequeues a cell and hands itself over. The cell then writes the three values into views that
 * buildInterface must have created before.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailNoticeTableViewCell.h"

#include "platform/ui/images/UIImage.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/TextStyleExtensions.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZClassification.h"

// The icon flag is worked out once, from the title at construction. Changing the public title
// later does not change the flag, so both must be set together.
KOZNewOfferDetailNoticeModel::KOZNewOfferDetailNoticeModel(const OfferNoticeProtocol& notice)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailNoticeTableViewCell>()), title(notice.title()),
      content(notice.content()), isHiddenTitleIcon(notice.title().empty()) {}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailNoticeModel::cellForTableView(UITableView& tableView,
                                                                               const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailNoticeTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailNoticeModel>());
    return cell;
}

void KOZNewOfferDetailNoticeTableViewCell::buildInterface() {
    auto icon = std::make_shared<UIImageView>(UIImage::named("ic_notice_red400"));
    auto title = std::make_shared<UILabel>();
    title->setFont(ext::font::semiBold(14));
    title->setTextColor(ColorName::gray800.color());
    auto content = std::make_shared<UILabel>();
    content->setTextColor(ColorName::gray700.color());
    content->setNumberOfLines(0);
    contentView()->addSubview(icon);
    contentView()->addSubview(title);
    contentView()->addSubview(content);
    // The icon spans 22 to 38 points from the top and 16 to 32 from the left, so the title starts
    // at 32 + 4 = 36. Hiding the icon leaves its constraints in force, so the title's position
    // does not depend on the flag.
    makeConstraints(icon, [](ConstraintMaker& make) {
        make.width.equalTo(16);
        make.height.equalTo(16);
        make.top.equalToSuperview().offset(22);
        make.left.equalToSuperview().offset(16);
    });
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(20);
        make.left.equalTo(icon->rightAnchor()).offset(4);
        make.right.equalToSuperview().offset(-16);
    });
    // This closes the vertical chain that gives the row its height: 20 + title + 8 + content + 20.
    // Without the bottom tie the text could not stretch the row.
    makeConstraints(content, [&](ConstraintMaker& make) {
        make.top.equalTo(title->bottomAnchor()).offset(8);
        make.left.equalToSuperview().offset(16);
        make.right.equalToSuperview().offset(-16);
        make.bottom.equalToSuperview().offset(-20);
    });
    // The members are weak; the content view owns the three views as their superview.
    titleIconImageView = icon;
    titleLabel = title;
    contentLabel = content;
}

void KOZNewOfferDetailNoticeTableViewCell::configureWithModel(std::shared_ptr<KOZNewOfferDetailNoticeModel> model) {
    model_ = std::move(model);
    // A null model is stored, but the views keep what they showed before.
    if (!model_) return;
    if (auto label = titleLabel.lock()) label->setText(model_->title);
    if (auto icon = titleIconImageView.lock()) icon->setHidden(model_->isHiddenTitleIcon);
    if (auto label = contentLabel.lock()) {
        if (model_->content) {
            // Line spacing belongs to a paragraph style, which a plain label text cannot carry, so
            // the content is set as attributed text.
            auto style = ext::textStyle::font(ext::font::regular(12));
            ext::textStyle::lineSpacing(style, 4);
            label->setAttributedText(style.apply(*model_->content));
        } else {
            // Clears the text that a reused cell may still hold from its last notice.
            label->setAttributedText(std::nullopt);
        }
    }
}
