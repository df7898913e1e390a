#pragma once
// The document the program starts with: the page size and the clock settings
// from the user's stored defaults, no rows, zoom 100 %.
#include "core/PreferenceStore.h"
#include "document/Document.h"

Document NewDocument(PreferenceStore& store);
