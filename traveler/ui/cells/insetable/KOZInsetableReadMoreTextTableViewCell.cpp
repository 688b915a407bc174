/*
 * Shows a table row whose text can fold to a line limit and flow around an image in one corner. A
 * binding fills the text view, cuts out the image's area, then measures the text and sets its
 * height. With link texts, a later fold or unfold takes two steps: updateConstraints measures
 * again, then syncFoldState stores the state and calls the handler. The model is shared, so the
 * state kept there outlives the cell's reuse.
 */
#include "traveler/ui/cells/insetable/KOZInsetableReadMoreTextTableViewCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/layout/NSLayoutAnchor.h"
#include "platform/ui/text/NSTextContainer.h"
#include "platform/ui/drawing/UIBezierPath.h"
#include "platform/ui/views/UIImageView.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/config/settings/KOZGlobals.h"
#include "traveler/extensions/ui/UIImageViewExtensions.h"
#include "traveler/ui/kit/text/FoldingTextView.h"

#include <algorithm>
#include <limits>

namespace {
// The room the text keeps between itself and the image.
constexpr CGFloat kImageMargin = 8;
}  // namespace

// The value tested for `folded` is the parameter: the member of the same name is declared later
// and isn't set yet. A limit of 3 gives true, 0 gives false.
KOZInsetableReadMoreTextTableViewCellModel::KOZInsetableReadMoreTextTableViewCellModel(
    NSAttributedString attributedString, std::optional<ReadMoreTruncationAttributes> truncationAttributes,
    std::optional<TextViewImageAttributes> imageAttributes, int numberOfLines, const UIEdgeInsets& inset)
    : TableViewCellModel(ext::reuseIdentifier<KOZInsetableReadMoreTextTableViewCell>()), Insetable(inset),
      folded(numberOfLines > 0), attrString(std::move(attributedString)),
      truncationAttributes(std::move(truncationAttributes)), imageAttributes(std::move(imageAttributes)),
      numberOfLines(numberOfLines) {}

std::shared_ptr<UITableViewCell> KOZInsetableReadMoreTextTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZInsetableReadMoreTextTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZInsetableReadMoreTextTableViewCellModel>());
    return cell;
}

void KOZInsetableReadMoreTextTableViewCell::awakeFromNib() {
    KOZTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    auto content = contentView();

    textView_ = FoldingTextView::make(CGRect{});
    content->addSubview(textView_);
    // A text view pads its text by default. With padding and insets at zero, the text uses the
    // full width it is measured with, and the container's coordinates, used for the exclusion
    // path, match the view's own.
    textView_->textContainer().setLineFragmentPadding(0);
    textView_->setTextContainerInset(UIEdgeInsets{});
    textView_->isScrollEnabled = false;
    textView_->isEditable = false;
    textView_->isSelectable = false;
    makeConstraints(textView_, [](ConstraintMaker& make) {
        make.edges.equalToSuperview().inset(UIEdgeInsets{});
        // The zero height is a placeholder, replaced by the measured one in updateConstraints.
        make.height.equalTo(0);
    });

    customImageView_ = std::make_shared<UIImageView>();
    customImageView_->setContentMode(UIViewContentMode::scaleAspectFill);
    customImageView_->layer().cornerRadius = 2;
    customImageView_->setClipsToBounds(true);
    customImageView_->setHidden(true);
    // The image view needs to be in the hierarchy before it is tied to the content view's anchors,
    // because constraints need a common ancestor.
    textView_->addSubview(customImageView_);
    makeConstraints(customImageView_, [&](ConstraintMaker& make) {
        make.size.equalTo(CGSize{0, 0});
        make.top.equalTo(content->topAnchor());
        make.right.equalTo(content->rightAnchor());
    });
}

CGFloat KOZInsetableReadMoreTextTableViewCell::textWidth() const {
    // The width comes from the screen and not from the cell, so it is known before any layout; the
    // row has to span the screen for the measured height to fit. A screen of 375 with 16 on each
    // side gives 343.
    return model_ ? SCREEN_WIDTH() - model_->inset.left - model_->inset.right : 0;
}

