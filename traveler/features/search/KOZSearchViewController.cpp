/*
 * Runs a search screen with its own top bar: a back button, a text field and one table for both
 * the recent searches and the results. Text from the field passes through didChangeTextField,
 * which resets the model, restores the last answer, searches at once or schedules a delayed
 * search. The view model keeps the requested and failed queries and reports changes through
 * updateHandler, which rebuilds the table's data source. loadView connects the views before
 * viewDidLoad creates the data source and the model, so methods that can run earlier check for
 * both. Delayed work and handlers hold the screen weakly.
 */
#include "traveler/features/search/KOZSearchViewController.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/controls/UIButton.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UILabel.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/analytics/screens/KOZStatistics2.h"
#include "traveler/analytics/screens/KOZStatistics2Builders.h"
#include "traveler/analytics/screens/StatPropertyValue.h"
#include "traveler/config/settings/KOZRecentSearches.h"
#include "traveler/config/vocabulary/Constants.h"
#include "traveler/extensions/foundation/KOZLog.h"
#include "traveler/extensions/foundation/StringExtensions.h"
#include "traveler/extensions/ui/ColorName.h"
#include "traveler/extensions/ui/KOZAlert.h"
#include "traveler/extensions/ui/UIFontExtensions.h"
#include "traveler/extensions/ui/UIViewExtensions.h"
#include "traveler/extensions/ui/UITableViewExtensions.h"
#include "traveler/extensions/ui/UIViewControllerExtensions.h"
#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"
#include "traveler/features/search/legacy/KOZSearchViewControllerModel.h"
#include "traveler/ui/cells/contract/TableViewDataSource.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCell.h"
#include "traveler/ui/kit/controls/InsetControls.h"
#include "traveler/ui/kit/failure/KOZLoadFailureView.h"

namespace {

constexpr const char* kLegacySearchPlaceholder = "여행지나 상품을 검색해보세요.";
constexpr const char* kLegacySearchEmptyText = "검색 결과가 없습니다.";
constexpr const char* kLegacySearchDeleteAllMessage = "최근 검색어를 모두 지우시겠습니까?";
constexpr const char* kLegacySearchDeleteAllTitle = "모두 지우기";
// The bar's layout derives from this height: at 56 the field is 40 tall with 8 above and below,
// and the table starts at 56.
constexpr CGFloat kLegacySearchTopBarHeight = 56;

std::string legacySearchScreenName(const KOZStatistics2::Screen& screen) { return std::string(screen.identifier()); }

}  // namespace

KOZSearchViewController::KOZSearchViewController() : locationManager_(CLLocationManager::make()) {
    loadFailureView = KOZLoadFailureView::make("search.loadFailure");
}

// Delayed searches are registered under this object's address, so all of them are withdrawn before
// the address becomes invalid.
KOZSearchViewController::~KOZSearchViewController() {
    RunLoop::main().cancelPreviousPerformRequests(this);
    KOZLog("### KOZSearchViewController deinit called");
}

// Needs a shared pointer that already owns the screen, so it cannot be used from the constructor
// or the destructor.
std::weak_ptr<KOZSearchViewController> KOZSearchViewController::weakSelf() {
    return std::static_pointer_cast<KOZSearchViewController>(shared_from_this());
}

// ---- Building the interface

