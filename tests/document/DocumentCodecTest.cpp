/*
 * Checks whole documents: the bytes a document is saved as, what reading them gives back, and how
 * damaged input is refused. A document is a fixed part of 101 bytes, then labels, pictures and
 * lines, each group behind its count, then the count of table rows and the rows. Fixed, RowBytes
 * and ObjectsDocument assemble such bytes without EncodeDocument, so the layout is tested apart
 * from the code that writes it. Tests with literal offsets such as 76, 101 or 113 rely on this
 * layout and must change with it.
 */
#include "document/DocumentCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <optional>

#include "ByteStrings.h"
#include "document/ComponentRecord.h"

// Documents compare as everything a file holds (Document.h); the table's
// cursor and selection are not part of them.

namespace {

using namespace bytes;
using testing::HasSubstr;

// The fixed part field by field, each extended field as its ten bytes.
struct Fixed {
  // The values of a new document. The empty-document test compares them byte for byte, so a
  // changed default has to be changed here too.
  float Zoom = 1.0f;
  std::string Width = Ext(FloatToExtendedBytes(8.5f));
  std::string Height = Ext(FloatToExtendedBytes(11.0f));
  std::int32_t Orientation = 0;
  std::int32_t ClockColor = 1;
  std::int32_t PieDivider = 0;
  // The clock's lengths are kept in extended precision, unlike the page sizes above, which are
  // floats widened for the file.
  std::string LineWidth = Ext(1.0L);
  std::string Tick = Ext(-10.0L);
  std::string Secondary = Ext(-5.0L);
  std::string Diameter = Ext(4.0L);
  char Center = 1;
  char Custom = 0;
  // The double nearest to 0.1, widened. Written as 0.1L the low bytes would differ and the
  // comparison with a new document would fail.
  std::string Left = Ext(static_cast<long double>(0.1));
  std::string Top = Ext(static_cast<long double>(0.1));
  // One byte each for minute-second, hour-minute and 24-hour; the first is chosen.
  std::string Scale = std::string("\x01\x00\x00", 3);
  std::string Bytes() const {
    // The fields start at 0 for the zoom, 4 and 14 for the page size, 24, 28 and 32 for the
    // integers, 36, 46, 56 and 66 for the clock's lengths, 76 and 77 for the placement flags, 78
    // and 88 for the position and 98 for the scale. Center and Custom are char, so adding them
    // appends one byte, not a number.
    return Le32(std::bit_cast<std::uint32_t>(Zoom)) + Width + Height + Le32(Orientation) + Le32(ClockColor) +
           Le32(PieDivider) + LineWidth + Tick + Secondary + Diameter + Center + Custom + Left + Top + Scale;
  }
};

// The counts of labels, pictures and lines. The row count is not included; callers add it
// themselves.
const std::string kNoObjects = Le32(0) + Le32(0) + Le32(0);

ExtendedBytes Raw(std::uint64_t significand, std::uint16_t signAndExponent) {
  ExtendedBytes b{};
  for (int i = 0; i < 8; ++i) b[i] = static_cast<std::uint8_t>(significand >> (8 * i));
  b[8] = static_cast<std::uint8_t>(signAndExponent);
  b[9] = static_cast<std::uint8_t>(signAndExponent >> 8);
  return b;
}

// On failure the error is reported and a default document returned, so callers never reach into an
// empty result.
Document Decoded(std::string_view b) {
  DocumentDecodeResult r = DecodeDocument(b);
  EXPECT_TRUE(r) << r.Error.Offset << ": " << r.Error.Reason;
  return r ? *r.Doc : Document{};
}

// A row record assembled field by field.
std::string RowBytes(int number, std::string_view start, std::string_view stop, std::string_view event, TBrush fg,
                     TBrush bg) {
  // Text has a length byte and is filled up with zeros to its capacity. It must not be longer than
  // the capacity, or the subtraction wraps round.
  auto field = [](std::string_view s, size_t capacity) { return Short(s) + std::string(capacity - s.size(), '\0'); };
  // A row takes 127 bytes whatever its text: the number at 0, start at 4, stop at 10, event at 16,
  // foreground colour and style at 117 and 121, background at 122 and 126.
  return Le32(number) + field(start, 5) + field(stop, 5) + field(event, 100) + Le32(fg.Color) +
         static_cast<char>(fg.Style) + Le32(bg.Color) + static_cast<char>(bg.Style);
}

TEST(DocumentCodec, NewEmptyDocumentIs117Bytes) {
  const std::string b = EncodeDocument(Document{});
  // 101 bytes of fixed part, three object counts of four bytes and the row count.
  EXPECT_EQ(b.size(), 117u);
  EXPECT_EQ(b, Fixed{}.Bytes() + kNoObjects + Le32(0));
  EXPECT_EQ(Decoded(b), Document{}) << "a default document reads back as itself";
}

TEST(DocumentCodec, OnlyRowFiveHoldsOneRecord) {
  Document doc;
  doc.Table.Row(5).Start = "1:5";
  doc.Table.Row(5).Event = "Caf\xE9";
  doc.Table.Row(5).Foreground = {0x0000FF, bsFDiagonal};
  const std::string b = EncodeDocument(doc);
  ASSERT_EQ(b.size(), 117u + 127u);
  // Offset 113 is the row count, behind the fixed part and the three object counts. The fields not
  // set above are expected at their defaults, such as the solid white background.
  EXPECT_EQ(b.substr(113), Le32(1) + RowBytes(5, "1:5", "", "Caf\xE9", {0x0000FF, bsFDiagonal}, {clWhite, bsSolid}));
  const Document back = Decoded(b);
  // Rows are numbered from 1, as in the file.
  for (int r = 1; r <= kEventRowCount; ++r) EXPECT_EQ(back.Table.IsEmptyRow(r), r != 5) << r;
  EXPECT_EQ(back.Table.Row(5), doc.Table.Row(5));
}

struct RowCase {
  const char* Name;
  void (*Edit)(EventRow&);
  bool Written;
};

TEST(DocumentCodec, OnlyRowsThatAreNotEmptyAreWritten) {
  const RowCase cases[] = {
      {"defaults", [](EventRow&) {}, false},
      {"background colour only", [](EventRow& r) { r.Background.Color = 0x00FFFF; }, true},
      {"background style only", [](EventRow& r) { r.Background.Style = bsCross; }, true},
      {"foreground colour only", [](EventRow& r) { r.Foreground.Color = 0x808080; }, true},
      {"stop time only", [](EventRow& r) { r.Stop = "10:00"; }, true},
      {"event text only", [](EventRow& r) { r.Event = std::string(100, 'e'); }, true},
  };
  for (const RowCase& c : cases) {
    Document doc;
    // The highest row number that decodes; 181 is refused further down.
    c.Edit(doc.Table.Row(180));
    const std::string b = EncodeDocument(doc);
    // 244 is 117 + 127. The length is the same for one changed colour and for a full text of 100
    // characters, since the fields have fixed sizes.
    EXPECT_EQ(b.size(), c.Written ? 244u : 117u) << c.Name;
    EXPECT_EQ(Decoded(b).Table.Row(180), doc.Table.Row(180)) << c.Name;
  }
}

TEST(DocumentCodec, RowsComeOutInAscendingOrder) {
  Document doc;
  // Filled out of order on purpose, so ascending output cannot come from the order of the edits.
  for (int r : {170, 3, 90}) doc.Table.Row(r).Start = std::to_string(r);
  const std::string b = EncodeDocument(doc);
  ASSERT_EQ(b.size(), 117u + 3 * 127u);
  EXPECT_EQ(b.substr(113, 4), Le32(3));
  EXPECT_EQ(b.substr(117, 4), Le32(3));
  EXPECT_EQ(b.substr(117 + 127, 4), Le32(90));
  EXPECT_EQ(b.substr(117 + 254, 4), Le32(170));
}

TEST(DocumentCodec, PageSizeAndClockFieldsKeepTheirBytes) {
  Fixed f;
  f.Zoom = 0.8f;  // not one of the zoom steps: kept as read
  f.Width = Ext(FloatToExtendedBytes(8.27f));
  f.Height = Ext(FloatToExtendedBytes(11.69f));
  f.Orientation = 1;
  f.ClockColor = 16;
  f.PieDivider = 99;                                   // no such colour: kept, the colour stays as it was
  f.LineWidth = Ext(Raw(0xCCCCCCCCCCCCCCCD, 0x3FFB));  // 0.1 typed in extended precision
  f.Tick = Ext(Raw(0xA000000000000001, 0xC002));       // -10 and a little
  f.Secondary = Ext(Raw(0, 0x8000));                   // -0
  f.Diameter = Ext(Raw(0xFFFFFFFFFFFFFFFF, 0x7FFE));   // the largest extended value
  f.Left = Ext(Raw(1, 0));                             // the smallest denormal
  f.Top = Ext(Raw(0x8000000000000000, 0x4001));
  f.Center = 0;
  f.Custom = 1;
  f.Scale = std::string("\x00\x01\x00", 3);
  const std::string b = f.Bytes() + kNoObjects + Le32(0);
  const Document doc = Decoded(b);
  EXPECT_EQ(doc.Page.Width, 8.27f);
  EXPECT_EQ(doc.Page.Height, 11.69f);
  EXPECT_EQ(doc.Clock.Top, 4.0L);
  EXPECT_EQ(doc.Clock.Scale, tsHourMin);
  // Comparing bytes shows what comparing values would miss: -0 equals 0. The last bit of the tick
  // length and the denormal would also be lost if the fields passed through a double on the way.
  EXPECT_EQ(EncodeDocument(doc), b);
}

TEST(DocumentCodec, PageSizesNarrowToTheNearestFloat) {
  Fixed f;
  // 8.27L has more digits than a float keeps. Its extra low bits are dropped on reading, so unlike
  // the clock's lengths this field does not keep its bytes.
  f.Width = Ext(8.27L);  // not a float value: becomes the float nearest to it
  const Document doc = Decoded(f.Bytes() + kNoObjects + Le32(0));
  EXPECT_EQ(doc.Page.Width, 8.27f);
}

struct FlagCase {
  std::string Placement;  // Center, Custom bytes
  std::string Scale;      // minute-second, hour-minute, 24-hour bytes
  bool Center, Custom;
  TimeScale ReadScale;
  std::string WrittenPlacement, WrittenScale;
};

TEST(DocumentCodec, ChoiceFlagsLastOneSetWins) {
  // The length is given because a string made from "\x00" alone would be empty.
  const std::string o("\x00", 1), i("\x01", 1);
  // When several flags of a group are set, the last one in file order counts: minute-second with
  // 24-hour reads as 24-hour. Saving writes only the flag that counted, so the written bytes can
  // differ from those read. No scale at all becomes minute-second, while no placement stays as it
  // is.
  const FlagCase cases[] = {
      {i + o, i + o + o, true, false, tsMinSec, i + o, i + o + o},
      {o + i, o + i + o, false, true, tsHourMin, o + i, o + i + o},
      {o + o, o + o + i, false, false, ts24Hour, o + o, o + o + i},  // no placement chosen: the clock stays put
      {i + i, i + i + o, false, true, tsHourMin, o + i, o + i + o},
      {i + o, o + i + i, true, false, ts24Hour, i + o, o + o + i},
      {i + o, i + i + i, true, false, ts24Hour, i + o, o + o + i},
      {i + o, i + o + i, true, false, ts24Hour, i + o, o + o + i},
      {i + o, o + o + o, true, false, tsMinSec, i + o, i + o + o},  // none chosen reads as the first scale
  };
  for (const FlagCase& c : cases) {
    // The replacements are as long as what they replace, so offset 98 still holds after the first
    // one.
    const std::string b = Fixed{}.Bytes().replace(76, 2, c.Placement).replace(98, 3, c.Scale) + kNoObjects + Le32(0);
    const Document doc = Decoded(b);
    EXPECT_EQ(doc.Clock.Center, c.Center);
    EXPECT_EQ(doc.Clock.Custom, c.Custom);
    EXPECT_EQ(doc.Clock.Scale, c.ReadScale);
    const std::string again = EncodeDocument(doc);
    EXPECT_EQ(again.substr(76, 2), c.WrittenPlacement);
    EXPECT_EQ(again.substr(98, 3), c.WrittenScale);
  }
}

// A document another writer made by the same rules: two labels (one
// selected, one deleted), a bitmap picture, a JPEG picture and two lines,
// assembled byte by byte.
std::string ObjectsDocument() {
  // The entries stand in the encoder's order and in its shortest number forms, because this
  // document must come back byte for byte. The font height 03 38 FF is an int16, -200.
  const std::string label1 = Record(
      "TClockMemo", Entry("Tag", Int8(1)) + Entry("Left", Int8(100)) + Entry("Top", Int8(50)) +
                        Entry("Width", Int8(120)) + Entry("Height", Int8(30)) + Entry("Cursor", Ident("crIBeam")) +
                        Entry("Color", Ident("clWhite")) + Entry("Ctl3D", "\x08") +
                        Entry("Font.Charset", Ident("DEFAULT_CHARSET")) + Entry("Font.Color", Ident("clRed")) +
                        Entry("Font.Height", "\x03\x38\xFF") + Entry("Font.Name", Str("Courier New")) +
                        Entry("Font.Style", "\x0B" + Short("fsBold") + Short("fsUnderline") + '\0') +
                        Entry("ImeName", Str("Default IME")) +
                        Entry("Lines.Strings", "\x01" + Str("Caf\xE9") + Str("") + Str("two") + '\0') +
                        Entry("ParentCtl3D", "\x08") + Entry("ParentFont", "\x08") +
                        Entry("PopupMenu", Ident("frmClock.pumLabel")) + Entry("TabOrder", Int8(0)) +
                        Entry("WordWrap", "\x08"));
  // Covers the other number forms: 300 as int16, -70000 as int32 since it is below the int16
  // range, and a colour without a name as an integer.
  const std::string label2 =
      Record("TClockMemo", Entry("Tag", Int8(3)) + Entry("Left", "\x03\x2C\x01") + Entry("Top", "\x04" + Le32(-70000)) +
                               Entry("Width", Int8(80)) + Entry("Height", Int8(20)) + Entry("Cursor", Int8(7)) +
                               Entry("BorderStyle", Ident("bsNone")) + Entry("Color", "\x04" + Le32(0x00C08040)) +
                               Entry("Ctl3D", "\x08") + Entry("Font.Charset", Ident("ANSI_CHARSET")) +
                               Entry("Font.Color", Ident("clBlack")) + Entry("Font.Height", Int8(-11)) +
                               Entry("Font.Name", Str("Arial")) + Entry("Font.Style", std::string("\x0B\x00", 2)) +
                               Entry("ParentCtl3D", "\x08") + Entry("ParentFont", "\x08") +
                               Entry("PopupMenu", Ident("frmClock.pumLabel")) + Entry("TabOrder", Int8(1)) +
                               Entry("Visible", "\x08") + Entry("WordWrap", "\x08"));
  // The two letters, the numbers and the zeros up to offset 54 are the headers; eight more bytes
  // make 62, the file size given right after BM.
  const std::string bmp = "BM" + Le32(62) + Le32(0) + Le32(54) + Le32(40) + Le32(1) + Le32(1) +
                          std::string("\x01\x00\x18\x00", 4) + std::string(24, '\0') +
                          std::string("\x00\x00\xFF\x00", 4) + std::string(4, '\0');
  const std::string bmpPayload = Short("TBitmap") + Le32(bmp.size()) + bmp;
  const std::string picture1 =
      Record("TClockImage", Entry("Tag", Int8(100)) + Entry("Left", Int8(10)) + Entry("Top", Int8(20)) +
                                Entry("Width", Int8(64)) + Entry("Height", Int8(48)) + Entry("Cursor", Int8(7)) +
                                Entry("Picture.Data", "\x0A" + Le32(bmpPayload.size()) + bmpPayload) +
                                Entry("PopupMenu", Ident("frmClock.pumBitmap")) + Entry("Stretch", "\x09"));
  const std::string jpeg = "\xFF\xD8\xFF\xE0" + std::string(12, 'j') + "\xFF\xD9";
  const std::string jpegPayload = Short("TJPEGImage") + Le32(jpeg.size()) + jpeg;
  // Left and Top are stored although they are 0, but there is no Tag entry, which is how the
  // encoder writes such a picture. The sizes 03 E8 03 are 1000.
  const std::string picture2 =
      Record("TClockImage", Entry("Left", Int8(0)) + Entry("Top", Int8(0)) + Entry("Width", "\x03\xE8\x03") +
                                Entry("Height", "\x03\xE8\x03") + Entry("Cursor", Int8(7)) +
                                Entry("Picture.Data", "\x0A" + Le32(jpegPayload.size()) + jpegPayload) +
                                Entry("PopupMenu", Ident("frmClock.pumBitmap")) + Entry("Stretch", "\x09"));
  // No size entries: the line takes the default 100 by 10 when read, and saving leaves them out
  // again.
  const std::string line1 =
      Record("TLine", Entry("Left", Int8(6)) + Entry("Top", Int8(6)) + Entry("Cursor", Int8(7)) +
                          Entry("SlantType", Ident("slHorizontal")) + Entry("Pen.Color", Ident("clBlue")) +
                          Entry("Pen.Width", Int8(3)) + Entry("FromX", Int8(4)) + Entry("ToX", Int8(96)) +
                          Entry("FromY", Int8(4)) + Entry("ToY", Int8(4)) + Entry("Line", Ident("ltCustom")) +
                          Entry("PopUpMenu", Ident("frmClock.pumLine")));
  const std::string line2 = Record(
      "TLine", Entry("Tag", Int8(1)) + Entry("Left", Int8(-5)) + Entry("Top", std::string("\x03\x00\x02", 3)) +
                   Entry("Width", Int8(65)) + Entry("Height", Int8(65)) + Entry("Cursor", Int8(7)) +
                   Entry("SlantType", Ident("slRightToLeft")) + Entry("FromX", Int8(4)) + Entry("ToX", Int8(61)) +
                   Entry("FromY", Int8(61)) + Entry("ToY", Int8(4)) + Entry("Line", Ident("ltCustom")) +
                   Entry("Visible", "\x08") + Entry("PopUpMenu", Ident("frmClock.pumLine")));
  Fixed f;
  // Not the default, so a failed decode that reports 1.5 must have read it from the file.
  f.Zoom = 1.5f;
  f.Width = Ext(FloatToExtendedBytes(8.27f));
  f.Height = Ext(FloatToExtendedBytes(11.69f));
  return f.Bytes() + Le32(2) + label1 + label2 + Le32(2) + picture1 + picture2 + Le32(2) + line1 + line2 + Le32(2) +
         RowBytes(1, "00:00", "40:00", "First", {clBlack, bsSolid}, {0x00FFFF, bsSolid}) +
         RowBytes(7, "20:00", "50:00", "Second", {0xFF0000, bsDiagCross}, {clWhite, bsClear});
}

TEST(DocumentCodec, ObjectsDocumentResavesByteForByte) {
  const std::string b = ObjectsDocument();
  const Document doc = Decoded(b);
  // Fatal checks, because the lines below index into these lists.
  ASSERT_EQ(doc.Labels.size(), 2u);
  ASSERT_EQ(doc.Pictures.size(), 2u);
  ASSERT_EQ(doc.Lines.size(), 2u);
  EXPECT_EQ(doc.Labels[0].Lines, (std::vector<std::string>{"Caf\xE9", "", "two"}));
  EXPECT_EQ(doc.Labels[0].Cursor, crIBeam);
  EXPECT_EQ(doc.Labels[0].Font.Style, fsBold | fsUnderline);
  EXPECT_EQ(doc.Labels[1].Top, -70000);
  EXPECT_FALSE(doc.Labels[1].Visible);
  EXPECT_EQ(doc.Pictures[0].Picture.Class, ImageClass::Bitmap);
  EXPECT_EQ(doc.Pictures[0].Picture.Data.substr(0, 2), "BM");
  EXPECT_EQ(doc.Pictures[1].Picture.Class, ImageClass::Jpeg);
  EXPECT_EQ(doc.Lines[0].Width, 100);
  EXPECT_EQ(doc.Lines[0].Height, 10);
  EXPECT_EQ(doc.Lines[0].Pen.Width, 3);
  EXPECT_EQ(doc.Lines[1].SlantType, TSlantType::slRightToLeft);
  EXPECT_EQ(doc.Table.Row(7).Event.str(), "Second");
  EXPECT_EQ(EncodeDocument(doc), b);
  EXPECT_EQ(Decoded(EncodeDocument(doc)), doc);
}

// Decoded from shared bytes, the pictures of a picture-heavy file are the
// file's bytes themselves, valid once the file's own holder is gone; beside
// much label text they are copies, so that the file's buffer can go.
TEST(DocumentCodec, PicturesDecodedFromSharedBytesAreSlicesOfThemWhenTheyAreMostOfThem) {
  for (const bool heavy : {true, false}) {
    Document doc;
    doc.Pictures.resize(3);
    // Three pictures of 5002 bytes far outweigh the 4000 characters of label text; three of 52
    // bytes do not.
    for (PictureRecord& r : doc.Pictures) r.Picture = {ImageClass::Bitmap, "BM" + std::string(heavy ? 5000 : 50, 'p')};
    doc.Labels.resize(1);
    doc.Labels[0].Lines = {std::string(4000, 'l')};
    const std::string b = EncodeDocument(doc);
    std::optional<SharedBytes> file = SharedBytes(b);
    const char* begin = file->data();
    DocumentDecodeResult decoded = DecodeSharedDocument(*file);
    // Drops the test's own hold on the bytes before the pictures are looked at. Slices must by
    // then keep the buffer alive themselves.
    file.reset();
    ASSERT_TRUE(decoded);
    for (const PictureRecord& r : decoded.Doc->Pictures) {
      // Tells a slice from a copy by address: a slice points into the buffer that was decoded.
      const bool inFile = r.Picture.Data.data() >= begin && r.Picture.Data.data() < begin + b.size();
      EXPECT_EQ(inFile, heavy);
    }
    EXPECT_EQ(*decoded.Doc, Decoded(b));
    EXPECT_EQ(EncodeDocument(*decoded.Doc), b);
  }
}

TEST(DocumentCodec, ExtraBytesAfterTheLastRowAreIgnored) {
  const std::string b = ObjectsDocument();
  // The documents compare equal, so the extra bytes are neither an error nor part of what was
  // read.
  EXPECT_EQ(Decoded(b + "trailing garbage"), Decoded(b));
}

TEST(DocumentCodec, EveryCutFailsAtOrBeforeTheCut) {
  const std::string b = ObjectsDocument();
  // Tries each proper prefix, from the empty one to the document less its last byte.
  for (std::size_t n = 0; n < b.size(); ++n) {
    const DocumentDecodeResult r = DecodeDocument(std::string_view(b).substr(0, n));
    ASSERT_FALSE(r) << n;
    EXPECT_LE(r.Error.Offset, n);
    // A cut shows in two ways: an item runs out of bytes, or a count is refused at once because
    // the records it promises cannot fit in what is left.
    EXPECT_THAT(r.Error.Reason, testing::AnyOf(HasSubstr("ends inside"), HasSubstr("more than the rest"))) << n;
    // The zoom is the first four bytes, so a failure after them still carries it.
    EXPECT_EQ(r.Error.Zoom.has_value(), n >= 4) << n;
  }
  // Inside the first label's font name: the failure names the spot.
  const std::size_t inName = b.find("Courier") + 3;
  const DocumentDecodeResult r = DecodeDocument(std::string_view(b).substr(0, inName));
  EXPECT_EQ(r.Error.Offset, b.find("Courier"));
  EXPECT_EQ(r.Error.Zoom, 1.5f);
}

struct BadDocument {
  const char* Name;
  std::string Bytes;
  std::size_t Offset;
  const char* Reason;
};

std::string WithFixed(void (*edit)(Fixed&)) {
  Fixed f;
  edit(f);
  return f.Bytes() + kNoObjects + Le32(0);
}

// The count is one however long the row is, so a shortened row can be passed in. The row's own
// bytes start at 117.
std::string OneRow(std::string row) { return Fixed{}.Bytes() + kNoObjects + Le32(1) + row; }

// Works on a copy and replaces one byte; the position must lie inside the string.
std::string Poke(std::string s, std::size_t at, char c) {
  s[at] = c;
  return s;
}

TEST(DocumentCodec, BadInputFailsWithOffsetAndReason) {
  const std::string fixed = Fixed{}.Bytes();
  const std::string row = RowBytes(5, "00:00", "10:00", "x", {clBlack, bsSolid}, {clWhite, bsSolid});
  // Used by the cases that splice bytes together. The lambdas given to WithFixed cannot capture
  // these strings and build their values again.
  const std::string nan = Ext(Raw(0xC000000000000000, 0x7FFF));
  const std::string inf = Ext(Raw(0x8000000000000000, 0xFFFF));
  // The object counts are at 101, 105 and 109 and the row count at 113. Inside a row add 117: the
  // foreground style at 121 is reported at 238. Counts are held against the remaining length
  // before records are read, so a row cut to 100 bytes is blamed on the count at 113, not on a
  // field. Label entries start at 121: 105, then 4 for the signature, 11 for the class name and 1
  // for the empty name.
  const BadDocument cases[] = {
      {"empty file", "", 0, "ends inside the zoom"},
      {"cut in the fixed part", fixed.substr(0, 50), 46, "ends inside the tick length"},
      {"no section counts", fixed, 101, "ends inside the label count"},
      {"NaN page width", WithFixed([](Fixed& f) { f.Width = Ext(Raw(0xC000000000000000, 0x7FFF)); }), 4, "page width"},
      {"infinite page height", WithFixed([](Fixed& f) { f.Height = Ext(Raw(0x8000000000000000, 0x7FFF)); }), 14,
       "page height"},
      {"page width beyond a float", WithFixed([](Fixed& f) { f.Width = Ext(1e39L); }), 4, "float's range"},
      {"unnormal diameter", WithFixed([](Fixed& f) { f.Diameter = Ext(Raw(0x4000000000000000, 0x4000)); }), 66,
       "diameter"},
      {"NaN clock top", fixed.substr(0, 88) + nan + fixed.substr(98) + kNoObjects + Le32(0), 88, "top position"},
      {"infinite line width", fixed.substr(0, 36) + inf + fixed.substr(46) + kNoObjects + Le32(0), 36, "line width"},
      {"flag byte 2", WithFixed([](Fixed& f) { f.Center = 2; }), 76, "Center flag is neither 0 nor 1"},
      {"scale flag byte 0xFF", Poke(WithFixed([](Fixed&) {}), 100, '\xFF'), 100, "24-hour flag"},
      {"negative label count", fixed + Le32(-1) + Le32(0) + Le32(0) + Le32(0), 101, "label count is negative"},
      {"label count beyond the file", fixed + Le32(3) + Le32(0) + Le32(0) + Le32(0), 101, "more than the rest"},
      {"huge picture count", fixed + Le32(0) + Le32(0x7FFFFFFF) + Le32(0) + Le32(0), 105, "picture count"},
      {"huge line count", fixed + Le32(0) + Le32(0) + Le32(0x40000000) + Le32(0), 109, "line count"},
      {"row count beyond the file", fixed + kNoObjects + Le32(2) + row, 113, "row count 2 is more"},
      {"wrong record signature",
       fixed + Le32(1) + "TPFX" + Short("TClockMemo") + std::string(3, '\0') + Le32(0) + Le32(0) + Le32(0), 105,
       "TPF0"},
      {"unknown label entry",
       fixed + Le32(1) + Record("TClockMemo", Entry("Caption", Str("x"))) + Le32(0) + Le32(0) + Le32(0), 121,
       "unknown entry name"},
      {"line property in a label",
       fixed + Le32(1) + Record("TClockMemo", Entry("SlantType", Ident("slVertical"))) + Le32(0) + Le32(0) + Le32(0),
       121, "unknown entry name \"SlantType\""},
      {"row number 0", OneRow(Le32(0) + row.substr(4)), 117, "row number 0 is not 1 to 180"},
      {"row number 181", OneRow(Le32(181) + row.substr(4)), 117, "row number 181"},
      {"negative row number", OneRow(Le32(-5) + row.substr(4)), 117, "row number -5"},
      {"start length 6", OneRow(Poke(row, 4, 6)), 121, "start time length 6"},
      {"stop length 6", OneRow(Poke(row, 10, 6)), 127, "stop time length 6"},
      {"event length 101", OneRow(Poke(row, 16, 101)), 133, "event text length 101"},
      {"foreground style 8", OneRow(Poke(row, 121, 8)), 238, "foreground style 8"},
      {"background style 255", OneRow(Poke(row, 126, '\xFF')), 243, "background style 255"},
      {"cut inside a row", OneRow(row.substr(0, 100)), 113, "row count 1 is more than the rest"},
  };
  for (const BadDocument& c : cases) {
    const DocumentDecodeResult r = DecodeDocument(c.Bytes);
    ASSERT_FALSE(r) << c.Name;
    EXPECT_EQ(r.Error.Offset, c.Offset) << c.Name << ": " << r.Error.Reason;
    EXPECT_THAT(r.Error.Reason, HasSubstr(c.Reason)) << c.Name;
    EXPECT_EQ(r.Error.Zoom.has_value(), c.Bytes.size() >= 4) << c.Name;
  }
}

TEST(DocumentCodec, RecordsTheEncoderWritesReadBackEqual) {
  Document doc;
  doc.ZoomFactor = 0.75f;
  doc.Page = {11.69f, 8.27f, 1};
  doc.Clock.Scale = ts24Hour;
  doc.Clock.Diameter = 3.3L;
  LabelRecord label;
  label.Left = -3;
  label.Lines = {std::string(1000, 'w')};
  label.ParentFont = false;
  // Over 255 characters, so the font name needs the long string form as well.
  label.Font.Name = std::string(300, 'f');
  label.Hint = "hint";
  label.ImeMode = TImeMode::imHanguel;
  label.ScrollBars = TScrollStyle::ssBoth;
  label.Alignment = TAlignment::taCenter;
  label.Align = TAlign::alClient;
  // A default label behind the full one shows that nothing carries over from one record to the
  // next.
  doc.Labels = {label, LabelRecord{}};
  PictureRecord picture;
  picture.Picture = {ImageClass::Metafile, std::string(5000, 'm')};
  picture.Transparent = picture.AutoSize = picture.Center = picture.IncrementalDisplay = true;
  picture.Enabled = false;
  picture.DragMode = TDragMode::dmAutomatic;
  doc.Pictures = {picture};
  LineRecord line;
  line.Line = TLineType::ltDownDiagonal;
  line.Pen = {0x80000012, TStreamPenMode::pmXor, psDashDotDot, 12};
  line.Brush = {0x010203, bsVertical};
  // Two equal lines must both come back.
  doc.Lines = {line, line};
  doc.Table.Row(42).Event = "forty-two";
  const Document back = Decoded(EncodeDocument(doc));
  // This only shows that writer and reader agree with each other. A layout mistake made in both
  // would pass here and has to be caught by the tests with hand-made bytes.
  EXPECT_EQ(back, doc);
}

}  // namespace
