// The errors that end an event handler: a file that cannot be opened or is short, a text
// that is not a number, an index outside a list. The window layer shows what() to the user.
// Also the system's cause of a failure, as such a message names it.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileError : public Error {
 public:
  using Error::Error;
};

class ConversionError : public Error {
 public:
  using Error::Error;
};

// "'abc' is not a valid integer value" and its kin: the texts name the value that failed.
ConversionError NotAnInteger(std::string_view text);
ConversionError NotAFloat(std::string_view text);
ConversionError NotATime(std::string_view text);
ConversionError NotADate(std::string_view text);
Error IndexOutOfBounds(long index);

// The system's text for an errno value, for a message that names the cause of a failure: in
// the user's language (the locale the environment names, LC_ALL, LC_MESSAGES, LANG and
// LANGUAGE, also before the process's locale is set from it), converted from that locale's
// codeset to Shift-JIS ("?" for a character code page 932 lacks).
// errno is left as it was, so one expression can name the path and the cause.
std::string SystemCause(int error);

}  // namespace base