void KOZSearchViewController::loadView() {
    const CGRect bounds = UIWindow::screenBounds();
    auto root = std::make_shared<UIView>(bounds);
    root->setBackgroundColor(ColorName::white.color());
    // The screen's own bar and its list stand below the status bar.
    auto content = ext::safeAreaHolder(*root);
    using namespace UIViewAutoresizingMask;

    auto back = std::make_shared<UIButton>(CGRect{0, 0, 48, kLegacySearchTopBarHeight});
    back->setImage(UIImage::named("ic_back_black"), UIControlState::normal);
    back->setAccessibilityIdentifier("search.back");
    content->addSubview(back);

    // On a screen 375 wide the field is 375 - 64 = 311 wide: it starts at 48, right after the back
    // button, and ends at 359, which leaves a margin of 16.
    auto field = std::make_shared<KOZSearchTextField>(
        CGRect{48, 8, bounds.size.width - 64, kLegacySearchTopBarHeight - 16});
    field->setAutoresizingMask(flexibleWidth);
    field->setAccessibilityIdentifier("search.query");
    field->font = ext::font::regular(15);
    field->textColor = ColorName::gray800.color();
    field->setBackgroundColor(ColorName::gray60.color());
    field->returnKeyType = UIReturnKeyType::search;
    field->autocorrectionType = UITextAutocorrectionType::no;
    field->autocapitalizationType = UITextAutocapitalizationType::none;
    field->clearButtonMode = UITextFieldViewMode::whileEditing;
    content->addSubview(field);

    // Takes all the height below the bar, and its flexible width and height let it follow later
    // size changes of its container.
    auto table = std::make_shared<UITableView>(
        CGRect{0, kLegacySearchTopBarHeight, bounds.size.width, bounds.size.height - kLegacySearchTopBarHeight});
    table->setAutoresizingMask(flexibleWidth | flexibleHeight);
    content->addSubview(table);

    // Sized to the table because it becomes the table's background view, not a row, and so stays
    // in place behind the list.
    auto empty = std::make_shared<UIView>(table->bounds());
    auto emptyLabel = std::make_shared<UILabel>(CGRect{16, 120, bounds.size.width - 32, 24});
    emptyLabel->setText(std::string(kLegacySearchEmptyText));
    emptyLabel->setTextAlignment(NSTextAlignment::center);
    emptyLabel->setTextColor(ColorName::gray500.color());
    empty->addSubview(emptyLabel);

    setView(root);
    // What the interface file connects, in the loader's order.
    emptyResultView = empty;
    // Runs before the table's setup, which installs this view as the background, so the message is
    // already hidden when the table receives it.
    setUpEmptyResultView();
    // The member is a weak reference; the view hierarchy, which the table has already joined,
    // keeps it alive.
    tableView = table;
    setUpTableView();
    // Asked again, the failed query is searched once more.
    std::weak_ptr<KOZSearchViewController> again =
        std::dynamic_pointer_cast<KOZSearchViewController>(sharedController());
    // The retry handler can outlive the screen, hence the weak pointer. It does nothing when no
    // failed query is remembered.
    loadFailureView->attach(root, [again] {
        auto self = again.lock();
        if (!self || !self->viewModel || !self->viewModel->failedQuery()) return;
        // Copied out first, because the model owns the original and may change it while the search
        // starts.
        const std::string query = *self->viewModel->failedQuery();
        self->viewModel->search(query);
    });
    backButton = back;
    setUpBackButton();
    // Assigned before the setup below, which reaches the field through this member.
    searchTextField = field;
    setUpSearchTextField();
}

void KOZSearchViewController::setUpEmptyResultView() {
    if (emptyResultView) emptyResultView->setHidden(true);
}

// Prepares the table for every row class the screen shows. A class has to be registered before the
// data source asks for one of its cells, so a new kind of row needs a line here as well.
void KOZSearchViewController::setUpTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->separatorStyle = UITableViewCellSeparatorStyle::none;
    // The rows size themselves (a separator row is as tall as its line, an
    // offer row as its card), as the interface file's table does.
    table->rowHeight = UITableViewAutomaticDimension;
    // Only a first guess for rows not yet measured; the automatic row height replaces it when a
    // row is laid out.
    table->estimatedRowHeight = 44;
    table->setBackgroundView(emptyResultView);
    ext::register_<KOZInsetableHorizontalLabelWithIconTableViewCell>(*table);
    ext::register_<KOZInsetableSeparatorTableViewCell>(*table);
    ext::register_<KOZInsetableLabelTableViewCell>(*table);
    ext::register_<KOZInsetableCollectionTableViewCell>(*table);
    ext::register_<KOZInsetableHorizontalLabelWithButtonTableViewCell>(*table);
    ext::register_<KOZCountryCityOfferTableViewCell>(*table);
    ext::register_<KOZMoreTableViewCell>(*table);
    ext::register_<KOZSearchSkeletonTableViewCell>(*table);
    table->setDelegate(std::static_pointer_cast<KOZSearchViewController>(shared_from_this()));
}

// The handler is stored in a button inside this screen's own view, so a strong pointer to the
// screen would keep both alive forever.
void KOZSearchViewController::setUpBackButton() {
    auto button = backButton.lock();
    if (!button) return;
    (void)button->addTarget(
        [weak = weakSelf()](UIControl&) {
            if (auto self = weak.lock()) self->dismiss();
        },
        UIControlEvents::touchUpInside);
}

