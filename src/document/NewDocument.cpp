/*
 * Rows and zoom keep Document's initial values; only Page and Clock come from the store.
 */
#include "document/NewDocument.h"

Document NewDocument(PreferenceStore& store) {
  Document doc;
  doc.Page = ReadPagePreferences(store);
  doc.Clock = ReadClockDefaults(store);
  return doc;
}
