#include "traveler/features/reviews/rows/KOZRegistReviewWriteTextCell.h"

#include "platform/ui/drawing/CALayer.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/reviews/rows/PlaceholderTextView.h"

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

void KOZRegistReviewWriteTextCell::buildInterface() {
    auto content = contentView();
    const CGFloat width = bounds().size.width - 40;
    auto titleView = std::make_shared<UILabel>(CGRect{20, 24, width - 40, 22});
    titleView->setFont(ext::font::semiBold(16));
    titleView->setTextColor(ColorName::gray800.color());
    content->addSubview(titleView);
    titleLabel = titleView;
    auto mark = std::make_shared<UILabel>(CGRect{20 + width - 32, 24, 32, 22});
    mark->setFont(ext::font::regular(12));
    mark->setTextColor(ColorName::blue400.color());
    mark->setTextAlignment(NSTextAlignment::right);
    mark->setText(std::string("필수"));
    content->addSubview(mark);
    necessaryInfoLabel = mark;
    auto input = PlaceholderTextView::make(CGRect{20, 58, width, 140});
    input->font = ext::font::regular(14);
    input->textColor = ColorName::gray800.color();
    input->layer().borderColor = ColorName::gray200.color();
    input->layer().borderWidth = 1;
    input->layer().cornerRadius = 4;
    content->addSubview(input);
    textView = input;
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
