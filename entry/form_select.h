// The form grid (FormSelect): every form and schedule, five to a row, with
// the highlighted cell's title on row 23; and the statement grid (W2Select)
// for the W-2, W-2G and W-2P copies with their DATA/EMPTY labels.
#pragma once

#include <string>

#include "platform/one_based.h"

namespace vantrel {

struct Program;
struct FormCell;

// The labels of the statement grid, one per copy (a statement has at most
// 30 copies).
inline constexpr int kMostStatementCopies = 30;
using StatementLabels = OneBased<std::string, kMostStatementCopies>;

// The place of grid cell i (1 to 35), in both grids: rows 6 to 12, five
// cells to a row at columns 1, 17, 33, 49 and 65, each 16 characters wide.
int GridRow(int cell);
int GridCol(int cell);

void SAYFormSelect(Program& p);
// The form grid over the open return; returns when the user presses Escape
// on it, leaving the grid on the screen for the caller to replace.
void FormSelect(Program& p);

// The 16-character label of statement copy n.
std::string W2LabelText(int n, bool hasData);
// Whether any field from `first` to `last` of the open return holds data.
bool CopyHasData(const Program& p, int first, int last);

// The statement grid: labels 1 to `W2CopyCount`, label 1 highlighted.
void SAYW2Select(Program& p, const StatementLabels& W2Label, int W2CopyCount);
// The grid of the statement of `cell` (a statement cell of the form table);
// returns on Escape with the form grid drawn again.
void W2Select(Program& p, const FormCell& cell);

// The grid moves, with wrapping (cells numbered from 1, five to a row).
int FormGridUp(int cell, int cells);
int FormGridDown(int cell, int cells);
int W2GridUp(int cell, int cells);
int W2GridDown(int cell, int cells);
int GridLeft(int cell);
int GridRight(int cell);

}  // namespace vantrel
