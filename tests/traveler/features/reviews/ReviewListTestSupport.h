#pragma once

// The review menu, its own-review page and their rows against the local API:
// a fresh application, the cell kit's and the review rows' nibs, remote
// images that never arrive unless a test says so, a key window holding a
// navigation stack, and the photo viewer and the review writer registered
// under their scene names so a test sees what was opened.

#include "tests/support/ApiTestEnvironment.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ApplicationState.h"
#include "tests/support/TestSupport.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/app/UIApplication.h"
#include "platform/ui/controllers/UIAlertController.h"
#include "platform/ui/controllers/UINavigationController.h"
#include "platform/ui/controllers/UIStoryboard.h"
#include "platform/ui/images/ImageLoader.h"
#include "platform/ui/views/UIWindow.h"
#include "traveler/features/reviews/KOZPhotoDetailViewController.h"
#include "traveler/features/reviews/KOZRegistReviewViewController.h"
#include "traveler/features/reviews/rows/KOZReviewRowNibs.h"
#include "traveler/ui/base/KOZNavigationController.h"
#include "traveler/ui/cells/contract/CellNib.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace reviews_test {

// One review as the API writes it: id, score, reviewer, a creation time,
// and optionally a photo (medium address) and a guide's reply.
inline std::string review(int id, bool photo = false, bool reply = false) {
    std::string text = R"({"id": )" + std::to_string(id) + R"(, "offer_id": 42, "score": 4, "message": "후기 )" +
                       std::to_string(id) + R"(", "purpose": "가족여행", "created_at": 1700000000, )" +
                       R"("user": {"username": "여행자)" + std::to_string(id) + R"("})";
    if (photo) text += R"(, "photo": {"urls": {"medium": "https://img.example/)" + std::to_string(id) + R"(_m.jpg"}})";
    if (reply) text += R"(, "reply": {"id": 9)" + std::to_string(id) + R"(, "message": "\n감사합니다\n", "user": {"username": "김가이드"}})";
    return text + "}";
}

inline std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
    return out;
}

// A page of reviews: its counters, the reviews, and the rest of the answer
// as written (`extra` starts with a comma when given).
inline std::string page(int current, int totalPages, const std::vector<std::string>& reviews,
                        const std::string& extra = "") {
    return R"({"pagination": {"current_page": )" + std::to_string(current) + R"(, "total_pages": )" +
           std::to_string(totalPages) + R"(, "total_count": )" + std::to_string(totalPages * 10) +
           R"(}, "reviews": [)" + joined(reviews) + "]" + extra + "}";
}

class ReviewListTest : public ScreenTest {
protected:
    ReviewListTest() : ScreenTest(ManualTime{}) {}
    void SetUp() override {
        ScreenTest::SetUp();
        registerCellNibs();
        registerReviewRowNibs();
        ImageLoader::shared().setFetch([](const URL&, std::size_t, ImageLoader::FetchCompletion) {
            return ImageLoader::Cancel{};
        });
        UIStoryboard::registerScene("Common", "KOZPhotoDetailViewController", [this] {
            viewer = std::make_shared<KOZPhotoDetailViewController>();
            return viewer;
        });
        UIStoryboard::registerScene("Reservation", "KOZRegistReviewNavigationController", [this] {
            writer = std::make_shared<KOZRegistReviewViewController>();
            return std::static_pointer_cast<UIViewController>(std::make_shared<KOZNavigationController>(writer));
        });
        navigation = window.showInNavigation(std::make_shared<UIViewController>());
    }
    void TearDown() override {
        navigation.reset();
        viewer.reset();
        writer.reset();
        ScreenTest::TearDown();
        ImageLoader::shared().setFetch(nullptr);
    }

    void reply(const std::string& path, const std::string& data, int status = 200) {
        apiServer().setReply("GET /v2" + path, ApiTestServer::envelope(status, status == 200 ? "" : "점검 중입니다.", data));
    }
    // "path?query" of every request, the query sorted.
    std::vector<std::string> asked() const {
        std::vector<std::string> lines;
        for (const auto& request : apiServer().requests()) {
            const auto query = sortedQuery(request);
            lines.push_back(request.method + " " + request.path + (query.empty() ? "" : "?" + query));
        }
        return lines;
    }
    // The screen on top of the window's stack, presented ones included.
    std::shared_ptr<UIViewController> topPresented() const {
        std::shared_ptr<UIViewController> top = navigation;
        while (top && top->presentedViewController()) top = top->presentedViewController();
        return top;
    }

    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<KOZPhotoDetailViewController> viewer;
    std::shared_ptr<KOZRegistReviewViewController> writer;
};

}  // namespace reviews_test
