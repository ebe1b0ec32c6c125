#include "windows/services/WinHttpService.h"
#include "tests/windows/WebServer.h"
#include "windows/services/WinMessageLoop.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

using namespace CommonUI;

namespace
{

using EBehind = CWebServer::EBehind;

constexpr std::size_t c_largest = 100'000;
constexpr int c_short = 1000; // Wine leaves a server that is silent only then

class WinHttpService : public testing::Test
{
protected:
    CHttpService::TIdentifier Begin(const std::string& address, int longest = 20'000)
    {
        answer.reset();
        return service->Get(
            {.address = CStr::FromUtf8(address),
             .headers = {{"If-None-Match", "\"tag\""}},
             .largestSize = c_largest,
             .longestTime = std::chrono::milliseconds(longest)},
            [this](const SHttpAnswer& given) { answer = given; },
            [this](std::size_t received, std::size_t) { mostReceived = received; });
    }
    const SHttpAnswer& Get(const std::string& address, int longest = 20'000)
    {
        Begin(address, longest);
        loop.RunUntil([this] { return answer.has_value(); });
        return *answer;
    }
    // What another thread changes sends no message: the loop looks again.
    void RunUntilDisconnected(int count)
    {
        while (server.GetDisconnectedCount() < count) {
            loop.RunUntil([] { return true; });
            Sleep(5);
        }
    }

    CWinMessageLoop loop;
    CServiceScope<CMessageLoop> loopScope{loop};
    CWebServer server;
    std::optional<CWinHttpService> service{std::in_place};
    std::optional<SHttpAnswer> answer;
    std::size_t mostReceived = 0;
};

std::string Redirect(const std::string& to)
{
    return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + to + "\r\n\r\n";
}

} // namespace

TEST_F(WinHttpService, WhatServersDo)
{
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const std::string chunked = ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n";
    const struct {
        const char* what;
        std::string bytes;
        EBehind behind;
        EHttpOutcome outcome;
        int status;
        const char* body;
    } rows[] = {
        {"whole", ok + "Content-Length: 5\r\n\r\nhello", EBehind::Waits, EHttpOutcome::Answered, 200,
         "hello"},
        {"until the end", ok + "\r\nhello", EBehind::Closes, EHttpOutcome::Answered, 200, "hello"},
        {"in chunks, of another length",
         ok + "Content-Length: 200000\r\n" + chunked.substr(ok.size()) + "0\r\n\r\n", EBehind::Waits,
         EHttpOutcome::Answered, 200, "hello"},
        {"in chunks", chunked + "0\r\n\r\n", EBehind::Waits, EHttpOutcome::Answered, 200, "hello"},
        {"without content", "HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n", EBehind::Closes,
         EHttpOutcome::Answered, 304, ""},
        {"a fault", "HTTP/1.1 500 No\r\nContent-Length: 2\r\n\r\nno", EBehind::Waits, EHttpOutcome::Answered,
         500, "no"},
        {"a password", "HTTP/1.1 401 No\r\nWWW-Authenticate: Basic realm=x\r\nContent-Length: 0\r\n\r\n",
         EBehind::Waits, EHttpOutcome::Answered, 401, ""},
        {"more than it says", ok + "Content-Length: 2\r\n\r\nhello", EBehind::Closes, EHttpOutcome::Answered,
         200, "he"},
        {"less than it says", ok + "Content-Length: 9\r\n\r\nhello", EBehind::Closes, EHttpOutcome::CutOff,
         200, ""},
        {"cut off in headers", "HTTP/1.1 200 O", EBehind::Closes, EHttpOutcome::CutOff, 0, ""},
        {"closed at once", "", EBehind::Closes, EHttpOutcome::CutOff, 0, ""},
        {"announces too much", ok + "Content-Length: 100001\r\n\r\n", EBehind::Waits, EHttpOutcome::TooLarge,
         200, ""},
        {"sends too much", ok + "\r\n" + std::string(c_largest + 1, 'x'), EBehind::Waits,
         EHttpOutcome::TooLarge, 200, ""},
        {"compressed", ok + "Content-Encoding: gzip\r\nContent-Length: 3\r\n\r\n\x1F\x8B\x08", EBehind::Waits,
         EHttpOutcome::Failed, 200, ""},
        {"another place", Redirect("whole"), EBehind::Waits, EHttpOutcome::Answered, 200, "hello"},
        {"in a circle", Redirect("?"), EBehind::Waits, EHttpOutcome::BadRedirect, 302, ""},
        {"to a file", Redirect("file:///etc/passwd"), EBehind::Waits, EHttpOutcome::BadRedirect, 302, ""},
        {"with a name", Redirect("http://name:word@127.0.0.1/x"), EBehind::Waits, EHttpOutcome::BadRedirect,
         302, ""},
    };
    int number = 0;
    for (const auto& row : rows) {
        const std::string path = ++number == 1 ? "/whole" : "/" + std::to_string(number);
        server.Serve(path, row.bytes, row.behind);
        server.Serve(path + "?", row.bytes, row.behind);
        const SHttpAnswer& given = Get(server.GetAddress(path));
        EXPECT_EQ(given.outcome, row.outcome) << row.what << ": " << given.detail.ToUtf8();
        EXPECT_EQ(given.status, row.status) << row.what;
        EXPECT_EQ(given.body, row.body) << row.what;
    }
    EXPECT_EQ(server.GetAddress("/whole"), Get(server.GetAddress("/15")).address.ToUtf8());
    EXPECT_LE(mostReceived, c_largest);
}

TEST_F(WinHttpService, EndsWhatTakesTooLong)
{
    server.Serve("/silent", "", EBehind::Waits);
    server.Serve("/content", "HTTP/1.1 200 OK\r\n\r\n", EBehind::Drips);
    server.Serve("/headers", "HTTP/1.1 200 OK\r\n", EBehind::Drips);
    for (const char* const path : {"/silent", "/content", "/headers"})
        EXPECT_EQ(Get(server.GetAddress(path), 200).outcome, EHttpOutcome::TimedOut) << path;
}

TEST_F(WinHttpService, AsksForNoMoreThanItShould)
{
    server.Serve("/", "HTTP/1.1 200 OK\r\nSet-Cookie: a=b\r\nETag: \"new\"\r\nContent-Length: 1\r\n\r\nx",
                 EBehind::Waits);
    Get(server.GetAddress("/#anchor"));
    EXPECT_EQ(answer->GetHeader("etag"), "\"new\"");
    Get(server.GetAddress("/"));
    std::string asked = server.GetAsked();
    for (char& character : asked)
        character = static_cast<char>(std::tolower(character));
    for (const char* const line :
         {"if-none-match: \"tag\"\r\n", "accept-encoding: identity\r\n", "user-agent: windows_tests\r\n"}) {
        const std::size_t first = asked.find(line);
        ASSERT_NE(first, std::string::npos) << line << asked;
        EXPECT_NE(asked.find(line, first + 1), std::string::npos) << line << "is said each time";
    }
    for (const char* const unwanted : {"cookie", "authorization", "referer", "accept-language", "anchor"})
        EXPECT_EQ(asked.find(unwanted), std::string::npos) << unwanted;
}

TEST_F(WinHttpService, SaysThatNobodyIsThere)
{
    service->Cancel(Begin("ftp://nobody/")); // what has not begun
    server.Close();
    EXPECT_EQ(Get(server.GetAddress("/")).outcome, EHttpOutcome::NoServer);
    EXPECT_FALSE(answer->detail.IsEmpty());
}

TEST_F(WinHttpService, LeavesTheServerWhenItIsCancelledOrDestroyed)
{
    server.Serve("/silent", "HTTP/1.1 200 OK\r\n\r\nx", EBehind::Waits);
    const CHttpService::TIdentifier request = Begin(server.GetAddress("/silent"), c_short);
    loop.RunUntil([this] { return mostReceived == 1; });
    service->Cancel(request);
    RunUntilDisconnected(1);
    service->Cancel(request);
    mostReceived = 0;
    Begin(server.GetAddress("/silent"), c_short);
    loop.RunUntil([this] { return mostReceived == 1; });
    Begin(server.GetAddress("/silent"), c_short);
    service.reset();
    RunUntilDisconnected(2);
    EXPECT_FALSE(answer);
}

TEST_F(WinHttpService, TrustsNobodyWithoutProof)
{
    server.Serve("/", "HTTP/1.1 200 OK\r\n\r\nx", EBehind::Closes);
    const std::string secure = "https" + server.GetAddress("/").substr(4);
    EXPECT_NE(Get(secure, 3000).outcome, EHttpOutcome::Answered);
    EXPECT_EQ(server.GetAsked().find("GET"), std::string::npos);
}
