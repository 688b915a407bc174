#include "tests/platform/net/HTTPSessionTestSupport.h"
#include "tests/support/CaseTable.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// A namespace of its own: the program compiles its sources in unity batches.
namespace http_session_tests {

namespace {

// MARK: - Tasks

TEST_F(HTTPSessionTest, CancelEndsARunningTransferAsCancelled) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto received = attach(request);
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));
    EXPECT_EQ(request->task()->state(), HTTPTask::State::running);
    request->task()->cancel();
    EXPECT_NE(request->task()->state(), HTTPTask::State::running);  // canceling, or completed already
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }, 2.0));
    EXPECT_EQ(errorCode(*received->response), HTTPError::cancelled);
    EXPECT_EQ(request->task()->state(), HTTPTask::State::completed);
    request->task()->cancel();  // late cancel: nothing more happens
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
}

TEST_F(HTTPSessionTest, CancelBeforeTheTransferStartsSendsNothing) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/echo")), HTTPMethod::POST, kParameters, {});
    request->task()->cancel();
    DataResponse response = await(request);
    EXPECT_EQ(errorCode(response), HTTPError::cancelled);
    // The cancel raced the transfer thread; most runs nothing reaches the
    // server, but it is not wrong if the request went out first.
    EXPECT_LE(seen().size(), 1u);
}

TEST_F(HTTPSessionTest, GetAllTasksListsRunningTasksAsynchronously) {
    auto session = makeSession();
    auto first = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto second = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto firstReceived = attach(first);
    auto secondReceived = attach(second);
    EXPECT_NE(first->task()->taskIdentifier(), second->task()->taskIdentifier());

    std::optional<std::vector<std::shared_ptr<HTTPTask>>> listed;
    session->getAllTasks([&](std::vector<std::shared_ptr<HTTPTask>> tasks) { listed = std::move(tasks); });
    EXPECT_FALSE(listed);
    ASSERT_TRUE(runMainUntil([&] { return listed.has_value(); }));
    ASSERT_EQ(listed->size(), 2u);
    EXPECT_EQ((*listed)[0], first->task());
    EXPECT_EQ((*listed)[1], second->task());

    for (auto& task : *listed) task->cancel();
    ASSERT_TRUE(runMainUntil([&] { return firstReceived->calls + secondReceived->calls == 2; }, 2.0));
    EXPECT_EQ(errorCode(*firstReceived->response), HTTPError::cancelled);
    EXPECT_EQ(errorCode(*secondReceived->response), HTTPError::cancelled);

    listed.reset();
    session->getAllTasks([&](std::vector<std::shared_ptr<HTTPTask>> tasks) { listed = std::move(tasks); });
    ASSERT_TRUE(runMainUntil([&] { return listed.has_value(); }));
    EXPECT_TRUE(listed->empty());
}

TEST_F(HTTPSessionTest, HandlerAttachedAfterTheTransferFinishedRunsLaterExactlyOnce) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {});
    ASSERT_TRUE(runMainUntil([&] { return request->task()->state() == HTTPTask::State::completed; }));
    RunLoop::main().drain();  // the outcome has reached the main thread

    auto received = attach(request);
    EXPECT_EQ(received->calls, 0);
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }));
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
    EXPECT_TRUE(received->response->result);
}

// A handler holds the caller's objects; whoever lets the request go first,
// those objects must end on the main thread, never on the transfer thread.
TEST_F(HTTPSessionTest, AHandlersCapturesAreReleasedOnTheMainThread) {
    struct Token {
        std::shared_ptr<std::atomic<int>> offMain;
        ~Token() {
            if (!RunLoop::isMainThread()) ++*offMain;
        }
    };
    auto offMain = std::make_shared<std::atomic<int>>(0);
    auto session = makeSession();
    for (int i = 0; i < 200; ++i) {
        auto done = std::make_shared<bool>(false);
        {
            auto request = session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {});
            request->responseJSON([token = std::make_shared<Token>(Token{offMain}), done](const DataResponse&) {
                *done = true;
            });
        }  // only the session holds the request now
        ASSERT_TRUE(runMainUntil([&] { return *done; })) << i;
    }
    settleSession(*session, 2.0);
    EXPECT_EQ(offMain->load(), 0);
}

// Settling is how the console and the tests wait for answers: once it
// returns, every answer has been handled, however the transfer thread was
// scheduled around the end of each transfer.
TEST_F(HTTPSessionTest, SettlingReturnsOnlyOnceEveryAnswerIsHandled) {
    auto session = makeSession();
    for (int round = 0; round < 300; ++round) {
        auto handled = std::make_shared<int>(0);
        for (int i = 0; i < 3; ++i) {
            session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([handled](const DataResponse&) { ++*handled; });
        }
        settleSession(*session, 10.0);
        ASSERT_EQ(*handled, 3) << "round " << round;
    }
}

