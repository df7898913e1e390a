/*
 * Checks the stored form of labels, pictures and lines, one component record at a time. Expected
 * bytes are put together by hand from the ByteStrings helpers, so a mistake that the writer and
 * the reader share still shows. Encode and Decode run a record through the byte writer and reader,
 * and most tests search the output for one entry and then compare the record read back.
 * DecodeFailure serves the damaged records, where the offset and the reason of the error are what
 * counts.
 */
#include "document/ComponentRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ByteStrings.h"

namespace {

using namespace bytes;
using testing::HasSubstr;

constexpr TColor clRed = 0x0000FF;

// R selects the record type, so one helper serves labels, pictures and lines.
template <class R>
std::string Encode(const R& r) {
  ByteWriter w;
  WriteComponentRecord(w, r);
  return w.Take();
}

// The AtEnd check catches a reader that fills in the right fields but leaves closing bytes unread,
// which in a document would put the next record out of step. A DocumentFormatError is not caught
// here and fails the calling test.
template <class R>
R Decode(std::string_view b) {
  ByteReader in(b);
  R r;
  ReadComponentRecord(in, r);
  EXPECT_TRUE(in.AtEnd());
  return r;
}

// Returns the error instead of letting it out. If the record decodes after all, the failure is
// noted and an empty error returned, so the caller's own checks still run and name the case.
// ADD_FAILURE is used because a fatal assertion cannot leave a function that returns a value.
template <class R>
DocumentFormatError DecodeFailure(std::string_view b) {
  ByteReader in(b);
  R r;
  try {
    ReadComponentRecord(in, r);
  } catch (const DocumentFormatError& e) {
    return e;
  }
  ADD_FAILURE() << "the record decoded";
  return {};
}

// The label of the worked example: "Hi" at (100, 50), 120 x 30, move mode,
// no frame, white, Arial -16 black, keyboard order 10.
LabelRecord ExampleLabel() {
  LabelRecord r;
  r.Left = 100;
  r.Top = 50;
  r.Width = 120;
  r.Height = 30;
  r.Cursor = crHandMove;
  r.BorderStyle = TBorderStyle::bsNone;
  r.Color = clWhite;
  r.Ctl3D = false;
  r.ParentCtl3D = false;
  r.Font = {DEFAULT_CHARSET, clBlack, -16, "Arial", TFontPitch::fpDefault, 0};
  // Needed for the Font entries to appear: a label that takes its parent's font stores none of
  // them.
  r.ParentFont = false;
  r.Lines = {"Hi"};
  r.PopupMenu = "frmClock.pumLabel";
  r.TabOrder = 10;
  r.WordWrap = false;
  return r;
}

// The order of the entries counts, since the whole string is compared. Literals are split after a
// length byte because a hex escape takes in all hex digits that follow: in "\x06bsNone" the b
// would become part of the number. Strings with a zero byte inside are given their length, or they
// would end there. Font.Height shows a negative int8: -16 is F0.
const std::string kExampleLabelBytes = "TPF0" + Short("TClockMemo") + std::string(1, '\0') + Entry("Left", "\x02\x64") +
                                       Entry("Top", "\x02\x32") + Entry("Width", "\x02\x78") +
                                       Entry("Height", "\x02\x1E") + Entry("Cursor", "\x02\x07") +
                                       Entry("BorderStyle",
                                             "\x07\x06"
                                             "bsNone") +
                                       Entry("Color",
                                             "\x07\x07"
                                             "clWhite") +
                                       Entry("Ctl3D", "\x08") +
                                       Entry("Font.Charset",
                                             "\x07\x0F"
                                             "DEFAULT_CHARSET") +
                                       Entry("Font.Color",
                                             "\x07\x07"
                                             "clBlack") +
                                       Entry("Font.Height", "\x02\xF0") +
                                       Entry("Font.Name",
                                             "\x06\x05"
                                             "Arial") +
                                       Entry("Font.Style", std::string("\x0B\x00", 2)) +
                                       Entry("Lines.Strings", std::string("\x01\x06\x02"
                                                                          "Hi\x00",
                                                                          6)) +
                                       Entry("ParentCtl3D", "\x08") + Entry("ParentFont", "\x08") +
                                       Entry("PopupMenu",
                                             "\x07\x11"
                                             "frmClock.pumLabel") +
                                       Entry("TabOrder", "\x02\x0A") + Entry("WordWrap", "\x08") + std::string(2, '\0');

TEST(ComponentRecord, WorkedLabelExampleByteForByte) {
  EXPECT_EQ(Encode(ExampleLabel()), kExampleLabelBytes);
  EXPECT_EQ(Decode<LabelRecord>(kExampleLabelBytes), ExampleLabel());
}

TEST(ComponentRecord, LineSizeEntriesOnlyWhenNotTheDeclaredDefaults) {
  struct Case {
    int Width, Height;
    bool WidthWritten, HeightWritten;
  };
  // The defaults are 100 wide and 10 high. The cases change neither, one at a time, then both, so
  // an entry that hangs on the other field's value shows up.
  for (const Case c : {Case{100, 10, false, false}, Case{101, 10, true, false}, Case{100, 65, false, true},
                       Case{65, 65, true, true}}) {
    LineRecord line;
    line.Width = c.Width;
    line.Height = c.Height;
    line.PopUpMenu = "frmClock.pumLine";
    const std::string b = Encode(line);
    // The length byte in front of the name keeps a longer name such as Pen.Width from matching.
    EXPECT_EQ(b.find(Short("Width")) != std::string::npos, c.WidthWritten) << c.Width;
    EXPECT_EQ(b.find(Short("Height")) != std::string::npos, c.HeightWritten) << c.Height;
    const LineRecord back = Decode<LineRecord>(b);
    // Where no entry was written, the value comes from the default of a fresh LineRecord, so the
    // writer and the record type must agree on that default.
    EXPECT_EQ(back.Width, c.Width);
    EXPECT_EQ(back.Height, c.Height);
    EXPECT_EQ(back, line);
  }
}

TEST(ComponentRecord, LineAlwaysCarriesItsEndsKindAndSlant) {
  const std::string b = Encode(LineRecord{});
  // The whole record is compared, which also shows that a default line stores nothing else: no
  // Tag, no size, no pen. The entries listed here are written even at zero.
  EXPECT_EQ(
      b, Record("TLine", Entry("Left", Int8(0)) + Entry("Top", Int8(0)) + Entry("SlantType", Ident("slLeftToRight")) +
                             Entry("FromX", Int8(0)) + Entry("ToX", Int8(0)) + Entry("FromY", Int8(0)) +
                             Entry("ToY", Int8(0)) + Entry("Line", Ident("ltCustom"))));
}

struct ValueCase {
  const char* Name;
  LineRecord Line;
  std::string Entry;  // the bytes expected in the record
};

// Starts from a default line, so the entry looked for can only come from the one edit. It takes a
// plain function pointer, which means the lambdas passed in cannot capture anything.
LineRecord With(void (*edit)(LineRecord&)) {
  LineRecord r;
  edit(r);
  return r;
}

TEST(ComponentRecord, ValueEncodings) {
  // Integers take the smallest form that holds them: 127 is 02 7F, 128 needs int16 and becomes 03
  // 80 00, and 32768 needs int32 and becomes 04 00 80 00 00. Colours and cursors are stored by
  // name where they have one and as integers otherwise, so 0x123456 becomes 04 56 34 12 00. A
  // string of 255 characters still fits the one-byte length; 256 switches to tag 0C with a 32-bit
  // length.
  const ValueCase cases[] = {
      {"int8 top", With([](LineRecord& r) { r.Tag = 127; }), Entry("Tag", Int8(127))},
      {"int8 bottom", With([](LineRecord& r) { r.Tag = -128; }), Entry("Tag", Int8(-128))},
      {"int16", With([](LineRecord& r) { r.Tag = 128; }), Entry("Tag", std::string("\x03\x80\x00", 3))},
      {"int16 negative", With([](LineRecord& r) { r.Tag = -129; }), Entry("Tag", "\x03\x7F\xFF")},
      {"int32", With([](LineRecord& r) { r.Tag = 32768; }), Entry("Tag", std::string("\x04\x00\x80\x00\x00", 5))},
      {"named colour", With([](LineRecord& r) { r.Pen.Color = 0x800000; }), Entry("Pen.Color", Ident("clNavy"))},
      {"system colour", With([](LineRecord& r) { r.Pen.Color = 0x80000018; }), Entry("Pen.Color", Ident("clInfoBk"))},
      {"colour without a name", With([](LineRecord& r) { r.Pen.Color = 0x123456; }),
       Entry("Pen.Color", "\x04\x56\x34\x12" + std::string(1, '\0'))},
      {"clNone", With([](LineRecord& r) { r.Brush.Color = clNone; }), Entry("Brush.Color", Ident("clNone"))},
      {"custom cursor", With([](LineRecord& r) { r.Cursor = crHandMove; }), Entry("Cursor", Int8(7))},
      {"named cursor", With([](LineRecord& r) { r.Cursor = crIBeam; }), Entry("Cursor", Ident("crIBeam"))},
      {"cursor -1 has no name", With([](LineRecord& r) { r.Cursor = -1; }), Entry("Cursor", Int8(-1))},
      {"drag cursor", With([](LineRecord& r) { r.DragCursor = -21; }), Entry("DragCursor", Ident("crHandPoint"))},
      {"pen mode", With([](LineRecord& r) { r.Pen.Mode = TStreamPenMode::pmNotXor; }),
       Entry("Pen.Mode", Ident("pmNotXor"))},
      {"pen style", With([](LineRecord& r) { r.Pen.Style = psInsideFrame; }),
       Entry("Pen.Style", Ident("psInsideFrame"))},
      {"brush style", With([](LineRecord& r) { r.Brush.Style = bsDiagCross; }),
       Entry("Brush.Style", Ident("bsDiagCross"))},
      {"own colour", With([](LineRecord& r) { r.Color = clRed, r.ParentColor = false; }),
       Entry("Color", Ident("clRed"))},
      {"hidden", With([](LineRecord& r) { r.Visible = false; }), Entry("Visible", "\x08")},
      {"short hint", With([](LineRecord& r) { r.Hint = std::string(255, 'h'); }),
       Entry("Hint", Str(std::string(255, 'h')))},
      {"long hint", With([](LineRecord& r) { r.Hint = std::string(256, 'h'); }),
       Entry("Hint", "\x0C" + Le32(256) + std::string(256, 'h'))},
  };
  for (const ValueCase& c : cases) {
    const std::string b = Encode(c.Line);
    // The search only shows that the entry is somewhere in the record; the comparison below covers
    // all other fields.
    EXPECT_NE(b.find(c.Entry), std::string::npos) << c.Name;
    EXPECT_EQ(Decode<LineRecord>(b), c.Line) << c.Name;
  }
}

TEST(ComponentRecord, FontIsStoredOnlyWhenTheLabelsOwn) {
  LabelRecord r;
  r.Font.Name = "Arial";
  r.Font.Style = fsBold | fsStrikeOut | fsItalic;
  r.Font.Charset = 238;
  // ParentFont is still at its default, so the font set above is not stored. The dot in the search
  // text keeps the entry name ParentFont from matching.
  EXPECT_EQ(Encode(r).find("Font."), std::string::npos);
  r.ParentFont = false;
  const std::string b = Encode(r);
  // The set is written in a fixed order, bold, italic, strikeout, whatever the order of the flags
  // above. An empty name, a single zero byte, closes it.
  EXPECT_NE(b.find(Entry("Font.Style",
                         "\x0B" + Short("fsBold") + Short("fsItalic") + Short("fsStrikeOut") + std::string(1, '\0'))),
            std::string::npos);
  EXPECT_NE(b.find(Entry("Font.Charset", Ident("EASTEUROPE_CHARSET"))), std::string::npos);
  EXPECT_EQ(Decode<LabelRecord>(b), r);
  r.Font.Charset = 3;  // no name
  EXPECT_NE(Encode(r).find(Entry("Font.Charset", Int8(3))), std::string::npos);
}

TEST(ComponentRecord, ParentSwitchesFollowTheirValues) {
  // A colour, a 3D setting or a hint setting of the label's own is stored
  // with it and reads back as its own.
  LabelRecord r;
  r.Color = clWindow;  // its own, but the default: nothing to store
  // This plain search would also find ParentColor and Font.Color, so none of the three is written.
  EXPECT_EQ(Encode(r).find("Color"), std::string::npos);
  r.ShowHint = true;
  // ShowHint was changed, but while ParentShowHint holds the value is the parent's and is left
  // out. The entry appears once the switch is cleared below.
  EXPECT_EQ(Encode(r).find("ShowHint"), std::string::npos);
  r.ParentShowHint = false;
  r.ParentColor = true;
  r.Color = clRed;
  const std::string b = Encode(r);
  EXPECT_NE(b.find(Entry("ShowHint", "\x09")), std::string::npos);
  EXPECT_NE(b.find(Entry("ParentColor", "\x09")), std::string::npos);
  // With its length byte the name matches only a Color entry of its own; a bare "Color" would be
  // found inside ParentColor, which is in this record.
  EXPECT_EQ(b.find(Entry("Color", "")), std::string::npos);
  EXPECT_EQ(Decode<LabelRecord>(b).ShowHint, true);

  // No Parent entry is stored here. Reading an own colour, font height or 3D setting must clear
  // the matching switch by itself; otherwise the next save would take the values for the parent's
  // and drop them.
  const LabelRecord own = Decode<LabelRecord>(Record(
      "TClockMemo", Entry("Color", Ident("clYellow")) + Entry("Font.Height", Int8(-20)) + Entry("Ctl3D", "\x09")));
  EXPECT_EQ(own.Color, 0x00FFFFu);
  EXPECT_FALSE(own.ParentColor);
  EXPECT_FALSE(own.ParentFont);
  EXPECT_FALSE(own.ParentCtl3D);
  EXPECT_EQ(own.Font.Height, -20);
}

TEST(ComponentRecord, LabelLinesOnlyWhenThereAreAny) {
  LabelRecord r;
  EXPECT_EQ(Encode(r).find("Lines.Strings"), std::string::npos);
  // An empty line is the two bytes 06 00, so it is not mistaken for the single zero that ends the
  // list. The line of 300 characters needs the long string form, which shows that the two forms
  // may stand in one list.
  r.Lines = {"", "caf\xE9", std::string(300, 'x')};
  const std::string b = Encode(r);
  EXPECT_NE(b.find(Entry("Lines.Strings", "\x01" + Str("") + Str("caf\xE9") + "\x0C" + Le32(300) +
                                              std::string(300, 'x') + std::string(1, '\0'))),
            std::string::npos);
  EXPECT_EQ(Decode<LabelRecord>(b).Lines, r.Lines);
}

struct PictureCase {
  ImageClass Class;
  std::string Payload;  // after the int32 byte count
};

TEST(ComponentRecord, PicturePayloadsOfEveryImageClass) {
  const std::string data = "BM\x01\x02";
  // What stands between the class name and the image differs by class. Bitmap and JPEG give the
  // image's size, 4 here. The metafile count includes its own four bytes, hence 8 for the same
  // data, and an icon has no count at all.
  const PictureCase cases[] = {
      {ImageClass::Bitmap, Short("TBitmap") + Le32(4) + data},
      {ImageClass::Jpeg, Short("TJPEGImage") + Le32(4) + data},
      {ImageClass::Metafile, Short("TMetafile") + Le32(8) + data},
      {ImageClass::Icon, Short("TIcon") + data},
  };
  for (const PictureCase& c : cases) {
    PictureRecord r;
    r.Stretch = true;
    r.Picture = {c.Class, data};
    const std::string b = Encode(r);
    // The outer count covers the class name, the inner count and the image: 8 + 4 + 4 = 16 for the
    // bitmap.
    EXPECT_NE(b.find(Entry("Picture.Data", "\x0A" + Le32(c.Payload.size()) + c.Payload)), std::string::npos)
        << static_cast<int>(c.Class);
    EXPECT_EQ(Decode<PictureRecord>(b), r);
  }
  // Without an image the entry is left out altogether, not written with a zero count.
  PictureRecord none;
  EXPECT_EQ(Encode(none).find("Picture.Data"), std::string::npos);
}

// Whatever a stored picture holds is written back as read: a class the
// program cannot show (it shows no image), bytes after the image, a class
// name spelt otherwise.
TEST(ComponentRecord, EveryPicturePayloadIsWrittenBackAsRead) {
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(665, 'p');
  struct Case {
    const char* what;
    std::string payload;
    ImageClass shown;
  };
  // The payloads hold more, or something else, than the image the program shows. The metafile
  // count of 8 covers itself and four bytes of image, which leaves 01 02 over. Class names are
  // matched in any case of letters, so tjpegimage is shown as a JPEG yet keeps its spelling.
  const Case cases[] = {
      {"an unknown class", Short("TPngImage") + png, ImageClass::None},
      {"bytes after a bitmap", Short("TBitmap") + Le32(4) + "BM\x01\x02" + "extra", ImageClass::Bitmap},
      {"bytes after a metafile", Short("TMetafile") + Le32(8) + "\xD7\xCD\xC6\x9A" + "\x01\x02", ImageClass::Metafile},
      {"a class name in other letters", Short("tjpegimage") + Le32(2) + "\xFF\xD8", ImageClass::Jpeg},
      {"an unknown class and nothing after", Short("TGraphic"), ImageClass::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string entry = Entry("Picture.Data", "\x0A" + Le32(c.payload.size()) + c.payload);
    const std::string stored = Record("TClockImage", entry + Entry("Stretch", "\x09"));
    const PictureRecord r = Decode<PictureRecord>(stored);
    EXPECT_EQ(r.Picture.Class, c.shown);
    // Stretch follows the picture in the record, so it is only read if the reader moved past the
    // payload by its outer count and not by the image's size.
    EXPECT_TRUE(r.Stretch);
    const std::string again = Encode(r);
    EXPECT_NE(again.find(entry), std::string::npos);
    EXPECT_EQ(Decode<PictureRecord>(again), r);
  }
}

TEST(ComponentRecord, ReadsWhatOtherWritersMayProduce) {
  // A prefix with a child position, entries out of order, an integer for a
  // named colour, nil for no popup menu, a long string, any case of names,
  // and a name of its own.
  const std::string b = "TPF0\xF2\x03\x05" + std::string(1, '\0') + Short("TLine") + Short("Line1") +
                        Entry("pen.color", "\x04" + Le32(0xFF)) + Entry("Hint", "\x0C" + Le32(2) + "ab") +
                        Entry("PopUpMenu", "\x0D") + Entry("line", Ident("LTTOP")) +
                        Entry("Left", std::string("\x03\x00\x01", 3)) + std::string(2, '\0');
  const LineRecord r = Decode<LineRecord>(b);
  EXPECT_EQ(r.Name, "Line1");
  // The integer 0xFF is the value that clRed names, so both spellings lead to the same field
  // value.
  EXPECT_EQ(r.Pen.Color, 0xFFu);
  EXPECT_EQ(r.Hint, "ab");
  EXPECT_EQ(r.PopUpMenu, "");
  EXPECT_EQ(r.Line, TLineType::ltTop);
  EXPECT_EQ(r.Left, 256);
  EXPECT_NE(Encode(r).find(Short("Line1")), std::string::npos);
}

struct BadRecord {
  const char* Name;
  std::string Bytes;
  std::size_t Offset;
  const char* Reason;
};

TEST(ComponentRecord, RecordsThatDoNotDecode) {
  // Four bytes of signature, six of class name and one for the empty component name, so the first
  // entry starts at offset 11.
  const std::string head = "TPF0" + Short("TLine") + std::string(1, '\0');  // 11 bytes
  // Offsets count from the start of the record and point at the item that is wrong. For the entry
  // Line the name takes 11 to 15, so a wrong value tag is reported at 16, while an unknown
  // identifier behind a valid tag is reported at 17. A name that does not belong to the record is
  // reported where the name starts, 11. In the endless list the one string fills 31 to 33, and the
  // missing next item is reported at 34.
  const BadRecord cases[] = {
      {"signature", "TPF1" + Short("TLine") + std::string(3, '\0'), 0, "TPF0"},
      {"unknown entry", head + Entry("Caption", Str("x")) + std::string(2, '\0'), 11, "unknown entry name \"Caption\""},
      {"label entry in a line", head + Entry("WordWrap", "\x08") + std::string(2, '\0'), 11, "unknown entry"},
      {"unknown identifier", head + Entry("Line", Ident("ltDiagonal")) + std::string(2, '\0'), 17, "ltDiagonal"},
      {"unknown colour", head + Entry("Pen.Color", Ident("clPink")) + std::string(2, '\0'), 22, "clPink"},
      {"string for an integer", head + Entry("Tag", Str("1")) + std::string(2, '\0'), 15, "value tag 6"},
      {"extended for an integer", head + Entry("Tag", "\x05" + std::string(10, '\0')) + std::string(2, '\0'), 15,
       "value tag 5"},
      {"integer for a Boolean", head + Entry("Visible", Int8(1)) + std::string(2, '\0'), 19, "value tag 2"},
      {"integer for an enumeration", head + Entry("Line", Int8(1)) + std::string(2, '\0'), 16, "value tag 2"},
      {"unknown tag", head + Entry("Tag", "\x2A") + std::string(2, '\0'), 15, "value tag 42"},
      {"nested list",
       "TPF0" + Short("TClockMemo") + std::string(1, '\0') + Entry("Lines.Strings", "\x01\x01" + std::string(3, '\0')) +
           std::string(2, '\0'),
       31, "value tag 1"},
      {"endless list", "TPF0" + Short("TClockMemo") + std::string(1, '\0') + Entry("Lines.Strings", "\x01" + Str("a")),
       34, "ends inside"},
      {"unknown style",
       "TPF0" + Short("TClockMemo") + std::string(1, '\0') +
           Entry("Font.Style", "\x0B" + Short("fsShadow") + std::string(1, '\0')) + std::string(2, '\0'),
       28, "fsShadow"},
      {"child records", head + std::string(1, '\0') + "\x01", 12, "child records"},
      {"prefix without an integer", "TPF0\xF2\x06" + Short("TLine"), 5, "child position"},
      {"long string longer than the file", head + Entry("Hint", "\x0C" + Le32(1000) + "ab"), 21, "ends inside"},
      {"negative long string", head + Entry("Hint", "\x0C" + Le32(-1)), 17, "negative"},
      {"binary longer than the file", head + Entry("Picture.Data", "\x0A" + Le32(0x7FFFFFFF)), 29, "ends inside"},
      {"bitmap longer than its binary", head + Entry("Picture.Data", "\x0A" + Le32(12) + Short("TBitmap") + Le32(5)),
       41, "ends inside a picture"},
      {"metafile count below four", head + Entry("Picture.Data", "\x0A" + Le32(14) + Short("TMetafile") + Le32(3)), 39,
       "metafile size"},
      {"charset out of range",
       "TPF0" + Short("TClockMemo") + std::string(1, '\0') + Entry("Font.Charset", std::string("\x03\x00\x01", 3)) +
           std::string(2, '\0'),
       29, "not 0 to 255"},
      {"cut inside a name", head + "\x05Wid", 12, "ends inside an entry name"},
  };
  for (const BadRecord& c : cases) {
    DocumentFormatError e;
    // Picks the record type to decode. The eleven bytes after the signature are the length byte
    // and the ten letters of TClockMemo. The picture cases carry the class name TLine and are told
    // apart by their entry; read as a line they would fail at that entry's name instead. A case
    // must have at least four bytes, or substr throws.
    if (std::string_view(c.Bytes).substr(4, 11).find("TClockMemo") != std::string::npos)
      e = DecodeFailure<LabelRecord>(c.Bytes);
    else if (c.Bytes.find("Picture.Data") != std::string::npos)
      e = DecodeFailure<PictureRecord>(c.Bytes);
    else
      e = DecodeFailure<LineRecord>(c.Bytes);
    // The offset must match exactly, the reason only in part, so messages can be reworded around
    // the quoted words.
    EXPECT_EQ(e.Offset, c.Offset) << c.Name << ": " << e.Reason;
    EXPECT_THAT(e.Reason, HasSubstr(c.Reason)) << c.Name;
  }
}

}  // namespace

// A menu reference is "Owner.Component"; anything else in its place reads as
// the program's own menu for the kind, so that the document is written back
// well-formed.
TEST(ComponentRecord, AMalformedMenuReferenceReadsAsTheProgramsOwn) {
  struct Case {
    const char* stored;
    const char* label;
    const char* picture;
    const char* line;
  };
  // A reference is kept only with exactly one dot and a name on both sides of it. The bad cases
  // have no dot, two dots, no owner and no component; Form1.PopupMenu1 is well-formed and stays,
  // although it is not one of the program's menus.
  const Case cases[] = {
      {"clWhite", "frmClock.pumLabel", "frmClock.pumBitmap", "frmClock.pumLine"},
      {"a.b.c", "frmClock.pumLabel", "frmClock.pumBitmap", "frmClock.pumLine"},
      {".pumLine", "frmClock.pumLabel", "frmClock.pumBitmap", "frmClock.pumLine"},
      {"frmClock.", "frmClock.pumLabel", "frmClock.pumBitmap", "frmClock.pumLine"},
      {"Form1.PopupMenu1", "Form1.PopupMenu1", "Form1.PopupMenu1", "Form1.PopupMenu1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string popup = Entry("PopupMenu", Ident(c.stored));
    EXPECT_EQ(Decode<LabelRecord>(Record("TClockMemo", popup)).PopupMenu, c.label);
    EXPECT_EQ(Decode<PictureRecord>(Record("TClockImage", popup)).PopupMenu, c.picture);
    // Lines spell the entry PopUpMenu, labels and pictures PopupMenu.
    const std::string line = Entry("PopUpMenu", Ident(c.stored));
    EXPECT_EQ(Decode<LineRecord>(Record("TLine", line)).PopUpMenu, c.line);
  }
}
