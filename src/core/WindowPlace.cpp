/*
 * Keeps a window's place as 16 bytes in a PreferenceStore and reads it back. Reading checks the
 * byte count and the size; whether the place still lies on a screen is left to FitsAScreen.
 */
#include "core/WindowPlace.h"

#include <cstdint>

namespace {
void PutInt(PreferenceBytes& out, int v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}
int GetInt(const PreferenceBytes& in, size_t at) {
  std::uint32_t u = 0;
  // Each byte is widened before the shift, since a high byte moved up 24 bits would not fit an
  // int.
  for (size_t i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return static_cast<int>(static_cast<std::int32_t>(u));
}
}  // namespace

std::optional<WindowPlace> ReadWindowPlace(PreferenceStore& store, std::string_view name) {
  const auto bytes = store.ReadBinary(kUserPreferencesKey, name);
  // Exactly four integers of four bytes, which also keeps the GetInt calls below within the value.
  if (!bytes || bytes->size() != 16) return std::nullopt;
  const WindowPlace p{GetInt(*bytes, 0), GetInt(*bytes, 4), GetInt(*bytes, 8), GetInt(*bytes, 12)};
  if (p.Width <= 0 || p.Height <= 0) return std::nullopt;
  return p;
}

bool WriteWindowPlace(PreferenceStore& store, std::string_view name, const WindowPlace& place) {
  PreferenceBytes bytes;
  for (int v : {place.Left, place.Top, place.Width, place.Height}) PutInt(bytes, v);
  return store.WriteBinary(kUserPreferencesKey, name, bytes);
}

bool FitsAScreen(const WindowPlace& p, const std::vector<WindowPlace>& screens) {
  // In 64 bits: a stored corner near the integer limits must not wrap.
  const auto right = std::int64_t{p.Left} + p.Width, bottom = std::int64_t{p.Top} + p.Height;
  // Touching edges count as inside. A place that spans two screens fits neither, and an empty list
  // gives false.
  for (const WindowPlace& s : screens)
    if (p.Left >= s.Left && p.Top >= s.Top && right <= std::int64_t{s.Left} + s.Width &&
        bottom <= std::int64_t{s.Top} + s.Height)
      return true;
  return false;
}
