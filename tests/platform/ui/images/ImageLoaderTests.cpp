/*
 * Drives the image loader and its cache from outside, looking after every step at the view, the
 * completion's arguments and the cache. Most tests hand the loader a fake transport and answer its
 * requests by index, counted from 0 in the order they were sent, so a test decides when and in
 * what order answers come. Work left for a later turn shows once the main run loop is drained,
 * which is why some tests look both before and after a drain. A smaller group runs against a local
 * HTTP server instead and turns the main loop until the completion has come.
 */
#include "platform/ui/images/ImageLoader.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "platform/ui/images/ImageCache.h"
#include "platform/ui/images/UIImage.h"
#include "platform/ui/views/UIImageView.h"
#include "tests/support/CaseTable.h"
#include "tests/support/ImageBytes.h"
#include "tests/support/FakeImageFetch.h"
#include "tests/support/LocalHTTPServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>

// A namespace of its own: the program compiles its sources in unity batches.
namespace image_loader_tests {

namespace {

// Dereferences the parse result unchecked, so it takes only text known to parse; cases that may
// not parse call URL::fromString themselves.
URL url(const char* text) { return *URL::fromString(text); }

// Counts the completion's calls and keeps the arguments of the last one. The count is what shows a
// second report, as the fields are simply overwritten.
struct CompletionLog {
    int calls = 0;
    std::shared_ptr<UIImage> image;
    std::optional<HTTPError> error;
    ImageCacheType cacheType = ImageCacheType::none;
    std::optional<URL> url;

    // The closure holds this log's address, so the log must stay where it is until the load has
    // reported or been dropped.
    ImageLoader::Completion handler() {
        return [this](std::shared_ptr<UIImage> i, std::optional<HTTPError> e, ImageCacheType t, std::optional<URL> u) {
            ++calls;
            image = std::move(i);
            error = std::move(e);
            cacheType = t;
            url = std::move(u);
        };
    }
};

class ImageLoaderTest : public ::testing::Test {
protected:
    // Runs whatever is still queued while the fixture's members exist, so that no late work
    // reaches into the next test.
    void TearDown() override { RunLoop::main().drain(); }

