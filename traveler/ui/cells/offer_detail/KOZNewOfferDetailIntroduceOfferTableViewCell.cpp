/*
 * Shows an offer's introduction cut to a limited height, with a button that opens it in full.
 * buildInterface() creates the labels with styled placeholders, awakeFromNib() saves the
 * placeholders' styles, and configureWithModel() shows the offer's texts in them; the calls need
 * that order. Whether the row is open is kept in the model, so a reused cell can restore it, while
 * setLimited() and updateSubviewLayout() bring the cell into line. A tap on the button runs
 * expand(), which stores the open state and new height in the model before the model's handler is
 * called.
 */
#include "traveler/ui/cells/offer_detail/KOZNewOfferDetailIntroduceOfferTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/layout/NSLayoutConstraint.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/models/catalogue/KOZOffer.h"
#include "traveler/ui/cells/support/CellActions.h"
#include "traveler/ui/cells/support/CellConstraints.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// The labels' room across the row: 16 points on either side.
constexpr CGFloat kIntroductionSideMargin = 16;

// The text in the look the label was designed with; an absent or empty
// text shows nothing, and the look stays for the next text.
void showIntroductionText(UILabel& label, const std::optional<std::string>& text, const NSAttributes& look) {
    label.setAttributedText(NSAttributedString(text.value_or(""), look));
}

// A label's styled placeholder, as an interface file gives it.
NSAttributedString introductionPlaceholder(std::string_view text, const UIFont& font, const UIColor& color, CGFloat lineSpacing) {
    NSParagraphStyle paragraph;
    paragraph.lineSpacing = lineSpacing;
    return NSAttributedString(text, {{std::string(NSAttributedStringKey::font), font},
                                     {std::string(NSAttributedStringKey::foregroundColor), color},
                                     {std::string(NSAttributedStringKey::paragraphStyle), paragraph}});
}

// The attributes of the label's placeholder's first character.
NSAttributes introductionLook(const UILabel& label) {
    // An empty text has no character at index 0 to ask, so it yields no attributes.
    const auto& text = label.attributedText();
    return text && !text->empty() ? text->attributes(0) : NSAttributes{};
}

}  // namespace

// Both texts are read from the offer here, once. The row starts with the automatic height and gets
// a measured one when it opens.
KOZNewOfferDetailIntroduceOfferModel::KOZNewOfferDetailIntroduceOfferModel(const KOZOfferProtocol& offer,
                                                                           MoreActionHandler moreActionHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewOfferDetailIntroduceOfferTableViewCell>()),
      TableViewHeightable(UITableViewAutomaticDimension), title_(offer.subtitle()), content_(offer.introduction()),
      moreActionHandler_(std::move(moreActionHandler)) {}

void KOZNewOfferDetailIntroduceOfferModel::moreAction(KOZNewOfferDetailIntroduceOfferTableViewCell& cell) {
    if (moreActionHandler_) moreActionHandler_(cell);
}

std::shared_ptr<UITableViewCell> KOZNewOfferDetailIntroduceOfferModel::cellForTableView(UITableView& tableView,
                                                                                       const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewOfferDetailIntroduceOfferTableViewCell>(tableView, indexPath);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    cell->configureWithModel(sharedSelf<KOZNewOfferDetailIntroduceOfferModel>());
    return cell;
}

void KOZNewOfferDetailIntroduceOfferTableViewCell::buildInterface() {
    using A = NSLayoutAttribute;
    auto content = contentView();
    auto title = std::make_shared<UILabel>();
    title->setNumberOfLines(0);
    title->setAttributedText(introductionPlaceholder("투어 한 줄 소개", ext::font::bold(18), ColorName::gray800.color(), 4));
    auto text = std::make_shared<UILabel>();
    text->setNumberOfLines(0);
    text->setAttributedText(introductionPlaceholder("투어 소개 내용", ext::font::regular(15), ColorName::gray700.color(), 6));
    auto more = std::make_shared<UIButton>();
    more->setTitle("더보기", UIControlState::normal);
    more->setTitleColor(ColorName::blue400.color(), UIControlState::normal);
    more->titleLabel()->setFont(ext::font::semiBold(15));
    more->setAccessibilityIdentifier(moreButtonIdentifier);
    for (const auto& view : std::initializer_list<std::shared_ptr<UIView>>{title, text, more}) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        content->addSubview(view);
        pinConstraint(view, A::left, content, A::left, kIntroductionSideMargin);
        pinConstraint(content, A::right, view, A::right, kIntroductionSideMargin);
    }
    pinConstraint(title, A::top, content, A::top, verticalMargin);
    pinConstraint(text, A::top, title, A::bottom, titleSpacing);
    // An upper bound, so a short text keeps its own height. The member owns the constraint,
    // because a view lets go of one that is deactivated and setLimited(true) must be able to
    // switch it on again for the next model.
    contentLabelHeightConstraint = std::make_shared<NSLayoutConstraint>(
        text, A::height, NSLayoutRelation::lessThanOrEqual, nullptr, A::notAnAttribute, 1, limitedHeight);
    NSLayoutConstraint::activate({contentLabelHeightConstraint});
    // No gap above the button: once its height is 0 the text ends verticalMargin above the row's
    // bottom, as expandedHeight() counts it.
    pinConstraint(more, A::top, text, A::bottom);
    moreButtonHeightConstraint = sizeConstraint(more, A::height, moreButtonHeight);
    pinConstraint(content, A::bottom, more, A::bottom, verticalMargin);
    connectAction(*this, *more, &KOZNewOfferDetailIntroduceOfferTableViewCell::moreButtonAction);
    titleLabel = title;
    contentLabel = text;
    moreButton = more;
}

