// The whole-file writer against what the system and other programs do to it: a write error
// told only before the rename, another program's lock on its temporary file, the moment
// its lock goes, what stands at a store file's path, and who may read the new file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "tests/support/close_watch.h"
#include "tests/support/deadline.h"
#include "tests/support/file_mode.h"
#include "tests/support/lock_holder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unreadable.h"

namespace {

class WholeFileWriter : public ::testing::Test {
 protected:
  void TearDown() override {
    base::check_written_for_test = nullptr;
    base::set_permission_bits_for_test = nullptr;
  }

  // The text of the FileError that the call throws; empty when it throws none.
  template <typename Fn>
  static std::string ErrorOf(Fn&& fn) {
    try {
      fn();
    } catch (const base::FileError& e) {
      return e.what();
    }
    return {};
  }

  testsupport::TempDir dir;
  const std::string path = dir / "05020401.ods";
  const std::string temp = path + ".tmp~";
};

TEST_F(WholeFileWriter, AWriteErrorToldBeforeTheRenameKeepsTheOldFile) {
  testsupport::WriteFile(path, "old");
  // The check is made on the temporary file, open and whole, just before its rename.
  std::string checked;
  base::check_written_for_test = [&](const std::string& t, int fd) {
    checked = t + ":" + base::ReadFileBytes(t);
    EXPECT_TRUE(base::NamesFile(t, fd));
    return EIO;  // as a network file system tells a failed write at a close
  };
  const std::string error = ErrorOf([&] { base::WriteFileAtomic(path, "new"); });
  EXPECT_EQ(checked, temp + ":new");
  EXPECT_EQ(error, "Write error on file \"" + path + "\". " + std::strerror(EIO));
  EXPECT_EQ("old", base::ReadFileBytes(path));
  EXPECT_EQ(std::vector<std::string>{"05020401.ods"}, base::ListEntries(dir.path()));

  base::check_written_for_test = nullptr;
  base::WriteFileAtomic(path, "new");
  EXPECT_EQ("new", base::ReadFileBytes(path));
}

TEST_F(WholeFileWriter, AnotherProgramsLockFailsTheWriteInsteadOfWaitingForIt) {
  testsupport::WriteFile(path, "old");
  {
    const testsupport::LockHolder holder(temp);
    EXPECT_EQ(ErrorOf([&] { base::WriteFileAtomic(path, "new"); }),
              "Cannot create file \"" + path + "\": another program holds its temporary file \"" +
                  temp + "\"");
    EXPECT_EQ("old", base::ReadFileBytes(path));
    EXPECT_TRUE(base::PathExists(temp));  // the other program's file is left to it
  }
  // Once it has let go, the file is written; its temporary file went for a new one.
  base::WriteFileAtomic(path, "new");
  EXPECT_EQ("new", base::ReadFileBytes(path));
  EXPECT_FALSE(base::PathExists(temp));
}

// A lock held for a moment (another writer finishing its file) is waited for.
TEST_F(WholeFileWriter, ALockHeldBrieflyIsWaitedForAndTheWriteSucceeds) {
  testsupport::WriteFile(path, "old");
  const testsupport::LockHolder holder(temp, 300);
  base::WriteFileAtomic(path, "new");
  EXPECT_EQ("new", base::ReadFileBytes(path));
}

// Nothing is ever written through what stands at the temporary name: the user's file that
// shares it (a hard link) or that a link leads to stays byte for byte, and a pipe never holds
// the write up. The name alone goes, and the write is made in a new file of its own.
TEST_F(WholeFileWriter, WhatStandsAtTheTemporaryNameIsNeverWrittenThrough) {
  const std::string notes = dir / "notes.txt";
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a hard link of the user's file", [&] { std::filesystem::create_hard_link(notes, temp); }},
      {"a link to the user's file", [&] { std::filesystem::create_symlink(notes, temp); }},
      {"a link to a place that is not there",
       [&] { std::filesystem::create_symlink(dir / "nowhere", temp); }},
      {"a pipe", [&] { ASSERT_EQ(0, ::mkfifo(temp.c_str(), 0644)); }},
      {"the file of a killed write", [&] { testsupport::WriteFile(temp, "torn"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::WriteFile(notes, "the user's notes");
    testsupport::WriteFile(path, "old");
    c.make();
    {
      const testsupport::Deadline deadline(10);
      base::WriteFileAtomic(path, "new");
    }
    EXPECT_EQ("new", base::ReadFileBytes(path));
    EXPECT_EQ("the user's notes", base::ReadFileBytes(notes));
    EXPECT_EQ(1u, std::filesystem::hard_link_count(notes));
    EXPECT_FALSE(base::PathExists(dir / "nowhere"));
    EXPECT_EQ("", testsupport::Fingerprint(temp));
  }
}

// A folder at the temporary name is not ours to remove: the write fails naming it, keeps the
// old file, and works again once the folder is gone.
TEST_F(WholeFileWriter, AFolderAtTheTemporaryNameFailsTheWriteNamingIt) {
  testsupport::WriteFile(path, "old");
  base::MakeDirs(temp + "/inside");
  EXPECT_EQ(ErrorOf([&] { base::WriteFileAtomic(path, "new"); }),
            "Cannot create file \"" + path + "\": its temporary file \"" + temp +
                "\" cannot be made. " + std::strerror(EISDIR));
  EXPECT_EQ("old", base::ReadFileBytes(path));
  EXPECT_TRUE(base::DirExists(temp + "/inside"));
  std::filesystem::remove_all(temp);
  base::WriteFileAtomic(path, "new");
  EXPECT_EQ("new", base::ReadFileBytes(path));
}

// The lock on a temporary file goes with the last close of the file; inotify names a file
// closed after writing by the name it has at that moment. So a single close event under the
// final name shows that no other writer's cleanup could ever take the file before it had it.
TEST_F(WholeFileWriter, TheTemporaryFileKeepsItsLockUntilItHasItsFinalName) {
  testsupport::CloseWatch watch(dir.path());
  base::WriteFileAtomic(path, "new");
  EXPECT_EQ(watch.Closed(), std::vector<std::string>{"05020401.ods"});
}

// The new file has the permission bits of the file it replaces, whatever the umask, and has
// them before its rename; it is never more open than the old file meanwhile. The setuid and
// setgid bits are not taken over. A name with nothing behind it gets 0644 less the umask.
TEST_F(WholeFileWriter, TheNewFileHasThePermissionBitsOfTheFileItReplaces) {
  const struct {
    const char* what;
    int old_bits;  // -1: no file
    mode_t umask;
    const char* bits;
  } cases[] = {
      {"a private file", 0600, 022, "0600"},
      {"a file the group may read, under a strict umask", 0640, 077, "0640"},
      {"a file everyone may write", 0666, 022, "0666"},
      {"a file no one may write", 0444, 022, "0444"},
      {"a program with setuid", 04755, 022, "0755"},
      {"no file", -1, 022, "0644"},
      {"no file, under a strict umask", -1, 077, "0600"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(path);
    if (c.old_bits >= 0) {
      testsupport::WriteFile(path, "old");
      ASSERT_EQ(0, ::chmod(path.c_str(), static_cast<mode_t>(c.old_bits)));
    }
    const testsupport::ScopedUmask umask(c.umask);
    std::string before_rename;
    base::check_written_for_test = [&](const std::string& t, int) {
      before_rename = testsupport::ModeText(t);
      return 0;
    };
    base::set_permission_bits_for_test = [&](int fd, unsigned bits) {
      struct stat st;
      EXPECT_EQ(0, ::fstat(fd, &st));
      EXPECT_EQ(0u, st.st_mode & 07777 & ~bits) << std::oct << st.st_mode;
      return ::fchmod(fd, bits) == 0 ? 0 : errno;
    };
    base::WriteFileAtomic(path, "new");
    EXPECT_EQ("new", base::ReadFileBytes(path));
    EXPECT_EQ(c.bits, testsupport::ModeText(path));
    EXPECT_EQ(c.bits, before_rename);
  }
}

// A new file that cannot have the permission bits of the file it replaces, or whose old
// file's bits cannot be looked at, fails the write with the system's cause and keeps the old
// file as it was.
TEST_F(WholeFileWriter, ANewFileThatCannotHaveTheOldBitsFailsTheWrite) {
  const testsupport::ScopedUmask umask(022);
  testsupport::WriteFile(path, "old");
  ASSERT_EQ(0, ::chmod(path.c_str(), 0666));  // more open than the umask lets a file be made
  base::set_permission_bits_for_test = [](int, unsigned) { return EPERM; };
  const std::string not_given = "Cannot create file \"" + path + "\": its temporary file \"" +
                                temp +
                                "\" cannot be given the permissions of the file it replaces. ";
  EXPECT_EQ(ErrorOf([&] { base::WriteFileAtomic(path, "new"); }), not_given + std::strerror(EPERM));
  EXPECT_EQ("old", base::ReadFileBytes(path));
  EXPECT_EQ("0666", testsupport::ModeText(path));
  EXPECT_EQ(std::vector<std::string>{"05020401.ods"}, base::ListEntries(dir.path()));

  const std::string loop = dir / "loop.cfg";
  std::filesystem::create_symlink("loop.cfg", loop);
  const std::string fingerprint = testsupport::Fingerprint(loop);
  EXPECT_EQ(ErrorOf([&] { base::WriteFileAtomic(loop, "new"); }),
            "Cannot create file \"" + loop + "\": its temporary file \"" + loop +
                ".tmp~\" cannot be given the permissions of the file it replaces. " +
                std::strerror(ELOOP));
  EXPECT_EQ(fingerprint, testsupport::Fingerprint(loop));
  EXPECT_FALSE(base::PathExists(loop + ".tmp~"));
}

// Another program that takes the temporary name from each new file (here the moment its bits
// are set), try after try, fails the write and is named as the cause.
TEST_F(WholeFileWriter, AnotherProgramThatKeepsTheTemporaryNameBusyFailsTheWrite) {
  const testsupport::ScopedUmask umask(022);
  testsupport::WriteFile(path, "old");
  ASSERT_EQ(0, ::chmod(path.c_str(), 0666));
  base::set_permission_bits_for_test = [&](int fd, unsigned bits) {
    std::filesystem::remove(temp);
    return ::fchmod(fd, bits) == 0 ? 0 : errno;
  };
  EXPECT_EQ(ErrorOf([&] { base::WriteFileAtomic(path, "new"); }),
            "Cannot create file \"" + path + "\": another program kept its temporary name \"" +
                temp + "\" busy");
  EXPECT_EQ("old", base::ReadFileBytes(path));
  EXPECT_EQ(std::vector<std::string>{"05020401.ods"}, base::ListEntries(dir.path()));
}

TEST_F(WholeFileWriter, OnlyAStoreFileThatIsNotThereIsMissing) {
  testsupport::WriteFile(dir / "file.cfg", "x");
  base::MakeDirs(dir / "folder.cfg");
  std::filesystem::create_symlink("loop.cfg", dir / "loop.cfg");
  EXPECT_EQ(base::Entry::kFile, base::EntryAt(dir / "file.cfg"));
  EXPECT_EQ(base::Entry::kNothing, base::EntryAt(dir / "missing.cfg"));
  EXPECT_EQ(base::Entry::kOther, base::EntryAt(dir / "folder.cfg"));
  EXPECT_TRUE(base::FileOrNothing(dir / "file.cfg"));
  EXPECT_FALSE(base::FileOrNothing(dir / "missing.cfg"));
  EXPECT_EQ(ErrorOf([&] { base::FileOrNothing(dir / "folder.cfg"); }),
            "\"" + dir / "folder.cfg" + "\" is not a file");
  // What cannot be looked at names itself and the system's cause.
  const struct {
    std::string path;
    int cause;
  } cases[] = {{dir / "loop.cfg", ELOOP},
               {dir / "file.cfg/x.cfg", ENOTDIR},
               {dir / std::string(300, 'x'), ENAMETOOLONG}};
  for (const auto& c : cases) {
    const std::string expected =
        "Cannot look for file \"" + c.path + "\". " + std::strerror(c.cause);
    EXPECT_EQ(ErrorOf([&] { base::EntryAt(c.path); }), expected);
    EXPECT_EQ(ErrorOf([&] { base::FileOrNothing(c.path); }), expected);
  }
  // A link to a place that is not there (a medium that is not mounted) is no missing file.
  std::filesystem::create_symlink("/media/none/file.cfg", dir / "dangling.cfg");
  const std::string dangling = "Cannot look for file \"" + dir / "dangling.cfg" +
                               "\". It is a link to \"/media/none/file.cfg\", which is not there";
  EXPECT_EQ(ErrorOf([&] { base::EntryAt(dir / "dangling.cfg"); }), dangling);
  EXPECT_EQ(ErrorOf([&] { base::FileOrNothing(dir / "dangling.cfg"); }), dangling);
  EXPECT_EQ(ErrorOf([&] { base::ReadFileBytes(dir / "dangling.cfg"); }),
            "Cannot open file \"" + dir / "dangling.cfg" +
                "\". It is a link to \"/media/none/file.cfg\", which is not there");
}

}  // namespace
