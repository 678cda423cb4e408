// The picture loader against a graph endpoint of our own on loopback: one download an id at a time, the
// file written only for an answer of 200, and the notification that names the id.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/social/photo_loader.h"
#include "core/core_fixture.h"
#include "engine/director.h" // frame.h names Application without declaring it
#include "engine/notifications.h"
#include "engine/settings.h"
#include "frame.h"
#include "pending.h"

namespace {

using namespace social::facebook;

class PictureServer : public core_test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Ids that start with "lost" are not found; the others get their id back as the picture.
        server.Get(R"(/([\w]+)/picture)",
                   [this](const httplib::Request& request, httplib::Response& response) {
                       ++asked;
                       const std::string id = request.matches[1];
                       if (id.starts_with("lost"))
                           response.status = 404;
                       else
                           response.set_content("picture of " + id, "image/jpeg");
                   });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::setDeployment(engine::Value(engine::ValueMap{
            {"graph_url", engine::Value("http://127.0.0.1:" + std::to_string(port) + "/")}}));
        for (const char* name : {PhotoLoaderLoadedNotification, PhotoLoaderLoadedNotificationLB,
                                 PhotoLoaderLoadedNotificationOpp}) {
            engine::notifications::observe(this, name, [this, name](const engine::Value& id) {
                loaded.push_back(std::string(name) + " " + id.asString());
            });
        }
    }
    void TearDown() override {
        engine::notifications::removeAll(this);
        server.stop();
        listener.join();
        CoreTest::TearDown();
    }
    // As a frame does once the transfers have ended.
    static void settle() {
        ASSERT_TRUE(engine::pending::waitForSettled(10));
        engine::frame::runPostedTasks();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::atomic<int> asked{0};
    std::vector<std::string> loaded;
};

TEST_F(PictureServer, OneDownloadAnIdAtATimeAndAFileOnlyForAnAnswer) {
    PhotoLoader& loader = PhotoLoader::getInstance();
    loader.createImgFolder(kOpponentPhotoFolder);
    loader.downloadLBImg("4411", 50);
    loader.downloadLBImg("4411", 50);
    loader.downloadOppImg("4411", 160); // another folder, but the same id is on its way
    settle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(read(photoPath(PhotoKind::Leaderboard, "4411")), "picture of 4411");
    EXPECT_FALSE(std::filesystem::exists(photoPath(PhotoKind::Opponent, "4411")));
    EXPECT_EQ(loaded, std::vector<std::string>{std::string(PhotoLoaderLoadedNotificationLB) + " 4411"});

    // Once here, the leaderboard picture is not fetched again; the player's own is, whenever asked.
    loader.downloadLBImg("4411", 50);
    loader.download("4411", 160);
    settle();
    EXPECT_EQ(asked, 2);
    loader.download("4411", 160);
    settle();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(read(photoPath(PhotoKind::Own, "4411")), "picture of 4411");

    // A picture that is not found leaves no file and no notice, and may be asked for again.
    loaded.clear();
    loader.downloadOppImg("lost1", 160);
    settle();
    loader.downloadOppImg("lost1", 160);
    settle();
    EXPECT_EQ(asked, 5);
    EXPECT_FALSE(std::filesystem::exists(photoPath(PhotoKind::Opponent, "lost1")));
    EXPECT_TRUE(loaded.empty());
}

} // namespace
