#include "platform/foundation/runtime/TerminationSignals.h"

#include "platform/foundation/runtime/RunLoop.h"
#include "tests/support/CaseTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <new>
#include <string>

#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace koz_termination_signals_tests {

// ---- The rule alone: whether a signal that comes again is the same request.

// A sender: a process (SI_USER, SI_QUEUE) by its id, or the kernel (SI_KERNEL, no id).
struct Sent {
    int signal;
    int code;
    pid_t pid;
};

struct SameRequestCase {
    const char* name;
    Sent first;
    Sent next;
    int sinceFirstMilliseconds;
    pid_t parent;
    bool same;
};

constexpr pid_t kShell = 4100;
constexpr pid_t kTimeout = 4200;
constexpr pid_t kRun = 4300;
constexpr pid_t kElsewhere = 4400;

const SameRequestCase kSameRequestCases[] = {
    // A terminal closed: its shell passes the hang-up on, the kernel hangs
    // up the terminal's group as the shell exits.
    {"TheKernelsHangUpAfterTheShellsIsTheSameRequest", {SIGHUP, SI_USER, kShell}, {SIGHUP, SI_KERNEL, 0}, 3, 0, true},
    {"TheKernelsHangUpLateOnABusyMachineIsTheSameRequest", {SIGHUP, SI_USER, kShell}, {SIGHUP, SI_KERNEL, 0}, 499,
     0, true},
    {"TheShellsHangUpAfterTheKernelsIsTheSameRequest", {SIGHUP, SI_KERNEL, 0}, {SIGHUP, SI_USER, kShell}, 40, 0, true},
    {"AnotherSendersSignalOnceTheMomentIsOverEndsAtOnce", {SIGHUP, SI_USER, kShell}, {SIGHUP, SI_KERNEL, 0}, 500, 0,
     false},
    // `timeout` signals its command, then its whole group.
    {"TimeoutsTwoSignalsAreOneRequest", {SIGTERM, SI_USER, kTimeout}, {SIGTERM, SI_USER, kTimeout}, 0, 0, true},
    {"OneSendersSignalsTakenApartByABusySchedulerAreOneRequest", {SIGTERM, SI_USER, kShell},
     {SIGTERM, SI_USER, kShell}, 99, 0, true},
    {"TheSameSendersSignalABeatLaterEndsAtOnce", {SIGTERM, SI_USER, kShell}, {SIGTERM, SI_USER, kShell}, 100, 0,
     false},
    // A person's own second Ctrl-C: the terminal's key again.
    {"ASecondCtrlCABeatLaterEndsAtOnce", {SIGINT, SI_KERNEL, 0}, {SIGINT, SI_KERNEL, 0}, 100, 0, false},
    {"ASecondCtrlCWithinAnotherSendersMomentEndsAtOnce", {SIGINT, SI_KERNEL, 0}, {SIGINT, SI_KERNEL, 0}, 300, 0,
     false},
    {"ACtrlCStruckTwiceAtOnceIsOneRequest", {SIGINT, SI_KERNEL, 0}, {SIGINT, SI_KERNEL, 0}, 20, 0, true},
    // The kernel's signals of two causes are two senders.
    {"TheTerminalClosedJustAfterACtrlCIsTheSameRequest", {SIGINT, SI_KERNEL, 0}, {SIGHUP, SI_KERNEL, 0}, 200, 0,
     true},
    {"AKillFromElsewhereJustAfterACtrlCIsTheSameRequest", {SIGINT, SI_KERNEL, 0}, {SIGTERM, SI_USER, kElsewhere}, 150,
     0, true},
    {"ASignalQueuedByAnotherProcessAtOnceIsTheSameRequest", {SIGTERM, SI_USER, kShell},
     {SIGTERM, SI_QUEUE, kElsewhere}, 250, 0, true},
    // The parent passes on the end it was asked for, or the kernel notes its end for it.
    {"TheParentsForwardIsTheSameRequestAtAnyMoment", {SIGTERM, SI_USER, kTimeout}, {SIGTERM, SI_USER, kRun}, 60'000,
     kRun, true},
    {"TheParentsOwnSecondSignalIsTheSameRequest", {SIGHUP, SI_USER, kRun}, {SIGTERM, SI_USER, kRun}, 60'000, kRun,
     true},
    {"AnotherProcessLateIsASecondRequestWhateverTheParent", {SIGTERM, SI_USER, kRun}, {SIGTERM, SI_USER, kShell},
     600, kRun, false},
    {"NoParentNamedNoProcessIsOne", {SIGTERM, SI_USER, kRun}, {SIGTERM, SI_USER, kRun}, 600, 0, false},
    {"TheKernelIsNoParent", {SIGTERM, SI_USER, kRun}, {SIGHUP, SI_KERNEL, 0}, 600, kRun, false},
};

