/*
 * Turns doubles and booleans into the binary and integer values a store holds, and implements the
 * store kept in memory. The helpers use just the abstract interface, so they work on any store. In
 * the memory store the typed reads go through Find and the typed writes through Put, which log the
 * names and, for writes, apply FailWrites.
 */
#include "core/PreferenceStore.h"

#include <cstring>

std::optional<double> ReadDouble(PreferenceStore& store, std::string_view key, std::string_view name) {
  auto bytes = store.ReadBinary(key, name);
  // The size is checked before the loop below indexes eight bytes.
  if (!bytes || bytes->size() != 8) return std::nullopt;
  std::uint64_t bits = 0;
  // Starts at the last byte, the most significant, so the result does not depend on the machine's
  // byte order.
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | (*bytes)[static_cast<size_t>(i)];
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

bool WriteDouble(PreferenceStore& store, std::string_view key, std::string_view name, double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, 8);
  PreferenceBytes bytes(8);
  // Lowest byte first: 1.0 has the bits 0x3FF0000000000000 and is stored as six zero bytes, then
  // F0, 3F.
  for (size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return store.WriteBinary(key, name, bytes);
}

std::optional<bool> ReadBool(PreferenceStore& store, std::string_view key, std::string_view name) {
  auto v = store.ReadInteger(key, name);
  if (!v) return std::nullopt;
  return *v != 0;
}

bool WriteBool(PreferenceStore& store, std::string_view key, std::string_view name, bool value) {
  return store.WriteInteger(key, name, value ? 1 : 0);
}

const MemoryPreferenceStore::Value* MemoryPreferenceStore::Find(std::string_view key, std::string_view name) {
  // Logged before the lookup, so reads of missing values and of values of another type appear in
  // ReadOrder too.
  ReadOrder.emplace_back(name);
  auto it = Values.find({std::string(key), std::string(name)});
  return it == Values.end() ? nullptr : &it->second;
}

bool MemoryPreferenceStore::Put(std::string_view key, std::string_view name, Value v) {
  WriteOrder.emplace_back(name);
  // The attempt is already in WriteOrder; a failed write leaves the old value in place and sets
  // unsaved_, which stays set even if later writes succeed.
  if (FailWrites) {
    unsaved_ = true;
    return false;
  }
  // Replaces an existing value even when its type differs, so an integer written over a text makes
  // ReadText return nothing.
  Values[{std::string(key), std::string(name)}] = std::move(v);
  return true;
}

std::optional<PreferenceBytes> MemoryPreferenceStore::ReadBinary(std::string_view key, std::string_view name) {
  const Value* v = Find(key, name);
  if (!v || !std::holds_alternative<PreferenceBytes>(*v)) return std::nullopt;
  return std::get<PreferenceBytes>(*v);
}

std::optional<std::int32_t> MemoryPreferenceStore::ReadInteger(std::string_view key, std::string_view name) {
  const Value* v = Find(key, name);
  if (!v || !std::holds_alternative<std::int32_t>(*v)) return std::nullopt;
  return std::get<std::int32_t>(*v);
}

std::optional<std::string> MemoryPreferenceStore::ReadText(std::string_view key, std::string_view name) {
  const Value* v = Find(key, name);
  if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
  return std::get<std::string>(*v);
}

bool MemoryPreferenceStore::WriteBinary(std::string_view key, std::string_view name, const PreferenceBytes& bytes) {
  return Put(key, name, bytes);
}
bool MemoryPreferenceStore::WriteInteger(std::string_view key, std::string_view name, std::int32_t value) {
  return Put(key, name, value);
}
bool MemoryPreferenceStore::WriteText(std::string_view key, std::string_view name, std::string_view value) {
  return Put(key, name, std::string(value));
}
bool MemoryPreferenceStore::DeleteValue(std::string_view key, std::string_view name) {
  if (FailWrites) return false;
  // False also when there was no such value to erase.
  return Values.erase({std::string(key), std::string(name)}) > 0;
}

std::vector<std::string> MemoryPreferenceStore::ValueNames(std::string_view key) {
  std::vector<std::string> names;
  for (const auto& [where, value] : Values)
    if (where.first == key) names.push_back(where.second);
  return names;
}

bool MemoryPreferenceStore::DeleteKey(std::string_view key) {
  if (FailWrites) return false;
  // Compares the whole key, so deleting "Software\Sektorix" leaves the values under
  // "Software\Sektorix\MRU Items". A key without values still gives true.
  std::erase_if(Values, [&](const auto& entry) { return entry.first.first == key; });
  return true;
}
