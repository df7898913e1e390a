/*
 * Checks a settings text that is edited in place, and the typed values stored in it. IniDocument
 * keeps parsed lines, so a change touches just the line concerned, while Serialize writes LF line
 * ends whatever was read. Values are plain strings to the document; the Encode and Decode
 * functions give them their dword, hex or sz form. The rule behind both halves is that a written
 * value reads back the same.
 */
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

namespace {
constexpr std::string_view kKey = "Software\\Sektorix\\User Preferences";
}

TEST(IniDocument, ChangingOneValueKeepsEveryOtherLineAsItWas) {
  const std::string text =
      "; written by hand\r\n"
      "[Software\\Sektorix\\User Preferences]\n"
      "PageWidth=hex:00,00,00,00,00,00,21,40\n"
      "garbage without equals\n"
      "PrintOrientation=dword:00000001\n"
      "\n"
      "[Other]\n"
      "X=sz:y\n";
  IniDocument doc = IniDocument::Parse(text);
  // The name differs in case from the stored one, yet its line is replaced where it stands and
  // takes the new spelling.
  ASSERT_TRUE(doc.SetValue(kKey, "printorientation", "dword:00000000"));
  // A new name goes after the section's last filled line, before the blank line that parts it from
  // the next section.
  ASSERT_TRUE(doc.SetValue(kKey, "PageHeight", "hex:00"));
  // A section not yet there is added at the end with a blank line before it.
  ASSERT_TRUE(doc.SetValue("Software\\Sektorix\\MRU Items", "F0", "sz:/a.sek"));
  EXPECT_EQ(doc.Serialize(),
            "; written by hand\n"
            "[Software\\Sektorix\\User Preferences]\n"
            "PageWidth=hex:00,00,00,00,00,00,21,40\n"
            "garbage without equals\n"
            "printorientation=dword:00000000\n"
            "PageHeight=hex:00\n"
            "\n"
            "[Other]\n"
            "X=sz:y\n"
            "\n"
            "[Software\\Sektorix\\MRU Items]\n"
            "F0=sz:/a.sek\n");
}

TEST(IniDocument, NamesCompareWithoutCaseAndTheFirstCopyWins) {
  IniDocument doc = IniDocument::Parse(
      "[software\\sektorix\\user preferences]\n  PageWidth = first\nPAGEWIDTH=second\n[Other]\nPageWidth=other\n");
  // Spaces around the name are dropped, but the one after the equals sign belongs to the value.
  EXPECT_EQ(doc.Value(kKey, "pagewidth"), " first");
  EXPECT_EQ(doc.Value("Other", "PageWidth"), "other");
  EXPECT_FALSE(doc.Value("Missing", "PageWidth"));
  EXPECT_EQ(doc.Names(kKey), std::vector<std::string>{"PageWidth"});
}

TEST(IniDocument, RemovesValuesAndWholeSections) {
  // Section A comes in two pieces, which are listed as one and must both go when it is removed.
  IniDocument doc = IniDocument::Parse("[A]\nF0=sz:1\nF1=sz:2\n[B]\nF0=sz:3\n[A]\nF2=sz:4\n");
  EXPECT_EQ(doc.Names("a"), (std::vector<std::string>{"F0", "F1", "F2"}));
  EXPECT_TRUE(doc.RemoveValue("A", "f1"));
  // The value is already gone, and false reports that nothing was removed.
  EXPECT_FALSE(doc.RemoveValue("A", "F1"));
  EXPECT_TRUE(doc.RemoveSection("A"));
  EXPECT_EQ(doc.Serialize(), "[B]\nF0=sz:3\n");
  EXPECT_FALSE(doc.RemoveSection("A"));
}

// A name has to read back as the same name: a=b would split at the equals sign, [x would look like
// a section, and a leading space would be trimmed off.
TEST(IniDocument, RefusesWhatCannotBeOneLine) {
  IniDocument doc;
  EXPECT_FALSE(doc.SetValue("", "Name", "v"));
  EXPECT_FALSE(doc.SetValue("A]", "Name", "v"));
  EXPECT_FALSE(doc.SetValue("A", "", "v"));
  EXPECT_FALSE(doc.SetValue("A", "a=b", "v"));
  EXPECT_FALSE(doc.SetValue("A", "[x", "v"));
  EXPECT_FALSE(doc.SetValue("A", " x", "v"));
  EXPECT_FALSE(doc.SetValue("A", "x", "two\nlines"));
  // The refused calls must leave no trace, not even an empty section A.
  EXPECT_EQ(doc.Serialize(), "");
}

TEST(IniDocument, ParsesAnyBytes) {
  std::string bytes;
  // 7919 is odd, so the products modulo 256 run through all 256 byte values, 16 times in 4096
  // steps.
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
  // The length is given because the literal contains NUL bytes, which would otherwise cut it
  // short.
  bytes += std::string("\0[A]\0\n=\n[\n]\n[]\n==\n", 18);
  IniDocument doc = IniDocument::Parse(bytes);
  EXPECT_FALSE(doc.Value("A", "x"));
  EXPECT_TRUE(doc.SetValue("A", "x", "dword:1"));
  EXPECT_EQ(IniDocument::Parse(doc.Serialize()).Value("A", "x"), "dword:1");
}

