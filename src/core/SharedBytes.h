#pragma once
// Bytes that never change once made, shared by every copy. A document copy
// (an undo step, a print job) then costs a pointer per picture instead of the
// picture's file bytes; giving the holder new bytes replaces the pointer and
// leaves every other copy as it was.
#include <memory>
#include <string>
#include <string_view>

class SharedBytes {
 public:
  SharedBytes() = default;
  SharedBytes(std::string bytes)  // NOLINT: bytes are what this holds
      : bytes_(bytes.empty() ? nullptr : std::make_shared<const std::string>(std::move(bytes))) {}
  SharedBytes(std::string_view bytes) : SharedBytes(std::string(bytes)) {}  // NOLINT
  SharedBytes(const char* bytes) : SharedBytes(std::string(bytes)) {}       // NOLINT

  const std::string& str() const { return bytes_ ? *bytes_ : Empty(); }
  operator const std::string&() const { return str(); }  // NOLINT: reads as the bytes
  const char* data() const { return str().data(); }
  std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
  bool empty() const { return size() == 0; }
  std::string substr(std::size_t pos, std::size_t n = std::string::npos) const { return str().substr(pos, n); }
  // True when both hold the very same bytes, not merely equal ones.
  bool SharesWith(const SharedBytes& other) const { return bytes_ == other.bytes_; }
  // Identifies the bytes held, for counting shared bytes once.
  const void* Identity() const { return bytes_.get(); }

  friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a.SharesWith(b) || a.str() == b.str(); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::shared_ptr<const std::string> bytes_;
};
