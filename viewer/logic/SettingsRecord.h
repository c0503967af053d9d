// The viewer's settings: one fixed-size record of 33 bytes (a length byte and 32 bytes: the
// name of the current odds-timing file in gt_data, the file system's bytes of it), kept in
// the program's own path with the extension ".cfg", beside the program.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

struct SettingsRecord {
  static constexpr std::size_t kSize = 33;
  static constexpr std::size_t kTimingFileCapacity = 32;
  std::string TimingFile;  // at most 32 bytes when stored (base::CutName)
};

// TimingFile "time_100a.csv".
SettingsRecord DefaultSettings();

// The record's bytes, and the record of the first 33 bytes (a shorter text throws
// base::FileError naming the file).
std::string SettingsBytes(const SettingsRecord& settings);
SettingsRecord SettingsOfBytes(std::string_view bytes, const std::string& file);

// The program's path with its extension replaced by ".cfg" (added when it has none; a dot
// in a folder name is not an extension).
std::string SettingsFilePath(std::string_view program_path);

// The path of the running program, through which the settings file is found. Tests point
// it elsewhere; an empty text goes back to the real one.
std::string ViewerProgramPath();
void SetViewerProgramPath(std::string path);

// Reads the record of the file; a missing file or one shorter than a record throws
// base::FileError naming it.
SettingsRecord ReadSettingsFile(const std::string& path);
// The record of the settings file as the viewer's start reads it: none when nothing has its
// name. One that cannot be read throws base::UnreadableStore (the run then goes on with the
// defaults, and no write of the run goes over the file); one shorter than a record throws
// base::FileError.
std::optional<SettingsRecord> ReadSettingsStore(const std::string& path);
// Writes the record as the file's first 33 bytes, keeping any bytes behind them, never
// leaving the file half-written; a missing file is made. A file that could not be read in
// this run is not written over (base::WriteStore): a write of other settings than the
// defaults then throws base::StoreNotWritten; anything else than a plain file at the path
// fails the write with base::FileError.
void WriteSettingsFile(const std::string& path, const SettingsRecord& settings);

}  // namespace viewer
