#pragma once
// Per-user preferences as typed values (binary, 32-bit integer, text) under
// keys such as "Software\Sektorix\User Preferences". A value of the wrong
// type or size reads as missing, so each caller falls back to its default.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

using PreferenceBytes = std::vector<std::uint8_t>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual std::optional<PreferenceBytes> ReadBinary(std::string_view key, std::string_view name) = 0;
  virtual std::optional<std::int32_t> ReadInteger(std::string_view key, std::string_view name) = 0;
  virtual std::optional<std::string> ReadText(std::string_view key, std::string_view name) = 0;
  // False when the value could not be written; callers that must not report
  // it simply go on.
  virtual bool WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) = 0;
  virtual bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value) = 0;
  virtual bool WriteText(std::string_view key, std::string_view name, std::string_view value) = 0;
  virtual bool DeleteValue(std::string_view key, std::string_view name) = 0;
  // The value names of a key, in the order the store lists them.
  virtual std::vector<std::string> ValueNames(std::string_view key) = 0;
  // Removes a key with all its values; true when the store no longer holds it.
  virtual bool DeleteKey(std::string_view key) = 0;
  // Why a change made in this run could not be stored (the first that
  // failed), for telling the user; empty while every change was stored.
  virtual std::string UnsavedReason() const { return {}; }
};

constexpr std::string_view kUserPreferencesKey = "Software\\Sektorix\\User Preferences";
constexpr std::string_view kProgramKey = "Software\\Sektorix";
constexpr std::string_view kRecentFilesKey = "Software\\Sektorix\\MRU Items";

// An IEEE double kept as an 8-byte little-endian binary value; any other
// size or type reads as missing.
std::optional<double> ReadDouble(PreferenceStore& store, std::string_view key, std::string_view name);
bool WriteDouble(PreferenceStore& store, std::string_view key, std::string_view name, double value);
// A DWORD 0/1; any other type reads as missing, any non-zero as true.
std::optional<bool> ReadBool(PreferenceStore& store, std::string_view key, std::string_view name);
bool WriteBool(PreferenceStore& store, std::string_view key, std::string_view name, bool value);

// A store in memory that remembers the order of the reads and writes made of
// it, for tests and for commands that must not touch the user's settings.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  using Value = std::variant<PreferenceBytes, std::int32_t, std::string>;
  std::map<std::pair<std::string, std::string>, Value> Values;
  std::vector<std::string> ReadOrder;   // names, in the order read
  std::vector<std::string> WriteOrder;  // names, in the order written
  bool FailWrites = false;
  std::string UnsavedReason() const override { return unsaved_ ? "writes fail" : ""; }

  std::optional<PreferenceBytes> ReadBinary(std::string_view key, std::string_view name) override;
  std::optional<std::int32_t> ReadInteger(std::string_view key, std::string_view name) override;
  std::optional<std::string> ReadText(std::string_view key, std::string_view name) override;
  bool WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) override;
  bool WriteInteger(std::string_view key, std::string_view name, std::int32_t value) override;
  bool WriteText(std::string_view key, std::string_view name, std::string_view value) override;
  bool DeleteValue(std::string_view key, std::string_view name) override;
  // In name order: the map keeps no other.
  std::vector<std::string> ValueNames(std::string_view key) override;
  bool DeleteKey(std::string_view key) override;

 private:
  const Value* Find(std::string_view key, std::string_view name);
  bool Put(std::string_view key, std::string_view name, Value v);
  bool unsaved_ = false;
};
