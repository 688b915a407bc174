// Every screen of traveler/ that loads from the API is in the heal, read
// from the sources: a controller (a class whose bases reach
// UIViewController, the platform's included) loads when its own files (those
// whose names begin with its name, and its view model's) call a read of the
// request layer (an endpoint whose definition asks `get`, or a `get` itself)
// or a load of the services (a function a services header declares whose
// definition reads, itself or through the services' functions: the badges
// the tab bar keeps);
// its load is a heal load when those files, the feature headers they include
// (with their sources) or a controller it derives from say a failed load to
// the kit's heal: a KOZLoadFailureView, a KOZLoadHeal, a kit view joining
// it, or the placeholder's failure kinds, which join it. Comments and texts
// are not read.

#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace koz_healed_loads_tests {

namespace {

namespace fs = std::filesystem;

bool isWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The code with its comments and the insides of its texts blanked.
std::string code(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = out.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? out.size() : end + 2;
            for (; i < stop; ++i)
                if (out[i] != '\n') out[i] = ' ';
            --i;
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i++];
            for (; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i] = ' ';
            }
        }
    }
    return out;
}

// A qualified name read backwards from `end` (exclusive): "a::b::c".
std::string qualifiedBefore(const std::string& text, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && (isWord(text[start - 1]) || text[start - 1] == ':')) --start;
    while (start < end && text[start] == ':') ++start;
    return text.substr(start, end - start);
}

std::vector<std::string> segments(const std::string& name) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= name.size()) {
        const std::size_t at = name.find("::", from);
        out.push_back(name.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 2;
    }
    return out;
}

// The last two segments of a qualified name: how a call and a definition meet.
std::string lastTwo(const std::string& name) {
    const auto parts = segments(name);
    return parts.size() < 2 ? parts.back() : parts[parts.size() - 2] + "::" + parts.back();
}

bool callsGet(const std::string& body) {
    for (std::size_t at = body.find("get"); at != std::string::npos; at = body.find("get", at + 1)) {
        if (at > 0 && (isWord(body[at - 1]) || body[at - 1] == '.' || body[at - 1] == '>')) continue;
        std::size_t next = at + 3;
        while (next < body.size() && std::isspace(static_cast<unsigned char>(body[next]))) ++next;
        if (next < body.size() && body[next] == '(') return true;
    }
    return false;
}

struct Sources {
    std::map<std::string, std::string> raw;   // path under the root: text
    std::map<std::string, std::string> code;  // path: code()
};

