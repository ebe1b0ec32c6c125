#include "qt/services/QtHttpService.h"

#include "platform/MessageLoop.h"
#include "qt/QtText.h"
#include "tests/qt/WebServer.h"

#include <gtest/gtest.h>
#include <QTimer>

#include <optional>

using namespace CommonUI;

namespace
{

constexpr std::size_t c_largest = 100'000;

class QtHttpService : public testing::Test
{
protected:
    CHttpService::TIdentifier Begin(const QString& address, int longest = 20'000)
    {
        answer.reset();
        return service->Get(
            {.address = FromQString(address),
             .headers = {{"If-None-Match", "\"tag\""}},
             .largestSize = c_largest,
             .longestTime = std::chrono::milliseconds(longest)},
            [this](const SHttpAnswer& given) { answer = given; },
            [this](std::size_t received, std::size_t) { mostReceived = received; });
    }
    const SHttpAnswer& Get(const QString& address, int longest = 20'000)
    {
        Begin(address, longest);
        GetMessageLoop().RunUntil([this] { return answer.has_value(); });
        return *answer;
    }

    CWebServer server;
    std::optional<CQtHttpService> service{std::in_place};
    std::optional<SHttpAnswer> answer;
    std::size_t mostReceived = 0;
};

QByteArray Redirect(const QByteArray& to)
{
    return "HTTP/1.1 302 Found\r\nContent-Length: 0\r\nLocation: " + to + "\r\n\r\n";
}

// Ten million zeros, as gzip has them.
QByteArray MakeGzipBomb()
{
    const QByteArray zlib = qCompress(QByteArray(10'000'000, '\0'), 9).mid(4);
    return QByteArray("\x1F\x8B\x08\0\0\0\0\0\0\xFF", 10) + zlib.mid(2, zlib.size() - 6);
}

} // namespace

TEST_F(QtHttpService, WhatServersDo)
{
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray chunked = ok + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n";
    const QByteArray bomb = MakeGzipBomb();
    ASSERT_LT(bomb.size(), 20'000);
    const QByteArray compressed = ok + "Content-Encoding: gzip\r\nContent-Length: ";
    const struct {
        const char* what;
        QByteArray bytes;
        bool closes;
        EHttpOutcome outcome;
        int status;
        const char* body;
    } rows[] = {
        {"whole", ok + "Content-Length: 5\r\n\r\nhello", false, EHttpOutcome::Answered, 200, "hello"},
        {"until the end", ok + "\r\nhello", true, EHttpOutcome::Answered, 200, "hello"},
        {"in chunks, of another length",
         ok + "Content-Length: 200000\r\n" + chunked.mid(ok.size()) + "0\r\n\r\n", false,
         EHttpOutcome::Answered, 200, "hello"},
        {"in chunks", chunked + "0\r\n\r\n", false, EHttpOutcome::Answered, 200, "hello"},
        {"without content", "HTTP/1.1 304 Not Modified\r\nContent-Length: 9\r\n\r\n", true,
         EHttpOutcome::Answered, 304, ""},
        {"a fault", "HTTP/1.1 500 No\r\nContent-Length: 2\r\n\r\nno", false, EHttpOutcome::Answered, 500,
         "no"},
        {"a password", "HTTP/1.1 401 No\r\nWWW-Authenticate: Basic realm=x\r\nContent-Length: 0\r\n\r\n",
         false, EHttpOutcome::Answered, 401, ""},
        {"more than it says", ok + "Content-Length: 2\r\n\r\nhello", true, EHttpOutcome::Answered, 200, "he"},
        {"less than it says", ok + "Content-Length: 9\r\n\r\nhello", true, EHttpOutcome::CutOff, 200, ""},
        {"cut off in headers", ok + "Content-Le", true, EHttpOutcome::CutOff, 0, ""},
        {"closed at once", "", true, EHttpOutcome::CutOff, 0, ""},
        {"announces too much", ok + "Content-Length: 100001\r\n\r\n", false, EHttpOutcome::TooLarge, 200, ""},
        {"sends too much", ok + "\r\n" + QByteArray(c_largest + 1, 'x'), false, EHttpOutcome::TooLarge, 200,
         ""},
        {"compressed", compressed + QByteArray::number(bomb.size()) + "\r\n\r\n" + bomb, false,
         EHttpOutcome::Failed, 200, ""},
        {"another place", Redirect("whole"), false, EHttpOutcome::Answered, 200, "hello"},
        {"in a circle", Redirect("?"), false, EHttpOutcome::BadRedirect, 302, ""},
        {"to a file", Redirect("file:///etc/passwd"), false, EHttpOutcome::BadRedirect, 302, ""},
        {"to another protocol", Redirect("ftp://127.0.0.1/x"), false, EHttpOutcome::BadRedirect, 302, ""},
        {"with a name", Redirect("http://name:word@127.0.0.1/x"), false, EHttpOutcome::BadRedirect, 302, ""},
    };
    int number = 0;
    for (const auto& row : rows) {
        const QByteArray path = ++number == 1 ? "/whole" : "/" + QByteArray::number(number);
        server.Serve(path, row.bytes, row.closes);
        server.Serve(path + "?", row.bytes, row.closes);
        const SHttpAnswer& given = Get(server.GetAddress(path));
        EXPECT_EQ(given.outcome, row.outcome) << row.what << ": " << given.detail.ToUtf8();
        EXPECT_EQ(given.status, row.status) << row.what;
        EXPECT_EQ(given.body, row.body) << row.what;
    }
    EXPECT_EQ(FromQString(server.GetAddress("/whole")), Get(server.GetAddress("/15")).address);
    EXPECT_LE(mostReceived, c_largest);
}

TEST_F(QtHttpService, EndsWhatTakesTooLong)
{
    server.Serve("/silent", [](QTcpSocket&) {});
    // A byte from time to time, without an end.
    const auto drip = [](const char* start) {
        return [start](QTcpSocket& socket) {
            socket.write(start);
            auto* const timer = new QTimer(&socket);
            QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
            timer->start(5);
        };
    };
    server.Serve("/content", drip("HTTP/1.1 200 OK\r\n\r\n"));
    server.Serve("/headers", drip("HTTP/1.1 200 OK\r\n"));
    for (const char* const path : {"/silent", "/content", "/headers"})
        EXPECT_EQ(Get(server.GetAddress(path), 200).outcome, EHttpOutcome::TimedOut) << path;
}

TEST_F(QtHttpService, AsksForNoMoreThanItShould)
{
    server.Serve("/", "HTTP/1.1 200 OK\r\nSet-Cookie: a=b\r\nETag: \"new\"\r\nContent-Length: 1\r\n\r\nx",
                 false);
    Get(server.GetAddress("/"));
    EXPECT_EQ(answer->GetHeader("etag"), "\"new\"");
    Get(server.GetAddress("/"));
    const QByteArray asked = server.GetAsked().toLower();
    EXPECT_EQ(asked.count("if-none-match: \"tag\"\r\n"), 2);
    EXPECT_EQ(asked.count("accept-encoding: identity\r\n"), 2);
    EXPECT_EQ(asked.count("user-agent: " + QCoreApplication::applicationName().toUtf8() + "\r\n"), 2);
    for (const char* const unwanted : {"cookie", "authorization", "referer", "accept-language: d"})
        EXPECT_FALSE(asked.contains(unwanted)) << unwanted;
}

TEST_F(QtHttpService, SaysThatNobodyIsThere)
{
    const QString address = server.GetAddress("/");
    server.Close();
    EXPECT_EQ(Get(address).outcome, EHttpOutcome::NoServer);
    EXPECT_FALSE(answer->detail.IsEmpty());
}

TEST_F(QtHttpService, LeavesTheServerWhenItIsCancelledOrDestroyed)
{
    server.Serve("/silent", [](QTcpSocket& socket) { socket.write("HTTP/1.1 200 OK\r\n\r\nx"); });
    const CHttpService::TIdentifier request = Begin(server.GetAddress("/silent"));
    GetMessageLoop().RunUntil([this] { return mostReceived == 1; });
    service->Cancel(request);
    GetMessageLoop().RunUntil([this] { return server.GetDisconnectedCount() == 1; });
    service->Cancel(request);
    mostReceived = 0;
    Begin(server.GetAddress("/silent"));
    GetMessageLoop().RunUntil([this] { return mostReceived == 1; });
    Begin(server.GetAddress("/silent"));
    service.reset();
    GetMessageLoop().RunUntil([this] { return server.GetDisconnectedCount() >= 2; });
    EXPECT_FALSE(answer);
}

TEST_F(QtHttpService, TrustsNobodyWithoutProof)
{
    std::unique_ptr<QTcpServer> unproven = MakeSelfSignedServer();
    if (!unproven)
        GTEST_SKIP() << "there is nothing to make a certificate with";
    CWebServer liar(std::move(unproven));
    liar.Serve("/", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx", true);
    EXPECT_EQ(Get(liar.GetAddress("/", "https")).outcome, EHttpOutcome::Untrusted);
    EXPECT_NE(answer->detail.Find(u"self-signed"), CStr::npos) << answer->detail.ToUtf8();
    EXPECT_EQ(answer->body, "");
    EXPECT_TRUE(liar.GetAsked().isEmpty());
    server.Serve("/", Redirect(liar.GetAddress("/", "https").toUtf8()), false);
    EXPECT_EQ(Get(server.GetAddress("/")).outcome, EHttpOutcome::Untrusted) << "by a redirect";
}