    // Members are built from top to bottom: the temporary home stands before the cache is made,
    // and the cache and the fake before the loader that is given both.
    ScopedTempHome home_;
    ImageCache cache_;
    FakeImageFetch fake_;
    // 1000 is the cap on a body in bytes. It is sent along as the request's maximumBytes and
    // checked again on the answer.
    ImageLoader loader_{cache_, fake_.fetch(), 1000};
    std::shared_ptr<UIImage> placeholder_ = std::make_shared<UIImage>("image_placeholder", CGSize{10, 10});
    std::shared_ptr<UIImageView> view_ = std::make_shared<UIImageView>(CGRect{0, 0, 50, 50});
};

// --- scheme refusal

struct RefusedCase {
    const char* name;
    // An empty optional means that no URL is given at all, as opposed to text that is refused
    // later on.
    std::optional<const char*> url;
    bool withPlaceholder;
};

class ImageLoaderRefusal : public ImageLoaderTest, public WithCase<RefusedCase> {};

CASE_TEST(ImageLoaderRefusal, ShowsOnlyThePlaceholderSendsNothingAndReportsNothing) {
    const auto& c = GetParam();
    // An earlier image is put in first, so a refusal without a placeholder can be seen to clear
    // the view and not merely leave it empty.
    view_->setImage(std::make_shared<UIImage>("previous", CGSize{1, 1}));
    CompletionLog log;
    std::optional<URL> target = c.url ? URL::fromString(*c.url) : std::nullopt;
    loader_.load(*view_, target, c.withPlaceholder ? placeholder_ : nullptr, true, log.handler());
    // Without this drain a completion queued for a later turn would escape the check that none is
    // called.
    RunLoop::main().drain();

    EXPECT_EQ(fake_.count(), 0u);
    EXPECT_EQ(log.calls, 0);
    EXPECT_EQ(view_->image(), c.withPlaceholder ? placeholder_ : nullptr);
    EXPECT_EQ(view_->imageLoadTask, nullptr);
}

// The grounds for refusal: no URL, a scheme other than http and https, http without a host, and
// text without a scheme. The placeholder flag varies between the rows, so both ends are met: the
// placeholder shown, or the view emptied.
const RefusedCase kRefused[] = {
    {"NoURL", std::nullopt, false},
    {"NoURLWithPlaceholder", std::nullopt, true},
    {"Ftp", "ftp://example.com/a.png", false},
    {"File", "file:///etc/passwd", true},
    {"Script", "javascript:alert(1)", false},
    {"DataURL", "data:image/png;base64,AAAA", true},
    {"HttpWithoutHost", "http:/a.png", false},
    {"Relative", "images/a.png", true},
    {"AppScheme", "koz://offer/1", false},
};

INSTANTIATE_CASES(Urls, ImageLoaderRefusal, kRefused,
                  [](const auto& info) { return std::string(info.param.name); });

// --- the network path

TEST_F(ImageLoaderTest, ShowsThePlaceholderUntilTheImageArrivesThenReportsItOnce) {
    CompletionLog log;
    loader_.load(*view_, url("https://cdn.example.com/a.png"), placeholder_, false, log.handler());
    // No drain comes before this check, so the request must have gone out inside load itself.
    ASSERT_EQ(fake_.urls(), std::vector<std::string>{"https://cdn.example.com/a.png"});
    EXPECT_EQ(fake_.request(0).maximumBytes, 1000u);
    EXPECT_EQ(view_->image(), placeholder_);

    fake_.succeed(0, pngBytes(640, 480));
    ASSERT_EQ(log.calls, 1);
    // The cast tells the fetched image from the placeholder, which is a plain UIImage, and gives
    // access to its URL and byte count.
    auto image = std::dynamic_pointer_cast<WebImage>(view_->image());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(log.image, image);
    EXPECT_EQ(image->url().absoluteString(), "https://cdn.example.com/a.png");
    // 24 bytes reach just to the end of the PNG's sides: 8 of signature, 8 for the header chunk's
    // length and type, 4 of width and 4 of height. The size below is therefore known without any
    // pixels.
    EXPECT_EQ(image->byteCount(), 24u);
    EXPECT_EQ(image->size().width, 640);
    EXPECT_EQ(image->size().height, 480);
    EXPECT_FALSE(log.error);
    EXPECT_EQ(log.cacheType, ImageCacheType::none);
    EXPECT_EQ(log.url->absoluteString(), "https://cdn.example.com/a.png");
    EXPECT_EQ(view_->imageLoadTask, nullptr);
    // Gives a second report, had one been queued, the chance to arrive before the count is checked
    // again.
    RunLoop::main().drain();
    EXPECT_EQ(log.calls, 1);
}

TEST_F(ImageLoaderTest, FadesInANetworkImageOnlyWhenAnimated) {
    // The records belong to the UIView class and not to one view, so they are emptied before each
    // half; otherwise the first half's fade would be found in the second.
    UIView::resetAnimationRecords();
    loader_.load(*view_, url("https://cdn.example.com/a.png"), nullptr, true);
    fake_.succeed(0, pngBytes(1, 1));
    ASSERT_TRUE(UIView::lastAnimation());
    EXPECT_TRUE(UIView::lastAnimation()->transition);
    EXPECT_DOUBLE_EQ(UIView::lastAnimation()->duration, 0.35);
    EXPECT_NE(view_->image(), nullptr);

    UIView::resetAnimationRecords();
    auto other = std::make_shared<UIImageView>();
    loader_.load(*other, url("https://cdn.example.com/b.png"), nullptr, false);
    // The fake counts requests over the whole test, so the second view's request has index 1.
    fake_.succeed(1, pngBytes(1, 1));
    EXPECT_FALSE(UIView::lastAnimation());
    EXPECT_NE(other->image(), nullptr);
}

TEST_F(ImageLoaderTest, AFailureKeepsThePlaceholderCachesNothingAndReportsTheError) {
    CompletionLog log;
    loader_.load(*view_, url("http://cdn.example.com/missing.png"), placeholder_, true, log.handler());
    // The transport gives the 404 as an error, not as a body; the completion must receive it with
    // its status code intact.
    fake_.fail(0, HTTPError::clientError(HTTPError::ClientReason::unacceptableStatusCode, "404", std::nullopt, 404));
    ASSERT_EQ(log.calls, 1);
    EXPECT_EQ(log.image, nullptr);
    ASSERT_TRUE(log.error);
    EXPECT_EQ(log.error->statusCode, 404);
    EXPECT_EQ(view_->image(), placeholder_);
    EXPECT_EQ(cache_.memoryCount(), 0u);
}

TEST_F(ImageLoaderTest, RefusesABodyOverTheCapEvenFromATransportThatDeliveredIt) {
    CompletionLog log;
    loader_.load(*view_, url("https://cdn.example.com/big.png"), placeholder_, false, log.handler());
    // The third argument sets the body's whole length, here one byte over the cap of 1000. The
    // fake delivers it regardless of maximumBytes, so the loader has to measure the body itself.
    fake_.succeed(0, pngBytes(10, 10, 1001));
    ASSERT_EQ(log.calls, 1);
    ASSERT_TRUE(log.error);
    EXPECT_EQ(log.error->code, HTTPError::dataLengthExceedsMaximum);
    EXPECT_EQ(view_->image(), placeholder_);
    EXPECT_EQ(cache_.memoryCount(), 0u);

    // Exactly at the cap is accepted.
    loader_.load(*view_, url("https://cdn.example.com/edge.png"), placeholder_, false, log.handler());
    // The same log serves both loads: the count goes on to 2, and the error left by the first load
    // must be overwritten with none.
    fake_.succeed(1, pngBytes(10, 10, 1000));
    EXPECT_EQ(log.calls, 2);
    EXPECT_FALSE(log.error);
}

// --- the last request per view wins

TEST_F(ImageLoaderTest, AnOlderAnswerArrivingLateIsDroppedAndItsTransferCancelled) {
    CompletionLog first, second;
    loader_.load(*view_, url("https://cdn.example.com/old.png"), placeholder_, false, first.handler());
    loader_.load(*view_, url("https://cdn.example.com/new.png"), placeholder_, false, second.handler());
    // Cancelled as soon as the second load starts, before either request has been answered.
    EXPECT_TRUE(fake_.request(0).cancelled);
    EXPECT_FALSE(fake_.request(1).cancelled);

    // Answered in reverse order. Cancelling alone would not be enough here, because the fake still
    // delivers an answer to the cancelled request; the loader must also ignore it.
    fake_.succeed(1, pngBytes(2, 2));
    fake_.succeed(0, pngBytes(1, 1));  // the old one answers last
    RunLoop::main().drain();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(second.calls, 1);
    auto shown = std::dynamic_pointer_cast<WebImage>(view_->image());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->url().absoluteString(), "https://cdn.example.com/new.png");
}

TEST_F(ImageLoaderTest, AnOlderAnswerArrivingBeforeTheNewerOneDoesNotShowEither) {
    CompletionLog first;
    loader_.load(*view_, url("https://cdn.example.com/old.png"), placeholder_, false, first.handler());
    loader_.load(*view_, url("https://cdn.example.com/new.png"), placeholder_, false);
    // The newer request is still open. The old answer must not fill the gap, so the placeholder
    // set by the second load stays.
    fake_.succeed(0, pngBytes(1, 1));
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(view_->image(), placeholder_);
}

TEST_F(ImageLoaderTest, ARefusedURLAlsoReplacesTheLoadInFlight) {
    CompletionLog first;
    loader_.load(*view_, url("https://cdn.example.com/old.png"), placeholder_, false, first.handler());
    // Nothing is sent for this address, yet the call still takes the view over: it drops the load
    // before it and, having no placeholder, empties the view.
    loader_.load(*view_, url("ftp://cdn.example.com/x.png"), nullptr, false);
    fake_.succeed(0, pngBytes(1, 1));
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(view_->image(), nullptr);
}

TEST_F(ImageLoaderTest, AViewGoneBeforeTheAnswerIsLeftAloneAndNotKeptAlive) {
    CompletionLog log;
    // The fixture holds the one strong reference the test knows of, so if the weak one expires
    // after the reset, the loader kept none of its own.
    std::weak_ptr<UIImageView> weak = view_;
    loader_.load(*view_, url("https://cdn.example.com/a.png"), nullptr, true, log.handler());
    view_.reset();
    EXPECT_TRUE(weak.expired());
    // The view's end cancels the transfer by itself; nobody calls the loader. An answer that comes
    // all the same finds no view and is not reported.
    EXPECT_TRUE(fake_.request(0).cancelled);
    fake_.succeed(0, pngBytes(1, 1));
    EXPECT_EQ(log.calls, 0);
}

// Loads count by host while they wait for their transfer, so one who waits
// for a host's images can tell when they have come; a load that ends in any
// way (answered, failed, replaced, its view gone) no longer counts.
TEST_F(ImageLoaderTest, LoadsCountByHostUntilTheyEnd) {
    auto second = std::make_shared<UIImageView>(CGRect{0, 0, 50, 50});
    auto third = std::make_shared<UIImageView>(CGRect{0, 0, 50, 50});
    loader_.load(*view_, url("https://cdn.example.com/a.png"), placeholder_, false);
    loader_.load(*second, url("https://cdn.example.com/b.png"), placeholder_, false);
    loader_.load(*third, url("https://127.0.0.1:8443/c.png"), placeholder_, false);
    EXPECT_EQ(loader_.loadsUnderWay("cdn.example.com"), 2u);
    EXPECT_EQ(loader_.loadsUnderWay("127.0.0.1"), 1u);
    EXPECT_EQ(loader_.loadsUnderWay("images.example.com"), 0u);

    fake_.succeed(0, pngBytes(1, 1));
    EXPECT_EQ(loader_.loadsUnderWay("cdn.example.com"), 1u) << "answered";
    // Takes the place of the load of b.png and sends nothing itself, so the count falls from 1 to
    // 0 and the fake gets no new request.
    loader_.load(*second, url("ftp://cdn.example.com/b.png"), nullptr, false);
    EXPECT_EQ(loader_.loadsUnderWay("cdn.example.com"), 0u) << "replaced by a load that sends nothing";
    third.reset();
    EXPECT_EQ(loader_.loadsUnderWay("127.0.0.1"), 0u) << "its view gone";
    loader_.load(*view_, url("https://cdn.example.com/d.png"), placeholder_, false);
    EXPECT_EQ(loader_.loadsUnderWay("cdn.example.com"), 1u);
    // Index 3: the first three loads took 0 to 2, the refused ftp one took none, and d.png came
    // next.
    fake_.fail(3, HTTPError::urlError(HTTPError::cancelled, "stopped", "https://cdn.example.com/d.png"));
    EXPECT_EQ(loader_.loadsUnderWay("cdn.example.com"), 0u) << "failed";
}

// --- caches

TEST_F(ImageLoaderTest, AMemoryHitShowsAtOnceAndReportsOnALaterTurn) {
    loader_.load(*view_, url("https://cdn.example.com/a.png"), nullptr, false);
    fake_.succeed(0, pngBytes(3, 3));
    // Kept for comparing by pointer: the second view must show this very object, not a second
    // decoding of the same bytes.
    auto first = view_->image();

    auto other = std::make_shared<UIImageView>();
    CompletionLog log;
    loader_.load(*other, url("https://cdn.example.com/a.png"), placeholder_, true, log.handler());
    EXPECT_EQ(fake_.count(), 1u);
    EXPECT_EQ(other->image(), first);
    // The image is already in place, but the completion waits for the loop, so load has returned
    // to its caller before the completion runs.
    EXPECT_EQ(log.calls, 0);
    RunLoop::main().drain();
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.cacheType, ImageCacheType::memory);
    EXPECT_EQ(log.image, first);
}

