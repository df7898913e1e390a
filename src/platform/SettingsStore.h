#pragma once
// Per-user preferences in an INI file in the user's config folder
// (~/.config/Sektorix/Sektorix.ini unless XDG_CONFIG_HOME says otherwise).
// Each value carries its type in the file ("dword:", "hex:", "sz:"), so a
// value of another type reads as missing.
#include <QString>
#include <memory>

#include "core/PreferenceStore.h"

class QSettings;

class SettingsStore : public PreferenceStore {
 public:
  SettingsStore();                               // the user's own file
  explicit SettingsStore(const QString& iniPath);  // a given file (tests, commands)
  ~SettingsStore() override;

  QString FilePath() const;
  // Writes pending values to disk; false when the file cannot be written.
  bool Flush();

  std::optional<PreferenceBytes> ReadBinary(std::string_view key, std::string_view name) override;
  std::optional<std::int32_t> ReadInteger(std::string_view key, std::string_view name) override;
  std::optional<std::string> ReadText(std::string_view key, std::string_view name) override;
  bool WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) override;
  bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value) override;
  bool WriteText(std::string_view key, std::string_view name, std::string_view value) override;
  bool DeleteValue(std::string_view key, std::string_view name) override;

 private:
  std::optional<QString> Raw(std::string_view key, std::string_view name);
  bool Put(std::string_view key, std::string_view name, const QString& encoded);
  std::unique_ptr<QSettings> settings_;
};