void KOZNewOfferDetailIntroduceOfferTableViewCell::awakeFromNib() {
    KOZNewOfferDetailTableViewCell::awakeFromNib();
    // On a screen 375 wide the labels get 375 - 32 = 343. A label of several lines needs this
    // width to measure its wrapped height before the row has been laid out.
    const CGFloat width = SCREEN_WIDTH() - 2 * kIntroductionSideMargin;
    for (const auto& weak : {titleLabel, contentLabel}) {
        auto label = weak.lock();
        if (!label) continue;
        label->setPreferredMaxLayoutWidth(width);
        // The width the row's constraints give the label, which it wraps at.
        label->setFrame({kIntroductionSideMargin, 0, width, label->frame().size.height});
    }
    // Saved now, while the placeholders are still in place: after a model with an empty text the
    // label has no attributes left to read.
    if (auto title = titleLabel.lock()) titleLook_ = introductionLook(*title);
    if (auto text = contentLabel.lock()) contentLook_ = introductionLook(*text);
}

void KOZNewOfferDetailIntroduceOfferTableViewCell::configureWithModel(
    std::shared_ptr<KOZNewOfferDetailIntroduceOfferModel> model) {
    model_ = std::move(model);
    if (!model_) return;
    if (auto title = titleLabel.lock()) showIntroductionText(*title, model_->title(), titleLook_);
    if (auto text = contentLabel.lock()) showIntroductionText(*text, model_->content(), contentLook_);
    // The texts are in place by now and the limit is set before updateSubviewLayout(), which
    // measures the one against the other.
    setLimited(!model_->expanded);
    updateSubviewLayout();
    // An open row's height follows the text it shows now.
    if (model_->expanded) model_->height = expandedHeight();
}

void KOZNewOfferDetailIntroduceOfferTableViewCell::setLimited(bool limited) {
    // True while the row is open. An open row's limit is the largest CGFloat, which no real text
    // reaches, so updateSubviewLayout() hides the button.
    shouldExpand_ = !limited;
    limitedContentHeight_ = limited ? limitedHeight : std::numeric_limits<CGFloat>::max();
    if (contentLabelHeightConstraint) contentLabelHeightConstraint->setActive(limited);
}

void KOZNewOfferDetailIntroduceOfferTableViewCell::updateSubviewLayout() {
    auto text = contentLabel.lock();
    auto more = moreButton.lock();
    if (!text || !more) return;
    const CGFloat measured = text->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height;
    // A text that reaches the limit exactly is cut too.
    const bool cut = measured >= limitedContentHeight_;
    // A hidden view still takes up its place in Auto Layout, so the button's height must go to 0
    // as well.
    more->setHidden(!cut);
    setConstant(moreButtonHeightConstraint, cut ? moreButtonHeight : 0);
}

bool KOZNewOfferDetailIntroduceOfferTableViewCell::expand() {
    // An open row reports false, so the handler does not run again for a row that is open already.
    if (shouldExpand_) return false;
    setLimited(false);
    updateSubviewLayout();
    if (model_) {
        model_->expanded = true;
        model_->height = expandedHeight();
    }
    return true;
}

CGFloat KOZNewOfferDetailIntroduceOfferTableViewCell::expandedHeight() const {
    auto title = titleLabel.lock();
    auto text = contentLabel.lock();
    const CGFloat titleHeight = title ? title->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height : 0;
    const CGFloat textHeight = text ? text->systemLayoutSizeFitting(UIView::layoutFittingCompressedSize).height : 0;
    // The button is left out because its height is 0 in an open row. Both callers lift the limit
    // first, so min() yields the whole text: a title of 22 and a text of 300 give 322 plus
    // titleSpacing and twice verticalMargin.
    return verticalMargin + titleHeight + titleSpacing + std::min(textHeight, limitedContentHeight_) + verticalMargin;
}

// Without a model the row still opens, but no handler is told.
void KOZNewOfferDetailIntroduceOfferTableViewCell::moreButtonAction(UIControl& sender) {
    (void)sender;
    // The screen hears the opening once, after the new height is in the model.
    if (expand() && model_) model_->moreAction(*this);
}