// Connects the field with two handlers whose order matters. The first passes on the text for all
// editing events; the second does the extra work of the return key.
void KOZSearchViewController::setUpSearchTextField() {
    auto field = searchTextField.lock();
    if (!field) return;
    field->setPlaceholder(std::string(kLegacySearchPlaceholder));
    // The field's text after every editing event; subscribed before the
    // return key's handler, so the return key delivers the text first.
    const auto editing = static_cast<UIControlEvents>(
        static_cast<unsigned>(UIControlEvents::allEditingEvents) | static_cast<unsigned>(UIControlEvents::valueChanged));
    (void)field->addTarget(
        [weak = weakSelf()](UIControl& control) {
            auto self = weak.lock();
            const auto* sender = dynamic_cast<UITextField*>(&control);
            if (self && sender) self->didChangeTextField(sender->text());
        },
        editing);
    (void)field->addTarget(
        [weak = weakSelf()](UIControl& control) {
            auto self = weak.lock();
            if (!self) return;
            // The return key has just delivered the text to the first handler, which may have
            // scheduled a delayed search. That one is dropped, and the delivery at the end of
            // editing decides anew, so one key press does not leave two searches waiting.
            RunLoop::main().cancelPreviousPerformRequests(self.get(), searchSelector);
            self->storeRecentlySearch();
            // The query that failed is asked again at once: the key never
            // leaves the failure's place blank while nothing goes out.
            const auto* field = dynamic_cast<UITextField*>(&control);
            // The conditional yields a temporary optional, whose life this reference extends to
            // the end of the handler. It is a copy, so changes in the model do not reach it.
            const auto& failed = self->viewModel ? self->viewModel->failedQuery() : std::nullopt;
            // Queries are sent trimmed, so the field's text is trimmed before the comparison: a
            // failed "seoul" matches a field that holds " seoul ".
            if (field && failed && *failed == ext::trim(field->text())) self->search();
            // The return key ends the editing, which delivers the text once more.
            (void)control.resignFirstResponder();
        },
        UIControlEvents::editingDidEndOnExit);
    // Applies whatever the field already holds. The model is made later, in viewDidLoad, so an
    // empty field changes nothing here.
    didChangeTextField(field->text());
}

// ---- Life cycle

void KOZSearchViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The data source is bound to the table, which loadView has created by now.
    if (auto table = tableView.lock()) dataSource = TableViewDataSource::make(table);
    viewModel = std::make_shared<KOZSearchViewControllerModel>();
    // Installed before initialize(), so an update raised during initialization already reaches the
    // table. The model is owned by the screen, so its handler holds the screen weakly.
    viewModel->updateHandler = [weak = weakSelf()] {
        if (auto self = weak.lock()) self->updateDataSource();
    };
    viewModel->initialize();
    auto field = searchTextField.lock();
    if (field) (void)field->becomeFirstResponder();
    // Setting a field's text from code sends no editing event, so the search is started
    // explicitly. It follows initialize(), which would otherwise reset the state the search has
    // set.
    if (const auto& query = queryFromDeeplink) {
        if (field) field->setText(*query);
        viewModel->search(*query);
    }
}

void KOZSearchViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // Repeated on each appearance, because another screen of the same navigation stack may have
    // shown the bar again in the meantime.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void KOZSearchViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    auto field = searchTextField.lock();
    // The field's text decides which screen is reported: empty, or no field at all, counts as the
    // entry, and any text counts as the result. Returning to a finished search is therefore
    // reported as a result.
    const bool entry = !field || field->text().empty();
    const auto& screen = entry ? KOZStatistics2::Screen::search_entry : KOZStatistics2::Screen::search_result;
    (entry ? KOZStatistics2::Screen::make.search_entry() : KOZStatistics2::Screen::make.search_result()).post();
    ext::setCurrentScreenName(*this, legacySearchScreenName(screen));
}

void KOZSearchViewController::dismiss() { UIViewController::dismiss(false, [] {}); }

// ---- Typing

void KOZSearchViewController::didChangeTextField(const std::string& text) {
    // Each change withdraws the search scheduled by the one before, so the pause counts from the
    // last change and every path below starts with nothing pending.
    RunLoop::main().cancelPreviousPerformRequests(this, searchSelector);
    // A cleared field goes back to the initial state at once, without the pause.
    if (text.empty()) {
        if (viewModel) viewModel->initialize();
        return;
    }
    const auto requested = viewModel ? viewModel->requestedQuery() : std::nullopt;
    const std::string trimmed = ext::trim(text);
    // Until something has been requested, a trailing blank does not trigger an immediate search.
    // Text made only of blanks also just waits.
    if (!requested || trimmed.empty()) return typing();
    // The text is back at the query already requested, so the model restores that state and no new
    // request is made. After a request for "seoul", typing "seoul " or returning to "seoul" from
    // "seou" ends here.
    if (ext::trim(*requested) == trimmed) {
        viewModel->rollBack();
        return;
    }
    // A blank after a changed text marks a finished word: with "seoul" requested, "busan " is
    // searched immediately while "busan" waits for the pause. The text is known not to be empty
    // here, so back() is valid.
    if (text.back() == ' ') return search();
    typing();
}

// Reads the field when it runs, not when it was scheduled, so a delayed search uses the text of
// that moment. Without a field or a model it ends before the event is posted.
void KOZSearchViewController::search() {
    auto field = searchTextField.lock();
    if (!field || !viewModel) return;
    const std::string query = ext::trim(field->text());
    KOZStatistics2::Event::make
        .search(legacySearchScreenName(KOZStatistics2::Screen::search_entry), query, StatPropertyValue::search_box)
        .post();
    viewModel->search(query);
}