Sources readSources(const fs::path& root) {
    Sources sources;
    for (const char* area : {"traveler", "platform"}) {
        std::error_code error;
        if (!fs::exists(root / area, error)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            const auto ending = entry.path().extension();
            if (!entry.is_regular_file() || (ending != ".h" && ending != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string path = fs::relative(entry.path(), root).generic_string();
            sources.code[path] = code(text);
            sources.raw[path] = std::move(text);
        }
    }
    return sources;
}

// Every class's bases, by their last names.
std::map<std::string, std::set<std::string>> classBases(const Sources& sources) {
    std::map<std::string, std::set<std::string>> bases;
    for (const auto& [path, text] : sources.code) {
        for (const std::string_view keyword : {"class", "struct"}) {
            for (std::size_t at = text.find(keyword); at != std::string::npos; at = text.find(keyword, at + 1)) {
                const std::size_t after = at + keyword.size();
                if ((at > 0 && isWord(text[at - 1])) || after >= text.size() || isWord(text[after])) continue;
                std::size_t i = after;
                while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
                const std::size_t nameStart = i;
                while (i < text.size() && isWord(text[i])) ++i;
                const std::string name = text.substr(nameStart, i - nameStart);
                const std::size_t open = text.find_first_of("{;()", i);
                if (name.empty() || open == std::string::npos || text[open] != '{') continue;
                std::string head = text.substr(i, open - i);
                const std::size_t colon = head.find(':');
                if (colon == std::string::npos || head.compare(colon, 2, "::") == 0) continue;
                head = head.substr(colon + 1);
                // Template arguments of a base name no base.
                std::string plain;
                int depth = 0;
                for (char c : head) {
                    if (c == '<') ++depth;
                    else if (c == '>') --depth;
                    else if (depth == 0) plain += c;
                }
                std::size_t from = 0;
                while (from < plain.size()) {
                    std::size_t comma = plain.find(',', from);
                    if (comma == std::string::npos) comma = plain.size();
                    std::string base = plain.substr(from, comma - from);
                    std::size_t end = base.size();
                    while (end > 0 && !isWord(base[end - 1])) --end;
                    const std::string qualified = qualifiedBefore(base, end);
                    if (!qualified.empty()) bases[name].insert(segments(qualified).back());
                    from = comma + 1;
                }
            }
        }
    }
    return bases;
}

// Every function defined in `text` at the depth of its namespaces (`name(...)
// {`, maybe `const`), with its body.
std::vector<std::pair<std::string, std::string>> definitions(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        std::size_t close = open;
        while (close > 0 && std::isspace(static_cast<unsigned char>(text[close - 1]))) --close;
        if (text.compare(close >= 5 ? close - 5 : 0, 5, "const") == 0) close -= 5;
        while (close > 0 && std::isspace(static_cast<unsigned char>(text[close - 1]))) --close;
        if (close == 0 || text[close - 1] != ')') continue;
        int depth = 0;
        std::size_t paren = close - 1;
        for (;; --paren) {
            if (text[paren] == ')') ++depth;
            else if (text[paren] == '(' && --depth == 0) break;
            if (paren == 0) break;
        }
        std::size_t name = paren;
        while (name > 0 && std::isspace(static_cast<unsigned char>(text[name - 1]))) --name;
        const std::string qualified = qualifiedBefore(text, name);
        int braces = 1;
        std::size_t end = open + 1;
        for (; end < text.size() && braces > 0; ++end) {
            if (text[end] == '{') ++braces;
            else if (text[end] == '}') --braces;
        }
        if (!qualified.empty()) found.emplace_back(qualified, text.substr(open, end - open));
        open = end - 1;
    }
    return found;
}

// The endpoints' reads: each function defined under traveler/request/endpoints
// whose body asks `get`, by the last two segments of its name.
std::set<std::string> endpointReads(const Sources& sources) {
    std::set<std::string> reads;
    for (const auto& [path, text] : sources.code) {
        if (!path.starts_with("traveler/request/endpoints/") || !path.ends_with(".cpp")) continue;
        for (const auto& [name, body] : definitions(text))
            if (name.find("::") != std::string::npos && callsGet(body)) reads.insert(lastTwo(name));
    }
    return reads;
}

// The reads of the request layer `body` calls (`KOZRequest::...(`): an
// endpoint's read, or a `get` itself.
std::set<std::string> requestReads(const std::string& body, const std::set<std::string>& reads) {
    std::set<std::string> calls;
    for (std::size_t at = body.find("KOZRequest::"); at != std::string::npos; at = body.find("KOZRequest::", at + 1)) {
        std::size_t end = at + 12;
        while (end < body.size() && (isWord(body[end]) || body[end] == ':')) ++end;
        std::size_t next = end;
        while (next < body.size() && std::isspace(static_cast<unsigned char>(body[next]))) ++next;
        if (next >= body.size() || body[next] != '(') continue;
        const std::string called = body.substr(at + 12, end - at - 12);
        if (reads.contains(lastTwo(called)) || segments(called).back() == "get") calls.insert(called);
    }
    return calls;
}

// Whether `body` calls the function `name` (a whole word, then `(`).
bool callsName(const std::string& body, const std::string& name) {
    for (std::size_t at = body.find(name); at != std::string::npos; at = body.find(name, at + 1)) {
        const std::size_t after = at + name.size();
        if ((at > 0 && (isWord(body[at - 1]) || body[at - 1] == '.' || body[at - 1] == '>')) ||
            (after < body.size() && isWord(body[after])))
            continue;
        std::size_t next = after;
        while (next < body.size() && std::isspace(static_cast<unsigned char>(body[next]))) ++next;
        if (next < body.size() && body[next] == '(') return true;
    }
    return false;
}

// The services' loads: each function of traveler/services that a screen or
// the tab bar may call (declared in a header there) and that reads from the
// API, itself or through the services' own functions (the badges' checks,
// the first page of rooms, the home feed).
std::set<std::string> serviceLoads(const Sources& sources, const std::set<std::string>& reads) {
    std::map<std::string, std::string> bodies;  // last name: bodies joined
    for (const auto& [path, text] : sources.code) {
        if (!path.starts_with("traveler/services/") || !path.ends_with(".cpp")) continue;
        for (const auto& [name, body] : definitions(text)) bodies[segments(name).back()] += body;
    }
    std::set<std::string> loads;
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, body] : bodies) {
            if (loads.contains(name)) continue;
            bool reads_ = !requestReads(body, reads).empty();
            for (const auto& load : loads) reads_ = reads_ || callsName(body, load);
            if (reads_) grew = loads.insert(name).second || grew;
        }
    }
    std::set<std::string> declared;
    for (const auto& [path, text] : sources.code) {
        if (!path.starts_with("traveler/services/") || !path.ends_with(".h")) continue;
        for (const auto& load : loads)
            if (callsName(text, load)) declared.insert(load);
    }
    return declared;
}

const char* const kHealMarks[] = {"KOZLoadFailureView", "KOZLoadHeal", "joinHeal", "ViewType::networkError",
                                  "ViewType::apiRequestError"};

}  // namespace

