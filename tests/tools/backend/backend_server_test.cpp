/*
 * Tests the content backend at two levels: key and path checks as plain functions over a temporary
 * folder, and the HTTP server through a real client on 127.0.0.1. ServerTest serves two small
 * bundles and its helpers follow a client's path: a device login yields a session token, the token
 * obtains a content address, and the ticket in that address opens one file. Start must run first
 * in each of its tests, because the server and the client are created there.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/backend_server.h"
#include "backend/content_folder.h"
#include "engine/assets/test_files.h"

using namespace backend;
using testing_files::TempFolder;
using testing_files::WriteFile;
using json = nlohmann::json;
namespace fs = std::filesystem;

// Dots fail only as a whole segment: a/../b and a/./b are refused, while ... and c_d.zip pass.
TEST(ContentFolder, AcceptsOnlyPlainRelativeKeys) {
    const struct {
        // A std::string rather than a char pointer, so that the last case keeps its embedded null;
        // a C string would end after the a.
        std::string key;
        bool valid;
    } cases[] = {
        {"Linux/song-ocean", true},
        {"song-ocean", true},
        {"a/b/c_d.zip", true},
        {"...", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"a/../b", false},
        {"a/./b", false},
        {"a//b", false},
        {"a/", false},
        {"a\\..\\b", false},
        {"a b", false},
        {"a%2e%2e", false},
        {"a:b", false},
        {std::string(513, 'a'), false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [key, valid] : cases) EXPECT_EQ(IsValidContentKey(key), valid) << key;
}

TEST(ContentFolder, NeverResolvesOutsideTheFolder) {
    TempFolder folder;
    const fs::path root = folder / "content";
    WriteFile(root / "Linux" / "song-ocean", "inside");
    WriteFile(folder / "secret", "outside");
    fs::create_directories(root / "Linux" / "folder");
    // Links are judged by where they end. alias stays under root and resolves; escape reaches the
    // secret beside root and does not. up points at root's parent, so up/secret leaves through a
    // directory in the middle of the key rather than through its last name.
    fs::create_symlink(root / "Linux" / "song-ocean", root / "Linux" / "alias");
    fs::create_symlink(folder / "secret", root / "Linux" / "escape");
    fs::create_directory_symlink(folder.Path(), root / "Linux" / "up");
    fs::create_symlink(root / "Linux" / "missing", root / "Linux" / "dangling");
    fs::create_directory_symlink(root, folder / "linked-root");

    const struct {
        const char* key;
        bool found;
    } cases[] = {
        {"Linux/song-ocean", true}, {"Linux/alias", true},     {"Linux/escape", false},
        {"Linux/up/secret", false}, {"Linux/dangling", false}, {"Linux/folder", false},
        {"Linux/missing", false},   {"../secret", false},
    };
    for (const auto& [key, found] : cases) {
        const auto file = ResolveContentKey(root, key);
        EXPECT_EQ(file.has_value(), found) << key;
        // Comparing the text shows that alias led to the real bundle, not merely to some file.
        if (file) {
            EXPECT_EQ(testing_files::ReadFile(*file), "inside") << key;
        }
    }
    // The folder itself may be reached through a link.
    EXPECT_TRUE(ResolveContentKey(folder / "linked-root", "Linux/song-ocean"));
    EXPECT_FALSE(ResolveContentKey(folder / "no-such-folder", "Linux/song-ocean"));
}

namespace {

struct ServerTest : ::testing::Test {
    // Declared first and so destroyed last: the client and then the server go before the files
    // being served.
    TempFolder folder;
    std::unique_ptr<BackendServer> server;
    std::unique_ptr<httplib::Client> client;

    // The options are a copy in which content and idleKeepAliveSeconds are overwritten, so setting
    // those two in a test has no effect. The port is read only after Start has succeeded, to aim
    // the client at the one in use.
    void Start(ServerOptions options = {}) {
        WriteFile(folder / "content" / "Linux" / "song-ocean", "ocean bundle");
        WriteFile(folder / "content" / "Linux" / "song-major9", "major9 bundle");
        options.content = folder / "content";
        options.idleKeepAliveSeconds = 0;
        server = std::make_unique<BackendServer>(options);
        ASSERT_EQ(server->Start(), "");
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }
    // Status and JSON body of a call.
    std::pair<int, json> Post(const std::string& path, const json& body, const std::string& token = "") {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        const auto result = client->Post(path.c_str(), headers, body.dump(), "application/json");
        // Status 0 stands for a call that got no HTTP answer at all, so it matches none of the
        // expected codes.
        if (!result) return {0, json()};
        // The false turns off parse exceptions: a body that is no JSON becomes a discarded value
        // and the status still reaches the test.
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    // Creates the account if needed, so it works for new and known devices alike. An answer object
    // without a token gives an empty string, which Post then sends as no Authorization header.
    std::string Login(const std::string& device = "device-1") {
        return Post("/login/device", {{"deviceId", device}, {"createAccount", true}})
            .second.value("sessionToken", "");
    }
    // The path and query of an address the server gave.
    static std::string PathOf(const std::string& url) {
        return url.substr(url.find('/', std::string("http://").size()));
    }
};

}  // namespace

TEST_F(ServerTest, LogsDevicesInAndKeepsTheirAccounts) {
    Start();
    EXPECT_EQ(Post("/login/device", {{"createAccount", true}}).first, 400);
    EXPECT_EQ(Post("/login/device", {{"deviceId", ""}, {"createAccount", true}}).first, 400);
    EXPECT_EQ(Post("/login/device", {{"deviceId", std::string(200, 'd')}, {"createAccount", true}}).first,
              400);
    EXPECT_EQ(client->Post("/login/device", "not json", "application/json")->status, 400);
    EXPECT_EQ(Post("/login/device", {{"deviceId", "new-device"}, {"createAccount", false}}).first, 404);

    const auto [status, first] = Post("/login/device", {{"deviceId", "device-1"}, {"createAccount", true}});
    ASSERT_EQ(status, 200);
    EXPECT_TRUE(first["newlyCreated"].get<bool>());
    const auto [again, second] = Post("/login/device", {{"deviceId", "device-1"}, {"createAccount", false}});
    ASSERT_EQ(again, 200);
    EXPECT_FALSE(second["newlyCreated"].get<bool>());
    EXPECT_EQ(second["playerId"], first["playerId"]);
    // The player belongs to the device and stays the same, while each login opens a session of its
    // own.
    EXPECT_NE(second["sessionToken"], first["sessionToken"]);
    EXPECT_NE(Post("/login/device", {{"deviceId", "device-2"}, {"createAccount", true}}).second["playerId"],
              first["playerId"]);
    // Two logins of device-1 and one of device-2; the five refused calls above are not counted.
    EXPECT_EQ(server->LoginCount(), 3);
}

TEST_F(ServerTest, ReportsItsTimeOrTheFixedOne) {
    ServerOptions options;
    // 34567 ms is 34.567 s past noon. The date is day 18380 since 1970, and 18380 * 86400 + 43200
    // + 34 = 1588075234 seconds, which with the 567 ms gives the number expected below.
    options.fixedTime = std::chrono::sys_days(std::chrono::year(2020) / 4 / 28) + std::chrono::hours(12) +
                        std::chrono::milliseconds(34567);
    Start(options);
    const auto result = client->Get("/time");
    ASSERT_TRUE(result);
    const json time = json::parse(result->body);
    EXPECT_EQ(time["time"], "2020-04-28T12:00:34.567Z");
    EXPECT_EQ(time["unixMilliseconds"], 1588075234567LL);
}

TEST_F(ServerTest, GivesAddressesOnlyToLoggedInDevices) {
    Start();
    const std::string token = Login();
    // The climbing key would lead back to an existing bundle if it were simplified, so its 400
    // shows that the key itself is refused. A well-formed key with no file behind it, a folder
    // included, is a 404 instead.
    const struct {
        const char* what;
        json body;
        std::string token;
        int status;
    } cases[] = {
        {"no session", {{"key", "Linux/song-ocean"}}, "", 401},
        {"unknown session", {{"key", "Linux/song-ocean"}}, "0123", 401},
        {"no key", json::object(), token, 400},
        {"climbing key", {{"key", "Linux/../Linux/song-ocean"}}, token, 400},
        {"absolute key", {{"key", "/etc/passwd"}}, token, 400},
        {"missing content", {{"key", "Linux/song-none"}}, token, 404},
        {"a folder", {{"key", "Linux"}}, token, 404},
        {"good", {{"key", "Linux/song-ocean"}, {"thruCdn", true}}, token, 200},
    };
    for (const auto& [what, body, session, status] : cases)
        EXPECT_EQ(Post("/content/address", body, session).first, status) << what;
}

TEST_F(ServerTest, ServesContentOnlyThroughItsTicket) {
    Start();
    const std::string token = Login();
    const std::string url =
        Post("/content/address", {{"key", "Linux/song-ocean"}}, token).second.value("url", "");
    ASSERT_TRUE(url.starts_with(server->Url() + "/content/Linux/song-ocean?ticket=")) << url;
    // Sent without an Authorization header: the ticket in the query is enough to fetch the file.
    const auto content = client->Get(PathOf(url).c_str());
    ASSERT_TRUE(content);
    EXPECT_EQ(content->status, 200);
    EXPECT_EQ(content->body, "ocean bundle");
    EXPECT_EQ(client->Get(PathOf(url).c_str())->body, "ocean bundle");  // valid until it expires
    EXPECT_EQ(server->ContentDownloadCount(), 2);

    // Keeps the name and the value, ticket=..., ready to be put after the question mark of another
    // path.
    const std::string ticket = url.substr(url.find("ticket="));
    // In turn: no ticket, a real ticket on another file, a made-up ticket, and a real ticket on an
    // encoded climbing path. The first is spelled as std::string because a loop over a braced list
    // needs one element type.
    for (const std::string& path :
         {std::string("/content/Linux/song-ocean"), "/content/Linux/song-major9?" + ticket,
          "/content/Linux/song-ocean?ticket=" + std::string(32, '0'),
          "/content/Linux/%2e%2e/Linux/song-ocean?" + ticket})
        EXPECT_EQ(client->Get(path.c_str())->status, 403) << path;
    EXPECT_EQ(server->ContentDownloadCount(), 2);
}

TEST_F(ServerTest, TicketsExpire) {
    ServerOptions options;
    // With no lifetime a ticket has run out as soon as it is issued, so the test need not wait.
    options.ticketLifetime = std::chrono::seconds(0);
    Start(options);
    const std::string url =
        Post("/content/address", {{"key", "Linux/song-ocean"}}, Login()).second.value("url", "");
    EXPECT_EQ(client->Get(PathOf(url).c_str())->status, 403);
}

TEST_F(ServerTest, AddressesUseTheHostTheClientReached) {
    Start();
    httplib::Headers headers = {{"Authorization", "Bearer " + Login()}, {"Host", "quor.test:8080"}};
    const auto result = client->Post("/content/address", headers, json{{"key", "Linux/song-ocean"}}.dump(),
                                     "application/json");
    ASSERT_TRUE(result);
    EXPECT_TRUE(
        json::parse(result->body)["url"].get<std::string>().starts_with("http://quor.test:8080/content/"));
}

TEST(BackendServer, ReportsAPortItCannotTake) {
    TempFolder folder;
    ServerOptions options;
    options.content = folder.Path();
    BackendServer first(options);
    ASSERT_EQ(first.Start(), "");
    // The first server is still running and holds this port, so the second cannot have it. Start
    // reports that as a message naming the port; an empty string means success.
    options.port = first.Port();
    BackendServer second(options);
    EXPECT_NE(second.Start().find(std::to_string(first.Port())), std::string::npos);
}
