// The form grid (FormSelect): every form and schedule, five to a row, with
// the highlighted cell's title on row 23; and the statement grid (W2Select)
// for the W-2, W-2G and W-2P copies with their DATA/EMPTY labels.
#pragma once

#include <string>

namespace vantrel {

struct Program;
struct ProgramState;

// Cells 1-35: rows 6-12, columns 1, 17, 33, 49, 65.
void FillGridPositions(ProgramState& st);

void SAYFormSelect(Program& p);
void FormSelect(Program& p);

// The 16-character label of statement copy n.
std::string W2LabelText(int n, bool hasData);
// Whether any field from `first` to `last` of the open return holds data.
bool CopyHasData(const Program& p, int first, int last);

// The text a statement's screen shows beside its picture, written after SAY
// (kind 1, 2, 3 for the W-2, W-2G, W-2P): the W-2's locality label on row
// 22, the W-2P's control number on row 4.
void ShowExtraText(Program& p, int kind);

void SAYW2Select(Program& p);
void W2Select(Program& p, int kind);

// The grid moves, with wrapping (cells numbered from 1, five to a row).
int FormGridUp(int cell, int cells);
int FormGridDown(int cell, int cells);
int W2GridUp(int cell, int cells);
int W2GridDown(int cell, int cells);
int GridLeft(int cell);
int GridRight(int cell);

}  // namespace vantrel