// Every controller of `root`/traveler whose load is outside the heal, each
// with the reads it calls: the request layer's, and the services' loads it
// keeps (the tab bar's badges).
std::map<std::string, std::set<std::string>> loadsOutsideTheHeal(const fs::path& root, std::size_t* loading = nullptr) {
    const Sources sources = readSources(root);
    const auto bases = classBases(sources);
    std::set<std::string> controllers{"UIViewController"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, of] : bases) {
            if (controllers.contains(name)) continue;
            for (const auto& base : of)
                if (controllers.contains(base)) {
                    controllers.insert(name);
                    grew = true;
                    break;
                }
        }
    }
    const auto reads = endpointReads(sources);
    const auto services = serviceLoads(sources, reads);
    auto ownFiles = [&](const std::string& name) {
        std::string model;
        if (name.ends_with("ViewController")) model = name.substr(0, name.size() - 10) + "Model";
        std::vector<std::string> own;
        for (const auto& [path, text] : sources.code) {
            if (!path.starts_with("traveler/")) continue;
            const std::string file = fs::path(path).filename().string();
            if (file.starts_with(name) || (!model.empty() && file.starts_with(model))) own.push_back(path);
        }
        return own;
    };
    std::function<bool(const std::string&, int)> healed = [&](const std::string& name, int depth) {
        std::set<std::string> files;
        for (const auto& path : ownFiles(name)) {
            files.insert(path);
            const std::string& raw = sources.raw.at(path);
            for (std::size_t at = raw.find("#include \"traveler/features/"); at != std::string::npos;
                 at = raw.find("#include \"traveler/features/", at + 1)) {
                const std::size_t start = at + 10;
                const std::string included = raw.substr(start, raw.find('"', start) - start);
                files.insert(included);
                if (included.ends_with(".h")) files.insert(included.substr(0, included.size() - 2) + ".cpp");
            }
        }
        for (const auto& path : files) {
            const auto found = sources.code.find(path);
            if (found == sources.code.end()) continue;
            for (const char* mark : kHealMarks)
                if (found->second.find(mark) != std::string::npos) return true;
        }
        const auto of = bases.find(name);
        if (depth > 16 || of == bases.end()) return false;
        for (const auto& base : of->second)
            if (base != name && controllers.contains(base) && healed(base, depth + 1)) return true;
        return false;
    };
    std::map<std::string, std::set<std::string>> outside;
    std::size_t count = 0;
    for (const auto& name : controllers) {
        std::set<std::string> calls;
        for (const auto& path : ownFiles(name)) {
            const std::string& text = sources.code.at(path);
            calls.merge(requestReads(text, reads));
            for (const auto& load : services)
                if (callsName(text, load)) calls.insert("services " + load);
        }
        if (calls.empty()) continue;
        ++count;
        if (!healed(name, 0)) outside[name] = std::move(calls);
    }
    if (loading) *loading = count;
    return outside;
}

namespace {

TEST(HealedLoads, EveryScreenThatLoadsIsInTheHeal) {
    std::size_t loading = 0;
    const auto outside = loadsOutsideTheHeal(KOZ_SOURCE_DIR, &loading);
    // The sources were read: the application has some thirty screens that load.
    EXPECT_GE(loading, 30u) << "no screen that loads was found under " << KOZ_SOURCE_DIR;
    for (const auto& [screen, calls] : outside) {
        std::string asked;
        for (const auto& call : calls) asked += " " + call;
        ADD_FAILURE() << screen << " loads (" << asked.substr(1) << ") outside the heal";
    }
}

// The badges the tab bar keeps are read as loads of the services (their
// checks of the server), and showing a badge or setting a flag is none: the
// test above holds the tab bar to the heal through them.
TEST(HealedLoads, TheBadgesChecksAreTheServicesLoads) {
    const Sources sources = readSources(KOZ_SOURCE_DIR);
    const auto loads = serviceLoads(sources, endpointReads(sources));
    for (const char* load : {"updateTabBarIconForNotification", "askFirstRoomsPage"})
        EXPECT_TRUE(loads.contains(load)) << load << " is not read as a load";
    for (const char* none : {"showTabBarBadge", "setNewMessage", "newNotification"})
        EXPECT_FALSE(loads.contains(none)) << none << " is read as a load";
}

// The reader on a small tree of its own: what counts as a screen, a load
// and a heal load.
struct ReaderCase {
    const char* name;
    std::map<std::string, std::string> files;  // beside the endpoint and the bases
    bool outside;                              // Screen is reported
};

const char* const kEndpoint = R"(namespace KOZRequest {
void offers::list(int page, Completion done) {
    get("/offers", page, std::move(done));
}
void offers::like(int id, Completion done) { post("/like", id, std::move(done)); }
}  // namespace KOZRequest
)";
const char* const kBases = "class UIViewController {};\nclass KOZViewController : public UIViewController {};\n";
const char* const kScreenHeader = "class KOZScreenViewController : public KOZViewController {\n};\n";

