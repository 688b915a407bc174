/*
 * Collects named parts and joins them into one multipart/form-data body. The boundary is drawn
 * once, when the form is made, and both contentType and encode use it, so the header and the body
 * agree however often they are asked for.
 */
#include "platform/net/HTTPSession.h"

#include "platform/net/internal/HTTPSessionInternal.h"

#include <random>
#include <string>
#include <string_view>

namespace {

std::string randomHex(std::size_t length) {
    // One generator per thread, seeded on first use, so threads need no lock between them.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) text += kHex[generator() & 0x0F];
    return text;
}

// Quotes in a part's name or file name would end the quoted text early; they
// are written as %22, as browsers do.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else {
            out += c;
        }
    }
    out += '"';
}

void appendText(Data& data, std::string_view text) { data.insert(data.end(), text.begin(), text.end()); }

}  // namespace

// Either character alone counts. In a part header it would end the line and let the rest of the
// name pass as a header of its own.
bool http_detail::hasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

MultipartFormData::MultipartFormData() : boundary_("koz.boundary." + randomHex(16)) {}

void MultipartFormData::append(const Data& data, std::string name) {
    parts_.push_back(Part{std::move(name), std::nullopt, std::nullopt, data});
}

// An empty file name or type still counts as given and writes its field, unlike the overload
// above, which leaves both unset.
void MultipartFormData::append(const Data& data, std::string name, std::string fileName, std::string mimeType) {
    parts_.push_back(Part{std::move(name), std::move(fileName), std::move(mimeType), data});
}

std::string MultipartFormData::contentType() const { return "multipart/form-data; boundary=" + boundary_; }

std::expected<Data, HTTPError> MultipartFormData::encode() const {
    using http_detail::hasLineBreak;
    // Room for the closing line, which takes the boundary and six more characters.
    std::size_t size = boundary_.size() + 8;
    for (const Part& part : parts_) {
        // All parts are checked before anything is built, so a failure leaves no partial body.
        // Part data is not looked at, as it may hold line breaks freely.
        if (hasLineBreak(part.name) || (part.fileName && hasLineBreak(*part.fileName)) ||
            (part.mimeType && hasLineBreak(*part.mimeType))) {
            return std::unexpected(HTTPError::clientError(HTTPError::ClientReason::multipartEncodingFailed,
                                                          "Multipart form data could not be encoded: a part header "
                                                          "holds a line break."));
        }
        // The fixed text of a part with file name and type comes to 78 characters, so 128 leaves
        // 50 to spare. Each quote grows by two when written as %22; should that use up the room,
        // the body just grows past the reserve.
        size += part.data.size() + part.name.size() + boundary_.size() + 128 + (part.fileName ? part.fileName->size() : 0) +
                (part.mimeType ? part.mimeType->size() : 0);
    }
    Data body;
    body.reserve(size);
    for (const Part& part : parts_) {
        std::string head = "--" + boundary_ + "\r\nContent-Disposition: form-data; name=";
        appendQuoted(head, part.name);
        if (part.fileName) {
            head += "; filename=";
            appendQuoted(head, *part.fileName);
        }
        head += "\r\n";
        if (part.mimeType) head += "Content-Type: " + *part.mimeType + "\r\n";
        // The empty line ends the part's headers; without it the data would be read as more of
        // them.
        head += "\r\n";
        appendText(body, head);
        body.insert(body.end(), part.data.begin(), part.data.end());
        appendText(body, "\r\n");
    }
    // A form without parts still gets this closing line, which is then the whole body.
    appendText(body, "--" + boundary_ + "--\r\n");
    return body;
}