// Schedules the search under the same object and selector that the cancel calls use; with a
// different selector a later key stroke could not withdraw it. The model is told about the typing
// at once and does not wait for the pause.
void KOZSearchViewController::typing() {
    RunLoop::main().perform(this, std::string(searchSelector), typingPause, [weak = weakSelf()] {
        if (auto self = weak.lock()) self->search();
    });
    if (viewModel) viewModel->typing();
}

// Searches a query that did not come from the keyboard. It goes straight to the model, so neither
// the pause nor the search-box event of search() applies.
void KOZSearchViewController::touchedSearchQuery(const std::string& query) {
    if (auto field = searchTextField.lock()) field->setText(query);
    if (viewModel) viewModel->search(query);
}

// A notification without a "query" entry, or with one that is not text, is ignored.
void KOZSearchViewController::changeQuery(const Notification& notification) {
    const auto found = notification.userInfo.find("query");
    if (found == notification.userInfo.end() || !found->second.text()) return;
    // Before the view loads there is no field to show it in: it waits, as a
    // link's query does, and is searched when the view loads.
    if (!isViewLoaded()) {
        // Only one query can wait: a second notification before the view loads replaces the first.
        queryFromDeeplink = *found->second.text();
        return;
    }
    touchedSearchQuery(*found->second.text());
}

// ---- Recent searches

void KOZSearchViewController::storeRecentlySearch() {
    // Reads the field itself, so it has to be called while the field still holds the query to be
    // stored.
    auto field = searchTextField.lock();
    if (!field) return;
    // Blanks around a query are no part of it, and a blank query is none.
    const std::string query = ext::trim(field->text());
    if (query.empty()) return;
    KOZRecentSearches::addQuery(query);
}

// The event is posted when the question is shown, while the erasing waits for the destructive
// action.
void KOZSearchViewController::removeAllSearchedTexts() {
    KOZLog("remove All Searched Texts");
    KOZStatistics2::Event::make.delete_recentsearch(legacySearchScreenName(KOZStatistics2::Screen::search_entry)).post();
    auto erase = std::make_shared<UIAlertAction>(std::string(kLegacySearchDeleteAllTitle),
                                                 UIAlertActionStyle::destructive, [weak = weakSelf()](UIAlertAction&) {
                                                     KOZLog(kLegacySearchDeleteAllTitle);
                                                     // Cleared first, so the rebuild that follows works
                                                     // from the emptied store. The store is not part of
                                                     // the screen and is cleared even if the screen has
                                                     // closed while the alert was open.
                                                     KOZRecentSearches::clearQueries();
                                                     if (auto self = weak.lock()) self->updateDataSource();
                                                 });
    showAlert(std::nullopt, std::string(kLegacySearchDeleteAllMessage),
              {std::make_shared<UIAlertAction>(std::string(Constants::StringValue::cancel), UIAlertActionStyle::cancel),
               erase});
}

// ---- Table events

void KOZSearchViewController::didSelectRowAt(UITableView& table, const IndexPath& indexPath) {
    table.deselectRow(indexPath, true);
    // Puts the keyboard away before the tap is handled. This ends the editing, so the field's
    // handler receives its text once more.
    if (auto field = searchTextField.lock()) (void)field->resignFirstResponder();
    // The tap is resolved through the data source's item, not the cell, so it does not depend on
    // which cell object shows the row.
    auto item = dataSource ? dataSource->item(indexPath) : nullptr;
    // Only items that carry action values respond. The cast of a null item yields null as well, so
    // a missing data source or row ends here without an action.
    if (const auto* values = dynamic_cast<const ActionValues*>(item.get())) tapped(values);
}

// A drag by the user lets the model take up paging again.
void KOZSearchViewController::scrollViewWillBeginDragging(UIScrollView&) {
    if (viewModel) viewModel->resumePaging();
}

void KOZSearchViewController::willDisplay(UITableView&, UITableViewCell& cell, const IndexPath&) {
    // The row for more results works as the trigger itself: coming into view asks the model for
    // the next page.
    if (dynamic_cast<KOZMoreTableViewCell*>(&cell) && viewModel) viewModel->more();
    // The one text row with a button is the recent searches' title before a
    // search and the accommodation prompt after one; its button is named
    // for each showing, as the row may be reused.
    auto* row = dynamic_cast<KOZInsetableHorizontalLabelWithButtonTableViewCell*>(&cell);
    if (row && row->button && viewModel) {
        using State = KOZSearchViewControllerModel::SearchState;
        // A reused cell may still carry the name from its last showing, so the name is set in both
        // cases and not just for one of them.
        const bool initial = viewModel->searchState().is<State::notSearch>();
        row->button->setAccessibilityIdentifier(initial ? "search.deleteAll" : "search.lodging");
    }
}
