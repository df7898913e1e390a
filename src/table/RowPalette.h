#pragma once
// Colours for rows that arrive without any (spreadsheets, calendars), so that
// neighbouring wedges can be told apart; used only when the user has turned
// it on, a per-user preference.
#include <array>
#include <vector>

#include "core/PreferenceStore.h"
#include "table/EventTable.h"

// Eight event colours that are told apart at a glance, in the order given.
extern const std::array<TColor, 8> kDistinctRowColors;

// Rows first, first + 1, ... whose flag in uncolored is set get a solid
// foreground from the palette that differs from the colour shown by the row
// above each and, for the block's last row, from the row below the block.
void GiveDistinctColors(EventTable& table, int first, const std::vector<bool>& uncolored);

// "DistinctRowColors" under the user preferences, a DWORD 0 or 1; off when
// missing.
bool ReadDistinctRowColors(PreferenceStore& store);
void WriteDistinctRowColors(PreferenceStore& store, bool on);
