#pragma once
// Per-user preferences in an INI file in the user's config folder
// (~/.config/Sektorix/Sektorix.ini unless XDG_CONFIG_HOME says otherwise).
// Each value carries its type in the file ("dword:", "hex:", "sz:"), so a
// value of another type reads as missing.
//
// The file is read afresh for every call and written at once, through a
// temporary file (never in place), by every change: nothing is pending, a failed write leaves
// the file as it was, and a file that is missing, unreadable or garbled only
// makes its values read as missing. A file that exists but cannot be read
// whole (no permission, larger than any settings file) or is marked read-only
// is never overwritten, and neither is a file that a change would make larger
// than the reader accepts. A change that cannot be written is told on stderr
// (once, until a write succeeds again) and kept for the program to tell the
// user.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/PreferenceStore.h"
#include "platform/IniDocument.h"

class SettingsStore : public PreferenceStore {
 public:
  SettingsStore();                                 // the user's own file
  explicit SettingsStore(const QString& iniPath);  // a given file (tests, commands)
  ~SettingsStore() override;

  QString FilePath() const;
  // False when the last change could not be written (true before any).
  bool Flush();

  std::optional<PreferenceBytes> ReadBinary(std::string_view key, std::string_view name) override;
  std::optional<std::int32_t> ReadInteger(std::string_view key, std::string_view name) override;
  std::optional<std::string> ReadText(std::string_view key, std::string_view name) override;
  bool WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) override;
  bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value) override;
  bool WriteText(std::string_view key, std::string_view name, std::string_view value) override;
  bool DeleteValue(std::string_view key, std::string_view name) override;

  // The value names of a key in the order the file lists them ("MRU Items").
  std::vector<std::string> ValueNames(std::string_view key) override;
  // Removes a key with all its values; true when the file no longer holds it.
  bool DeleteKey(std::string_view key) override;
  // "the file is read-only (/home/u/.config/Sektorix/Sektorix.ini)".
  std::string UnsavedReason() const override;

  // Larger files are not settings files; they are left alone.
  static constexpr qint64 kMaxFileSize = 1 << 20;

 private:
  std::optional<std::string> Raw(std::string_view key, std::string_view name);
  bool Put(std::string_view key, std::string_view name, const std::string& encoded);
  std::optional<IniDocument> Load() const;
  bool Change(const std::function<bool(IniDocument&)>& edit);
  QString TryChange(const std::function<bool(IniDocument&)>& edit);  // the reason it failed, or empty
  QString path_;
  bool lastWriteOk_ = true;
  bool reported_ = false;  // the current run of failed writes has been told on stderr
  QString unsaved_;        // the first failure of this run, with the file
};
