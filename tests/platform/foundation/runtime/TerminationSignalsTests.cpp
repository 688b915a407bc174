#include "platform/foundation/runtime/TerminationSignals.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a child that holds the signals does, and what it ends with.
struct TerminationCase {
    const char* name;
    // The child waits for the next line of its input (true) or turns the
    // main run loop (false) when the signal comes.
    bool readsInput;
    // The second signal comes from the child's parent (this test), named
    // as the process whose signals only ask for the end.
    bool secondFromParent;
    bool secondSignal;
    // The child's end: exited with `status`, or killed by SIGTERM.
    bool killed;
    int status;
};

const TerminationCase kTerminationCases[] = {
    {"TheRunLoopHandsTheRequestToItsWork", false, false, false, false, 7},
    {"AWaitForInputEndsAsAtTheEndOfTheInput", true, false, false, false, 8},
    {"ASecondSignalEndsTheProcessAtOnce", false, false, true, true, 0},
    {"TheParentsSecondSignalIsTheSameRequest", false, true, true, false, 7},
};

class TerminationSignalsTest : public ::testing::TestWithParam<TerminationCase> {};

// The child: holds the signals, says it is ready, then waits as the case
// says. Its request's work says it began and, once told, exits 7; a read of
// its input that ends exits 8.
[[noreturn]] void runChild(const TerminationCase& c, int ready, int go) {
    TerminationSignals::hold();
    TerminationSignals::setParent(c.secondFromParent ? ::getppid() : 0);
    TerminationSignals::onRequest([ready, go] {
        const char begun = 'b';
        char told = 0;
        if (::write(ready, &begun, 1) != 1 || ::read(go, &told, 1) != 1) std::_Exit(1);
        std::_Exit(7);
    });
    const char up = 'r';
    if (::write(ready, &up, 1) != 1) std::_Exit(1);
    if (c.readsInput) {
        int quiet[2];
        if (::pipe(quiet) != 0) std::_Exit(1);
        TerminationSignals::Input input(quiet[0]);
        std::istream in(&input);
        std::string line;
        std::_Exit(std::getline(in, line) ? 1 : 8);
    }
    RunLoop::main().runUntil([] { return false; }, 30);
    std::_Exit(2);
}

// Whether SIGTERM waits for `pid` to take it (its status's pending sets).
bool terminationPending(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("SigPnd:") && !line.starts_with("ShdPnd:")) continue;
        const unsigned long long set = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
        if (set & (1ULL << (SIGTERM - 1))) return true;
    }
    return false;
}

TEST_P(TerminationSignalsTest, EndsAsItsCaseSays) {
    const auto& c = GetParam();
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) runChild(c, ready[1], go[0]);
    char seen = 0;
    ASSERT_EQ(::read(ready[0], &seen, 1), 1);
    EXPECT_EQ(seen, 'r');
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    if (!c.readsInput) {
        ASSERT_EQ(::read(ready[0], &seen, 1), 1);
        EXPECT_EQ(seen, 'b') << "the request's work runs on the main run loop";
        if (c.secondSignal) {
            ASSERT_EQ(::kill(child, SIGTERM), 0);
        }
        // The second signal, when it ends nothing, is taken before the work goes on.
        if (!c.killed) {
            while (terminationPending(child)) {
            }
            ASSERT_EQ(::write(go[1], "g", 1), 1);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (c.killed) {
        ASSERT_TRUE(WIFSIGNALED(status)) << "exited " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    } else {
        ASSERT_TRUE(WIFEXITED(status)) << "killed by " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), c.status);
    }
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, TerminationSignalsTest, ::testing::ValuesIn(kTerminationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
