#pragma once

// The legacy search screen presented in its own navigation stack over a home
// screen, against the test API, with its table written as short words and
// the links it opens recorded and remote images never fetched.

#include "tests/traveler/features/search/SearchScreenTestSupport.h"
#include "tests/traveler/features/search/legacy/LegacySearchTestSupport.h"

#include "platform/ui/controls/UITextField.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/lists/UITableView.h"
#include "traveler/features/search/KOZSearchViewController.h"
#include "traveler/features/search/legacy/KOZSearchSkeletonTableViewCell.h"
#include "traveler/ui/cells/contract/CellNib.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableItemCells.h"
#include "traveler/ui/kit/controls/InsetControls.h"
#include "traveler/ui/cells/generic/KOZMoreTableViewCell.h"
#include "traveler/ui/cells/insetable/KOZInsetableLabelTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableCollectionTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithButtonTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableHorizontalLabelWithIconTableViewCell.h"
#include "traveler/ui/cells/insetable_rows/KOZInsetableSeparatorTableViewCell.h"
#include "traveler/ui/cells/offer/KOZCountryCityOfferTableViewCellModel.h"

namespace legacy_search_test {

// One word per row, sections split by " | ": "nearby", "-" (separator),
// "label(<text>)", "button(<text>)" (a text with a button), "strip[<items>]"
// (a collection row, counting the items it can show), "offer(<id>)", "more", "skeleton", "?".
inline std::string describe(const TableViewDataSource& dataSource) {
    std::string out;
    bool first = true;
    for (const auto& section : dataSource.sections()) {
        if (!first) out += " | ";
        first = false;
        std::string line;
        for (const auto& item : section->items) {
            std::string word = "?";
            if (std::dynamic_pointer_cast<KOZInsetableHorizontalLabelWithIconTableViewCellModel>(item)) word = "nearby";
            else if (std::dynamic_pointer_cast<KOZInsetableSeparatorTableViewCellModel>(item)) word = "-";
            else if (auto label = std::dynamic_pointer_cast<KOZInsetableLabelTableViewCellModel>(item))
                word = "label(" + label->attrString.string() + ")";
            else if (auto button = std::dynamic_pointer_cast<KOZInsetableHorizontalLabelWithButtonTableViewCellModel>(item))
                word = "button(" + button->attributedText.string() + ")";
            else if (auto strip = std::dynamic_pointer_cast<KOZInsetableCollectionTableViewCellModel>(item))
                // Only items whose cells the row can host count.
                word = "strip[" + std::to_string(strip->attributes.knownItems().size()) + "]";
            else if (auto offer = std::dynamic_pointer_cast<KOZCountryCityOfferTableViewCellModel>(item))
                word = "offer(" + std::to_string(offer->attributes.offerID) + ")";
            else if (std::dynamic_pointer_cast<KOZMoreTableViewModel>(item)) word = "more";
            else if (std::dynamic_pointer_cast<KOZSearchSkeletonTableViewCellModel>(item)) word = "skeleton";
            line += (line.empty() ? "" : " ") + word;
        }
        out += line;
    }
    return out;
}

class LegacySearchScreenTest : public search_test::SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        registerCellNibs();
        registerInsetableRowNibs();
        registerCellNib<KOZSearchSkeletonTableViewCell>();
        setPopularCities({});
        // A destination card's photo would be looked up on the network, and
        // the loader's next owner would wait for that look-up to end.
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        for (const char* pattern : {"koz://offers/<int:id>", "koz://cities/<keyName>", "koz://countries/<keyName>", "koz://web"}) {
            navigator().register_(pattern, [this](const URLConvertible& url, const URLMatchValues&, const std::any&) {
                opened.push_back(url.urlStringValue());
                return std::make_shared<UIViewController>();
            });
        }
    }
    void TearDown() override {
        for (const char* pattern : {"koz://offers/<int:id>", "koz://cities/<keyName>", "koz://countries/<keyName>", "koz://web"})
            navigator().register_(pattern, nullptr);
        screen.reset();
        stack.reset();
        setPopularCities({});
        SearchTest::TearDown();
        ImageLoader::shared().setFetch(nullptr);
    }
    // Presents the screen over a home screen; a link's query is searched.
    void open(std::optional<std::string> query = std::nullopt) {
        showInWindow(std::make_shared<UIViewController>());
        screen = std::make_shared<KOZSearchViewController>();
        screen->queryFromDeeplink = std::move(query);
        stack = std::make_shared<UINavigationController>(screen);
        navigation->present(stack, false);
        RunLoop::main().drain();
    }
    UITextField& field() { return *screen->searchTextField.lock(); }
    UITableView& table() { return *screen->tableView.lock(); }
    std::string rows() { return describe(*screen->dataSource); }
    void type(const std::string& text) { search_test::typeCharacters(field(), text); }
    // The model of the first row of type T, with its index path.
    template <class T>
    std::pair<std::shared_ptr<T>, IndexPath> row(std::size_t skip = 0) {
        const auto& sections = screen->dataSource->sections();
        for (std::size_t s = 0; s < sections.size(); ++s)
            for (std::size_t r = 0; r < sections[s]->items.size(); ++r)
                if (auto found = std::dynamic_pointer_cast<T>(sections[s]->items[r]); found && skip-- == 0)
                    return {found, IndexPath(static_cast<int>(r), static_cast<int>(s))};
        return {nullptr, IndexPath()};
    }
    void tapRow(const IndexPath& indexPath) {
        ASSERT_TRUE(table().userSelectRow(indexPath));
        RunLoop::main().drain();
    }

    // The accessibility identifier of the button in the text row shown at
    // that index path.
    std::string buttonName(const IndexPath& indexPath) {
        auto cell = std::dynamic_pointer_cast<KOZInsetableHorizontalLabelWithButtonTableViewCell>(table().cellForRow(indexPath));
        return cell && cell->button ? cell->button->accessibilityIdentifier() : std::string("?");
    }
    // "GET <path>" of the searches sent, in order; the popular cities left out.
    std::vector<std::string> searches() const {
        std::vector<std::string> lines;
        for (const auto& line : requestLines())
            if (line.starts_with("GET /search")) lines.push_back(line);
        return lines;
    }

    std::shared_ptr<KOZSearchViewController> screen;
    std::shared_ptr<UINavigationController> stack;
};

}  // namespace legacy_search_test
