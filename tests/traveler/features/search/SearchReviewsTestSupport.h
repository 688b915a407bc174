#pragma once

// The reviews tab and its rows against the local API: the search fixture
// with the cell kit's nibs (the photo tiles), remote images never fetched,
// and a window showing a screen in a navigation stack, from which the photo
// viewer is presented.

#include "tests/traveler/features/search/SearchScreenTestSupport.h"

#include "platform/ui/images/ImageLoader.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <string>
#include <vector>

namespace search_test {

class SearchReviewsTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        registerCellNibs();
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        showInWindow(std::make_shared<UIViewController>());
    }
    void TearDown() override {
        ImageLoader::shared().setFetch(nullptr);
        SearchTest::TearDown();
    }

    // The paths asked for whose start is `prefix`, in order.
    std::vector<std::string> askedUnder(const std::string& prefix) const {
        std::vector<std::string> paths;
        for (const auto& request : apiServer().requests())
            if (request.path.starts_with(prefix)) paths.push_back(request.path);
        return paths;
    }
};

}  // namespace search_test
