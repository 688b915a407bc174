#include "tests/traveler/app/SlotFillSearch.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string_view>
#include <vector>

namespace slot_fill_search {
namespace {

namespace fs = std::filesystem;

bool isWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source as the compiler reads its code: comments, preprocessor lines
// and the insides of literals blanked, every line and position kept.
std::string codeOf(const std::string& text) {
    std::string code = text;
    const std::size_t n = text.size();
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (code[k] != '\n') code[k] = ' ';
    };
    bool lineStart = true;
    for (std::size_t i = 0; i < n;) {
        const char c = text[i];
        if (lineStart) {
            std::size_t j = i;
            while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
            if (j < n && text[j] == '#') {
                std::size_t end = j;
                while (end < n && (text[end] != '\n' || (end > 0 && text[end - 1] == '\\'))) ++end;
                blank(j, end);
                i = end;
                continue;
            }
            lineStart = false;
        }
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const std::size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? n : end);
            i = end == std::string::npos ? n : end;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t close = text.find("*/", i + 2);
            const std::size_t end = close == std::string::npos ? n : close + 2;
            blank(i, end);
            i = end;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !isWord(text[i - 1]))) {
            const std::size_t open = text.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string closing = ")" + text.substr(i + 2, open - i - 2) + "\"";
            const std::size_t close = text.find(closing, open);
            const std::size_t end = close == std::string::npos ? n : close + closing.size();
            blank(i + 2, end - 1);
            i = end;
        } else if (c == '"' || (c == '\'' && (i == 0 || !isWord(text[i - 1])))) {
            std::size_t j = i + 1;
            while (j < n && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// A text with its template arguments taken out, so a `(` or `=` inside
// `std::function<void(int)>` is not read as the declaration's own.
std::string withoutTemplateArguments(std::string_view text) {
    std::string out;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i + 1 < text.size() && text[i + 1] == '>') {
            if (!depth) out += "->";
            ++i;
        } else if (c == '<') {
            ++depth;
        } else if (c == '>' && depth) {
            --depth;
        } else if (!depth) {
            out += c;
        }
    }
    return out;
}

std::string trimmed(std::string_view text) {
    std::size_t from = 0, to = text.size();
    while (from < to && std::isspace(static_cast<unsigned char>(text[from]))) ++from;
    while (to > from && std::isspace(static_cast<unsigned char>(text[to - 1]))) --to;
    return std::string(text.substr(from, to - from));
}

struct Function {
    std::string name;  // qualified by its class when defined inside it
    bool accessor = false;
    std::size_t begin = 0, end = 0;
};

struct Outline {
    std::vector<Function> functions;
    std::vector<std::string> variables;  // process-wide: at namespace scope, or a class's static
};

