#pragma once
// Bytes that never change once made, shared by every copy. A document copy
// (an undo step, a print job) then costs a pointer per picture instead of the
// picture's file bytes; giving the holder new bytes replaces the pointer and
// leaves every other copy as it was.
//
// A holder may also be a slice of bytes that another holder owns: the
// pictures of an opened document are slices of the one buffer its file was
// read into, so that the file's bytes are held once, however many pictures
// it has. The buffer lives while any slice of it does.
#include <memory>
#include <string>
#include <string_view>

class SharedBytes {
 public:
  SharedBytes() = default;
  SharedBytes(std::string bytes)  // NOLINT: bytes are what this holds
      : owner_(bytes.empty() ? nullptr : std::make_shared<const std::string>(std::move(bytes))),
        view_(owner_ ? std::string_view(*owner_) : std::string_view()) {}
  SharedBytes(std::string_view bytes) : SharedBytes(std::string(bytes)) {}  // NOLINT
  SharedBytes(const char* bytes) : SharedBytes(std::string(bytes)) {}       // NOLINT

  // The part of these bytes that `part` views, sharing them; bytes that do
  // not lie within these are copied.
  SharedBytes Slice(std::string_view part) const {
    if (part.empty()) return {};
    const auto* begin = view_.data();
    if (part.data() < begin || part.data() + part.size() > begin + view_.size()) return SharedBytes(part);
    SharedBytes s;
    s.owner_ = owner_;
    s.view_ = part;
    return s;
  }

  std::string_view view() const { return view_; }
  operator std::string_view() const { return view_; }  // NOLINT: reads as the bytes
  std::string str() const { return std::string(view_); }
  const char* data() const { return view_.data(); }
  std::size_t size() const { return view_.size(); }
  bool empty() const { return view_.empty(); }
  std::string substr(std::size_t pos, std::size_t n = std::string::npos) const {
    return std::string(view_.substr(pos, n));
  }
  // True when both hold the very same bytes, not merely equal ones.
  bool SharesWith(const SharedBytes& other) const {
    return owner_ == other.owner_ && view_.data() == other.view_.data() && view_.size() == other.view_.size();
  }
  // Identifies the bytes held, for counting shared bytes once.
  const void* Identity() const { return view_.data(); }

  friend bool operator==(const SharedBytes& a, const SharedBytes& b) { return a.SharesWith(b) || a.view_ == b.view_; }

 private:
  std::shared_ptr<const std::string> owner_;
  std::string_view view_;
};
