// Ids of the open document's objects: given in file order on opening, kept
// while other objects come and go, never given twice, and found again where
// an undone state puts their records.
#include <gtest/gtest.h>

#include "objects/ObjectTable.h"

namespace {

using K = ObjectKind;

TEST(ObjectTable, IdsStayWithTheirObjectsAsRecordsComeAndGo) {
  ObjectTable t;
  t.Reset(2, 1, 2);  // ids 0, 1 labels; 2 the picture; 3, 4 lines
  EXPECT_EQ(t.Find(2), (ObjectRef{K::Picture, 0}));
  EXPECT_EQ(t.IdOf({K::Line, 1}), 4);

  // A picture after the others: no other object's id or place changes.
  EXPECT_EQ(t.Append(K::Picture), 5);
  EXPECT_EQ(t.Find(5), (ObjectRef{K::Picture, 1}));
  EXPECT_EQ(t.Find(3), (ObjectRef{K::Line, 0}));

  // Freeing the first label moves the second up; its id follows it.
  const ObjectEntries before = t.Entries();
  t.Keep(K::Label, {false, true});
  EXPECT_EQ(t.Find(0), std::nullopt);
  EXPECT_EQ(t.Find(1), (ObjectRef{K::Label, 0}));
  EXPECT_EQ(t.IdOf({K::Label, 1}), kNoObject);

  // An undone state brings the freed id back; the next new object still
  // gets an id never given before.
  const ObjectEntries after = t.Entries();
  t.Restore(before);
  EXPECT_EQ(t.Find(0), (ObjectRef{K::Label, 0}));
  EXPECT_EQ(t.Find(1), (ObjectRef{K::Label, 1}));
  t.Restore(after);
  EXPECT_EQ(t.Append(K::Label), 6);
  EXPECT_EQ(t.Find(6), (ObjectRef{K::Label, 1}));
  EXPECT_EQ(t.Find(0), std::nullopt);
}

TEST(ObjectTable, IdsOutOfRangeNameNothing) {
  ObjectTable t;
  t.Reset(1, 0, 0);
  for (ObjectId id : {kNoObject, 1, 1 << 30}) EXPECT_EQ(t.Find(id), std::nullopt) << id;
  EXPECT_EQ(t.IdOf({K::Picture, 0}), kNoObject);
  EXPECT_EQ(t.MadeBy({K::Label, 5}), ChartPart::None);
}

}  // namespace