TEST_F(ImageLoaderTest, ADiskHitSurvivesAClearedMemoryAndIsCountedBySize) {
    loader_.load(*view_, url("https://cdn.example.com/a.jpg"), nullptr, false);
    fake_.succeed(0, jpegBytes(300, 200));
    // With memory empty, the copy on disk is the one place left that can answer without a new
    // request.
    cache_.clearMemory();

    CompletionLog log;
    loader_.load(*view_, url("https://cdn.example.com/a.jpg"), placeholder_, true, log.handler());
    EXPECT_EQ(fake_.count(), 1u);
    // Unlike a memory hit, a disk hit does not show inside the call: the placeholder stands until
    // the loop has turned.
    EXPECT_EQ(view_->image(), placeholder_);
    RunLoop::main().drain();
    ASSERT_EQ(log.calls, 1);
    EXPECT_EQ(log.cacheType, ImageCacheType::disk);
    EXPECT_EQ(view_->image(), log.image);
    EXPECT_EQ(log.image->size().width, 300);
    EXPECT_EQ(log.image->size().height, 200);

    // Optional, so that a callback not yet made differs from a size of zero.
    std::optional<std::pair<std::size_t, std::uint64_t>> size;
    cache_.calculateSize([&](std::size_t files, std::uint64_t bytes) { size = {files, bytes}; });
    EXPECT_FALSE(size);  // never inside the call
    RunLoop::main().drain();
    ASSERT_TRUE(size);
    EXPECT_EQ(size->first, 1u);
    // A lower bound, which leaves room for a stored file that holds more than the body.
    EXPECT_GE(size->second, jpegBytes(300, 200).size());

    bool cleared = false;
    cache_.clearDisk([&] { cleared = true; });
    RunLoop::main().drain();
    EXPECT_TRUE(cleared);
    // Both layers have to be empty for the next load to reach the transport; either one could
    // still answer, and the count would stay at 1.
    cache_.clearMemory();
    loader_.load(*view_, url("https://cdn.example.com/a.jpg"), nullptr, false);
    EXPECT_EQ(fake_.count(), 2u);
}

