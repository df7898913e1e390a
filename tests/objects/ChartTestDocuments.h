#pragma once
// What the tests of the chart commands share: a stand-in for the label
// fonts' metrics and the example documents.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "document/DocumentCodec.h"
#include "document/ObjectRecords.h"

// Text about as wide as a 16-pixel face makes it.
inline TSize FakeMeasure(const FontRecord& font, const std::string& text) {
  const int h = font.Height < 0 ? -font.Height : font.Height;
  return {static_cast<int>(text.size()) * h / 2 + 8, h + h / 4 + 8};
}

inline Document Example(const char* name) {
  std::ifstream in(std::string(SEKTORIX_EXAMPLES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  DocumentDecodeResult r = DecodeDocument(bytes.str());
  EXPECT_TRUE(r.Doc) << name;
  return r.Doc ? *r.Doc : Document{};
}