void KOZInsetableReadMoreTextTableViewCell::setModel(std::shared_ptr<KOZInsetableReadMoreTextTableViewCellModel> model) {
    // Null is ignored: the cell keeps its earlier model and content.
    if (!model) return;
    model_ = std::move(model);
    if (!textView_) return;
    const CGFloat width = textWidth();
    // The width the constraints give the text view, which it folds by.
    textView_->setFrame({model_->inset.left, model_->inset.top, width, textView_->frame().size.height});

    auto& container = textView_->textContainer();
    if (const auto& image = model_->imageAttributes) {
        ext::load(*customImageView_, image->imageUrl);
        customImageView_->setHidden(false);
        const CGSize size = image->size;
        const CGFloat boxWidth = size.width + kImageMargin;
        const CGFloat boxHeight = size.height + kImageMargin;
        using Position = TextViewImageAttributes::Position;
        const bool right = image->position == Position::topRight || image->position == Position::bottomRight;
        const bool bottom = image->position == Position::bottomLeft || image->position == Position::bottomRight;
        CGFloat y = 0;
        if (bottom) {
            // The text's own height decides where the bottom corner is.
            container.setExclusionPaths({});
            // sizeThatFits measures what the view holds, so the new text goes in first, free of
            // any earlier exclusion path.
            textView_->setAttributedText(model_->attrString);
            const CGFloat textHeight = textView_->sizeThatFits({width, std::numeric_limits<CGFloat>::max()}).height;
            // An image 80 high makes a box of 88. A text of 200 then gives y = 112; a text of 50
            // gives 80 - 88 = -8, which is raised to 0.
            y = std::max<CGFloat>(0, std::max(textHeight, size.height) - boxHeight);
        }
        // For a width of 343 and an image 100 wide the box is 108, so on the right x is 235 and
        // the image's own 100 points start at 243. The margin thus lies on the side facing the
        // text.
        const CGFloat x = right ? width - boxWidth : 0;
        container.setExclusionPaths({UIBezierPath::rect({x, y, boxWidth, boxHeight})});
    } else {
        // A reused cell may still hold an earlier model's image and cut-out, so both are taken
        // away here.
        customImageView_->setHidden(true);
        container.setExclusionPaths({});
    }

    textView_->setMaximumNumberOfLines(model_->numberOfLines);
    textView_->setShouldTrim(model_->folded);
    textView_->setAttributedText(model_->attrString);
    const auto& truncation = model_->truncationAttributes;
    textView_->setAttributedReadLessText(truncation ? truncation->readLessString : std::nullopt);
    textView_->setAttributedReadMoreText(truncation ? std::optional(truncation->readMoreString) : std::nullopt);
    textView_->setNeedsUpdateTrim();
    // Pending layout is carried out now, ahead of the measuring in updateConstraints at the end.
    textView_->layoutIfNeeded();

    if (truncation) {
        // The text view stores this closure and the cell owns the text view, so a strong pointer
        // would form a cycle and keep both alive.
        std::weak_ptr<KOZInsetableReadMoreTextTableViewCell> weak =
            std::dynamic_pointer_cast<KOZInsetableReadMoreTextTableViewCell>(sharedView());
        textView_->onSizeChange = [weak](FoldingTextView&) {
            auto cell = weak.lock();
            if (!cell) return;
            // The height is updated before the state is reported, so a handler finds the row's
            // constraints already at the new size. expand() and fold() keep the same order.
            cell->updateConstraints();
            cell->syncFoldState();
        };
    } else {
        textView_->onSizeChange = [](FoldingTextView&) {};
    }
    updateConstraints();
}

void KOZInsetableReadMoreTextTableViewCell::syncFoldState() {
    if (!model_ || !textView_) return;
    const bool folded = textView_->shouldTrim();
    // expand() and fold() can get here twice, through onSizeChange and by their own call. The
    // second time the states match, so the handler runs once.
    if (folded == model_->folded) return;
    model_->folded = folded;
    const auto& truncation = model_->truncationAttributes;
    if (!truncation) return;
    const auto& handler = folded ? truncation->didTrimHandler : truncation->didExpandHandler;
    if (handler) handler();
}

void KOZInsetableReadMoreTextTableViewCell::expand() {
    if (!textView_) return;
    textView_->showMoreText();
    updateConstraints();
    syncFoldState();
}

void KOZInsetableReadMoreTextTableViewCell::fold() {
    if (!textView_) return;
    textView_->showLessText();
    updateConstraints();
    syncFoldState();
}

CGFloat KOZInsetableReadMoreTextTableViewCell::textViewHeight() const {
    if (!model_ || !textView_) return 0;
    // Nothing is cached: each call measures again, so the result follows the current fold state. A
    // text of 60 beside an image of 80 gives 80.
    const CGFloat text = textView_->sizeThatFits({textWidth(), std::numeric_limits<CGFloat>::max()}).height;
    const CGFloat image = model_->imageAttributes ? model_->imageAttributes->size.height : 0;
    return std::max(text, image);
}

void KOZInsetableReadMoreTextTableViewCell::updateConstraints() {
    if (model_ && textView_) {
        auto content = contentView();
        const UIEdgeInsets inset = model_->inset;
        if (const auto& image = model_->imageAttributes) {
            const CGSize size = image->size;
            const auto position = image->position;
            // A new corner may swap top for bottom or left for right. An update would leave the
            // old side's constraint in force, so the whole set is remade. Bottom and right offsets
            // are negative because they point inwards.
            remakeConstraints(customImageView_, [&](ConstraintMaker& make) {
                using Position = TextViewImageAttributes::Position;
                make.size.equalTo(size);
                if (position == Position::topLeft || position == Position::topRight)
                    make.top.equalTo(content->topAnchor()).offset(inset.top);
                else
                    make.bottom.equalTo(content->bottomAnchor()).offset(-inset.bottom);
                if (position == Position::topLeft || position == Position::bottomLeft)
                    make.left.equalTo(content->leftAnchor()).offset(inset.left);
                else
                    make.right.equalTo(content->rightAnchor()).offset(-inset.right);
            });
        } else {
            ::updateConstraints(customImageView_, [](ConstraintMaker& make) { make.size.equalTo(CGSize{0, 0}); });
        }
        const CGFloat height = textViewHeight();
        ::updateConstraints(textView_, [&](ConstraintMaker& make) {
            make.edges.equalToSuperview().inset(inset);
            make.height.equalTo(height);
        });
        // The frame takes the values the constraints will give, so the text view has its new size
        // before the next layout pass.
        textView_->setFrame({inset.left, inset.top, textWidth(), height});
    }
    KOZTableViewCell::updateConstraints();
}

void KOZInsetableReadMoreTextTableViewCell::prepareForReuse() {
    KOZTableViewCell::prepareForReuse();
    if (!textView_) return;
    textView_->setAttributedText(NSAttributedString(""));
    // The callback goes before the trim flag is cleared. The old model is still in model_, and a
    // size change reported here would record it as unfolded.
    textView_->onSizeChange = [](FoldingTextView&) {};
    textView_->setShouldTrim(false);
}