TEST(ImageCacheMemory, DropsTheLeastRecentlyUsedBeyondItsBudget) {
    ImageCache cache(100);
    // The byte count is simply stated, with no body behind it; it is what the cache charges
    // against its budget.
    auto make = [](const char* text, std::size_t bytes) { return std::make_shared<WebImage>(url(text), bytes, CGSize{}); };
    cache.store(make("http://h/a", 40), nullptr);
    cache.store(make("http://h/b", 40), nullptr);
    ASSERT_NE(cache.imageFromMemory("http://h/a"), nullptr);  // a is now the most recent
    // The budget is 100: a and b take 80 and c would make it 120, so one must go. The lookup above
    // counted as a use of a, which leaves b as the oldest and brings the cost back to 80.
    cache.store(make("http://h/c", 40), nullptr);
    EXPECT_NE(cache.imageFromMemory("http://h/a"), nullptr);
    EXPECT_EQ(cache.imageFromMemory("http://h/b"), nullptr);
    EXPECT_NE(cache.imageFromMemory("http://h/c"), nullptr);
    EXPECT_EQ(cache.memoryCost(), 80u);
    // Larger than the whole budget by itself. It is not kept, and it must not push out the two
    // images that fit.
    cache.store(make("http://h/huge", 101), nullptr);
    EXPECT_EQ(cache.imageFromMemory("http://h/huge"), nullptr);
    EXPECT_EQ(cache.memoryCount(), 2u);
}

