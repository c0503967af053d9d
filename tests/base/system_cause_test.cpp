// The system's cause of a failure in a message: the user's language, as Shift-JIS text.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/system_language.h"
#include "tests/support/temp_dir.h"

namespace {

// The C locale's causes are the system's English texts as they are.
TEST(SystemCause, TheCLocaleGivesTheSystemsTextUnchanged) {
  ASSERT_STREQ("C", std::setlocale(LC_ALL, nullptr));
  for (int error : {ENOENT, EACCES, ENOSPC, 9999}) {
    EXPECT_EQ(std::string(std::strerror(error)), base::SystemCause(error)) << error;
  }
}

// On a Japanese desktop the messages read the Japanese cause.
TEST(SystemCause, AMessageOnAJapaneseDesktopGivesTheJapaneseCauseAsShiftJis) {
  testsupport::SystemLanguage japanese("ja");
  if (!japanese.translated()) GTEST_SKIP() << testsupport::SystemLanguage::kMissing;
  testsupport::TempDir dir;
  const std::string missing = "そのようなファイルやディレクトリはありません";
  const struct {
    std::function<void()> fail;
    std::string text;
  } cases[] = {
      {[&] { base::ReadFileBytes(dir / "missing.csv"); },
       "Cannot open file \"" + dir.path() + "/missing.csv\". " + missing},
      {[&] { base::WriteFileAtomic(dir / "none/05020401.ods", "a"); },
       "Cannot create file \"" + dir.path() + "/none/05020401.ods\": its temporary file \"" +
           dir.path() + "/none/05020401.ods.tmp~\" cannot be made. " + missing},
  };
  for (const auto& c : cases) {
    try {
      c.fail();
      ADD_FAILURE() << c.text;
    } catch (const base::FileError& e) {
      EXPECT_SJIS_EQ(c.text, e.what());
    }
  }
}

// A character of the user's language that code page 932 lacks is "?"; the failed conversion
// leaves errno as it was, for the rest of the message.
TEST(SystemCause, ACharacterCodePage932LacksIsAQuestionMarkAndErrnoStays) {
  testsupport::SystemLanguage french("fr");
  if (!french.translated()) GTEST_SKIP() << testsupport::SystemLanguage::kMissing;
  errno = EINTR;
  EXPECT_SJIS_EQ("Permission non accord?e", base::SystemCause(EACCES));
  EXPECT_EQ(EINTR, errno);
}

}  // namespace
