#pragma once
// The summary `sektorix --info` prints: one "Name: value" line each, with
// the totals exactly as the table window shows them for the document.
#include <string>

#include "document/Document.h"

std::string DocumentInfoText(const Document& doc);