// Walks the code's braces, telling a namespace, a class, an initialiser and
// a block apart, and notes every function defined at namespace or class
// scope and every variable declared there that is no constant.
Outline outlineOf(const std::string& code) {
    enum class Kind { Namespace, Class, Init, Block };
    struct Scope {
        Kind kind;
        std::string name;
        std::size_t open;
        int function;  // index into functions, or -1
    };
    static const std::regex namespaceHead(R"((?:\bnamespace\b[\w\s:]*|\bextern\s*"\s*"\s*)$)");
    static const std::regex enumHead(R"(\benum\b)");
    static const std::regex staticWord(R"(\bstatic\b)");
    static const std::regex specifier(R"(^(static|inline|extern|thread_local)\s+)");
    static const std::regex classHead(R"(\b(?:class|struct|union)\s+(\w+)[^()]*$)");
    static const std::regex functionHead(R"(((?:\w+::)*~?\w+)\s*\(([^;]*)\)[^;(){}]*$)");
    static const std::regex leading(R"(^(?:(?:public|private|protected)\s*:\s*)+)");
    static const std::regex skipped(
        R"(^(?:typedef|using|template|friend|namespace|static_assert|return|enum|class|struct|union|operator)\b)");
    static const std::regex constant(R"(\b(?:const|constexpr|constinit)\b)");
    static const std::regex declared(R"(((?:\w+::)*\w+)\s*(?:\[[^\]]*\])?\s*$)");
    Outline outline;
    std::vector<Scope> stack;
    std::size_t statement = 0;
    auto classChain = [&] {
        std::string chain;
        for (const auto& scope : stack)
            if (scope.kind == Kind::Class) chain += scope.name + "::";
        return chain;
    };
    auto atDeclarationScope = [&] { return stack.empty() || stack.back().kind == Kind::Namespace || stack.back().kind == Kind::Class; };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '{') {
            const std::string head = trimmed(std::string_view(code).substr(statement, i - statement));
            const std::string bare = withoutTemplateArguments(head);
            std::smatch match;
            Scope scope{Kind::Block, "", i, -1};
            if (std::regex_search(head, namespaceHead)) {
                scope.kind = Kind::Namespace;
            } else if (head.find("enum") != std::string::npos && std::regex_search(head, enumHead)) {
                scope.kind = Kind::Block;
            } else if (atDeclarationScope() && std::regex_search(bare, match, classHead)) {
                scope = {Kind::Class, match[1].str(), i, -1};
            } else if (atDeclarationScope() && !bare.empty() &&
                       (std::count(bare.begin(), bare.end(), '(') > std::count(bare.begin(), bare.end(), ')') ||
                        (bare.find("operator") == std::string::npos &&
                         ((bare.find('=') != std::string::npos && bare.find('(') > bare.find('=')) ||
                          (bare.find('(') == std::string::npos && isWord(bare.back())))))) {
                // `T name{...}`, `T name = ...{` or a brace inside parentheses
                // (a default argument): the statement goes on after it.
                scope.kind = Kind::Init;
            } else if (atDeclarationScope() && std::regex_search(bare, match, functionHead)) {
                Function function;
                function.name = match[1].str();
                if (function.name.find("::") == std::string::npos) function.name = classChain() + function.name;
                const std::string before = trimmed(std::string_view(bare).substr(0, match.position(0)));
                function.accessor = trimmed(match[2].str()).empty() && !before.empty() && before.back() == '&' &&
                                    (before.size() < 2 || before[before.size() - 2] != '&');
                function.begin = i;
                scope.function = static_cast<int>(outline.functions.size());
                outline.functions.push_back(function);
            }
            stack.push_back(scope);
            if (scope.kind != Kind::Init) statement = i + 1;
        } else if (c == '}') {
            if (stack.empty()) continue;
            const Scope scope = stack.back();
            stack.pop_back();
            if (scope.function >= 0) {
                auto& function = outline.functions[static_cast<std::size_t>(scope.function)];
                function.end = i;
                if (function.accessor) {
                    const std::string body = code.substr(scope.open, i - scope.open);
                    function.accessor = std::regex_search(body, staticWord);
                }
            }
            if (scope.kind != Kind::Init) statement = i + 1;
        } else if (c == ';') {
            if (atDeclarationScope()) {
                std::string text = std::regex_replace(trimmed(std::string_view(code).substr(statement, i - statement)),
                                                      leading, "");
                bool isStatic = false;
                for (std::smatch word; std::regex_search(text, word, specifier);) {
                    isStatic = isStatic || word[1] == "static";
                    text = word.suffix().str();
                }
                const bool inClass = !stack.empty() && stack.back().kind == Kind::Class;
                if (!text.empty() && !std::regex_search(text, skipped) && (!inClass || isStatic)) {
                    std::string declaration = withoutTemplateArguments(text);
                    declaration = declaration.substr(0, declaration.find('='));
                    declaration = trimmed(declaration.substr(0, declaration.find('{')));
                    std::smatch name;
                    if (declaration.find('(') == std::string::npos && declaration.find('&') == std::string::npos &&
                        declaration.find("operator") == std::string::npos &&
                        !std::regex_search(declaration, constant) &&
                        declaration.find_first_of(" \t\n*") != std::string::npos &&
                        std::regex_search(declaration, name, declared))
                        outline.variables.push_back(classChain() + name[1].str());
                }
            }
            statement = i + 1;
        }
    }
    return outline;
}

struct Source {
    std::string path;  // relative to the root
    bool header = false;
    std::string code;
    Outline outline;
};

