// A printer job laid out on sheets of paper.  See paper_layout.h.
#include "platform/paper_layout.h"

#include <algorithm>

namespace vantrel {
namespace {

// The printer's control bytes.
constexpr unsigned char kBackspace = 8, kTab = 9, kLineFeed = 10, kVerticalTab = 11,
                        kFormFeed = 12, kCarriageReturn = 13, kCondensedOn = 15,
                        kCondensedOff = 18, kDelete = 127, kNoBreakSpace = 255;

bool PutsInk(unsigned char c) { return c != ' ' && c != kNoBreakSpace; }

}  // namespace

std::vector<PrintedSheet> LayOutJob(std::string_view job) {
  std::vector<PrintedSheet> sheets(1);
  int line = 0;
  int x = 0;
  bool condensed = false;
  bool inked = false;      // something is printed on a sheet of the job
  bool fedBefore = false;  // a form feed came before
  auto pitch = [&] { return condensed ? paper::kCondensedUnits : paper::kPicaUnits; };
  auto lineFeed = [&] {
    if (++line >= paper::kLinesPerSheet) {
      sheets.emplace_back();
      line = 0;
    }
  };
  for (unsigned char c : job) {
    switch (c) {
      case kLineFeed:
      case kVerticalTab:
        lineFeed();
        break;
      case kFormFeed:
        // The first form feed of a job that printed nothing yet only sets
        // the paper to the top of a sheet: what it ejects is no page.
        if (!fedBefore && !inked) sheets.resize(1);
        else sheets.emplace_back();
        fedBefore = true;
        line = 0;
        break;
      case kCarriageReturn:
        x = 0;
        break;
      case kCondensedOn:
        condensed = true;
        break;
      case kCondensedOff:
        condensed = false;
        break;
      case kBackspace:
        x = std::max(0, x - pitch());
        break;
      case kTab: {
        const int stop = (x / pitch() / 8 + 1) * 8 * pitch();
        x = std::min(stop, paper::kWidthUnits);
        break;
      }
      default:
        if (c < 32 || c == kDelete) break;  // taken by the printer, nothing on paper
        if (x + pitch() > paper::kWidthUnits) {
          // The line is full: the character starts the next one.
          x = 0;
          lineFeed();
        }
        if (PutsInk(c)) {
          sheets.back().chars.push_back(PrintedChar{line, x, condensed, c});
          inked = true;
        }
        x += pitch();
    }
  }
  // The sheet still in the printer comes out only with something on it.
  if (sheets.size() > 1 && sheets.back().chars.empty()) sheets.pop_back();
  return sheets;
}

}  // namespace vantrel
