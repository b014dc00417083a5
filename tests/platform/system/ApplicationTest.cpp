/*
 * Opens links through small shell scripts that play the part of the desktop's opener, each written
 * to a temporary folder. One script records the arguments it was given in a file beside itself,
 * and others only end in a chosen way. The child runs on its own, so a test first waits until it
 * has been reaped, and only then reads the record or the outcome. Starts that must fail are
 * checked by the returned -1 and by the captured log.
 */
#include "platform/system/Application.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Application;

// An opener that writes how many arguments it was given and then each of them, ended by NUL.
std::filesystem::path MakeRecordingOpener(const gptest::TempFolder& folder) {
  const std::filesystem::path opener = folder / "opener";
  // The script's own path, $0, names the record, so each opener writes beside itself. The count
  // goes on a line of its own; the arguments end in NUL because a link may hold a newline but
  // never a NUL.
  gptest::WriteFileBytes(opener, "#!/bin/sh\n{ printf '%s\\n' \"$#\"; printf '%s\\000' \"$@\"; } > \"$0.argv\"\n");
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  return opener;
}

// Reads the record back. For one argument "ab" the file holds "1", a newline, "ab" and a NUL:
// lineEnd is 1, the argument runs from 2 to the NUL at 4, and the next start, 5, is the file's
// size and ends the loop.
std::vector<std::string> RecordedArguments(const std::filesystem::path& opener) {
  const std::string record = gptest::ReadFileBytes(opener.string() + ".argv");
  const std::size_t lineEnd = record.find('\n');
  std::vector<std::string> arguments;
  for (std::size_t start = lineEnd + 1; start < record.size();) {
    const std::size_t end = record.find('\0', start);
    arguments.push_back(record.substr(start, end - start));
    start = end + 1;
  }
  // The shell's own count is compared with the pieces found, so a lost or split argument shows
  // here.
  EXPECT_EQ(std::to_string(arguments.size()), record.substr(0, lineEnd));
  return arguments;
}

// Waits for `child` to end, then up to ten seconds for it to be reaped; false while it is
// left a zombie.
bool ReapedAfterItEnds(pid_t child) {
  // The descriptor stays tied to this very process, even if its number is used again later. ESRCH
  // means the child was already reaped before the call, which is the wanted end.
  const auto pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidfd < 0) return errno == ESRCH;
  pollfd ended{pidfd, POLLIN, 0};
  // The descriptor becomes readable when the process ends, reaped or not. A signal may interrupt
  // the wait, which then starts again.
  while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
  }
  // The kernel's own id type for process descriptors, which glibc's header lacks.
  constexpr auto byDescriptor = static_cast<idtype_t>(3);
  bool reaped = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!reaped && std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    // WNOWAIT leaves a zombie as it is, so this check never does the reaping it is looking for.
    // Once the child has been reaped elsewhere, the call fails with ECHILD.
    reaped = waitid(byDescriptor, static_cast<id_t>(pidfd), &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
    if (!reaped) std::this_thread::yield();
  }
  close(pidfd);
  return reaped;
}

TEST(Application, OpenUrlHandsTheLinkOverAsOneArgumentWithoutAShell) {
  const gptest::TempFolder folder;
  const std::filesystem::path opener = MakeRecordingOpener(folder);
  const std::string marker = (folder / "shell-ran").string();
  // Read by a shell, the links with "touch" or "cat" would create the marker file, and the others
  // would be cut at "&", split at spaces or stripped of their quotes.
  const std::string links[] = {
      "https://example.com/store/apps/details?id=game.panda&referrer=utm_source%3Dmenu",
      "https://example.com/a link with spaces",
      "https://example.com/;touch " + marker,
      "https://example.com/$(touch " + marker + ")",
      "https://example.com/`touch " + marker + "`",
      "https://example.com/\"double\" 'single' \\back",
      "https://example.com/панда\nsecond line | cat > " + marker,
  };
  for (const std::string& link : links) {
    const pid_t child = Application::OpenUrl(link, opener.string());
    ASSERT_GT(child, 0) << link;
    // The wait also makes sure that the script has finished writing its record, which the next
    // link's run overwrites.
    ASSERT_TRUE(ReapedAfterItEnds(child)) << "no zombie is left behind";
    EXPECT_EQ(RecordedArguments(opener), std::vector<std::string>{link});
  }
  EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Application, OpenUrlRefusesALinkThatWouldBeReadAsAnOption) {
  const gptest::TempFolder folder;
  const std::filesystem::path opener = MakeRecordingOpener(folder);
  for (const char* link : {"--help", "-", "-https://example.com/"}) {
    const gptest::LogCapture log;
    EXPECT_EQ(Application::OpenUrl(link, opener.string()), -1) << link;
    EXPECT_TRUE(log.Contains("starts with \"-\"")) << link;
  }
  EXPECT_FALSE(std::filesystem::exists(opener.string() + ".argv")) << "the opener never ran";
}

TEST(Application, OpenUrlReportsAnOpenerThatCannotStart) {
  const gptest::TempFolder folder;
  const std::filesystem::path notExecutable = folder / "not-executable";
  gptest::WriteFileBytes(notExecutable, "#!/bin/sh\n");
  // A path with no file, a file without the right to execute it, and a bare name without a folder.
  const std::string openers[] = {(folder / "missing").string(), notExecutable.string(), "gustpanda-no-such-opener"};
  for (const std::string& opener : openers) {
    const gptest::LogCapture log;
    EXPECT_EQ(Application::OpenUrl("https://example.com/", opener), -1) << opener;
    EXPECT_EQ(log.Count(platform::LogType::Error), 1) << opener;
    EXPECT_TRUE(log.Contains(opener)) << opener;
  }
}

// How the handler ended is told before it is reaped: a handler that starts and then fails
// (a desktop with no browser) is a failure as one that cannot start is.
TEST(Application, OpenUrlTellsHowItsHandlerEnded) {
  const gptest::TempFolder folder;
  struct Case {
    const char* what;
    std::string link;
    std::string script;
    platform::LinkOutcome outcome;
  };
  const Case cases[] = {
      {"it exits with 0", "https://example.com/", "#!/bin/sh\nexit 0\n", platform::LinkOutcome::Opened},
      {"it exits with 3", "https://example.com/", "#!/bin/sh\nexit 3\n", platform::LinkOutcome::Failed},
      {"it is killed", "https://example.com/", "#!/bin/sh\nkill -9 $$\n", platform::LinkOutcome::Failed},
      {"it cannot start", "https://example.com/", "", platform::LinkOutcome::Failed},
      {"the link is refused", "--help", "#!/bin/sh\nexit 0\n", platform::LinkOutcome::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const gptest::LogCapture log;
    const std::filesystem::path opener = folder / "opener";
    // Without this, the case with no script would find the opener of the case before it and start
    // that.
    std::filesystem::remove(opener);
    if (!c.script.empty()) {
      gptest::WriteFileBytes(opener, c.script);
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    // Shared with OpenUrl, so the value lives as long as either side holds it; atomic, so it can
    // be stored from another thread.
    const auto outcome = std::make_shared<std::atomic<platform::LinkOutcome>>();
    const pid_t child = Application::OpenUrl(c.link, opener.string(), outcome);
    // Without a child there is nothing to wait for: the failure must already be stored when
    // OpenUrl returns. With one, the outcome is stored before the reaping, so it is settled once
    // the wait is over.
    if (child > 0) {
      ASSERT_TRUE(ReapedAfterItEnds(child));
    }
    EXPECT_EQ(outcome->load(), c.outcome);
  }
}

}  // namespace