std::vector<Source> sourcesUnder(const fs::path& root) {
    std::vector<Source> sources;
    const fs::path top = root / "traveler";
    if (!fs::is_directory(top)) return sources;
    for (const auto& file : fs::recursive_directory_iterator(top)) {
        const auto extension = file.path().extension();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(file.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Source source;
        source.path = fs::relative(file.path(), root).string();
        source.header = extension == ".h";
        source.code = codeOf(text);
        source.outline = outlineOf(source.code);
        sources.push_back(std::move(source));
    }
    return sources;
}

// The qualified name written ending at `end` (exclusive), and where it starts.
std::pair<std::string, std::size_t> writtenName(const std::string& code, std::size_t begin, std::size_t end) {
    while (begin >= 3 && code.compare(begin - 2, 2, "::") == 0 && isWord(code[begin - 3])) {
        std::size_t word = begin - 2;
        while (word > 0 && isWord(code[word - 1])) --word;
        begin = word;
    }
    return {code.substr(begin, end - begin), begin};
}

// `set` and a capital: a setter's name.
bool isSetterName(const std::string& word) {
    return word.size() > 3 && word.compare(0, 3, "set") == 0 && std::isupper(static_cast<unsigned char>(word[3]));
}

std::size_t blankBefore(const std::string& code, std::size_t position) {
    while (position > 0 && std::isspace(static_cast<unsigned char>(code[position - 1]))) --position;
    return position;
}

std::size_t blankAfter(const std::string& code, std::size_t position) {
    while (position < code.size() && std::isspace(static_cast<unsigned char>(code[position]))) ++position;
    return position;
}

// The word that ends at `end` (exclusive), empty when none does.
std::string wordBefore(const std::string& code, std::size_t end) {
    std::size_t begin = end;
    while (begin > 0 && isWord(code[begin - 1])) --begin;
    return code.substr(begin, end - begin);
}

// Where the bracket opened at `open` closes (its position), or the code's end.
std::size_t closing(const std::string& code, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < code.size(); ++i) {
        if (code[i] == '(' || code[i] == '[' || code[i] == '{') ++depth;
        else if ((code[i] == ')' || code[i] == ']' || code[i] == '}') && --depth == 0) return i;
    }
    return code.size();
}

// Where the call whose argument list holds `position` opens its `(`, when
// the argument is a top-level one of that call; npos otherwise.
std::size_t callOpening(const std::string& code, std::size_t position) {
    int depth = 0;
    for (std::size_t i = position; i > 0; --i) {
        const char c = code[i - 1];
        if (c == ')' || c == ']' || c == '}') ++depth;
        else if (c == '(' || c == '[' || c == '{') {
            if (depth == 0) return c == '(' ? i - 1 : std::string::npos;
            --depth;
        } else if (c == ';' && depth == 0) {
            return std::string::npos;
        }
    }
    return std::string::npos;
}

// What stands before a name written at `from`: the name's own write
// (`++`/`--` before it, or handed to `std::exchange` as the first argument
// or to `swap` as either), an expression in which what follows may write it
// (a statement's start, a condition's end, an argument, the value of an
// assignment, an operand of `&&`, `||` or `!`, a `return`), or what cannot
// be written there: a declaration (a type before it, which gives the first
// value, no fill), a member of something else (`.`, `->`), its address or
// an operand of arithmetic (`&`, `*`, `+`, `<`, ...).
enum class Before { Written, Expression, NoWrite };

Before before(const std::string& code, std::size_t from) {
    std::size_t p = blankBefore(code, from);
    if (p >= 2 && code.compare(p - 2, 2, "::") == 0 && (p < 3 || !isWord(code[p - 3])))
        p = blankBefore(code, p - 2);  // `::name`, the global one
    if (p == 0) return Before::Expression;
    if (p >= 2 && (code.compare(p - 2, 2, "++") == 0 || code.compare(p - 2, 2, "--") == 0)) return Before::Written;
    const char c = code[p - 1];
    if (c == '(' || c == ',') {
        const std::size_t open = c == '(' ? p - 1 : callOpening(code, p - 1);
        if (open != std::string::npos) {
            const std::string callee = wordBefore(code, blankBefore(code, open));
            if (callee == "swap" || (callee == "exchange" && c == '(')) return Before::Written;
        }
        return Before::Expression;
    }
    if (c == ';' || c == '{' || c == '}' || c == ')' || c == '?' || c == '!' || c == '[') return Before::Expression;
    if (c == ':') return p >= 2 && code[p - 2] == ':' ? Before::NoWrite : Before::Expression;
    if (c == '=') return Before::Expression;  // the value of an assignment, or an operand of a comparison
    if (p >= 2 && (code.compare(p - 2, 2, "&&") == 0 || code.compare(p - 2, 2, "||") == 0)) return Before::Expression;
    if (isWord(c)) {
        static const std::set<std::string> keywords{"return", "else", "do", "throw", "co_return", "co_yield", "case"};
        return keywords.count(wordBefore(code, p)) ? Before::Expression : Before::NoWrite;
    }
    return Before::NoWrite;
}