TEST(IniDocument, LinesEndInCrLfLfOrCrAloneAndReadTheSameOnceWrittenBack) {
  for (const char* eol : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(eol == std::string("\r") ? "CR" : eol == std::string("\n") ? "LF" : "CR LF");
    const std::string e = eol;
    IniDocument doc = IniDocument::Parse("[A]" + e + "x=dword:00000001" + e + "[MRU Items]" + e + "F0=sz:/a.sek" + e);
    EXPECT_EQ(doc.Value("A", "x"), "dword:00000001");
    EXPECT_EQ(doc.Value("MRU Items", "F0"), "sz:/a.sek");
    ASSERT_TRUE(doc.SetValue("A", "z", "sz:new"));
    IniDocument again = IniDocument::Parse(doc.Serialize());
    EXPECT_EQ(again.Value("A", "x"), "dword:00000001");
    EXPECT_EQ(again.Value("A", "z"), "sz:new");
    // Writing, parsing and writing again changes nothing, whichever line end came in.
    EXPECT_EQ(again.Serialize(), doc.Serialize());
  }
  // A CR before CR LF ends an empty line of its own; no value takes it.
  IniDocument stray = IniDocument::Parse("[A]\r\nx=dword:00000001\r\r\ny=sz:a\n");
  EXPECT_EQ(stray.Value("A", "x"), "dword:00000001");
  EXPECT_EQ(stray.Value("A", "y"), "sz:a");
}

// An empty optional means that decoder must refuse the text. It differs from an empty result: hex:
// gives zero bytes and sz: an empty string.
struct DecodeCase {
  const char* raw;
  std::optional<std::int32_t> dword;
  std::optional<std::vector<std::uint8_t>> binary;
  std::optional<std::string> text;
};

TEST(IniValues, EachTypeDecodesOnlyItsOwnWellFormedValues) {
  using Bytes = std::vector<std::uint8_t>;
  // Dword and hex values tolerate spaces around their digits, while sz keeps them as text.
  // Prefixes are matched by case, and an unknown or cut escape makes the whole sz value invalid.
  const DecodeCase cases[] = {
      {"dword:0000002a", 42, {}, {}},
      {" dword: ffffffff ", -1, {}, {}},
      {"dword:1", 1, {}, {}},
      {"dword:", {}, {}, {}},
      {"dword:123456789", {}, {}, {}},  // nine digits do not fit 32 bits
      {"dword:12g4", {}, {}, {}},
      {"dword:-1", {}, {}, {}},
      {"DWORD:1", {}, {}, {}},
      {"hex:", {}, Bytes{}, {}},
      {"hex:00,ff, 7 ,A0", {}, Bytes{0x00, 0xFF, 0x07, 0xA0}, {}},
      {"hex:100", {}, {}, {}},
      {"hex:00,,01", {}, {}, {}},
      {"hex:00,", {}, {}, {}},
      {"hex:zz", {}, {}, {}},
      {"sz:", {}, {}, std::string()},
      {"sz: 8.5 ", {}, {}, std::string(" 8.5 ")},
      {"sz:C:\\\\docs\\n\\x01\\r", {}, {}, std::string("C:\\docs\n\x01\r")},
      {"sz:bad\\q", {}, {}, {}},
      {"sz:cut\\", {}, {}, {}},
      {"sz:cut\\x4", {}, {}, {}},
      {"8.5", {}, {}, {}},
      {"", {}, {}, {}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.raw);
    // All three decoders see the same text, so a value of one type is also shown to be refused by
    // the other two.
    EXPECT_EQ(DecodeDwordValue(c.raw), c.dword);
    EXPECT_EQ(DecodeBinaryValue(c.raw), c.binary);
    EXPECT_EQ(DecodeTextValue(c.raw), c.text);
  }
}

TEST(IniValues, EncodedValuesDecodeToThemselves) {
  // The two largest magnitudes have to pass through the eight hex digits with their sign intact.
  for (std::int32_t v : {0, 1, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000)})
    EXPECT_EQ(DecodeDwordValue(EncodeDwordValue(v)), v);
  EXPECT_EQ(EncodeDwordValue(42), "dword:0000002a");
  const std::vector<std::uint8_t> bytes{0, 0, 0, 0, 0, 0, 0x21, 0x40};
  EXPECT_EQ(EncodeBinaryValue(bytes), "hex:00,00,00,00,00,00,21,40");
  EXPECT_EQ(DecodeBinaryValue(EncodeBinaryValue(bytes)), bytes);
  // The 16 bytes include a backslash, both line-end characters, a NUL in the middle and a space at
  // the end, which trimming would lose.
  const std::string text("a\\b\nc\rd\te\x7f\0f \xc3\xa9 ", 16);
  const std::string encoded = EncodeTextValue(text);
  // The encoded text must fit on one line of the document. The explicit length 3 puts the NUL into
  // the set searched for.
  EXPECT_EQ(encoded.find_first_of(std::string("\n\r\0", 3)), std::string::npos);
  EXPECT_EQ(DecodeTextValue(encoded), text);
}
