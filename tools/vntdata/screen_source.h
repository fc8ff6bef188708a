// Reading the screen sources of the data set (data/screens/*.scr): each
// screen's 22-line picture with its field markers and its field list.  The
// format is described in docs/data-sources.md.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vantrel::data {

// A place in a source file, for messages.
struct SourcePos {
  std::string file;
  int line = 0;
  std::string Describe() const { return file + ":" + std::to_string(line); }
};

// One field line of a screen's fields block, with the marker it took.
struct SourceField {
  std::string tag;       // "[130]"
  std::string typeCode;  // as written between the quotes
  int minLength = 0;
  std::string label;
  int row = 0;  // from the marker
  int col = 0;
  int length = 0;
  SourcePos pos;
};

struct SourceScreen {
  int record = 0;
  std::string description;
  std::array<std::string, 22> lines;  // CP437 bytes, 80 each, markers blanked
  std::vector<SourceField> fields;    // in field-number order
  SourcePos pos;
};

// Collects the faults found while reading and compiling; every message names
// a source file and line.
struct Problems {
  std::vector<std::string> messages;
  void Add(const SourcePos& at, const std::string& what) {
    messages.push_back(at.Describe() + ": " + what);
  }
  void Add(const std::string& what) { messages.push_back(what); }
  bool Any() const { return !messages.empty(); }
};

// Reads one source file and appends its screens.
void ReadScreenSource(const std::string& path, std::vector<SourceScreen>& out, Problems& problems);

}  // namespace vantrel::data