// Whether what follows `position`, the end of a name (an accessor's `()`
// included), writes it: through any chain of members (`.`, `->`), elements
// (`[key]`) and calls, an assignment or a compound one, `++` or `--` after,
// or a call of a member that changes what it is called on (an addition, a
// removal, a swap, a setter).
bool writtenAfter(const std::string& code, std::size_t position) {
    static const std::set<std::string> changing{
        "push_back", "emplace_back", "push_front", "emplace_front", "insert", "emplace", "emplace_hint",
        "try_emplace", "insert_or_assign", "assign", "append", "swap", "merge", "splice", "resize", "clear",
        "erase", "pop_back", "pop_front", "pop", "reset"};
    for (std::size_t p = blankAfter(code, position); p < code.size();) {
        const char c = code[p];
        if (c == '[') {
            p = blankAfter(code, closing(code, p) + 1);
        } else if (c == '.' || (c == '-' && p + 1 < code.size() && code[p + 1] == '>')) {
            std::size_t name = blankAfter(code, p + (c == '.' ? 1 : 2));
            std::size_t end = name;
            while (end < code.size() && isWord(code[end])) ++end;
            if (end == name) return false;
            const std::string member = code.substr(name, end - name);
            p = blankAfter(code, end);
            if (p < code.size() && code[p] == '(') {
                if (changing.count(member) || isSetterName(member)) return true;
                p = blankAfter(code, closing(code, p) + 1);
            }
        } else if (c == '(') {
            p = blankAfter(code, closing(code, p) + 1);
        } else {
            static const std::regex change(R"(^(?:\+\+|--|(?:[-+*/%&|^]|<<|>>)?=(?!=)))");
            return std::regex_search(code.substr(p, 4), change);
        }
    }
    return false;
}

// Whether the name written over [from, end) is written there.
bool writtenAt(const std::string& code, std::size_t from, std::size_t end) {
    switch (before(code, from)) {
        case Before::Written: return true;
        case Before::NoWrite: return false;
        case Before::Expression: return writtenAfter(code, end);
    }
    return false;
}

// The innermost function of `source` whose body holds `position`.
const Function* enclosing(const Source& source, std::size_t position) {
    const Function* found = nullptr;
    for (const auto& function : source.outline.functions)
        if (function.begin < position && position < function.end && (!found || function.begin > found->begin))
            found = &function;
    return found;
}

