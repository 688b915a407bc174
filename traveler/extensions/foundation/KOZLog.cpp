#include "traveler/extensions/foundation/KOZLog.h"

#include "platform/text/NumberText.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <mutex>
#include <optional>
#include <vector>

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



constexpr std::string_view kMask = "<redacted>";
constexpr std::string_view kSecretMask = "****";

// The length of a mask made already at the start of `value`: "<redacted>",
// the redaction's "****(12)" or its secret's "****"; 0 when it does not
// start with one.
std::size_t leadingMaskLength(std::string_view value) {
    if (value.starts_with(kMask)) return kMask.size();
    if (!value.starts_with(kSecretMask)) return 0;
    if (!value.starts_with("****(")) return kSecretMask.size();
    std::size_t end = 5;
    while (end < value.size() && std::isdigit(static_cast<unsigned char>(value[end]))) ++end;
    if (end == 5 || end >= value.size() || value[end] != ')') return kSecretMask.size();
    return end + 1;
}

// A value masked already, whole.
bool isMask(std::string_view value) { return !value.empty() && leadingMaskLength(value) == value.size(); }

// What a mask made already becomes under a secret key: a length there is the
// secret's length, so "****(12)" loses it.
std::string_view secretMaskFor(std::string_view mask) { return mask == kMask ? kMask : kSecretMask; }

// What may follow a value that ends there: the text after it is no part of it.
bool endsAValue(std::string_view text, std::size_t at) {
    return at >= text.size() || std::string_view(",;&}]) \t\r\n").find(text[at]) != std::string_view::npos;
}

std::size_t backslashRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] == '\\') ++end;
    return end - from;
}

// A quote preceded by 2^n - 1 backslashes opens or closes a text quoted
// inside n levels of quoting (0: as it stands, 1: inside a printed JSON
// text...). Other runs are no quote of that kind.
std::optional<std::size_t> quoteLevel(std::size_t backslashes) {
    for (std::size_t level = 0; level < 8; ++level) {
        if (backslashes == (std::size_t{1} << level) - 1) return level;
    }
    return std::nullopt;
}

struct Opening {
    std::size_t length;  // bytes of the opening quote, its backslashes included
    std::size_t level;   // quoting levels the quote itself sits in
    char quote;
};

std::optional<Opening> openingQuote(std::string_view value) {
    if (value.starts_with('\'')) return Opening{1, 0, '\''};
    const std::size_t run = backslashRun(value, 0);
    if (run >= value.size() || value[run] != '"') return std::nullopt;
    auto level = quoteLevel(run);
    if (!level) return std::nullopt;
    return Opening{run + 1, *level, '"'};
}

// Reads a text from `from` as the characters of a value quoted inside
// `closers.size()` levels: each level undoes one round of backslash escapes
// and ends at its own unescaped closing quote. Gives the position in `text`
// where the innermost level ends (its closing quote, or the closing quote of
// a level around it, or the end of the text).
class LevelReader {
public:
    LevelReader(std::string_view text, std::size_t from, std::vector<char> closers)
        : text_(text), pos_(from), closers_(std::move(closers)) {}

    std::size_t end() {
        char c = 0;
        std::size_t at = 0;
        while (next(closers_.size(), c, at)) {}
        return end_;
    }

private:
    bool next(std::size_t level, char& c, std::size_t& at) {
        if (level == 0) {
            if (pos_ >= text_.size()) {
                end_ = text_.size();
                return false;
            }
            at = pos_;
            c = text_[pos_++];
            return true;
        }
        char first = 0;
        std::size_t firstAt = 0;
        if (!next(level - 1, first, firstAt)) return false;
        if (first == '\\') {
            std::size_t escapedAt = 0;
            if (!next(level - 1, c, escapedAt)) return false;
            at = firstAt;
            return true;
        }
        if (first == closers_[level - 1]) {
            end_ = firstAt;
            return false;
        }
        c = first;
        at = firstAt;
        return true;
    }

    std::string_view text_;
    std::size_t pos_;
    std::vector<char> closers_;
    std::size_t end_ = 0;
};

std::size_t quotedValueEnd(std::string_view line, std::size_t from, std::size_t level, char quote) {
    std::vector<char> closers(level, '"');
    closers.push_back(quote);
    return LevelReader(line, from, std::move(closers)).end();
}

bool isScalarChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

// A JSON number, true or false.
bool isJSONScalar(std::string_view word) {
    if (word == "true" || word == "false") return true;
    if (word.empty() || !(word[0] == '-' || std::isdigit(static_cast<unsigned char>(word[0])))) return false;
    for (char c : word) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return false;
        }
    }
    return true;
}

std::size_t lineEnd(std::string_view text, std::size_t from) {
    const auto end = text.find_first_of("\r\n", from);
    return end == std::string_view::npos ? text.size() : end;
}

}  // namespace

