#include "platform/foundation/runtime/TerminationSignals.h"

#include "platform/foundation/runtime/RunLoop.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <thread>
#include <utility>

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <time.h>
#include <unistd.h>

namespace {

std::atomic<int> gEndRequested{0};
std::atomic<pid_t> gEndParent{0};
// Made before the thread that writes it, never closed: it outlives every wait on it.
int gEndWake = -1;
// Main thread only: the work for the request, and whether it ran.
std::function<void()> gEndWork;
bool gEndHandedOver = false;

std::int64_t monotonicMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
std::atomic<std::int64_t (*)()> gEndClock{monotonicMilliseconds};

// Who sent a signal: a process by its id, the kernel (no process) by the
// signal's cause, a number no process id takes.
long sender(const siginfo_t& info) {
    if (info.si_code > 0) return -static_cast<long>(info.si_signo);
    return static_cast<long>(info.si_pid);
}

// On the main thread, from the queued turn or a later onRequest.
void handOverEnd() {
    if (gEndHandedOver || !gEndWork || gEndRequested.load() == 0) return;
    gEndHandedOver = true;
    gEndWork();
}

// This thread's alone: the first signal, and when it was taken.
void watchEndSignals(sigset_t set) {
    siginfo_t first{};
    std::int64_t firstAt = 0;
    while (true) {
        siginfo_t info{};
        const int signal = ::sigwaitinfo(&set, &info);
        if (signal < 0) continue;
        const std::int64_t at = gEndClock.load()();
        int none = 0;
        if (gEndRequested.compare_exchange_strong(none, signal)) {
            first = info;
            firstAt = at;
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(gEndWake, &one, sizeof one);
            RunLoop::main().enqueue(handOverEnd);
        } else if (!TerminationSignals::sameRequest(first, info, std::chrono::milliseconds(at - firstAt),
                                                    gEndParent.load())) {
            TerminationSignals::endBy(signal);
        }
    }
}

}  // namespace

namespace TerminationSignals {

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    return set;
}

void endBy(int signal) {
    std::signal(signal, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void hold() {
    if (gEndWake >= 0) return;
    const sigset_t set = TerminationSignals::endSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    gEndWake = ::eventfd(0, EFD_CLOEXEC);
    // Made after the mask, so it holds the signals too and takes them by its wait.
    std::thread(watchEndSignals, set).detach();
}

bool sameRequest(const siginfo_t& first, const siginfo_t& next, std::chrono::milliseconds sinceFirst, pid_t parent) {
    if (parent > 0 && next.si_pid == parent) return true;
    const auto moment = sender(next) == sender(first) ? kSameSenderMoment : kOtherSenderMoment;
    return sinceFirst < moment;
}

void setParent(pid_t parent) { gEndParent.store(parent); }

void setClock(std::int64_t (*milliseconds)()) { gEndClock.store(milliseconds ? milliseconds : monotonicMilliseconds); }

void onRequest(std::function<void()> work) {
    gEndWork = std::move(work);
    if (gEndRequested.load() != 0) RunLoop::main().enqueue(handOverEnd);
}

int requested() { return gEndRequested.load(); }

int wakeDescriptor() { return gEndWake; }

void endBySignal() {
    const int signal = gEndRequested.load();
    if (signal == 0) return;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    TerminationSignals::endBy(signal);
}

Input::int_type Input::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    while (true) {
        if (gEndRequested.load() != 0) return traits_type::eof();
        pollfd waits[2] = {{fd_, POLLIN, 0}, {gEndWake, POLLIN, 0}};
        if (::poll(waits, gEndWake >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            return traits_type::eof();
        }
        if (gEndRequested.load() != 0) return traits_type::eof();
        if (waits[0].revents == 0) continue;
        const ssize_t got = ::read(fd_, buffer_, sizeof buffer_);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(*gptr());
    }
}

}  // namespace TerminationSignals
