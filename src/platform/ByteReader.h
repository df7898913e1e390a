/*
 * Gives parsers random access to a block of bytes without a read position. Each accessor goes
 * through Has or makes its own bounds test, so callers can check a whole range once and then
 * dereference the reads inside it.
 */
#pragma once
// Little-endian reads at checked offsets: a read past the end gives nothing
// instead of touching memory beyond the data.
#include <cstdint>
#include <optional>

#include "platform/PixelImage.h"

class ByteReader {
 public:
  explicit ByteReader(ByteSpan data) : data_(data) {}

  std::size_t Size() const { return data_.size(); }
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    // Written as a subtraction so that a huge offset or length cannot wrap round: of 10 bytes,
    // offset 8 leaves 2, and a length of 4 is refused.
    return offset <= data_.size() && length <= data_.size() - offset;
  }
  std::optional<std::uint8_t> U8(std::uint64_t at) const {
    if (!Has(at, 1)) return std::nullopt;
    return data_[at];
  }
  std::optional<std::uint16_t> U16(std::uint64_t at) const {
    if (!Has(at, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(data_[at] | data_[at + 1] << 8);
  }
  std::optional<std::uint32_t> U32(std::uint64_t at) const {
    if (!Has(at, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(data_[at]) | static_cast<std::uint32_t>(data_[at + 1]) << 8 |
           static_cast<std::uint32_t>(data_[at + 2]) << 16 | static_cast<std::uint32_t>(data_[at + 3]) << 24;
  }
  std::optional<std::int16_t> I16(std::uint64_t at) const {
    auto v = U16(at);
    if (!v) return std::nullopt;
    // Reinterprets the same bits as signed, so 0xFFFF becomes -1.
    return static_cast<std::int16_t>(*v);
  }
  std::optional<std::int32_t> I32(std::uint64_t at) const {
    auto v = U32(at);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
  }
  // The bytes from offset to the end (empty past the end).
  ByteSpan From(std::uint64_t offset) const {
    return offset >= data_.size() ? ByteSpan{} : data_.subspan(static_cast<std::size_t>(offset));
  }
  // All or nothing: a range that only partly fits gives an empty span, not the part that exists.
  ByteSpan Slice(std::uint64_t offset, std::uint64_t length) const {
    return Has(offset, length) ? data_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length))
                               : ByteSpan{};
  }

 private:
  ByteSpan data_;
};