// --- decoding

struct DecodeCase {
    const char* name;
    Data bytes;
    // Zero by zero where the bytes give no size.
    CGSize size;
};

class WebImageDecode : public CaseTest<DecodeCase> {};

CASE_TEST(WebImageDecode, ReadsTheHeaderSizeOrGivesZero) {
    const auto& c = GetParam();
    // An unreadable body still gives an image, never null in these cases; it has no size but keeps
    // its byte count and its URL as name.
    auto image = WebImage::decode(url("https://h/x"), c.bytes);
    EXPECT_EQ(image->size().width, c.size.width);
    EXPECT_EQ(image->size().height, c.size.height);
    EXPECT_EQ(image->byteCount(), c.bytes.size());
    EXPECT_EQ(image->name(), "https://h/x");
}

// The short PNG keeps 20 of 24 bytes, so the width is there and the height is not. One JPEG goes
// from its start straight to a scan, without the frame that would hold the sides; the other has a
// segment that claims 65535 bytes where three remain, and the reader must not follow it past the
// end.
const DecodeCase kDecode[] = {
    {"Png", pngBytes(1024, 768), {1024, 768}},
    {"Jpeg", jpegBytes(4000, 3000), {4000, 3000}},
    {"Gif", dataFromString("GIF89a\x10\x00\x10\x00"), {0, 0}},
    {"Html", dataFromString("<html>not found</html>"), {0, 0}},
    {"Empty", {}, {0, 0}},
    {"PngCutShort", [] { auto d = pngBytes(5, 5); d.resize(20); return d; }(), {0, 0}},
    {"JpegWithoutFrame", {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02}, {0, 0}},
    {"JpegSegmentPastEnd", {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0x00}, {0, 0}},
};

INSTANTIATE_CASES(Bodies, WebImageDecode, kDecode,
                  [](const auto& info) { return std::string(info.param.name); });

// --- through the real HTTP client

class ImageLoaderLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        server_.server().Get("/photo.png", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on one of the server's threads while the test reads the headers on
            // its own, so both take this lock.
            std::lock_guard lock(mutex_);
            seenHeaders_ = request.headers;
            auto body = pngBytes(120, 90);
            response.set_content(std::string(body.begin(), body.end()), "image/png");
        });
        // 4096 bytes, against this fixture's cap of 1024.
        server_.server().Get("/big.png", [](const httplib::Request&, httplib::Response& response) {
            auto body = pngBytes(10, 10, 4096);
            response.set_content(std::string(body.begin(), body.end()), "image/png");
        });
        server_.server().Get("/gone.png", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("missing", "text/plain");
        });
        // Started after the routes are in place, so no request can meet a server without them.
        ASSERT_TRUE(server_.start());
    }
    void TearDown() override { RunLoop::main().drain(); }

    CompletionLog loadAndWait(const std::string& path) {
        CompletionLog log;
        loader_.load(*view_, URL::fromString(server_.url(path)), placeholder_, false, log.handler());
        // The handler writes into the local log, so the wait must end before the log is returned.
        // EXPECT is used because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(runMainUntil([&] { return log.calls > 0; }));
        return log;
    }

    ScopedTempHome home_;
    LocalHTTPServer server_;
    std::mutex mutex_;
    httplib::Headers seenHeaders_;
    ImageCache cache_;
    // No transport is given, so the loader goes through the real client.
    ImageLoader loader_{cache_, nullptr, 1024};
    std::shared_ptr<UIImage> placeholder_ = std::make_shared<UIImage>("image_placeholder", CGSize{10, 10});
    std::shared_ptr<UIImageView> view_ = std::make_shared<UIImageView>(CGRect{0, 0, 50, 50});
};

TEST_F(ImageLoaderLoopback, FetchesAndDecodesWithoutAnyApplicationHeader) {
    auto log = loadAndWait("/photo.png");
    // The text after << is evaluated when the assertion fails, and then the error is set, so the
    // dereference holds.
    ASSERT_FALSE(log.error) << log.error->description;
    ASSERT_NE(log.image, nullptr);
    EXPECT_EQ(log.image->size().width, 120);
    EXPECT_EQ(log.image->size().height, 90);
    EXPECT_EQ(view_->image(), log.image);
    std::lock_guard lock(mutex_);
    // rfind with position 0 matches at the very start or not at all, which makes this a test for
    // the prefix.
    for (const auto& [name, value] : seenHeaders_) EXPECT_EQ(name.rfind("KOZ-", 0), std::string::npos) << name;
}

TEST_F(ImageLoaderLoopback, ABodyOverTheCapAndAMissingImageFailAndKeepThePlaceholder) {
    auto big = loadAndWait("/big.png");
    ASSERT_TRUE(big.error);
    EXPECT_EQ(big.error->code, HTTPError::dataLengthExceedsMaximum);
    EXPECT_EQ(view_->image(), placeholder_);

    auto gone = loadAndWait("/gone.png");
    ASSERT_TRUE(gone.error);
    EXPECT_EQ(gone.error->statusCode, 404);
    EXPECT_EQ(view_->image(), placeholder_);
    // Neither the refused body nor the 404's text may have been stored as an image.
    EXPECT_EQ(cache_.memoryCount(), 0u);
}

}  // namespace

namespace {

TEST_F(ImageLoaderTest, FetchBytesHandsTheBodyOnALaterTurnThroughTheLoadersTransport) {
    std::vector<ImageLoader::FetchResult> answers;
    // The refused address gets no answer, not even later: after the drain the list holds one
    // entry, and that is the https body.
    loader_.fetchBytes(url("ftp://img.example/a.png"), [&](ImageLoader::FetchResult r) { answers.push_back(r); });
    EXPECT_EQ(fake_.count(), 0u) << "only http and https are fetched";

    loader_.fetchBytes(url("https://img.example/a.png"), [&](ImageLoader::FetchResult r) { answers.push_back(r); });
    ASSERT_EQ(fake_.count(), 1u);
    EXPECT_EQ(fake_.request(0).maximumBytes, 1000u);
    // Answers the transport at once, while fetchBytes passes the result on by way of the run loop.
    fake_.succeed(0, pngBytes(4, 4));
    EXPECT_TRUE(answers.empty()) << "never inside the transport's answer";
    RunLoop::main().drain();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0].has_value());
    // The body comes back byte for byte, as it was received.
    EXPECT_EQ(*answers[0], pngBytes(4, 4));
}

}  // namespace

}  // namespace image_loader_tests
