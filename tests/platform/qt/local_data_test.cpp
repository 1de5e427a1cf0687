/*
 * Checks the stored records and the channels between programs on real files and processes, in a
 * temporary folder. Most steps make a new RealDevice on the same folder, which stands for another
 * run or another copy of the program, so what is read back must have come from disk and what is
 * heard must have crossed between devices.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/json.h"
#include "platform/qt/real_device.h"
#include "support/temporary_folder.h"

namespace quorvale::test {
namespace {

namespace fs = std::filesystem;
using platform::ChannelCall;
using platform::Json;

const Json kRecord{{"sound", false}, {"name", "Zoë"}};

TEST(LocalStore, KeepsEachProfilesRecordsPrivatelyInsideTheDataFolder) {
    const TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
    // Both names try to climb out with "..", and hold slashes and dots. The record must still land
    // under `data`, where the loop below finds it.
    const std::string name = "../../a/b.c";
    const std::string profile = "/../../two";
    ASSERT_TRUE(RealDevice(data, profile)->store.write(name, {{"old", 1}}));
    ASSERT_TRUE(RealDevice(data, profile)->store.write(name, kRecord));

    EXPECT_EQ(RealDevice(data, profile)->store.read(name), kRecord);
    EXPECT_EQ(RealDevice(data)->store.read(name), Json::object());
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data)) {
        // No permission bit for group or others may be set, on folders as well as on files.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
        files += entry.is_regular_file();
    }
    // One file means that the second write replaced the first, and that neither left a temporary
    // file behind nor did the reads create any.
    EXPECT_EQ(files, 1);
}

TEST(LocalStore, SetsACorruptRecordAsideAndReportsAFailedWrite) {
    const TemporaryFolder folder;
    RealDevice device(folder.path());
    // Three ways to be corrupt: cut off in the middle, valid JSON that is no object, and empty.
    // Each round writes a good record first, so the file set aside before must be replaced by the
    // new one.
    for (const std::string content : {R"({"sound": fal)", "[1]", ""}) {
        ASSERT_TRUE(device->store.write("settings", kRecord));
        folder.write("profile/settings.json", content);
        EXPECT_EQ(device->store.read("settings"), Json::object());
        EXPECT_EQ(folder.read("profile/settings.json.corrupt"), content);
    }
    // The data folder here is a plain file, so no folder can be made below it and the write has to
    // fail.
    EXPECT_FALSE(RealDevice(folder.write("file", ""))->store.write("settings", kRecord));
}

TEST(LocalChannels, OneHolderForEachFolderAndProfileHearsEvenACallerThatHasEnded) {
    const TemporaryFolder folder;
    // Over 400 characters, more than the 108 bytes that a Unix socket's address holds on Linux.
    // Claims and calls must work for such a folder too.
    const fs::path deep = folder.path() / std::string(200, 'a') / std::string(200, 'b');
    std::vector<ChannelCall> heard;
    RealDevice first(deep);
    // Taken at launch, before the game claims it.
    ASSERT_TRUE(first.qt.reserveChannel("game"));
    EXPECT_FALSE(RealDevice(deep).qt.reserveChannel("game"));
    ASSERT_TRUE(first->channels.claim("game", {first, [&](const ChannelCall& call) { heard.push_back(call); }}));

    EXPECT_FALSE(RealDevice(deep)->channels.claim("game", {}));
    EXPECT_TRUE(RealDevice(deep, "guest")->channels.claim("game", {}));
    EXPECT_TRUE(RealDevice(folder.path())->channels.claim("game", {}));

    RealDevice(deep, "guest")->channels.call("game", {"astray"});
    RealDevice(deep)->channels.call("nobody", {"astray"});
    // This caller is destroyed at the end of the statement, before waitUntil runs the loop, and
    // its call must arrive all the same. The two astray calls went out earlier, so finding "open"
    // in front shows that neither came in ahead of it.
    RealDevice(deep)->channels.call("game", {"open", {"a b\n", ""}});
    waitUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard.front().method, "open");
    EXPECT_THAT(heard.front().arguments, testing::ElementsAre("a b\n", ""));
}

TEST(LocalChannels, AKilledProgramsClaimDoesNotBlock) {
    const TemporaryFolder folder;
    RealDevice device(folder.path());
    const pid_t child = fork();
    if (child == 0) {
        // SIGKILL ends the child with no destructor or exit handler run, so the claim is not given
        // up in order. If the claim fails, _exit makes it a normal end, which the WIFSIGNALED
        // check below tells apart.
        if (device->channels.claim("game", {})) raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    bool heard = false;
    ASSERT_TRUE(device->channels.claim("game", {device, [&](const ChannelCall&) { heard = true; }}));
    device->channels.call("game", {"open"});
    waitUntil([&] { return heard; });
}

}  // namespace
}  // namespace quorvale::test
