/*
 * Checks ui::ChildProcess (starting a program, its exit code, and which names it will start) and
 * ui::InstanceLock across processes. Every child is awaited by WaitForEnd, which passes messages
 * between polls of Running and gives up after 20 seconds. The lock tests point VANTREL_LOCK_DIR at
 * a fresh folder and drive the UI_LOCK_PROBE program: "try" reports through its exit code whether
 * it got the lock, while "hold" and "wait" create the file named last once they are ready. The
 * tests wait for that file before they act.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>

#include "base/errors.h"
#include "base/files.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/system_language.h"
#include "tests/support/temp_dir.h"
#include "ui/application.h"
#include "ui/instance_lock.h"
#include "ui/process.h"

namespace {

using testsupport::TempDir;

// Waits for the child's end as the viewer does: message passes and a short pause.
bool WaitForEnd(ui::ChildProcess& child) {
  // With this limit, a child that never ends fails the test instead of hanging the suite.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (child.Running()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ui::ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// Unlike WaitForEnd, this passes no messages; it only polls for the probe's ready file.
bool WaitForFile(const std::string& path) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!base::FileExists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(ChildProcessTest, StartsAProgramAndSeesItsEnd) {
  ui::ChildProcess child;
  // A nonzero exit still counts as a started program. Reusing the same object for a second start
  // shows that Start works again after an end.
  ASSERT_TRUE(child.Start("/bin/sh", {"-c", "exit 3"}));
  ASSERT_TRUE(WaitForEnd(child));
  EXPECT_EQ(child.ExitCode(), 3);
  EXPECT_FALSE(child.Running());
  ASSERT_TRUE(child.Start("/bin/true", {}));
  ASSERT_TRUE(WaitForEnd(child));
  EXPECT_EQ(child.ExitCode(), 0);
}

TEST(ChildProcessTest, TheChildWorksInTheCurrentDirectoryWithTheArguments) {
  TempDir dir;
  testsupport::ScopedCurrentDir cd(dir.path());
  ui::ChildProcess child;
  // In "sh -c", $0 is the first argument after the script, so out.txt in the current folder holds
  // that argument and a newline.
  ASSERT_TRUE(child.Start("/bin/sh", {"-c", "echo \"$0\" > out.txt", "20160305"}));
  ASSERT_TRUE(WaitForEnd(child));
  EXPECT_EQ(base::ReadFileBytes(dir / "out.txt"), "20160305\n");
}

TEST(ChildProcessTest, AProgramThatCannotStartIsReportedAsFalse) {
  TempDir dir;
  testsupport::ScopedCurrentDir cd(dir.path());
  testsupport::WriteFile(dir / "pricepull", "#!/bin/sh\nexit 0\n");
  chmod((dir / "pricepull").c_str(), 0644);
  mkdir((dir / "cardpull").c_str(), 0755);
  ui::ChildProcess child;
  EXPECT_FALSE(child.Start("storepull", {}));            // missing
  EXPECT_FALSE(child.Start("pricepull", {"20160305"}));  // not executable
  EXPECT_FALSE(child.Start("cardpull", {}));             // a folder
  // "true" can be found on PATH, but a bare name is looked up only in the current folder.
  EXPECT_FALSE(child.Start("true", {}));                 // in the search path, but not here
  EXPECT_FALSE(child.Start("", {}));
  EXPECT_FALSE(child.Running());
  // A bare name is taken from the current directory.
  chmod((dir / "pricepull").c_str(), 0755);
  ASSERT_TRUE(child.Start("pricepull", {"20160305"}));
  ASSERT_TRUE(WaitForEnd(child));
  EXPECT_EQ(child.ExitCode(), 0);
}

class InstanceLockTest : public ::testing::Test {
 protected:
  InstanceLockTest() { setenv("VANTREL_LOCK_DIR", dir.path().c_str(), 1); }
  ~InstanceLockTest() override { unsetenv("VANTREL_LOCK_DIR"); }

  // Exit code of "ui_lock_probe try NAME" in a second process.
  int ProbeFromAnotherProcess() {
    ui::ChildProcess probe;
    // The probe exits 0 when it took the lock and released it, and 1 when another process holds
    // it.
    EXPECT_TRUE(probe.Start(UI_LOCK_PROBE, {"try", "Vantrel Program"}));
    EXPECT_TRUE(WaitForEnd(probe));
    return probe.ExitCode();
  }
  TempDir dir;
};

TEST_F(InstanceLockTest, ASecondProcessFindsTheLock) {
  EXPECT_EQ(ProbeFromAnotherProcess(), 0);  // free: the probe got it (and let it go)
  {
    ui::InstanceLock lock("Vantrel Program");
    ASSERT_TRUE(lock.held());
    EXPECT_EQ(lock.path(), dir / "Vantrel Program.lock");
    // The lock taken in this process is seen from outside it.
    EXPECT_EQ(ProbeFromAnotherProcess(), 1);
  }
  EXPECT_EQ(ProbeFromAnotherProcess(), 0);
}

TEST_F(InstanceLockTest, TheLockGoesWithAProcessThatIsKilled) {
  ui::ChildProcess holder;
  ASSERT_TRUE(holder.Start(UI_LOCK_PROBE, {"hold", "Vantrel Program", dir / "ready"}));
  ASSERT_TRUE(WaitForFile(dir / "ready"));
  EXPECT_FALSE(ui::InstanceLock("Vantrel Program").held());
  kill(holder.pid(), SIGKILL);
  ASSERT_TRUE(WaitForEnd(holder));
  EXPECT_TRUE(ui::InstanceLock("Vantrel Program").held());
}

TEST_F(InstanceLockTest, AChildProgramDoesNotKeepTheLock) {
  // The lock is kept in a unique_ptr so that it can be dropped while the child still runs.
  auto lock = std::make_unique<ui::InstanceLock>("Vantrel Program");
  ASSERT_TRUE(lock->held());
  ui::ChildProcess child;
  ASSERT_TRUE(child.Start(UI_LOCK_PROBE, {"wait", dir / "ready"}));
  ASSERT_TRUE(WaitForFile(dir / "ready"));
  lock.reset();  // the viewer ends while the fetch program runs on
  // A child started while the lock was held did not carry it on.
  EXPECT_TRUE(ui::InstanceLock("Vantrel Program").held());
  kill(child.pid(), SIGKILL);
  EXPECT_TRUE(WaitForEnd(child));
}

TEST_F(InstanceLockTest, OtherNamesAreOtherLocks) {
  ui::InstanceLock lock("Vantrel Program");
  ui::InstanceLock other("Another Program");
  EXPECT_TRUE(lock.held());
  EXPECT_TRUE(other.held());
}

TEST(InstanceLockErrorTest, AnUnusableLockFolderIsAnError) {
  setenv("VANTREL_LOCK_DIR", "/nonexistent/folder", 1);
  EXPECT_THROW(ui::InstanceLock("Vantrel Program"), base::FileError);
  // The fixture is not used here, so the test sets the variable and clears it itself.
  unsetenv("VANTREL_LOCK_DIR");
}

// On a Japanese desktop the error gives the system's cause in Japanese, as Shift-JIS text,
// though the viewer takes the lock first thing, while the process's locale is still "C".
TEST_F(InstanceLockTest, TheErrorGivesTheJapaneseCauseOnAJapaneseDesktop) {
  testsupport::SystemLanguage japanese("ja");
  if (!japanese.translated()) GTEST_SKIP() << testsupport::SystemLanguage::kMissing;
  // The lock is taken while the locale is still "C", just as the viewer takes it first thing.
  ASSERT_STREQ("C", std::setlocale(LC_ALL, nullptr));
  setenv("VANTREL_LOCK_DIR", (dir / "missing").c_str(), 1);
  try {
    ui::InstanceLock lock("Vantrel Program");
    ADD_FAILURE() << "locked in a folder that is not there";
  } catch (const base::FileError& e) {
    // The message is the lock file's path plus the system's ENOENT cause in Japanese.
    EXPECT_SJIS_EQ("Cannot open the lock file " + dir / "missing/Vantrel Program.lock" +
                       ": そのようなファイルやディレクトリはありません",
                   e.what());
  }
}

}  // namespace