siginfo_t infoOf(const Sent& sent) {
    siginfo_t info{};
    info.si_signo = sent.signal;
    info.si_code = sent.code;
    info.si_pid = sent.pid;
    return info;
}

class SameRequest : public CaseTest<SameRequestCase> {};

CASE_TEST(SameRequest, IsJudgedBySenderAndMoment) {
    const auto& c = GetParam();
    EXPECT_EQ(TerminationSignals::sameRequest(infoOf(c.first), infoOf(c.next),
                                              std::chrono::milliseconds(c.sinceFirstMilliseconds), c.parent),
              c.same);
}

INSTANTIATE_CASES(TerminationSignals, SameRequest, kSameRequestCases,
                  [](const auto& info) { return std::string(info.param.name); });

// ---- A process that holds the signals, on a clock this test moves.

// Who sends the second signal: no one, this test (the first's sender), this
// test named as the child's parent, or another process (its id written in
// the signal, as any process's queued signal carries its sender's).
enum class Second { none, same, parent, other };

// What a child that holds the signals does, and what it ends with.
struct TerminationCase {
    const char* name;
    // The child waits for the next line of its input (true) or turns the
    // main run loop (false) when the signal comes.
    bool readsInput;
    Second second;
    // How far the child's clock is moved between the two signals.
    int laterMilliseconds;
    // The child's end: exited with `status`, or killed by SIGTERM.
    bool killed;
    int status;
};

const TerminationCase kTerminationCases[] = {
    {"TheRunLoopHandsTheRequestToItsWork", false, Second::none, 0, false, 7},
    {"AWaitForInputEndsAsAtTheEndOfTheInput", true, Second::none, 0, false, 8},
    {"TheSameSendersSignalABeatLaterEndsTheProcessAtOnce", false, Second::same,
     static_cast<int>(TerminationSignals::kSameSenderMoment.count()), true, 0},
    {"TheSameSendersSignalAtOnceIsTheSameRequest", false, Second::same, 0, false, 7},
    {"AnotherSendersSignalWithinTheMomentIsTheSameRequest", false, Second::other,
     static_cast<int>(TerminationSignals::kOtherSenderMoment.count()) - 1, false, 7},
    {"AnotherSendersSignalOnceTheMomentIsOverEndsTheProcessAtOnce", false, Second::other,
     static_cast<int>(TerminationSignals::kOtherSenderMoment.count()), true, 0},
    {"TheParentsSecondSignalIsTheSameRequestAtAnyMoment", false, Second::parent, 60'000, false, 7},
};

// The child's clock, in memory it shares with this test.
std::atomic<std::int64_t>* gSharedNow = nullptr;
std::int64_t sharedNow() { return gSharedNow->load(); }

class TerminationSignalsTest : public CaseTest<TerminationCase> {};

// The child: holds the signals, says it is ready, then waits as the case
// says. Its request's work says it began and, once told, exits 7; a read of
// its input that ends exits 8.
[[noreturn]] void runChild(const TerminationCase& c, int ready, int go) {
    TerminationSignals::setClock(sharedNow);
    TerminationSignals::hold();
    TerminationSignals::setParent(c.second == Second::parent ? ::getppid() : 0);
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

// SIGTERM to `pid`, as sent by the process `sender` (a queued signal carries its sender's id as written).
int sendAs(pid_t pid, pid_t sender) {
    siginfo_t info{};
    info.si_signo = SIGTERM;
    info.si_code = SI_QUEUE;
    info.si_pid = sender;
    info.si_uid = ::getuid();
    return static_cast<int>(::syscall(SYS_rt_sigqueueinfo, pid, SIGTERM, &info));
}

CASE_TEST(TerminationSignalsTest, EndsAsItsCaseSays) {
    const auto& c = GetParam();
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::int64_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    gSharedNow = new (shared) std::atomic<std::int64_t>(1'000'000);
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
        // The first was taken, and its moment read, before its work began.
        gSharedNow->fetch_add(c.laterMilliseconds);
        if (c.second == Second::same || c.second == Second::parent) {
            ASSERT_EQ(::kill(child, SIGTERM), 0);
        } else if (c.second == Second::other) {
            // No process of this machine is likely to have it, and none need: the id alone is the sender.
            ASSERT_EQ(sendAs(child, 4'000'000), 0);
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
    gSharedNow = nullptr;
    ::munmap(shared, sizeof(std::atomic<std::int64_t>));
}

INSTANTIATE_CASES(TerminationSignals, TerminationSignalsTest, kTerminationCases,
                  [](const auto& info) { return std::string(info.param.name); });

}  // namespace koz_termination_signals_tests
