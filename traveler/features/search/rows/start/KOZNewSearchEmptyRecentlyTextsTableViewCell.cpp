/*
 * Offers the recommended keywords as a column of buttons under a fixed title. The model puts
 * itself into a dequeued cell, which stores a copy and then rebuilds its buttons from the keyword
 * list. A tap comes back through buttonAction, which reads the word from the button and the
 * handler from the stored copy, so the buttons need no data of their own.
 */
#include "traveler/features/search/rows/start/KOZNewSearchEmptyRecentlyTextsTableViewCell.h"

#include "platform/ui/controls/UIButton.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIStackView.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZScreen.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/features/search/rows/internal/KOZSearchRowTaps.h"
#include "traveler/request/endpoints/KOZSearchPaths.h"

KOZNewSearchEmptyRecentlyTextsTableViewCellModel::KOZNewSearchEmptyRecentlyTextsTableViewCellModel(
    SelectHandler selectHandler)
    : TableViewCellModel(ext::reuseIdentifier<KOZNewSearchEmptyRecentlyTextsTableViewCell>()),
      selectHandler(std::move(selectHandler)) {}

std::shared_ptr<UITableViewCell> KOZNewSearchEmptyRecentlyTextsTableViewCellModel::cellForTableView(
    UITableView& tableView, const IndexPath& indexPath) {
    auto cell = dequeue<KOZNewSearchEmptyRecentlyTextsTableViewCell>(tableView, indexPath);
    cell->configureWithModel(*this);
    cell->selectionStyle = UITableViewCellSelectionStyle::none;
    return cell;
}

KOZNewSearchEmptyRecentlyTextsTableViewCell::KOZNewSearchEmptyRecentlyTextsTableViewCell()
    : KOZTableViewCell(CGRect{0, 0, SCREEN_WIDTH(), 200}) {}

void KOZNewSearchEmptyRecentlyTextsTableViewCell::buildInterface() {
    auto title = std::make_shared<UILabel>(CGRect{16, 20, bounds().size.width - 32, 20});
    title->setText(std::string("추천 검색어"));
    title->setFont(ext::font::semiBold(14));
    title->setTextColor(ColorName::gray800.color());
    contentView()->addSubview(title);

    // The height of 136 is only a starting value; updateRecommendedKeywords replaces it with the
    // height of the buttons.
    auto stack = std::make_shared<UIStackView>(CGRect{16, 52, bounds().size.width - 32, 136});
    stack->setAxis(UILayoutConstraintAxis::vertical);
    stack->setAlignment(UIStackView::Alignment::leading);
    stack->setSpacing(12);
    contentView()->addSubview(stack);
    // Held weakly: the content view it was just added to keeps the stack alive once the local
    // pointer is gone.
    stackView = stack;
}

void KOZNewSearchEmptyRecentlyTextsTableViewCell::configureWithModel(
    const KOZNewSearchEmptyRecentlyTextsTableViewCellModel& value) {
    // The whole model is copied, handler included, so a later tap does not depend on the row model
    // passed in here.
    model = value;
    updateRecommendedKeywords();
}

void KOZNewSearchEmptyRecentlyTextsTableViewCell::updateRecommendedKeywords() {
    auto stack = stackView.lock();
    if (!stack) return;
    // A copy: removing a subview changes the list being walked.
    const auto previous = stack->subviews();
    for (const auto& view : previous) view->removeFromSuperview();

    // Needs a shared_ptr that already owns the cell, so this method cannot be run from the
    // constructor.
    const auto self = std::static_pointer_cast<KOZNewSearchEmptyRecentlyTextsTableViewCell>(shared_from_this());
    for (const std::string& keyword : recommendedKeywords()) {
        auto button = std::make_shared<UIButton>(CGRect{});
        connectButtonAction(*button, self, &KOZNewSearchEmptyRecentlyTextsTableViewCell::buttonAction);
        // The trimmed word serves as both title and accessibility identifier, and buttonAction
        // reads it back from the title. Trimming here therefore also decides what the handler
        // receives.
        const std::string title = ext::trimWhiteSpaceAndNewLine(keyword);
        button->setTitle(title, UIControlState::normal);
        button->setTitleColor(ColorName::blue500.color(), UIControlState::normal);
        if (auto label = button->titleLabel()) {
            label->setFont(ext::font::medium(16));
            label->setTextAlignment(NSTextAlignment::center);
        }
        button->setAccessibilityIdentifier(title);
        // Has to follow the title and font, which decide the size; the height sum below reads the
        // resulting frames.
        button->sizeToFit();
        stack->addArrangedSubview(button);
    }
    // The stack is as tall as its words, so no word's button is stretched
    // over the room left below the last one.
    CGFloat height = 0;
    // Spacing is added before each button except the first, so none is left over at the end. Three
    // buttons 30 high with spacing 12 give 30 + 42 + 42 = 114; with no keywords the height stays
    // 0.
    for (const auto& view : stack->arrangedSubviews()) {
        if (height > 0) height += stack->spacing();
        height += view->frame().size.height;
    }
    CGRect frame = stack->frame();
    frame.size.height = height;
    stack->setFrame(frame);
}

void KOZNewSearchEmptyRecentlyTextsTableViewCell::buttonAction(UIButton& sender) {
    const auto label = sender.titleLabel();
    const auto text = label ? label->text() : std::nullopt;
    if (!text) return;
    // The handler may be an empty function, and calling one would throw, so it is tested along
    // with the model.
    if (model && model->selectHandler) model->selectHandler(*text);
}
