#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ports/RunError.h"
#include "support/RunFixture.h"

namespace pravone {
namespace {

using namespace std::chrono_literals;
using testing::RunFixture;

// The text of the last entry of a log as it stands on disk, without its time and line end.
std::string lastEntry(const std::string& log) {
    if (log.size() < 2 || log.compare(log.size() - 2, 2, "\r\n") != 0) return "(half a line)";
    const std::size_t start = log.rfind("\r\n", log.size() - 3);
    const std::string line = log.substr(start == std::string::npos ? 0 : start + 2);
    // "\t   hh:mm:ss " before the text of an entry.
    return line.substr(13, line.size() - 15);
}

class RunLogTest : public RunFixture {
  protected:
    // An executable shell script in the program folder; returns its full path.
    Text script(const std::string& name, const std::string& body) {
        folder.write(name, "#!/bin/sh\n" + body + "\n");
        ::chmod((folder.path() + name).c_str(), 0755);
        return folder.text() + fromUtf8(name);
    }
};

// Entries may wait in memory, but never while the run shows a box, waits or starts a program:
// each of them finds the log on disk ending with the entry logged just before.
TEST_F(RunLogTest, EverythingLoggedIsOnDiskAtEveryBoxWaitAndLaunch) {
    const Text copier = script("copie.sh", "cd \"$(dirname \"$0\")\" && cp J.LOG VU.LOG");
    writeJob("J", {u"L:OUI", u"O:&N,+,1", u"M:un", u"Q:nom ?", u"A:1", u"F:1", u"E:" + copier,
                   u"O:&N,/,0", u"G:fin", u"M:jamais", u"R:fin"});
    std::vector<std::string> seen;  // the last entry on disk at each box, prompt and wait
    ui.onBox = [&](const testing::ShownBox&) { seen.push_back(lastEntry(folder.read("J.LOG"))); };
    ui.onPrompt = [&](const testing::ShownPrompt&) {
        seen.push_back(lastEntry(folder.read("J.LOG")));
    };
    ui.onWait = [&] {
        if (seen.empty() || seen.back() != lastEntry(folder.read("J.LOG")))
            seen.push_back(lastEntry(folder.read("J.LOG")));
        std::this_thread::sleep_for(20ms);  // time for the launched program to end
        ui.onTick();
    };
    ui.answers = {u"Paul"};
    run("J");

    EXPECT_EQ(seen, (std::vector<std::string>{"M:un", "Q:nom ?", "A:1", "F= 1", "F= 1"}));
    // The launched program found the line that launched it on disk, followed at most by the
    // entry of the wait that began meanwhile.
    const std::string copy = folder.read("VU.LOG");
    const std::string launch = toUtf8(u"E:" + copier);
    EXPECT_TRUE(
        lastEntry(copy) == launch ||
        (lastEntry(copy) == "F= 1" && copy.find(" " + launch + "\r\n") != std::string::npos))
        << copy;
    const std::string log = folder.read("J.LOG");
    const std::size_t end = log.rfind("\r\n", log.size() - 3);
    EXPECT_EQ(lastEntry(log.substr(0, end + 2)), "G:fin") << log;
    EXPECT_EQ(log.substr(end + 2 + 20), "<-<-< J  Fin  >->->\r\n") << log;
}

TEST_F(RunLogTest, AStoppedRunHasItsEntriesAndEndLineOnDisk) {
    writeJob("J", {u"L:OUI", u"R:boucle", u"O:&N,+,1", u"G:boucle"});
    int pumps = 0;
    ui.onProcessEvents = [&] {
        if (++pumps == 2) form->arr_Click();
    };
    run("J");
    const Text log = logOf("J");
    EXPECT_EQ(ui.lastStatus(), u" travail arrêté ");
    EXPECT_NE(log.find(u"\t   18:30:05 O:&N,+,1\r\n\t   18:30:05 G:boucle\r\n"), Text::npos);
    EXPECT_EQ(log.substr(log.size() - 41), u"31/01/2002 18:30:05 <-<-< J  Fin  >->->\r\n");
}

// The real platform, whose log files hold only `room` more bytes: a write that does not fit
// fails whole, as a full disk makes it fail.
class SmallDiskPlatform : public PosixPlatform {
  public:
    std::size_t room = 0;

    std::unique_ptr<AppendFile> openForAppend(const Text& path, OsResult& result) override {
        std::unique_ptr<AppendFile> file = PosixPlatform::openForAppend(path, result);
        if (!file) return file;
        return std::make_unique<SmallFile>(std::move(file), room);
    }

  private:
    class SmallFile : public AppendFile {
      public:
        SmallFile(std::unique_ptr<AppendFile> file, std::size_t& room)
            : file_(std::move(file)), room_(room) {}
        OsResult write(std::string_view bytes) override {
            if (bytes.size() > room_) return runError(kDiskFull);
            room_ -= bytes.size();
            return file_->write(bytes);
        }

      private:
        std::unique_ptr<AppendFile> file_;
        std::size_t& room_;
    };
};

TEST(RunLogFailure, AFullDiskIsNamedOnceAndTheRunGoesOn) {
    testing::TempFolder folder;
    testing::ScriptedUi ui;
    testing::FixedClock clock;
    SmallDiskPlatform platform;
    platform.room = 100;  // the start line and the first entry
    folder.write("J.TRV", "L:OUI\r\nM:un\r\nR:b\r\nO:&N,+,1\r\nS:#,&N,500,b\r\nM:deux\r\n");
    pravonefrm form(ui, platform, clock, {Text(), folder.text()});
    form.Form_Load();
    form.lan_Click();

    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(std::count(ui.statuses.begin(), ui.statuses.end(), u" log de 'J' : Disque plein "),
              1);
    EXPECT_EQ(ui.lastStatus(), u" travail exécuté (log : Disque plein) ");
    EXPECT_EQ(folder.read("J.LOG"),
              "31/01/2002 18:30:05 <-<-< J D\xE9"
              "but >->->\r\n\t   18:30:05 M:un\r\n");
}

}  // namespace
}  // namespace pravone
