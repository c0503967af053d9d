/*
 * Tests base's file and date helpers, mostly against a temporary directory. They cover line
 * splitting, whole-file atomic writes and their cleanup of other writers' leftovers, and setting
 * damaged files aside. They also check that failures name the file and the system's cause, and
 * that what is not a plain file is rejected. The date tests cover DOS-packed file ages, calendar
 * arithmetic, date parsing, two-digit years and the settable clock.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "base/dates.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/sjis.h"
#include "tests/support/deadline.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::Utf8;

// Sorted because the tests do not rely on the order of base::ListEntries.
std::vector<std::string> Sorted(const std::string& folder) {
  std::vector<std::string> names = base::ListEntries(folder);
  std::sort(names.begin(), names.end());
  return names;
}

// CR LF is a single line end, and a final line end adds no empty line. An empty text yields no
// lines.
TEST(Files, LinesEndAtCrLfLfOrCr) {
  using L = std::vector<std::string>;
  EXPECT_EQ((L{"a", "b", "c"}), base::SplitLines("a\r\nb\nc"));
  EXPECT_EQ((L{"a", "", "b"}), base::SplitLines("a\r\n\r\nb\r\n"));
  EXPECT_EQ((L{"a", "b"}), base::SplitLines("a\rb\r"));
  EXPECT_EQ(L{}, base::SplitLines(""));
  // "\n\r" is two line ends, LF then CR, so an empty line lies between "a" and "b".
  EXPECT_EQ((L{"a", "", "b", "c"}), base::SplitLines("a\n\rb\r\nc\n"));
  EXPECT_EQ((std::vector<std::string_view>{"a", "", "b"}), base::LineViews("a\n\rb"));
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  testsupport::TempDir dir;
  std::string path = dir / "r.ods";
  // A 100-byte file replaced by "bc" must read as just "bc", with no trailing 'a' bytes and no
  // ".tmp~" left beside it.
  base::WriteFileAtomic(path, std::string(100, 'a'));
  base::WriteFileAtomic(path, "bc");
  EXPECT_EQ("bc", base::ReadFileBytes(path));
  EXPECT_EQ(std::vector<std::string>{"r.ods"}, base::ListEntries(dir.path()));
}

// The files of one kind that a write names: race records, as the viewer's day folder holds.
bool IsRecordName(std::string_view name) { return name.size() == 12 && name.ends_with(".ods"); }

TEST(Files, AtomicWriteRemovesOnlyTheLeftoversOfKilledWritersOfTheFilesItNames) {
  testsupport::TempDir dir;
  // A killed viewer's leftover, the temporary file of a writer that is still at work, and
  // the user's own files whose names end alike.
  testsupport::WriteFile(dir / "05020401.ods.tmp~", "torn");
  // The returned fd holds the lock as a still-running writer would, until the ::close below.
  const int live = base::CreateLockedFile(dir / "05020402.ods.tmp~", dir / "05020402.ods").fd;
  ASSERT_GE(live, 0);
  testsupport::WriteFile(dir / "05020403.ods", "kept");
  testsupport::WriteFile(dir / "notes.tmp~", "the user's");
  testsupport::WriteFile(dir / "x.ods.tmp~", "the user's too");
  // A write that names no files removes only its own leftover.
  testsupport::WriteFile(dir / "05020404.ods.tmp~", "torn");
  // Without a name test, only the write's own leftover "05020404.ods.tmp~" goes; the killed
  // writer's "05020401.ods.tmp~" stays.
  base::WriteFileAtomic(dir / "05020404.ods", "new");
  EXPECT_TRUE(base::PathExists(dir / "05020401.ods.tmp~"));
  EXPECT_FALSE(base::PathExists(dir / "05020404.ods.tmp~"));

  // With IsRecordName, the unlocked leftover of 05020401 is removed. The locked one of 05020402
  // stays, and live still names it. "x.ods.tmp~" survives because "x.ods" fails the 12-character
  // test.
  base::WriteFileAtomic(dir / "05020404.ods", "newer", IsRecordName);
  EXPECT_FALSE(base::PathExists(dir / "05020401.ods.tmp~"));
  EXPECT_TRUE(base::NamesFile(dir / "05020402.ods.tmp~", live));
  EXPECT_EQ("kept", base::ReadFileBytes(dir / "05020403.ods"));
  EXPECT_EQ("newer", base::ReadFileBytes(dir / "05020404.ods"));
  EXPECT_EQ("the user's", base::ReadFileBytes(dir / "notes.tmp~"));
  EXPECT_EQ("the user's too", base::ReadFileBytes(dir / "x.ods.tmp~"));
  ::close(live);
  // Once live is closed its lock is gone, so this write also clears "05020402.ods.tmp~".
  base::WriteFileAtomic(dir / "05020404.ods", "newest", IsRecordName);
  EXPECT_EQ((std::vector<std::string>{"05020403.ods", "05020404.ods", "notes.tmp~", "x.ods.tmp~"}),
            Sorted(dir.path()));
}

TEST(Files, SetAsideNeverReplacesAnEntry) {
  testsupport::TempDir dir;
  const std::string path = dir / "05020405.ods";
  testsupport::WriteFile(path, "first");
  // Each call takes the next free name: ".damaged", then ".damaged.2", then ".damaged.3". A folder
  // is moved aside as well as a file.
  EXPECT_EQ(path + ".damaged", base::SetAside(path, "damaged"));
  testsupport::WriteFile(path, "second");
  EXPECT_EQ(path + ".damaged.2", base::SetAside(path, "damaged"));
  base::MakeDirs(path + "/inside");  // a folder in the file's place
  EXPECT_EQ(path + ".damaged.3", base::SetAside(path, "damaged"));
  EXPECT_FALSE(base::PathExists(path));
  EXPECT_EQ("first", base::ReadFileBytes(path + ".damaged"));
  EXPECT_EQ("second", base::ReadFileBytes(path + ".damaged.2"));
  EXPECT_TRUE(base::DirExists(path + ".damaged.3/inside"));
  try {
    // With nothing at the path, the FileError must still name it.
    base::SetAside(path, "damaged");  // nothing there any more
    FAIL();
  } catch (const base::FileError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
}

TEST(Files, FailuresNameTheFile) {
  testsupport::TempDir dir;
  try {
    base::ReadFileBytes(dir / "missing.csv");
    FAIL();
  } catch (const base::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.csv"), std::string::npos);
  }
  // Missing parent folders fail the write; they are not created.
  EXPECT_THROW(base::WriteFileAtomic(dir / "no/such/dir/x", "a"), base::FileError);
}

// A folder whose name is not ASCII reads as it is in the failures' texts (Shift-JIS), and
// the system's cause still follows the name.
TEST(Files, FailuresNameAFolderOfAnyNameAsItReads) {
  testsupport::TempDir dir;
  const std::string folder = dir / Utf8(u8"フォルダ");
  base::MakeDirs(folder);
  // The expected cause is strerror's text for ENOENT in the test's locale.
  const std::string missing = std::strerror(ENOENT);
  const struct {
    std::function<void()> fail;
    std::string text;  // UTF-8
  } cases[] = {
      {[&] { base::ReadFileBytes(folder + "/missing.csv"); },
       "Cannot open file \"" + folder + "/missing.csv\". " + missing},
      {[&] { base::WriteFileAtomic(folder + "/none/05020401.ods", "a"); },
       "Cannot create file \"" + folder + "/none/05020401.ods\": its temporary file \"" + folder +
           "/none/05020401.ods.tmp~\" cannot be made. " + missing},
      {[&] { base::SetAside(folder + "/05020405.ods", "damaged"); },
       "Cannot rename \"" + folder + "/05020405.ods\". " + missing},
      {[&] { base::ReadFileBytes(folder + Utf8(u8"/é.csv")); },  // a character without Shift-JIS
       "Cannot open file \"" + folder + "/?.csv\". " + missing},
  };
  for (const auto& c : cases) {
    try {
      c.fail();
      ADD_FAILURE() << c.text;
    } catch (const base::FileError& e) {
      // e.what() is Shift-JIS, so it is converted back to UTF-8 before comparing. "é" has no
      // Shift-JIS code and so reads as "?".
      EXPECT_EQ(c.text, base::SjisToUtf8(e.what()));
    }
  }
}

// What cannot be read says why; "not there" is told apart from "cannot look".
TEST(Files, FailuresTellTheSystemsCause) {
  testsupport::TempDir dir;
  // A folder named like a CSV file must fail as "is not a file", not as missing.
  base::MakeDirs(dir / "folder.csv");
  try {
    base::ReadFileBytes(dir / "folder.csv");
    FAIL();
  } catch (const base::FileError& e) {
    EXPECT_EQ("\"" + dir / "folder.csv" + "\" is not a file", e.what());
  }
  testsupport::WriteFile(dir / "a.csv", "a");
  // "loop" is a link to itself, so any path through it fails with ELOOP.
  std::filesystem::create_directory_symlink("loop", dir / "loop");
  EXPECT_TRUE(base::FileOrNothing(dir / "a.csv"));
  // Missing files, even under missing folders, give false rather than throwing.
  EXPECT_FALSE(base::FileOrNothing(dir / "missing.csv"));
  EXPECT_FALSE(base::FileOrNothing(dir / "no/such/folder/a.csv"));
  // Paths that cannot be looked at throw instead of giving false: through the self-link (ELOOP), a
  // 300-character name (ENAMETOOLONG in WholeFileWriter's equivalent case) and a name under a
  // plain file (ENOTDIR).
  for (const std::string& path :
       {dir / "loop/DG.CSV", dir / std::string(300, 'x'), dir / "a.csv/b.csv"}) {
    try {
      base::FileOrNothing(path);
      ADD_FAILURE() << path;
    } catch (const base::FileError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

// Every reader opens without waiting and reads only a plain file: a pipe (which would wait
// for a writer for good), a device or a folder is told at once as not a file.
TEST(Files, NoReaderWaitsOnAPipeOrReadsWhatIsNoFile) {
  testsupport::TempDir dir;
  const std::string pipe = dir / "DE240601.CSV";
  // A FIFO with no writer; a blocking open for reading would wait forever.
  ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0644));
  base::MakeDirs(dir / "folder.CSV");
  // Bounds the loop so that a reader which waits on the pipe fails the test rather than hanging
  // it.
  const testsupport::Deadline deadline(10);
  // /dev/zero is a device that would read without end if accepted.
  for (const std::string& path : {pipe, std::string("/dev/zero"), dir / "folder.CSV"}) {
    const std::string expected = "\"" + path + "\" is not a file";
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { base::ReadFileBytes(path); }, [&] { base::ReadLines(path); },
             [&] { base::ReadFileBuffer(path); }}) {
      try {
        read();
        ADD_FAILURE() << path;
      } catch (const base::FileError& e) {
        EXPECT_EQ(expected, e.what());
      }
    }
  }
}

TEST(Files, FileAgeIsPackedDosTime) {
  testsupport::TempDir dir;
  std::string path = dir / "f";
  testsupport::WriteFile(path, "x");
  int32_t age = base::FileAgeDos(path);
  base::Date today = base::Today();
  // DOS packing puts the years since 1980 in bits 25 to 31 and the month in bits 21 to 24; e.g.
  // 2026 gives 46.
  EXPECT_EQ(today.year - 1980, (age >> 25) & 0x7F);
  EXPECT_EQ(today.month, (age >> 21) & 0x0F);
  // -1 stands for a file that is not there.
  EXPECT_EQ(-1, base::FileAgeDos(dir / "none"));
}

TEST(Dates, CalendarArithmetic) {
  EXPECT_EQ((base::Date{2016, 2, 29}), base::AddDays({2016, 3, 1}, -1));
  EXPECT_EQ((base::Date{2015, 12, 31}), base::AddDays({2016, 1, 1}, -1));
  // AddMonths clamps to the month's last day: March 31, 2016 minus one month is February 29, a
  // leap day.
  EXPECT_EQ((base::Date{2016, 2, 29}), base::AddMonths({2016, 3, 31}, -1));
  EXPECT_EQ((base::Date{2015, 12, 5}), base::AddMonths({2016, 1, 5}, -1));
  EXPECT_EQ("20160305", base::Yyyymmdd({2016, 3, 5}));
  EXPECT_EQ("2016/03/05", base::SlashedDate({2016, 3, 5}));
}

TEST(Dates, ParseDateAcceptsOnlyRealDates) {
  EXPECT_EQ((base::Date{2016, 3, 5}), base::ParseDate("20160305"));
  EXPECT_EQ((base::Date{2016, 3, 5}), base::ParseDate("2016/03/05"));
  // Only real dates in the forms "yyyymmdd" and "yyyy/mm/dd" parse; February 30 and dashes give
  // nullopt.
  EXPECT_EQ(std::nullopt, base::ParseDate("20160230"));
  EXPECT_EQ(std::nullopt, base::ParseDate("abc"));
  EXPECT_EQ(std::nullopt, base::ParseDate("2016-03-05"));
}

TEST(Dates, TwoDigitYearsLieWithinFiftyYears) {
  // With 2026 the window runs from 1976 to 2075, so 76 gives 1976 and 75 gives 2075.
  EXPECT_EQ(2016, base::ExpandTwoDigitYear(16, 2026));
  EXPECT_EQ(1976, base::ExpandTwoDigitYear(76, 2026));
  EXPECT_EQ(2075, base::ExpandTwoDigitYear(75, 2026));
}

TEST(Dates, ClockCanBeSet) {
  base::SetClock([] { return base::DateTime{{2020, 1, 2}, 3, 4, 5}; });
  EXPECT_EQ((base::Date{2020, 1, 2}), base::Today());
  // An empty function restores the system clock, so later tests see the real date again.
  base::SetClock({});
  EXPECT_GE(base::Today().year, 2024);
}

}  // namespace