std::string lastPart(const std::string& name) {
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool isSetter(const std::string& name) { return isSetterName(lastPart(name)); }

// Each occurrence of a word of `words` in the code, with where it ends.
template <class Visit>
void forEachWord(const std::string& code, const std::set<std::string>& words, Visit&& visit) {
    for (std::size_t i = 0; i < code.size();) {
        if (!isWord(code[i]) || (i > 0 && isWord(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && isWord(code[end])) ++end;
        if (words.count(code.substr(i, end - i))) visit(i, end);
        i = end;
    }
}

std::string slotName(std::string name) {
    const std::string shared = "::shared()";
    if (name.size() > shared.size() && name.ends_with(shared)) name.resize(name.size() - shared.size());
    return name;
}

}  // namespace

std::map<std::string, std::string> slotsTheSourcesFill(const fs::path& root) {
    const auto sources = sourcesUnder(root);
    std::set<std::string> accessors, accessorsQualified, variables;
    std::map<std::string, std::vector<std::pair<std::string, const Source*>>> variablesByLast;
    for (const auto& source : sources) {
        for (const auto& function : source.outline.functions)
            if (function.accessor) {
                accessors.insert(lastPart(function.name));
                accessorsQualified.insert(function.name);
            }
        for (const auto& variable : source.outline.variables) {
            variables.insert(lastPart(variable));
            variablesByLast[lastPart(variable)].emplace_back(variable, &source);
        }
    }
    static const std::regex boundBefore(R"((?:auto|(?:\w+::)*\w+(?:<[^;{}]*>)?)\s*&\s*(\w+)\s*=\s*$)");
    static const std::regex emptyCall(R"(^\s*\(\s*\))");
    static const std::regex setterArgument(R"(^\s*\(\s*(?:(\[)|&?\s*(\w+)\s*[,)]))");
    std::map<std::string, std::string> found;
    for (const auto& source : sources) {
        const std::string& code = source.code;
        // A fill inside a setter is the setter's; anywhere else, the slot's.
        auto note = [&](std::string name, std::size_t position) {
            const Function* function = enclosing(source, position);
            if (function && isSetter(function->name)) name = function->name;
            found.emplace(slotName(name), source.path);
        };
        // A name bound to the slot: every change through it, in the same
        // function, fills the slot.
        auto throughBinding = [&](std::size_t nameBegin, const std::string& slot) {
            const std::string before = code.substr(nameBegin > 200 ? nameBegin - 200 : 0, nameBegin > 200 ? 200 : nameBegin);
            std::smatch bound;
            if (!std::regex_search(before, bound, boundBefore)) return;
            const Function* function = enclosing(source, nameBegin);
            const std::size_t end = function ? function->end : code.size();
            const std::set<std::string> name{bound[1].str()};
            bool changed = false;
            forEachWord(code.substr(0, end), name, [&](std::size_t begin, std::size_t wordEnd) {
                if (!changed && begin > nameBegin && writtenAt(code, begin, wordEnd)) changed = true;
            });
            if (changed) note(slot, nameBegin);
        };
        forEachWord(code, accessors, [&](std::size_t begin, std::size_t end) {
            std::smatch call;
            const std::string after = code.substr(end, 40);
            if (!std::regex_search(after, call, emptyCall, std::regex_constants::match_continuous)) return;
            auto [written, from] = writtenName(code, begin, end);
            // Written without its class inside a member of that class.
            if (written.find("::") == std::string::npos)
                if (const Function* function = enclosing(source, begin)) {
                    const auto colons = function->name.rfind("::");
                    if (colons != std::string::npos && accessorsQualified.count(function->name.substr(0, colons + 2) + written))
                        written = function->name.substr(0, colons + 2) + written;
                }
            const std::size_t callEnd = end + static_cast<std::size_t>(call.length(0));
            if (writtenAt(code, from, callEnd)) note(written + "()", from);
            else throughBinding(from, written + "()");
        });
        forEachWord(code, variables, [&](std::size_t begin, std::size_t end) {
            auto [written, from] = writtenName(code, begin, end);
            std::string declared;
            for (const auto& [name, declaring] : variablesByLast[code.substr(begin, end - begin)]) {
                const bool qualifiedAlike = name == written || name.ends_with("::" + written) ||
                                            written.ends_with("::" + name);
                if (qualifiedAlike && (declaring == &source || declaring->header || written.find("::") != std::string::npos))
                    declared = name;
                else if (declaring == &source && declared.empty())
                    declared = name;  // a class's static, written bare inside the class's own members
            }
            if (declared.empty()) return;
            if (writtenAt(code, from, end)) note(declared, from);
            else throughBinding(from, declared);
        });
        // A setter of another tree's (the platform's) given something to
        // call: a closure, or a function of this file, by name or address.
        std::set<std::string> localFunctions;  // the file's own functions outside any class
        for (const auto& function : source.outline.functions)
            if (function.name.find("::") == std::string::npos) localFunctions.insert(function.name);
        for (std::size_t at = code.find("set"); at != std::string::npos; at = code.find("set", at + 3)) {
            if ((at > 0 && isWord(code[at - 1])) || at + 3 >= code.size() || !std::isupper(static_cast<unsigned char>(code[at + 3])))
                continue;
            std::size_t end = at;
            while (end < code.size() && isWord(code[end])) ++end;
            auto [written, from] = writtenName(code, at, end);
            if (before(code, from) == Before::NoWrite) continue;
            std::smatch argument;
            const std::string after = code.substr(end, 200);
            if (!std::regex_search(after, argument, setterArgument, std::regex_constants::match_continuous)) continue;
            if (argument[2].matched && !localFunctions.count(argument[2].str())) continue;
            note(written, from);
        }
        if (code.find("UIStoryboard") != std::string::npos &&
            std::regex_search(code, std::regex(R"(\bUIStoryboard(?:Segue)?::register\w*)")))
            found.emplace("UIStoryboard::registerScene", source.path);
        if (code.find("Nib") != std::string::npos &&
            std::regex_search(code, std::regex(R"(\bUINib::registerNib\b|\bregisterCellNib\s*<)")))
            found.emplace("UINib::registerNib", source.path);
    }
    return found;
}

}  // namespace slot_fill_search
