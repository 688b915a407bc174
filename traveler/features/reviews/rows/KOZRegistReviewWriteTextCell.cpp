#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/rows/PlaceholderTextView.h"
#include "traveler/ui/cells/support/CellConstraints.h"

KOZRegistReviewWriteTextModel::KOZRegistReviewWriteTextModel(WriteViewControllerType type,
                                                             std::optional<std::string> text,
                                                             std::optional<std::string> guideName,
                                                             std::function<void(UITextView&)> textViewChangedHandler)
    : TableViewCellModel(std::string(kKOZRegistReviewWriteTextCell)), type(type), text(std::move(text)),
      guideName(std::move(guideName)), textViewChangedHandler(std::move(textViewChangedHandler)) {}

std::shared_ptr<UITableViewCell> KOZRegistReviewWriteTextModel::cellForTableView(UITableView& tableView,
                                                                                 const IndexPath& indexPath) {
    auto cell = dequeue<KOZRegistReviewWriteTextCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZRegistReviewWriteTextModel>());
    return cell;
}

KOZRegistReviewWriteTextCell::KOZRegistReviewWriteTextCell()
    : KOZSeparatorTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 220}) {}

std::string KOZRegistReviewWriteTextCell::title(WriteViewControllerType type,
                                                const std::optional<std::string>& guideName) {
    if (type == WriteViewControllerType::review) return "다른 여행자들을 위한 상품평과 팁";
    return guideName ? *guideName + " 님에게만 보내는 비밀 메시지" : "가이드님에게만 보내는 비밀 메시지";
}

// The title wraps over as many lines as the room beside the required mark
// needs, the text view below it; the row (sized automatically) is as tall
// as both.
void KOZRegistReviewWriteTextCell::buildInterface() {
    using A = NSLayoutAttribute;
    constexpr CGFloat kInset = 20;
    constexpr CGFloat kTitleHeight = 22;
    auto content = contentView();
    const CGFloat width = bounds().size.width - 2 * kInset;
    auto titleView = std::make_shared<UILabel>();
    titleView->setNumberOfLines(0);
    titleView->setFont(ext::font::semiBold(16));
    titleView->setTextColor(ColorName::gray800.color());
    content->addSubview(titleView);
    titleLabel = titleView;
    auto mark = std::make_shared<UILabel>();
    mark->setFont(ext::font::regular(12));
    mark->setTextColor(ColorName::blue400.color());
    mark->setTextAlignment(NSTextAlignment::right);
    mark->setText(std::string("필수"));
    content->addSubview(mark);
    necessaryInfoLabel = mark;
    auto input = PlaceholderTextView::make(CGRect{kInset, 58, width, 140});
    input->font = ext::font::regular(14);
    input->textColor = ColorName::gray800.color();
    input->layer().borderColor = ColorName::gray200.color();
    input->layer().borderWidth = 1;
    input->layer().cornerRadius = 4;
    content->addSubview(input);
    textView = input;
    pinConstraint(mark, A::top, content, A::top, 24);
    pinConstraint(content, A::right, mark, A::right, kInset);
    sizeConstraint(mark, A::width, 32);
    sizeConstraint(mark, A::height, kTitleHeight);
    pinConstraint(titleView, A::top, content, A::top, 24);
    pinConstraint(titleView, A::left, content, A::left, kInset);
    pinConstraint(mark, A::left, titleView, A::right, 8);
    leastSizeConstraint(titleView, A::height, kTitleHeight);
    pinConstraint(input, A::top, titleView, A::bottom, 12);
    pinConstraint(input, A::left, content, A::left, kInset);
    pinConstraint(content, A::right, input, A::right, kInset);
    sizeConstraint(input, A::height, 140);
    pinConstraint(content, A::bottom, input, A::bottom, 22);
}

void KOZRegistReviewWriteTextCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
    if (auto input = textView.lock()) input->setTextContainerInset(UIEdgeInsets{12, 12, 12, 12});
}

void KOZRegistReviewWriteTextCell::configureWithModel(const std::shared_ptr<KOZRegistReviewWriteTextModel>& value) {
    model = value;
    auto input = textView.lock();
    if (input) input->setDelegate(std::static_pointer_cast<KOZRegistReviewWriteTextCell>(sharedView()));
    if (!value) return;
    const bool isReview = value->type == WriteViewControllerType::review;
    if (auto mark = necessaryInfoLabel.lock()) mark->setHidden(!isReview);
    if (auto titleView = titleLabel.lock()) titleView->setText(title(value->type, value->guideName));
    if (input) {
        input->setAccessibilityIdentifier(isReview ? "review.text" : "review.secret");
        input->setPlaceholder(std::string(value->type.placeholder()));
        input->setText(value->text.value_or(""));
    }
}

void KOZRegistReviewWriteTextCell::textViewDidChange(UITextView& changed) {
    if (auto input = textView.lock()) input->refreshPlaceholder();
    // Held for the call: the form may reload the table from the handler.
    if (auto current = model; current && current->textViewChangedHandler) current->textViewChangedHandler(changed);
}
