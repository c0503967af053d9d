// The programs' whole-file writes beside the user's own files: each kind of write removes
// only the leftovers of the files it writes and keeps who may read the file it replaces, and
// a store whose path cannot be looked at is not written over.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "fetch/common/LineFile.h"
#include "fetch/storepull/ResumeStamp.h"
#include "tests/support/file_mode.h"
#include "tests/support/temp_dir.h"
#include "viewer/logic/MarkRecord.h"
#include "viewer/logic/RaceOddsRecord.h"
#include "viewer/logic/SettingsRecord.h"

namespace {

constexpr char kKey[] = "2024060105020401";

// The kinds of whole-file write: the viewer's stores, storepull's stamp and the fetch
// programs' files.
struct Write {
  const char* what;
  std::string folder;  // under the test's folder
  std::string file;    // the file it writes, in the folder
  // A leftover of a killed write of the same kind, which the write removes.
  std::string leftover;
  std::string temp;  // the write's own temporary file, in the folder
  std::function<void(const std::string& top)> write;
};

std::vector<Write> Writes() {
  return {
      {"race record", "wo_data/20240601", "05020401.ods", "05020409.ods.tmp~", "05020401.ods.tmp~",
       [](const std::string& top) {
         viewer::RaceOddsRecord record;
         viewer::InitRaceOddsRecord(record);
         viewer::WriteRaceOddsRecord(top + "/wo_data/20240601/05020401.ods", record);
       }},
      {"marks", "wo_data/20240601", "05020401.mrk", "05020409.mrk.tmp~", "05020401.mrk.tmp~",
       [](const std::string& top) {
         viewer::MarkRecord marks;
         viewer::SaveMarkFile(top + "/wo_data", kKey, marks);
       }},
      {"settings", "prog", "vantrel.cfg", "vantrel.cfg.tmp~", "vantrel.cfg.tmp~",
       [](const std::string& top) {
         viewer::WriteSettingsFile(top + "/prog/vantrel.cfg", viewer::DefaultSettings());
       }},
      {"stamp", "prog", "storepull.cfg", "storepull.cfg.tmp~", "storepull.cfg.tmp~",
       [](const std::string& top) {
         storepull::WriteResumeStamp(top + "/prog/storepull.cfg", "20240601120000");
       }},
      {"fetch program's file", "jv_data/20240601", "JR05162411.CSV", "JD05162411.CSV.99999999.part",
       "JR05162411.CSV." + std::to_string(::getpid()) + ".part",
       [](const std::string& top) {
         fetch::LineFile file;
         file.Create(top + "/jv_data/20240601/JR05162411.CSV");
         file.WriteLine("1,2", false);
         file.Close();
       }},
  };
}

TEST(StoreFilesTest, EachWriteLeavesTheFilesItDoesNotWriteAsTheyAre) {
  const std::vector<Write> cases = Writes();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const std::string folder = dir / c.folder;
    // The user's files whose names end as the writers' temporary files do.
    const std::string foreign[] = {folder + "/notes.tmp~", folder + "/notes.ods.tmp~",
                                   folder + "/vantrel.cfg.bak.tmp~"};
    for (const std::string& path : foreign) testsupport::WriteFile(path, "the user's");
    testsupport::WriteFile(folder + "/" + c.leftover, "torn");
    c.write(dir.path());
    for (const std::string& path : foreign) {
      EXPECT_EQ("the user's", base::ReadFileBytes(path)) << path;
    }
    EXPECT_FALSE(base::PathExists(folder + "/" + c.leftover));
  }
}

// A hard link at a write's temporary name (the user's file, a backup tool's copy) is never
// written through: the other file stays byte for byte, and the write is made.
TEST(StoreFilesTest, NoWriteGoesThroughAHardLinkAtItsTemporaryName) {
  for (const Write& c : Writes()) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const std::string notes = dir / (c.folder + "/notes.txt");
    testsupport::WriteFile(notes, "the user's notes");
    std::filesystem::create_hard_link(notes, dir / (c.folder + "/" + c.temp));
    c.write(dir.path());
    EXPECT_EQ("the user's notes", base::ReadFileBytes(notes));
    EXPECT_EQ(1u, std::filesystem::hard_link_count(notes));
    EXPECT_TRUE(base::FileExists(dir / (c.folder + "/" + c.file)));
  }
}

