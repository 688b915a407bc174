/*
 * Checks multipart uploads from both ends: what a local server reads from a real request, and the
 * exact bytes a form encodes to. An upload goes in two stages, each needing its own wait: the
 * callback first delivers an encoded request or an error, and the request then gets its response.
 * The server's handler stores the parts and two headers in the fixture, and handler and tests both
 * hold mutex_ while they touch them. A form that cannot be encoded must end at the first stage,
 * with nothing sent.
 */
#include "tests/platform/net/HTTPSessionTestSupport.h"

#include <expected>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

namespace {

// MARK: - Multipart

struct ServerPart {
    std::string name, fileName, type, content;
    friend bool operator==(const ServerPart&, const ServerPart&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ServerPart& p) {
        // Shows the size of the content and not its bytes, since a part may be binary.
        return out << p.name << "|" << p.fileName << "|" << p.type << "|" << p.content.size() << " bytes";
    }
};

class MultipartUpload : public HTTPSessionTest {
protected:
    void SetUp() override {
        server_.server().Post("/upload", [this](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
            std::vector<ServerPart> parts;
            if (request.is_multipart_form_data()) {
                // A part's header comes first and opens a new entry; its content follows, possibly
                // in several pieces, and is appended to that last entry. Returning true lets the
                // reading go on.
                reader(
                    [&](const httplib::MultipartFormData& file) {
                        parts.push_back({file.name, file.filename, file.content_type, ""});
                        return true;
                    },
                    [&](const char* data, std::size_t length) {
                        parts.back().content.append(data, length);
                        return true;
                    });
            }
            std::lock_guard lock(mutex_);
            // A body that is not multipart is recorded too, as an empty list, so an empty uploads_
            // means this route handled no request.
            uploads_.push_back(parts);
            uploadType_ = request.get_header_value("Content-Type");
            uploadToken_ = request.get_header_value("KOZ-API-Auth-Token");
            response.set_content("{\"ok\":true}", "application/json");
        });
        HTTPSessionTest::SetUp();
    }

    std::vector<std::vector<ServerPart>> uploads_;
    std::string uploadType_;
    std::string uploadToken_;
};

TEST_F(MultipartUpload, ServerReadsPartsInOrderWithNamesFileNamesTypesAndBytes) {
    // The length is given because the bytes contain a zero, where a plain string would end. The 30
    // is the 29 bytes written out plus the literal's closing zero, so it must change with the
    // text. The line breaks and dashes check that content resembling a boundary does not split the
    // part.
    std::string png("\x89PNG\r\n\x1a\n\0\r\n--not-a-boundary\r\n", 30);
    auto session = makeSession();
    // Empty until the callback has run, then either the request or the encoding error. That lets
    // the test see that upload() returns before the callback comes.
    std::optional<std::expected<std::shared_ptr<DataRequest>, HTTPError>> encoded;
    session->upload(
        [&](MultipartFormData& form) {
            form.append(dataFromString(png), "photo", "photo.png", "image/png");
            form.append(dataFromString("true"), "agree");
            form.append(dataFromString("서울 호텔"), "content");
            form.append(dataFromString("a"), "tags[]");
            form.append(dataFromString("b"), "tags[]");
            form.append(Data{}, "empty");
        },
        url(server_.url("/upload")), HTTPMethod::POST, {{"KOZ-API-Auth-Token", "tok"}},
        [&](std::expected<std::shared_ptr<DataRequest>, HTTPError> result) {
            EXPECT_TRUE(RunLoop::isMainThread());
            encoded = std::move(result);
        });
    EXPECT_FALSE(encoded);
    ASSERT_TRUE(runMainUntil([&] { return encoded.has_value(); }));
    ASSERT_TRUE(*encoded);
    DataResponse response = await(**encoded);
    ASSERT_TRUE(response.result) << response.result.error().description;
    EXPECT_EQ(*response.result, JSON::object({{"ok", true}}));

    std::lock_guard lock(mutex_);
    ASSERT_EQ(uploads_.size(), 1u);
    std::vector<ServerPart> expected{
        {"photo", "photo.png", "image/png", png}, {"agree", "", "", "true"}, {"content", "", "", "서울 호텔"},
        {"tags[]", "", "", "a"},                  {"tags[]", "", "", "b"},   {"empty", "", "", ""},
    };
    EXPECT_EQ(uploads_[0], expected);
    // Only the start is compared, because the rest of the boundary differs from form to form.
    EXPECT_TRUE(uploadType_.starts_with("multipart/form-data; boundary=koz.boundary.")) << uploadType_;
    EXPECT_EQ(uploadToken_, "tok");
}

TEST_F(MultipartUpload, LineBreakInAPartHeaderFailsEncodingAndSendsNothing) {
    auto session = makeSession();
    std::optional<std::expected<std::shared_ptr<DataRequest>, HTTPError>> encoded;
    // A line break in the name would end its header line early and turn the rest into a line of
    // its own, so encoding has to fail. The error still comes through the callback, after upload()
    // has returned.
    session->upload([](MultipartFormData& form) { form.append(dataFromString("x"), "bad\r\nname"); },
                    url(server_.url("/upload")), HTTPMethod::PUT, {},
                    [&](std::expected<std::shared_ptr<DataRequest>, HTTPError> result) { encoded = std::move(result); });
    EXPECT_FALSE(encoded);
    ASSERT_TRUE(runMainUntil([&] { return encoded.has_value(); }));
    ASSERT_FALSE(*encoded);
    EXPECT_EQ(encoded->error().domain, HTTPError::Domain::client);
    EXPECT_EQ(encoded->error().reason, HTTPError::ClientReason::multipartEncodingFailed);
    EXPECT_EQ(encoded->error().failingURL, server_.url("/upload"));
    std::lock_guard lock(mutex_);
    EXPECT_TRUE(uploads_.empty());
}

TEST(MultipartFormData, WritesStandardPartsBetweenBoundaries) {
    MultipartFormData form;
    MultipartFormData other;
    EXPECT_NE(form.boundary(), other.boundary());
    // A bare quote would close the quoted name early, so it is written as %22.
    form.append(dataFromString("1"), "a\"b");
    form.append(dataFromString("PNG"), "photo", "photo.png", "image/png");
    auto body = form.encode();
    ASSERT_TRUE(body);
    const std::string& b = form.boundary();
    // A part is a line of two dashes and the boundary, its headers, an empty line and its content;
    // two further dashes mark the end. The first part was given no type and so has no Content-Type
    // line.
    EXPECT_EQ(stringFromData(*body), "--" + b + "\r\nContent-Disposition: form-data; name=\"a%22b\"\r\n\r\n1\r\n--" + b +
                                         "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"photo.png\"\r\n"
                                         "Content-Type: image/png\r\n\r\nPNG\r\n--" + b + "--\r\n");
    EXPECT_EQ(form.contentType(), "multipart/form-data; boundary=" + b);
}

}  // namespace

}  // namespace http_session_tests
