#pragma once
// Little-endian reads and writes of document bytes. Every read checks the
// bytes left first and fails with the offset where the data was missing, so
// a damaged file can never make a reader look past its end.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/SharedBytes.h"

// Why a document could not be read, and where. Thrown by ByteReader and the
// decoders built on it; DecodeDocument turns it into its result.
struct DocumentFormatError {
  std::size_t Offset = 0;
  std::string Reason;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  // A reader of shared bytes, whose parts Share hands out without a copy.
  explicit ByteReader(const SharedBytes& bytes) : bytes_(bytes.view()), source_(bytes) {}

  std::size_t Offset() const { return pos_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  bool AtEnd() const { return pos_ == bytes_.size(); }

  [[noreturn]] void Fail(std::string reason) const { Fail(pos_, std::move(reason)); }
  [[noreturn]] static void Fail(std::size_t offset, std::string reason) {
    throw DocumentFormatError{offset, std::move(reason)};
  }

  // The next n bytes, or a failure naming what they were to hold.
  std::string_view Bytes(std::size_t n, const char* what) {
    if (n > Remaining()) Fail(std::string("the file ends inside ") + what);
    std::string_view out = bytes_.substr(pos_, n);
    pos_ += n;
    return out;
  }
  std::uint8_t U8(const char* what) { return static_cast<std::uint8_t>(Bytes(1, what)[0]); }
  std::uint8_t PeekU8(const char* what) {
    if (AtEnd()) Fail(std::string("the file ends inside ") + what);
    return static_cast<std::uint8_t>(bytes_[pos_]);
  }
  std::int8_t I8(const char* what) { return static_cast<std::int8_t>(U8(what)); }
  std::int16_t I16(const char* what) { return static_cast<std::int16_t>(Unsigned(2, what)); }
  std::int32_t I32(const char* what) { return static_cast<std::int32_t>(Unsigned(4, what)); }
  std::uint32_t U32(const char* what) { return static_cast<std::uint32_t>(Unsigned(4, what)); }
  std::uint64_t U64(const char* what) { return Unsigned(8, what); }

  // Bytes this reader gave out, as a holder of their own: a slice of the
  // shared bytes read, or a copy when the reader reads plain bytes.
  SharedBytes Share(std::string_view part) const { return source_.Slice(part); }

  // A length byte and that many bytes.
  std::string_view ShortText(const char* what) {
    const std::uint8_t n = U8(what);
    return Bytes(n, what);
  }

 private:
  std::uint64_t Unsigned(std::size_t n, const char* what) {
    const std::string_view b = Bytes(n, what);
    std::uint64_t v = 0;
    for (std::size_t i = n; i-- > 0;) v = (v << 8) | static_cast<std::uint8_t>(b[i]);
    return v;
  }

  std::string_view bytes_;
  SharedBytes source_;
  std::size_t pos_ = 0;
};

class ByteWriter {
 public:
  std::string& Bytes() { return out_; }
  std::string Take() { return std::move(out_); }
  std::size_t Size() const { return out_.size(); }

  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void I16(std::int16_t v) { Unsigned(static_cast<std::uint16_t>(v), 2); }
  void I32(std::int32_t v) { Unsigned(static_cast<std::uint32_t>(v), 4); }
  void U32(std::uint32_t v) { Unsigned(v, 4); }
  void U64(std::uint64_t v) { Unsigned(v, 8); }
  void Raw(std::string_view b) { out_.append(b); }
  void Zeros(std::size_t n) { out_.append(n, '\0'); }
  // A length byte and the text; longer texts than a length byte can count are
  // cut to 255 bytes (no field the program fills is that long).
  void ShortText(std::string_view s) {
    if (s.size() > 255) s = s.substr(0, 255);
    U8(static_cast<std::uint8_t>(s.size()));
    Raw(s);
  }
  // Overwrites four bytes already written, for counts known only afterwards.
  void PatchI32(std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  }

 private:
  void Unsigned(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string out_;
};