// A write keeps who may read the file it replaces: a private file stays private. A new name
// gets 0644 less the umask.
TEST(StoreFilesTest, EachWriteKeepsThePermissionBitsOfTheFileItReplaces) {
  const testsupport::ScopedUmask umask(022);
  for (const Write& c : Writes()) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const std::string file = dir / (c.folder + "/" + c.file);
    base::MakeDirs(dir / c.folder);
    c.write(dir.path());
    EXPECT_EQ("0644", testsupport::ModeText(file));
    ASSERT_EQ(0, ::chmod(file.c_str(), 0600));
    c.write(dir.path());
    EXPECT_EQ("0600", testsupport::ModeText(file));
  }
}

// A store that is a link to a file that is there is read through, and the write puts a plain
// file in the link's place: a link planted in a shared folder never aims a write elsewhere.
TEST(StoreFilesTest, AStoreThatLinksToAFileIsReadThroughAndReplacedByAPlainFile) {
  testsupport::TempDir dir;
  const std::string other = dir / "other.cfg";
  testsupport::WriteFile(other, viewer::SettingsBytes({"time_200.csv"}) + "tail");
  std::filesystem::create_symlink(other, dir / "vantrel.cfg");
  EXPECT_EQ("time_200.csv", viewer::ReadSettingsStore(dir / "vantrel.cfg")->TimingFile);
  viewer::WriteSettingsFile(dir / "vantrel.cfg", {"time_300b.csv"});
  EXPECT_EQ(viewer::SettingsBytes({"time_200.csv"}) + "tail", base::ReadFileBytes(other));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "vantrel.cfg"));
  EXPECT_EQ(viewer::SettingsBytes({"time_300b.csv"}) + "tail",
            base::ReadFileBytes(dir / "vantrel.cfg"));
}

// A settings file that links to a private file: the plain file that takes the link's place
// holds the private file's bytes behind the record, and is as private as that file: no file
// that holds them may be read by others.
TEST(StoreFilesTest, ALinkToAPrivateFileLeavesNoFileOthersMayReadWithItsBytes) {
  const testsupport::ScopedUmask umask(022);
  testsupport::TempDir dir;
  const std::string secret = "the user's private bytes";
  const std::string other = dir / "private/other.cfg";
  testsupport::WriteFile(other, viewer::SettingsBytes({"time_200.csv"}) + secret);
  ASSERT_EQ(0, ::chmod(other.c_str(), 0600));
  std::filesystem::create_symlink(other, dir / "vantrel.cfg");
  viewer::WriteSettingsFile(dir / "vantrel.cfg", {"time_300b.csv"});
  EXPECT_NE(base::ReadFileBytes(dir / "vantrel.cfg").find(secret), std::string::npos);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (!entry.is_regular_file()) continue;
    if (base::ReadFileBytes(entry.path()).find(secret) == std::string::npos) continue;
    EXPECT_EQ("0600", testsupport::ModeText(entry.path())) << entry.path();
  }
}

TEST(StoreFilesTest, ASettingsFileThatCannotBeLookedAtIsNotWrittenOver) {
  testsupport::TempDir dir;
  const std::string loop = dir / "vantrel.cfg";
  std::filesystem::create_symlink("vantrel.cfg", loop);
  base::MakeDirs(dir / "folder/vantrel.cfg");
  for (const std::string& path : {loop, dir / "folder/vantrel.cfg"}) {
    try {
      viewer::WriteSettingsFile(path, viewer::DefaultSettings());
      ADD_FAILURE() << path;
    } catch (const base::FileError& e) {
      EXPECT_NE(std::string(e.what()).find("\"" + path + "\""), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(loop));
  EXPECT_TRUE(base::DirExists(dir / "folder/vantrel.cfg"));
}

}  // namespace
