#pragma once
// Component records: the tagged, self-delimiting encoding of a label's,
// picture's or line's stored properties, in the fixed order of its class.
#include "document/ByteIO.h"
#include "document/ObjectRecords.h"

// Appends the record: "TPF0", class name, object name, the properties that
// the writing rule stores, and the two closing zero bytes.
void WriteComponentRecord(ByteWriter& out, const LabelRecord& r);
void WriteComponentRecord(ByteWriter& out, const PictureRecord& r);
void WriteComponentRecord(ByteWriter& out, const LineRecord& r);

// Reads one record into r, which holds the class's defaults; properties the
// record does not name keep them. Entries may come in any order. Throws
// DocumentFormatError at the first byte that does not decode: an unknown
// entry name or identifier, a value of another kind, child records, or a
// record that runs past the end of the bytes.
void ReadComponentRecord(ByteReader& in, LabelRecord& r);
void ReadComponentRecord(ByteReader& in, PictureRecord& r);
void ReadComponentRecord(ByteReader& in, LineRecord& r);

// The fewest bytes a record can take ("TPF0", two empty names, two zeros),
// for checking a record count against the bytes that remain.
constexpr std::size_t kMinComponentRecordSize = 8;