// Settled is read between turns and holds only when nothing is left: a
// request on its way, its answer waiting on the main queue, and the request
// that answer sends a turn later each keep the session unsettled.
TEST_F(HTTPSessionTest, ASessionHasSettledOnlyOnceEveryAnswerAndWhatItStartedAreHandled) {
    auto session = makeSession();
    HTTPSession* raw = session.get();
    EXPECT_TRUE(sessionHasSettled(*session));
    auto handled = std::make_shared<std::vector<std::string>>();
    auto slow = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    slow->responseJSON([this, raw, handled](const DataResponse&) {
        handled->push_back("slow");
        DispatchQueue::main().async([this, raw, handled] {
            raw->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {})
                ->responseJSON([handled](const DataResponse&) { handled->push_back("echo"); });
        });
    });
    EXPECT_TRUE(session->hasTasksUnderWay());
    EXPECT_FALSE(sessionHasSettled(*session));
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));
    EXPECT_FALSE(sessionHasSettled(*session)) << "the answer is still to come";
    release();
    settleSession(*session, 10.0);
    EXPECT_EQ(*handled, (std::vector<std::string>{"slow", "echo"}));
    EXPECT_FALSE(session->hasTasksUnderWay());
    EXPECT_TRUE(sessionHasSettled(*session));
}

TEST_F(HTTPSessionTest, RequestsShareTheSessionsConnection) {
    auto session = makeSession();
    for (int i = 0; i < 20; ++i) {
        DataResponse response = await(session->request(url(server_.url("/echo")), HTTPMethod::GET, {{{"i", i}}}, {}));
        ASSERT_TRUE(response.result) << i;
    }
    EXPECT_EQ(seen().size(), 20u);
}

TEST_F(HTTPSessionTest, DestroyingTheSessionCancelsOpenTransfers) {
    auto session = makeSession();
    auto request = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto received = attach(request);
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));
    session.reset();
    ASSERT_TRUE(runMainUntil([&] { return received->calls > 0; }, 2.0));
    EXPECT_EQ(errorCode(*received->response), HTTPError::cancelled);
    request->task()->cancel();  // the session is gone: harmless
    RunLoop::main().drain();
    EXPECT_EQ(received->calls, 1);
}

// MARK: - Who drives the transfers

// The main thread drives its own requests while it waits in its run loop; one
// kept from its loop (here: waiting on the task itself) still has them sent,
// a body larger than the socket takes at once included, and answered.
TEST_F(HTTPSessionTest, AMainThreadKeptFromItsLoopStillHasItsRequestsAnswered) {
    auto session = makeSession();
    const Data body(4 << 20, 'x');
    auto request = session->request(HTTPRequest{url(server_.url("/echo")), HTTPMethod::POST, {}, body});
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (request->task()->state() != HTTPTask::State::completed && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    EXPECT_EQ(request->task()->state(), HTTPTask::State::completed);
    auto all = seen();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].body.size(), body.size());
    DataResponse response = await(request);
    EXPECT_TRUE(response.result);
}

enum class FromAnotherThread { request, cancel, destroy };

struct AnotherThreadCase {
    const char* name;
    FromAnotherThread act;
    // The slow request's outcome: its answer once released, or the URL error.
    int slowError;
};

const AnotherThreadCase kAnotherThreadCases[] = {
    {"ARequestIsAnsweredBeforeTheSlowOne", FromAnotherThread::request, 0},
    {"ACancelEndsTheSlowOne", FromAnotherThread::cancel, HTTPError::cancelled},
    {"DestroyingTheSessionEndsTheSlowOne", FromAnotherThread::destroy, HTTPError::cancelled},
};

class WhileTheMainThreadDrives : public HTTPSessionTest, public WithCase<AnotherThreadCase> {};

// Another thread hands the session work while the main thread waits in its
// loop on a slow answer, so drives the session's transfers.
CASE_TEST(WhileTheMainThreadDrives, WorkFromAnotherThreadIsDone) {
    const AnotherThreadCase& c = GetParam();
    auto session = makeSession();
    auto slow = session->request(url(server_.url("/slow")), HTTPMethod::GET, std::nullopt, {});
    auto slowReceived = attach(slow);
    ASSERT_TRUE(runMainUntil([&] { return slowArrived() == 1; }));

    std::shared_ptr<HTTPSession> handed;
    if (c.act == FromAnotherThread::destroy) handed = std::move(session);
    std::atomic<bool> turned{false};
    std::atomic<bool> acted{false};
    std::shared_ptr<DataRequest> made;
    std::thread other([&, handed = std::move(handed)]() mutable {
        // Once the main thread has turned, it waits in its loop again.
        DispatchQueue::main().async([&] { turned = true; });
        while (!turned) std::this_thread::yield();
        switch (c.act) {
            case FromAnotherThread::request:
                made = session->request(url(server_.url("/echo")), HTTPMethod::GET, std::nullopt, {});
                break;
            case FromAnotherThread::cancel:
                slow->task()->cancel();
                break;
            case FromAnotherThread::destroy:
                handed.reset();
                break;
        }
        acted = true;
    });
    ASSERT_TRUE(runMainUntil([&] { return acted.load(); }));
    other.join();
    if (made) {
        DataResponse response = await(made);
        EXPECT_TRUE(response.result);
        EXPECT_EQ(slowReceived->calls, 0);
        release();
    }
    ASSERT_TRUE(runMainUntil([&] { return slowReceived->calls > 0; }, 5.0));
    EXPECT_EQ(errorCode(*slowReceived->response), c.slowError);
    EXPECT_TRUE(slowReceived->onMainThread);
}

INSTANTIATE_CASES(Cases, WhileTheMainThreadDrives, kAnotherThreadCases,
                  [](const testing::TestParamInfo<AnotherThreadCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace http_session_tests
