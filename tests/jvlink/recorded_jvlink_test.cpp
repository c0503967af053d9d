/*
 * Drives RecordedJVLink, which answers JVLink calls from files under a data folder. Stored data
 * come from stored/<spec>/files.csv, whose lines are name,stamp and an optional download marker,
 * plus the files it names. Real-time data are every plain file in realtime/<spec>/<key>/. Injected
 * results come from faults.csv. Each test follows the required order: JVInit, then JVOpen or
 * JVRTOpen, then JVRead until 0, then JVClose. ReadAll flattens that stream into strings so the
 * tests can check CR LF line endings, file ends, from-date selection, status counts, error codes
 * and the last_problem texts.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "fetch/jvlink/RecordedJVLink.h"
#include "tests/support/deadline.h"
#include "tests/support/temp_dir.h"

namespace jvlink {
namespace {

using testsupport::TempDir;
using testsupport::WriteFile;

// One turn of JVRead as the test sees it: the result and what came with it.
struct Read {
  // As ReadAll treats it: a positive value is the record length, -1 is a file end, 0 is the end of
  // data and any other negative value is an error.
  int rc;
  std::string record;
  std::string file;
  std::string stamp;
};

// The default size is larger than any record here. The stamp is read right after JVRead, so it
// belongs to the file just read or just ended.
Read ReadOnce(RecordedJVLink& jv, int size = 110000) {
  Read r;
  r.rc = jv.JVRead(r.record, size, r.file);
  r.stamp = jv.ReadingFileStamp();
  return r;
}

// Reads until 0 or an error; each record as its text, each file end as "-1 <file> <stamp>".
std::vector<std::string> ReadAll(RecordedJVLink& jv) {
  std::vector<std::string> out;
  // The 1000-turn bound makes a link that never returns 0 fail the test instead of looping
  // forever.
  for (int i = 0; i < 1000; ++i) {
    Read r = ReadOnce(jv);
    if (r.rc > 0) {
      // The length counts the CR LF, so "RA7first\r\n" gives 10.
      EXPECT_EQ(r.rc, static_cast<int>(r.record.size()));
      out.push_back(r.record);
    } else if (r.rc == -1) {
      // Real-time files have an empty stamp, which leaves a trailing space, as in "-1 A.txt ".
      out.push_back("-1 " + r.file + " " + r.stamp);
    } else {
      out.push_back(std::to_string(r.rc));
      return out;
    }
  }
  ADD_FAILURE() << "no end of data";
  return out;
}

class StoredData : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first line has no download marker, so only two of the three files count as downloads.
    // The blank line is passed over. The empty HR file yields only its file end.
    WriteFile(dir / "stored/RACE/files.csv",
              "RAxx20240301.txt,20240302100000\r\n"
              "SExx20240301.txt,20240302100500,download\r\n"
              "\r\n"
              "HRxx20240302.txt,20240303090000,download\r\n");
    WriteFile(dir / "stored/RACE/RAxx20240301.txt", "RA7first\r\nRA7second\r\n");
    // LF-only endings, an empty line and a missing final newline all come back as CR LF records
    // with the empty line dropped.
    WriteFile(dir / "stored/RACE/SExx20240301.txt", "SE7one\n\nSE7two");
    WriteFile(dir / "stored/RACE/HRxx20240302.txt", "");
    // Every open below needs a successful JVInit first.
    ASSERT_EQ(0, jv.JVInit(kSoftwareId));
  }
  int Open(const std::string& from) {
    return jv.JVOpen("RACE", from, 1, read_count, download_count, last_stamp);
  }

  TempDir dir;
  RecordedJVLink jv{dir.path()};
  // Sentinel values let a test see that JVOpen wrote every output, including the zeros and the
  // empty stamp of a failed open.
  int read_count = -9, download_count = -9;
  std::string last_stamp = "x";
};

TEST_F(StoredData, DeliversEveryFileWithItsEndAndThenZero) {
  ASSERT_EQ(0, Open("20240101000000"));
  // read_count counts every listed file, download_count only the marked ones, and last_stamp is
  // the greatest stamp.
  EXPECT_EQ(3, read_count);
  EXPECT_EQ(2, download_count);
  EXPECT_EQ("20240303090000", last_stamp);
  std::vector<std::string> expected = {"RA7first\r\n",
                                       "RA7second\r\n",
                                       "-1 RAxx20240301.txt 20240302100000",
                                       "SE7one\r\n",
                                       "SE7two\r\n",
                                       "-1 SExx20240301.txt 20240302100500",
                                       "-1 HRxx20240302.txt 20240303090000",
                                       "0"};
  EXPECT_EQ(expected, ReadAll(jv));
  // A read after the final 0 returns 0 again rather than an error.
  EXPECT_EQ(0, ReadOnce(jv).rc) << "the end of data stays the end";
}

TEST_F(StoredData, RecordCarriesTheFileNameAndStampOfItsFile) {
  ASSERT_EQ(0, Open("20240101000000"));
  Read r = ReadOnce(jv);
  // 10 is the 8 characters of "RA7first" plus CR LF.
  EXPECT_EQ(10, r.rc);
  EXPECT_EQ("RAxx20240301.txt", r.file);
  EXPECT_EQ("20240302100000", r.stamp);
}

TEST_F(StoredData, FromDateSelectsTheLaterStampsAsText) {
  struct Case {
    std::string from;
    int rc, reads, downloads;
    std::string last;
  } cases[] = {
      {"20240302100000", 0, 2, 2, "20240303090000"},  // equal stamp is not later
      {"20240302100459", 0, 2, 2, "20240303090000"},
      {"20240302100500", 0, 1, 1, "20240303090000"},
      {"20240303090000", -1, 0, 0, ""},
      {"20991231235959", -1, 0, 0, ""},
  };
  // Stamps are compared as text, and only strictly later stamps are selected. From 20240302100459
  // the SE file (…100500) and the HR file are selected, giving 2 and 2. From 20240303090000
  // nothing is later, so the open returns -1 and resets the outputs to 0 and "".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(c.rc, Open(c.from));
    EXPECT_EQ(c.reads, read_count);
    EXPECT_EQ(c.downloads, download_count);
    EXPECT_EQ(c.last, last_stamp);
    // The close between cases is needed because an open while data are open returns kAlreadyOpen.
    jv.JVClose();
  }
}

TEST_F(StoredData, FirstDeliveredFileIsTheFirstSelected) {
  ASSERT_EQ(0, Open("20240302100000"));
  std::vector<std::string> expected = {"SE7one\r\n", "SE7two\r\n",
                                       "-1 SExx20240301.txt 20240302100500",
                                       "-1 HRxx20240302.txt 20240303090000", "0"};
  EXPECT_EQ(expected, ReadAll(jv));
}

TEST_F(StoredData, StatusCountsOneMoreDownloadAtEachCallUpToTheCount) {
  ASSERT_EQ(0, Open("20240101000000"));
  // Each call reports one more download, stopping at download_count (2).
  EXPECT_EQ(1, jv.JVStatus());
  EXPECT_EQ(2, jv.JVStatus());
  EXPECT_EQ(2, jv.JVStatus());
  jv.JVClose();
  // From 20240303000000 only the HR file is later, so it is the only download.
  ASSERT_EQ(0, Open("20240303000000"));
  EXPECT_EQ(1, download_count);
  EXPECT_EQ(1, jv.JVStatus()) << "the count starts anew with each open";
  jv.JVClose();
}

TEST_F(StoredData, StatusWithoutDownloadsIsZero) {
  // The list is rewritten with no download marker, so the status has nothing to count.
  WriteFile(dir / "stored/RACE/files.csv", "RAxx20240301.txt,20240302100000\r\n");
  ASSERT_EQ(0, Open("20240101000000"));
  EXPECT_EQ(0, download_count);
  EXPECT_EQ(0, jv.JVStatus());
}

TEST_F(StoredData, SkipRestOfFileEndsTheCurrentFileOnly) {
  ASSERT_EQ(0, Open("20240101000000"));
  EXPECT_EQ("RA7first\r\n", ReadOnce(jv).record);
  // The skip passes over "RA7second" and leaves the file's end still to be read.
  EXPECT_EQ(0, jv.SkipRestOfFile());
  Read end = ReadOnce(jv);
  EXPECT_EQ(-1, end.rc);
  EXPECT_EQ("RAxx20240301.txt", end.file);
  // Right after a file end there is no rest to pass over: the next file is read whole.
  EXPECT_EQ(0, jv.SkipRestOfFile());
  EXPECT_EQ("SE7one\r\n", ReadOnce(jv).record);
}

TEST_F(StoredData, TooLongRecordIsAnErrorAndStaysForALargerBuffer) {
  ASSERT_EQ(0, Open("20240101000000"));
  Read r = ReadOnce(jv, 10);  // "RA7first" + CR LF needs 10
  EXPECT_EQ(10, r.rc);
  Read too_long = ReadOnce(jv, 10);  // "RA7second" + CR LF needs 11
  // The failed read consumes nothing and leaves the buffer empty, so the same record is offered
  // again.
  EXPECT_EQ(kRecordTooLong, too_long.rc);
  EXPECT_EQ("", too_long.record);
  Read again = ReadOnce(jv, 11);
  EXPECT_EQ(11, again.rc);
  EXPECT_EQ("RA7second\r\n", again.record);
}

TEST_F(StoredData, CloseEndsTheDataAndReopeningStartsAgain) {
  ASSERT_EQ(0, Open("20240101000000"));
  ReadOnce(jv);
  EXPECT_EQ(0, jv.JVClose());
  // After a close, reads and the status answer kNotOpen, while JVClose itself returns 0 even when
  // nothing is open.
  EXPECT_EQ(kNotOpen, ReadOnce(jv).rc);
  EXPECT_EQ(kNotOpen, jv.JVStatus());
  EXPECT_EQ(0, jv.JVClose()) << "closing twice is harmless";
  ASSERT_EQ(0, Open("20240101000000"));
  EXPECT_EQ("RA7first\r\n", ReadOnce(jv).record);
}

TEST_F(StoredData, CallsOutOfOrder) {
  // This object never had JVInit, so opens say kNotInitialized and everything that needs open data
  // says kNotOpen.
  RecordedJVLink fresh(dir.path());
  int rc = 0, dc = 0;
  std::string stamp;
  EXPECT_EQ(kNotInitialized, fresh.JVOpen("RACE", "20240101000000", 1, rc, dc, stamp));
  EXPECT_EQ(kNotInitialized, fresh.JVRTOpen("0B15", "20240301"));
  std::string buffer = "old", name;
  EXPECT_EQ(kNotOpen, fresh.JVRead(buffer, 100, name));
  EXPECT_EQ("", buffer) << "the buffer is made anew by every call";
  EXPECT_EQ(kNotOpen, fresh.JVStatus());
  EXPECT_EQ(kNotOpen, fresh.SkipRestOfFile());
  EXPECT_EQ(0, fresh.JVClose());

  ASSERT_EQ(0, Open("20240101000000"));
  // A second open of either kind is refused while stored data are open.
  EXPECT_EQ(kAlreadyOpen, Open("20240101000000"));
  EXPECT_EQ(kAlreadyOpen, jv.JVRTOpen("0B15", "20240301"));
  EXPECT_EQ("RA7first\r\n", ReadOnce(jv).record) << "the open data are untouched";
}

TEST_F(StoredData, BadParameters) {
  // The from-date must be 14 digits, so 8 digits and a letter are both refused.
  EXPECT_EQ(kBadFromDate, Open("20240101"));
  EXPECT_EQ(kBadFromDate, Open("2024010100000x"));
  EXPECT_EQ(kBadDataSpec,
            jv.JVOpen("../RACE", "20240101000000", 1, read_count, download_count, last_stamp));
  EXPECT_EQ(kBadDataSpec,
            jv.JVOpen("", "20240101000000", 1, read_count, download_count, last_stamp));
  // The final open still succeeds, so this failed JVInit did not undo the earlier one.
  EXPECT_EQ(kBadSoftwareId, jv.JVInit(""));
  EXPECT_EQ(0, Open("20240101000000")) << "failed opens leave nothing open";
}

TEST_F(StoredData, DataSpecWithoutRecordingHasNoData) {
  // A spec with no recording folder means no data, not damaged data.
  EXPECT_EQ(kNoData,
            jv.JVOpen("DIFF", "20240101000000", 1, read_count, download_count, last_stamp));
}

TEST_F(StoredData, MalformedRecordingsAreDamagedData) {
  struct Case {
    std::string files_csv;
    std::string problem;
  } cases[] = {
      {"RAxx20240301.txt\r\n", "expected name,stamp"},
      {"RAxx20240301.txt,2024030210\r\n", "time stamp '2024030210' is not 14 digits"},
      {"RAxx20240301.txt,20240302100000,later\r\n", "third field 'later'"},
      {"../RAxx20240301.txt,20240302100000\r\n", "is not a file name"},
      {"missing.txt,20240302100000\r\n", "missing.txt is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files_csv);
    WriteFile(dir / "stored/RACE/files.csv", c.files_csv);
    // Each damage is found at open time, including a listed file that does not exist. last_problem
    // only has to contain the reason.
    EXPECT_EQ(kDamagedData, Open("20240101000000"));
    EXPECT_NE(std::string::npos, jv.last_problem().find(c.problem)) << jv.last_problem();
  }
}

TEST_F(StoredData, UnreadableFileListIsDamagedData) {
  std::filesystem::remove(dir / "stored/RACE/files.csv");
  // A folder where files.csv should be makes the list unreadable.
  std::filesystem::create_directory(dir / "stored/RACE/files.csv");
  EXPECT_EQ(kDamagedData, Open("20240101000000"));
  EXPECT_NE(std::string::npos, jv.last_problem().find("files.csv"));
}

TEST_F(StoredData, RecordedFileVanishedBeforeReadingIsAReadError) {
  ASSERT_EQ(0, Open("20240101000000"));
  std::filesystem::remove(dir / "stored/RACE/RAxx20240301.txt");
  // A file that was present at open but gone at the first read turns that read into kDamagedData.
  EXPECT_EQ(kDamagedData, ReadOnce(jv).rc);
}

// A recorded file that is a pipe is told at once as not a file, never waited on.
TEST_F(StoredData, ARecordedFileThatIsAPipeIsDamagedDataAtOnce) {
  const std::string file = dir / "stored/RACE/RAxx20240301.txt";
  std::filesystem::remove(file);
  ASSERT_EQ(0, ::mkfifo(file.c_str(), 0644));
  // The deadline guards against the test hanging if the pipe were opened and waited on.
  const testsupport::Deadline deadline(20);
  EXPECT_EQ(kDamagedData, Open("20240101000000"));
  EXPECT_EQ("\"" + file + "\" is not a file", jv.last_problem());
}

class RealTimeData : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(0, jv.JVInit(kSoftwareId)); }
  TempDir dir;
  RecordedJVLink jv{dir.path()};
};

// Names compare byte by byte, so "A.txt" (0x41) comes before "a.txt", which comes before "b.txt".
// The sub folder is skipped, and LF endings become CR LF.
TEST_F(RealTimeData, FilesComeInByteOrderOfTheirNames) {
  std::string key = dir / "realtime/0B41/2024030105010211";
  WriteFile(key + "/b.txt", "O1 b1\r\nO1 b2\r\n");
  WriteFile(key + "/A.txt", "O1 A1\n");
  WriteFile(key + "/a.txt", "O1 a1\n");
  std::filesystem::create_directory(key + "/sub");  // folders are not files
  ASSERT_EQ(0, jv.JVRTOpen("0B41", "2024030105010211"));
  std::vector<std::string> expected = {"O1 A1\r\n", "-1 A.txt ", "O1 a1\r\n", "-1 a.txt ",
                                       "O1 b1\r\n", "O1 b2\r\n", "-1 b.txt ", "0"};
  EXPECT_EQ(expected, ReadAll(jv));
  EXPECT_EQ(0, jv.JVClose());
  ASSERT_EQ(0, jv.JVRTOpen("0B41", "2024030105010211")) << "reopening works";
  EXPECT_EQ("O1 A1\r\n", ReadOnce(jv).record);
}

TEST_F(RealTimeData, ARecordedFileThatIsAPipeIsDamagedDataAtOnce) {
  const std::string key = dir / "realtime/0B41/2024030105010211";
  std::filesystem::create_directories(key);
  ASSERT_EQ(0, ::mkfifo((key + "/a.txt").c_str(), 0644));
  const testsupport::Deadline deadline(20);
  // Unlike stored data, the pipe is not checked at open time; it is found at the first read.
  ASSERT_EQ(0, jv.JVRTOpen("0B41", "2024030105010211"));
  EXPECT_EQ(kDamagedData, ReadOnce(jv).rc);
  EXPECT_EQ("\"" + key + "/a.txt\" is not a file", jv.last_problem());
}

TEST_F(RealTimeData, MissingFolderHasNoDataAndEmptyFolderEndsAtOnce) {
  // A missing key folder is kNoData, while an existing empty folder opens and ends at the first
  // read.
  EXPECT_EQ(kNoData, jv.JVRTOpen("0B15", "20240301"));
  std::filesystem::create_directories(dir / "realtime/0B15/20240301");
  ASSERT_EQ(0, jv.JVRTOpen("0B15", "20240301"));
  EXPECT_EQ(0, ReadOnce(jv).rc);
  EXPECT_EQ(kNotOpen, jv.JVStatus()) << "the download state belongs to stored data";
}

TEST_F(RealTimeData, KeysThatLeadElsewhereAreRefused) {
  WriteFile(dir / "realtime/0B15/x.txt", "RA\n");
  // Empty keys, ".." and keys containing a slash or space are refused before any folder is looked
  // at.
  for (const std::string key : {"", "..", "../0B15", "2024/0301", "2024 0301"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(kBadKey, jv.JVRTOpen("0B15", key));
  }
  EXPECT_EQ(kBadDataSpec, jv.JVRTOpen("..", "0B15"));
}

TEST(RecordedJVLinkFaults, TheNthCallReturnsTheResultInstead) {
  TempDir dir;
  // Each line is method,n,result: the nth call of that method returns result without doing its
  // work.
  WriteFile(dir / "faults.csv",
            "JVInit,1,-101\r\nJVRead,2,-502\r\nJVRTOpen,3,-1\r\nJVClose,1,-9\r\n"
            "JVSetUIProperties,1,-100\r\n");
  WriteFile(dir / "realtime/0B15/20240301/f.txt", "R1\nR2\n");
  RecordedJVLink jv(dir.path());
  EXPECT_EQ(-101, jv.JVInit(kSoftwareId));
  EXPECT_EQ(kNotInitialized, jv.JVRTOpen("0B15", "20240301")) << "a faulted JVInit did nothing";
  EXPECT_EQ(0, jv.JVInit(kSoftwareId));
  EXPECT_EQ(0, jv.JVRTOpen("0B15", "20240301"));
  std::string buffer, name;
  EXPECT_EQ(4, jv.JVRead(buffer, 100, name));
  // The faulted second read empties the buffer but does not take R2, which the third read then
  // returns.
  EXPECT_EQ(-502, jv.JVRead(buffer, 100, name));
  EXPECT_EQ("", buffer);
  EXPECT_EQ(4, jv.JVRead(buffer, 100, name)) << "the faulted read passed over no record";
  EXPECT_EQ("R2\r\n", buffer);
  EXPECT_EQ(-9, jv.JVClose());
  EXPECT_EQ(-1, jv.JVRTOpen("0B15", "20240301")) << "a faulted JVClose still ends the data";
  EXPECT_EQ(0, jv.JVClose());
  EXPECT_EQ(-100, jv.JVSetUIProperties());
  EXPECT_EQ(0, jv.JVSetUIProperties());
}

TEST(RecordedJVLinkFaults, StatusFaultDoesNotAdvanceTheDownload) {
  TempDir dir;
  WriteFile(dir / "faults.csv", "JVStatus,2,-201\nJVOpen,2,-504\n");
  WriteFile(dir / "stored/RACE/files.csv",
            "a20240301,20240302000000,download\n"
            "b20240301,20240302000001,download\n");
  WriteFile(dir / "stored/RACE/a20240301", "x\n");
  WriteFile(dir / "stored/RACE/b20240301", "y\n");
  RecordedJVLink jv(dir.path());
  ASSERT_EQ(0, jv.JVInit(kSoftwareId));
  int rc = 0, dc = 0;
  std::string stamp;
  ASSERT_EQ(0, jv.JVOpen("RACE", "20240101000000", 1, rc, dc, stamp));
  EXPECT_EQ(1, jv.JVStatus());
  // The faulted status does not advance the count, so the next call gives 2 rather than going past
  // it.
  EXPECT_EQ(-201, jv.JVStatus());
  EXPECT_EQ(2, jv.JVStatus());
  jv.JVClose();
  // The faulted second open still resets the outputs and leaves nothing open.
  EXPECT_EQ(-504, jv.JVOpen("RACE", "20240101000000", 1, rc, dc, stamp));
  EXPECT_EQ(0, dc);
  EXPECT_EQ("", stamp);
  EXPECT_EQ(0, jv.JVOpen("RACE", "20240101000000", 1, rc, dc, stamp)) << "nothing was left open";
}

TEST(RecordedJVLinkFaults, MalformedFaultListFailsTheCallWithItsLine) {
  struct Case {
    std::string line;
    std::string problem;
  } cases[] = {
      {"JVRead,1", "line 1: expected method,n,result"},
      {"JVFoo,1,-1", "unknown method 'JVFoo'"},
      {"JVRead,0,-1", "call number '0'"},
      {"JVRead,1,x", "result 'x'"},
      {"JVRead,1,5", "cannot claim a record"},
  };
  // Each case gets its own folder and object, because the fault list is read at the first call
  // (JVInit) and a bad line throws base::Error naming the line and its fault.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TempDir dir;
    WriteFile(dir / "faults.csv", c.line + "\r\n");
    RecordedJVLink jv(dir.path());
    try {
      jv.JVInit(kSoftwareId);
      ADD_FAILURE() << "no error";
    } catch (const base::Error& e) {
      EXPECT_NE(std::string::npos, std::string(e.what()).find(c.problem)) << e.what();
    }
  }
}

TEST(RecordedJVLinkDialog, ShowsTheDataFolderAndReturnsZero) {
  TempDir dir;
  std::vector<std::string> shown;
  // The callback receives the dialog text, which must name the data folder. The object without a
  // callback still returns 0.
  RecordedJVLink jv(dir.path(), [&](const std::string& text) { shown.push_back(text); });
  EXPECT_EQ(0, jv.JVSetUIProperties());
  ASSERT_EQ(1u, shown.size());
  EXPECT_NE(std::string::npos, shown[0].find(dir.path()));
  RecordedJVLink silent(dir.path());
  EXPECT_EQ(0, silent.JVSetUIProperties());
}

TEST(RecordedJVLinkFactory, DataFolderFromTheEnvironmentElseJvlinkData) {
  const char* old = std::getenv("JVLINK_DATA");
  std::string saved = old ? old : "";
  setenv("JVLINK_DATA", "/some/where", 1);
  EXPECT_EQ("/some/where", DataFolderFromEnvironment());
  setenv("JVLINK_DATA", "", 1);
  // An empty value counts as unset and falls back to the relative "jvlink_data".
  EXPECT_EQ("jvlink_data", DataFolderFromEnvironment());
  unsetenv("JVLINK_DATA");
  EXPECT_EQ("jvlink_data", DataFolderFromEnvironment());

  TempDir dir;
  WriteFile(dir / "jvlink_data/realtime/0B15/20240301/f", "RA\n");
  // The current directory is moved into the temp folder so that MakeJVLink's relative jvlink_data
  // finds the written real-time file.
  testsupport::ScopedCurrentDir cwd(dir.path());
  std::unique_ptr<JVLink> jv = MakeJVLink();
  ASSERT_EQ(0, jv->JVInit(kSoftwareId));
  EXPECT_EQ(0, jv->JVRTOpen("0B15", "20240301"));
  // The variable is restored only if it was set before the test; otherwise it stays unset.
  if (old) setenv("JVLINK_DATA", saved.c_str(), 1);
}

}  // namespace
}  // namespace jvlink