const ReaderCase kReaderCases[] = {
    {"ALoadWithoutAHeal",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     true},
    {"ALoadInItsViewModel",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader},
      {"traveler/features/a/KOZScreenViewModel.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     true},
    {"AGetCalledItself",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::rooms::get(nullptr); }"}},
     true},
    {"ALoadThatHeals",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader + std::string("KOZLoadHeal heal_;\n")},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     false},
    {"AHealInAnIncludedFeatureHeader",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader},
      {"traveler/features/a/Support.cpp", "void g() { KOZLoadFailureView::joinHeal(v, nullptr); }"},
      {"traveler/features/a/KOZScreenViewController.cpp",
       "#include \"traveler/features/a/Support.h\"\nvoid f() { KOZRequest::offers::list(1, nullptr); }"}},
     false},
    {"AHealOfItsBaseScreen",
     {{"traveler/features/a/KOZListViewController.h",
       "class KOZListViewController : public KOZViewController { std::shared_ptr<KOZLoadFailureView> v; };"},
      {"traveler/features/a/KOZScreenViewController.h", "class KOZScreenViewController : public KOZListViewController {};"},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     false},
    {"AHealNamedOnlyInAComment",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader + std::string("// KOZLoadHeal heal_;\n")},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     true},
    {"AWriteIsNoLoad",
     {{"traveler/features/a/KOZScreenViewController.h", kScreenHeader},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::like(1, nullptr); }"}},
     false},
    // A badge the tab bar keeps: a service's check of the server, reached
    // through the service's own functions.
    {"AServiceLoadWithoutAHeal",
     {{"traveler/services/Badges.h", "void checkBadges();\nvoid showBadge(bool on);"},
      {"traveler/services/Badges.cpp",
       "namespace {\nvoid askServer() { KOZRequest::offers::list(1, nullptr); }\n}  // namespace\n"
       "void checkBadges() { askServer(); }\nvoid showBadge(bool on) { post(on); }"},
      {"traveler/ui/base/KOZScreenViewController.h", kScreenHeader},
      {"traveler/ui/base/KOZScreenViewController.cpp", "void f() { checkBadges(); }"}},
     true},
    {"AServiceLoadThatHeals",
     {{"traveler/services/Badges.h", "void checkBadges();"},
      {"traveler/services/Badges.cpp", "void checkBadges() { KOZRequest::offers::list(1, nullptr); }"},
      {"traveler/ui/base/KOZScreenViewController.h", kScreenHeader + std::string("KOZLoadHeal heal_;\n")},
      {"traveler/ui/base/KOZScreenViewController.cpp", "void f() { checkBadges(); }"}},
     false},
    {"AServiceShowingABadgeIsNoLoad",
     {{"traveler/services/Badges.h", "void checkBadges();\nvoid showBadge(bool on);"},
      {"traveler/services/Badges.cpp",
       "void checkBadges() { KOZRequest::offers::list(1, nullptr); }\nvoid showBadge(bool on) { post(on); }"},
      {"traveler/ui/base/KOZScreenViewController.h", kScreenHeader},
      {"traveler/ui/base/KOZScreenViewController.cpp", "void f() { showBadge(true); }"}},
     false},
    {"ANonScreenLoadingIsNoScreen",
     {{"traveler/features/a/KOZScreenViewController.h", "class KOZScreenViewController : public Object {};"},
      {"traveler/features/a/KOZScreenViewController.cpp", "void f() { KOZRequest::offers::list(1, nullptr); }"}},
     false},
};

class HealedLoadsReader : public CaseTest<ReaderCase> {
protected:
    HealedLoadsReader() {
        static int made = 0;
        root_ = fs::temp_directory_path() /
                ("koz-healed-loads-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        write("traveler/request/endpoints/KOZRequestOffers.cpp", kEndpoint);
        write("platform/ui/UIViewController.h", kBases);
    }
    ~HealedLoadsReader() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void write(const std::string& path, const std::string& text) const {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text << '\n';
    }
    fs::path root_;
};

CASE_TEST(HealedLoadsReader, ReportsAScreenWhoseLoadIsOutsideTheHeal) {
    for (const auto& [path, text] : GetParam().files) write(path, text);
    const auto outside = loadsOutsideTheHeal(root_);
    EXPECT_EQ(outside.contains("KOZScreenViewController"), GetParam().outside);
    EXPECT_LE(outside.size(), 1u);
}

INSTANTIATE_CASES(Trees, HealedLoadsReader, kReaderCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace koz_healed_loads_tests
