/*
 * Turns the settings record into fixed-size bytes and back, finds the settings file beside the
 * program, and reads and writes that file through base's store helpers. Every read decodes through
 * SettingsOfBytes, so a short file throws before any field is read.
 */
#include "viewer/logic/SettingsRecord.h"

#include "base/errors.h"
#include "base/file_names.h"
#include "base/files.h"
#include "base/fixed_record.h"
#include "base/stores.h"

namespace viewer {
namespace {

// A function-local static shared by the getter and setter, so the override exists on first use.
std::string& ProgramPathOverride() {
  static std::string path;
  return path;
}

}  // namespace

SettingsRecord DefaultSettings() { return SettingsRecord{"time_100a.csv"}; }

std::string SettingsBytes(const SettingsRecord& settings) {
  // The buffer starts as 33 zero bytes, and the name is placed at offset 0 with a capacity of 32.
  std::string bytes(SettingsRecord::kSize, '\0');
  base::PutShortString(bytes, 0, SettingsRecord::kTimingFileCapacity, settings.TimingFile);
  return bytes;
}

SettingsRecord SettingsOfBytes(std::string_view bytes, const std::string& file) {
  if (bytes.size() < SettingsRecord::kSize) {
    throw base::FileError("The settings file \"" + base::PathText(file) + "\" holds " +
                          std::to_string(bytes.size()) + " bytes, less than one record (" +
                          std::to_string(SettingsRecord::kSize) + " bytes)");
  }
  return SettingsRecord{base::GetShortString(bytes, 0, SettingsRecord::kTimingFileCapacity)};
}

std::string SettingsFilePath(std::string_view program_path) {
  std::string path(program_path);
  // For "/opt/a.b/viewer" the last dot comes before the last slash, so nothing is cut and the
  // result is "/opt/a.b/viewer.cfg".
  std::size_t slash = path.rfind('/');
  std::size_t dot = path.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    path.erase(dot);
  }
  return path + ".cfg";
}

std::string ViewerProgramPath() {
  const std::string& path = ProgramPathOverride();
  // An empty override, as at start, falls back to base::ProgramPath().
  return path.empty() ? base::ProgramPath() : path;
}

void SetViewerProgramPath(std::string path) { ProgramPathOverride() = std::move(path); }

SettingsRecord ReadSettingsFile(const std::string& path) {
  return SettingsOfBytes(base::ReadFileBytes(path), path);
}

std::optional<SettingsRecord> ReadSettingsStore(const std::string& path) {
  const std::optional<std::string> bytes = base::ReadStore(path, SettingsBytes(DefaultSettings()));
  if (!bytes) return std::nullopt;
  return SettingsOfBytes(*bytes, path);
}

void WriteSettingsFile(const std::string& path, const SettingsRecord& settings) {
  std::string bytes = SettingsBytes(settings);
  // The bytes behind the record stay. A file that cannot be read gives none: the write then
  // leaves it as it is (base::WriteStore).
  try {
    if (std::optional<std::string> old = base::ReadStore(path)) {
      // Only a longer old file adds bytes: with 40 old bytes, bytes 33 to 39 follow the new
      // record.
      if (old->size() > bytes.size()) bytes += old->substr(bytes.size());
    }
  } catch (const base::UnreadableStore&) {
  }
  base::WriteStore(path, bytes);
}

}  // namespace viewer