namespace koz_log {

// Compared without case and without "_", "-" or "." so that access_token,
// accessToken and KOZ-API-Auth-Token all match.
bool isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 26> kParts = {
        "token",       "password",      "passwd",    "secret",      "verificationcode", "verifycode",
        "authcode",    "certcode",      "accountnumber", "accountno", "bankaccount",     "bankcode",
        "authorization", "devicekey",   "receivername", "pushkey",  "apikey",
        // Card fields (card, card_number, ispCardNo) and the codes that are worth money or a sign-up.
        "card",        "couponcode",    "invitecode", "invitefriendcode", "invitationcode", "referralcode",
        // Telephone numbers are personal data: phone_number, mobilePhone, cellphone, mobile_no.
        "phone",       "mobilenumber",  "mobileno",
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

std::string quotedText(std::string_view text) { return Variant::quoted(text); }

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
        // bracket of a nested form key (user[email]), blanks, then ":" or "=".
        std::size_t j = i;
        std::optional<std::size_t> keyLevel;
        while (j < line.size() && (line[j] == '"' || line[j] == '\'' || line[j] == '\\' || line[j] == ']')) {
            if (line[j] == '\\') {
                const std::size_t run = backslashRun(line, j);
                if (j + run < line.size() && line[j + run] == '"') keyLevel = quoteLevel(run);
                j += run;
                continue;
            }
            if (line[j] != ']' && !keyLevel) keyLevel = 0;
            ++j;
        }
        while (j < line.size() && line[j] == ' ') ++j;
        if (j >= line.size() || (line[j] != ':' && line[j] != '=')) continue;
        const char assignment = line[j];
        ++j;
        while (j < line.size() && line[j] == ' ') ++j;
        out.append(line.substr(i, j - i));
        i = j;

        // A form pair (a bare key and "=") has no quoting: its value runs to
        // "&" whatever it holds. Elsewhere a quoted value runs up to its
        // closing quote, read by the escapes of every quoting level it sits in.
        const bool formPair = assignment == '=' && !keyLevel;
        if (auto opening = formPair ? std::nullopt : openingQuote(line.substr(j))) {
            out.append(line.substr(j, opening->length));
            const std::size_t start = j + opening->length;
            const std::size_t end = quotedValueEnd(line, start, opening->level, opening->quote);
            // Text glued to the closing quote ("abc"def) is more of the same
            // value, not the next part of the line: it goes too.
            std::size_t after = end;
            while (after < line.size() && line[after] == '\\') ++after;
            if (after < line.size() && line[after] == opening->quote) ++after;
            if (end < line.size() && !endsAValue(line, after)) {
                out.resize(out.size() - opening->length);
                out += kMask;
                i = lineEnd(line, j);
                continue;
            }
            const std::string_view content = line.substr(start, end - start);
            if (isMask(content)) out.append(secretMaskFor(content));
            else if (!content.empty()) out += kMask;
            i = end;
            continue;
        }

        std::size_t end = j;
        if (keyLevel) {
            // A quoted key writes JSON: a bare value is a number, a flag or
            // null, which never holds a separator. Anything else runs to the end.
            while (end < line.size() && isScalarChar(line[end])) ++end;
            const std::string_view word = line.substr(j, end - j);
            const bool whole =
                end == line.size() || std::string_view(",}] \t\r\n\\\"").find(line[end]) != std::string_view::npos;
            // JSON's null is no value at all, unlike a text "null": nothing
            // to hide, and the line says there was none.
            if (whole && word == "null") {
                out.append(word);
                i = end;
                continue;
            }
            if (!whole || !isJSONScalar(word)) end = lineEnd(line, j);
        } else if (formPair) {
            // Form syntax: pairs are split by "&", which a value holds only encoded.
            while (end < line.size() && line[end] != '&' && line[end] != '\n' && line[end] != '\r') ++end;
        } else {
            end = lineEnd(line, j);
        }
        // A mask made already, followed by the rest of the line ("lng=**** }"),
        // ends the value there.
        if (const std::size_t mask = leadingMaskLength(line.substr(j, end - j)); mask && endsAValue(line, j + mask)) {
            end = j + mask;
        }
        const std::string_view value = line.substr(j, end - j);
        // A mask already made (by the request log, or here) stays, without
        // the length it may carry. Any other text is the secret, whatever it
        // reads like: "null", "nil", "0" and "false" are passwords as well.
        if (isMask(value)) out.append(secretMaskFor(value));
        else if (!value.empty()) out += kMask;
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

namespace koz_log {

KOZLogSink fileSink(const std::string& path) {
    // The log holds what the developer asked for: it is private from its first byte.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        std::fprintf(stderr, "KOZLog: cannot keep the log in %s (%s); its lines are dropped\n", path.c_str(),
                     std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return [](const std::string&) {};
    }
    // Closed with the last copy of the sink.
    std::shared_ptr<int> file(new int(fd), [](int* owned) {
        ::close(*owned);
        delete owned;
    });
    return [file](const std::string& line) {
        const std::string text = line + "\n";
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t n = ::write(*file, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            written += static_cast<std::size_t>(n);
        }
    };
}

}  // namespace koz_log

ScopedKOZLogCapture::ScopedKOZLogCapture() {
    previous_ = setKOZLogSink([lines = lines_](const std::string& line) { lines->push_back(line); });
}

ScopedKOZLogCapture::~ScopedKOZLogCapture() { setKOZLogSink(std::move(previous_)); }
