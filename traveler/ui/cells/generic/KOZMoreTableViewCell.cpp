#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"

#include "platform/ui/layout/ConstraintMaker.h"
#include "platform/ui/controls/UIActivityIndicatorView.h"
#include "platform/ui/lists/UITableView.h"
#include "platform/ui/views/UILabel.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"

const std::string& kKOZMoreTableViewCell() {
    static const std::string identifier = "KOZMoreTableViewCell";
    return identifier;
}

KOZMoreTableViewModel::KOZMoreTableViewModel(bool more, std::function<void()> moreHandler,
                                             std::function<bool()> isLoading)
    : TableViewCellModel(kKOZMoreTableViewCell()), moreHandler(std::move(moreHandler)), more(more),
      isLoading(std::move(isLoading)) {}

std::shared_ptr<UITableViewCell> KOZMoreTableViewModel::cellForTableView(UITableView& tableView,
                                                                         const IndexPath& indexPath) {
    saysFailure = more && failed && failed();
    if (saysFailure) {
        // Drawn again and again while it waits: one failed load however often.
        heal_.watch(tableView.sharedView());
        std::weak_ptr<KOZMoreTableViewModel> weak = sharedSelf<KOZMoreTableViewModel>();
        heal_.failed("next page", [weak] {
            auto self = weak.lock();
            if (self && self->resume && self->resume() && self->moreHandler) self->moreHandler();
        });
    } else if (more && !(isLoading && isLoading())) {
        heal_.answered("next page");
        if (moreHandler) moreHandler();
    }
    auto cell = dequeue<KOZMoreTableViewCell>(tableView, indexPath);
    cell->configureWithModel(sharedSelf<KOZMoreTableViewModel>());
    return cell;
}

void updateLoadMoreRow(TableViewSection& rows, bool hasMore, std::function<void()> askNext,
                       std::function<bool()> mayAsk) {
    if (!hasMore) {
        rows.removeAll();
        return;
    }
    if (!rows.items.empty()) return;
    rows.append(std::make_shared<KOZMoreTableViewModel>(
        true, std::move(askNext), [mayAsk = std::move(mayAsk)] { return !mayAsk || !mayAsk(); }));
}

void updateLoadMoreRow(TableViewSection& rows, bool hasMore, std::function<void()> askNext, KOZLoadMoreWatch watch) {
    if (!hasMore) {
        rows.removeAll();
        return;
    }
    if (!rows.items.empty()) return;
    auto row = std::make_shared<KOZMoreTableViewModel>(
        true, std::move(askNext), [mayAsk = std::move(watch.mayAsk)] { return !mayAsk || !mayAsk(); });
    row->failed = std::move(watch.failed);
    row->resume = std::move(watch.resume);
    rows.append(std::move(row));
}

void KOZMoreTableViewCell::buildInterface() {
    auto loader = std::make_shared<UIActivityIndicatorView>(CGRect{0, 0, 30, 30});
    loader->setHidesWhenStopped(false);
    contentView()->addSubview(loader);
    makeConstraints(loader, [](ConstraintMaker& make) {
        make.center.equalToSuperview();
        make.size.equalTo(CGSize{30, 30});
    });
    indicator = loader;
    failureLabel = addLoadMoreFailureLabel(*contentView(), 13, 24);
}

std::shared_ptr<UILabel> addLoadMoreFailureLabel(UIView& holder, double fontSize, double inset, bool inside) {
    auto words = std::make_shared<UILabel>();
    words->setNumberOfLines(0);
    words->setLineBreakMode(NSLineBreakMode::byWordWrapping);
    words->setTextAlignment(NSTextAlignment::center);
    words->setFont(ext::font::regular(fontSize));
    words->setTextColor(ColorName::gray500.color());
    words->setText(std::string(kLoadMoreFailureText));
    words->setHidden(true);
    holder.addSubview(words);
    makeConstraints(words, [inset, inside](ConstraintMaker& make) {
        make.centerY.equalToSuperview();
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        if (inside) {
            make.top.greaterThanOrEqualToSuperview().offset(4);
            make.bottom.lessThanOrEqualToSuperview().offset(-4);
        }
    });
    return words;
}

void KOZMoreTableViewCell::awakeFromNib() {
    KOZSeparatorTableViewCell::awakeFromNib();
    if (auto loader = indicator.lock()) {
        loader->color = ColorName::blue400.color();
        loader->startAnimating();
    }
    selectionStyle = UITableViewCellSelectionStyle::none;
    setIsShowBottomLine(false);
}

void KOZMoreTableViewCell::configureWithModel(std::shared_ptr<KOZMoreTableViewModel> newModel) {
    model = std::move(newModel);
    if (!model) return;
    if (auto loader = indicator.lock()) {
        // The platform's start shows the spinner, so hide after starting.
        loader->startAnimating();
        loader->setHidden(!model->more || model->saysFailure);
    }
    if (auto words = failureLabel.lock()) words->setHidden(!model->saysFailure);
}

void sayLoadMoreFailure(UIActivityIndicatorView* spinner, UILabel* words, bool says) {
    if (spinner) {
        // The platform's start shows the spinner, so hide after starting.
        spinner->startAnimating();
        spinner->setHidden(says);
    }
    if (words) words->setHidden(!says);
}
