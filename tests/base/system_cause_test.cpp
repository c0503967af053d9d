// The system's cause of a failure in a message: the user's language, as Shift-JIS text.
#include <gtest/gtest.h>
#include <locale.h>

#include <cerrno>
#include <clocale>
#include <cstring>
#include <functional>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "tests/support/scoped_env.h"
#include "tests/support/sjis_assert.h"
#include "tests/support/system_language.h"
#include "tests/support/temp_dir.h"

namespace {

// A C environment's causes are the system's English texts as they are, as a program's are
// once its locale is set from that environment (which then takes no LANGUAGE).
TEST(SystemCause, AProgramInACEnvironmentGivesTheSystemsTextUnchanged) {
  testsupport::ScopedEnv c({{"LC_ALL", "C"}, {"LANGUAGE", "ja"}});
  const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  for (int error : {ENOENT, EACCES, ENOSPC, 9999}) {
    EXPECT_EQ(std::string(::strerror_l(error, c_locale)), base::SystemCause(error)) << error;
  }
  ::freelocale(c_locale);
}

// On a Japanese desktop the messages read the Japanese cause, those before the application
// object sets the process's locale as well as those after it.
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
  for (bool process_locale_set : {false, true}) {
    if (process_locale_set) japanese.SetProcessLocale();
    for (const auto& c : cases) {
      try {
        c.fail();
        ADD_FAILURE() << c.text;
      } catch (const base::FileError& e) {
        EXPECT_SJIS_EQ(c.text, e.what()) << "process locale " << std::setlocale(LC_ALL, nullptr);
      }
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
