#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/text/NumberText.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <mutex>

namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

KOZLogSink& currentSink() {
    static KOZLogSink sink;
    return sink;
}

bool isKeyChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string lowerWithoutSeparators(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '_' || c == '-' || c == '.') continue;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// "****(<digits>)" at the start: a value the request log masked already.
bool isMaskedForm(std::string_view text) {
    if (!text.starts_with("****(")) return false;
    std::size_t i = 5;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i > 5 && i < text.size() && text[i] == ')';
}

}  // namespace

namespace koz_log {

// Compared without case and without "_", "-" or "." so that access_token,
// accessToken and KOZ-API-Auth-Token all match.
bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 17> kParts = {
        "token",       "password",      "passwd",    "secret",      "verificationcode", "verifycode",
        "authcode",    "certcode",      "accountnumber", "accountno", "bankaccount",     "bankcode",
        "authorization", "devicekey",   "receivername", "pushkey",  "apikey",
    };
    const std::string folded = lowerWithoutSeparators(key);
    // A position is personal: the coordinates the feed and nearby requests send.
    if (folded == "lat" || folded == "lng") return true;
    for (auto part : kParts) {
        if (folded.find(part) != std::string::npos) return true;
    }
    // An address itself ("email", "user[email]") but not a setting about
    // mail ("email_subscription").
    return folded.ends_with("email") || folded.ends_with("email]");
}

std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + "\"";
}

std::string real(double value) { return text::doubleDescription(value); }

std::string redacted(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isKeyChar(line[i])) {
            out += line[i++];
            continue;
        }
        // A word: a possible key.
        const std::size_t keyStart = i;
        while (i < line.size() && isKeyChar(line[i])) ++i;
        out.append(line.substr(keyStart, i - keyStart));
        if (!isSecretKey(line.substr(keyStart, i - keyStart))) continue;

        // Closing quotes (escaped ones too, as in a printed JSON text) or the
        // bracket of a nested form key (user[email]), blanks,
        // then ":" or "=".
        std::size_t j = i;
        while (j < line.size() && (line[j] == '"' || line[j] == '\'' || line[j] == '\\' || line[j] == ']')) ++j;
        while (j < line.size() && line[j] == ' ') ++j;
        if (j >= line.size() || (line[j] != ':' && line[j] != '=')) continue;
        ++j;
        while (j < line.size() && line[j] == ' ') ++j;
        out.append(line.substr(i, j - i));

        // The value: quoted (up to the matching quote) or bare (up to a separator).
        std::size_t k = j;
        // Already masked by the request log ("****(12)"): shown as it is.
        if (isMaskedForm(line.substr(k))) {
            i = j;
            continue;
        }
        std::string_view opening;
        if (line.substr(k).starts_with("\\\"")) opening = "\\\"";
        else if (k < line.size() && (line[k] == '"' || line[k] == '\'')) opening = line.substr(k, 1);
        if (!opening.empty()) {
            out.append(opening);
            k += opening.size();
            std::size_t end = line.find(opening, k);
            if (opening.size() == 1) {
                while (end != std::string_view::npos && end > k && line[end - 1] == '\\') end = line.find(opening, end + 1);
            }
            if (end == std::string_view::npos) end = line.size();
            if (end > k) out += "<redacted>";
            i = end;
            continue;
        }
        static constexpr std::string_view kStops = ",;&}]) \n\t\"'";
        std::size_t end = k;
        while (end < line.size() && kStops.find(line[end]) == std::string_view::npos) ++end;
        // "Authorization: Bearer abc": the scheme word is not the secret, what follows it is.
        const auto scheme = line.substr(k, end - k);
        if ((scheme == "Bearer" || scheme == "Basic") && end < line.size() && line[end] == ' ') {
            ++end;
            while (end < line.size() && kStops.find(line[end]) == std::string_view::npos) ++end;
        }
        if (end > k) out += "<redacted>";
        i = end;
    }
    return out;
}

void write(const std::vector<std::string>& elements) {
    std::string line = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (i) line += ", ";
        line += elements[i];
    }
    line += "]";
    line = redacted(line);

    KOZLogSink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        sink(line);
        return;
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace koz_log

KOZLogSink setKOZLogSink(KOZLogSink sink) {
    std::lock_guard lock(sinkMutex());
    auto previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

ScopedKOZLogCapture::ScopedKOZLogCapture() {
    previous_ = setKOZLogSink([lines = lines_](const std::string& line) { lines->push_back(line); });
}

ScopedKOZLogCapture::~ScopedKOZLogCapture() { setKOZLogSink(std::move(previous_)); }
