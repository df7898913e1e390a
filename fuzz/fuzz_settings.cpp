// The settings file as any bytes: every value reads as a typed value or as
// missing, and writing one value leaves every other line as it was.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "TableChecks.h"
#include "platform/IniDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniDocument doc = IniDocument::Parse(bytes);
  constexpr std::string_view key = "Software\\Sektorix\\User Preferences";
  for (const std::string& name : doc.Names(key)) {
    const auto raw = doc.Value(key, name);
    Check(raw.has_value(), "a listed name has no value");
    DecodeDwordValue(*raw);
    DecodeBinaryValue(*raw);
    DecodeTextValue(*raw);
  }

  const IniDocument original = doc;
  const std::string width = EncodeBinaryValue({0, 0, 0, 0, 0, 0, 0x21, 0x40});
  if (!doc.SetValue(key, "PageWidth", width)) return 0;
  IniDocument again = IniDocument::Parse(doc.Serialize());
  Check(again.Value(key, "PageWidth") == width, "a written value does not read back");
  Check(DecodeBinaryValue(*again.Value(key, "PageWidth"))->size() == 8, "the written double lost bytes");
  for (const std::string& name : original.Names(key))
    if (!IniDocument::Parse("[x]\nPageWidth=1").Value("x", name))  // every name but PageWidth itself
      Check(again.Value(key, name) == original.Value(key, name), "writing one value changed another");
  return 0;
}
