// The compiled data set (build/run): FORM.DAT, SCREENS.DAT, 8453.dat and
// vntguide.doc against the form table, the transmission pages, the meaning
// tables of data/meanings and the layout rules every part relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "platform/read_file.h"
#include "platform/settings.h"
#include "forms/field_param.h"
#include "core/field_params.h"
#include "forms/return_layout.h"
#include "forms/screen_image.h"
#include "forms/content_rules.h"
#include "forms/form_table.h"
#include "tests/support/fixtures.h"
#include "forms/page_table.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty string, so the caller sees it as a wrong size or as
// empty contents, not as an exception.
std::string ReadAll(const fs::path& p) { return ReadWholeFile(p).value_or(std::string()); }


// The two big files are read once for the whole suite and shared by its tests, which only read
// them. The static helpers turn record, row and column numbers that count from 1 into byte
// offsets, so the tests can use the same numbers as the form table.
class DataSet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path run = testing::RealDataDir();
    formDat_ = new std::string(ReadAll(run / "FORM.DAT"));
    screensDat_ = new std::string(ReadAll(run / "SCREENS.DAT"));
  }
  static void TearDownTestSuite() {
    delete formDat_;
    delete screensDat_;
  }
  // Field n is record n of FORM.DAT, so field 7 starts six records in. A number beyond the file
  // makes substr throw std::out_of_range.
  static FieldParam F(int n) {
    return DecodeFieldParam(std::string_view(*formDat_).substr(
        static_cast<std::size_t>(n - 1) * formdat::kRecordSize, formdat::kRecordSize));
  }
  static std::string Picture(int record) {
    return screensDat_->substr(static_cast<std::size_t>(record - 1) * screensdat::kRecordSize,
                               screensdat::kRecordSize);
  }
  // Row 22, column 80 gives 21 * 80 + 79 = 1759, the last byte of a record. Row and column must be
  // in range, since the index itself is not checked.
  static char PictureAt(int record, int row, int col) {
    return Picture(record)[static_cast<std::size_t>((row - 1) * 80 + col - 1)];
  }
  static std::string Trim(std::string s) {
    // For a string of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }

  // Every use of a screen: record and copy 1's field range.
  struct Use {
    std::string form;
    int record, first, last;
  };
  // Screens with a first field of 0 hold no fields and are left out. A record used by several
  // forms appears once for each, with that form's own field range.
  static std::vector<Use> Uses() {
    std::vector<Use> uses;
    for (const auto& cell : FormTable()) {
      for (int s = 0; cell.kind == CellKind::kForm && s < cell.screenCount; ++s) {
        const auto& sc = cell.screens[static_cast<std::size_t>(s)];
        if (sc.first > 0) uses.push_back({std::string(cell.key), sc.record, sc.first, sc.last});
      }
    }
    for (const auto& k : StatementKinds())
      uses.push_back({std::string(k.key), k.screen, StatementFirstField(k, 1), StatementLastField(k, 1)});
    return uses;
  }

  static std::string* formDat_;
  static std::string* screensDat_;
};

std::string* DataSet::formDat_ = nullptr;
std::string* DataSet::screensDat_ = nullptr;

TEST_F(DataSet, FilesHaveTheirRecordSizesAndCounts) {
  // One record for each field number from 1 to kLastField, with no header or trailer.
  EXPECT_EQ(formDat_->size(), static_cast<std::size_t>(kLastField) * formdat::kRecordSize);
  EXPECT_EQ(screensDat_->size() % screensdat::kRecordSize, 0u);
  EXPECT_GE(screensDat_->size() / screensdat::kRecordSize, 132u);
  EXPECT_EQ(ReadAll(testing::RealDataDir() / "8453.dat").size(), 127u * 136u);
  std::istringstream guide(ReadAll(testing::RealDataDir() / "vntguide.doc"));
  int lines = 0;
  for (std::string line; std::getline(guide, line); ++lines) {
    // getline takes off the line feed but leaves the carriage return, so even a blank guide line
    // has one character. The check must stop the test, because back() on an empty string is
    // undefined.
    ASSERT_FALSE(line.empty()) << "line " << lines + 1 << " lacks its carriage return";
    EXPECT_EQ(line.back(), '\r');
    // The carriage return is not counted: at most 70 characters of text.
    EXPECT_LE(line.size() - 1, 70u) << "guide line " << lines + 1;
  }
  EXPECT_GT(lines, 100);
}

TEST_F(DataSet, HeaderRecordsAndScreenNamesFollowTheFormTable) {
  for (int n = 1; n <= kHeaderFields; ++n) EXPECT_EQ(F(n).screenName.substr(0, 6), "HEADER") << n;
  EXPECT_EQ(F(4).length, 6);
  EXPECT_EQ(F(5).length, 6);
  for (const auto& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int copy = 1; copy <= cell.copies; ++copy)
      for (int s = 0; s < cell.screenCount; ++s) {
        // The screen index counts from 0 but the names count from 1, so index 0 belongs to the
        // name ending in S1. The name is the same for every copy; only the field numbers differ.
        FormScreen r = CopyScreen(cell, s, copy);
        // The test for first > 0 stands in the loop condition, so a screen without fields runs no
        // round.
        for (int n = r.first; r.first > 0 && n <= r.last; ++n)
          ASSERT_EQ(Trim(F(n).screenName), std::string(cell.key) + "S" + std::to_string(s + 1))
              << "field " << n;
      }
  }
  for (const auto& k : StatementKinds())
    for (int c = 1; c <= k.copies; ++c)
      for (int n = StatementFirstField(k, c); n <= StatementLastField(k, c); ++n)
        ASSERT_EQ(Trim(F(n).screenName), std::string(k.key) + "S1") << n;
  for (int n = kUnusedFirstField; n <= kUnusedLastField; ++n)
    EXPECT_EQ(Trim(F(n).screenName), std::string(kUnusedKey) + "S1");
}

TEST_F(DataSet, FieldsStandOnEmptySlotsOfTheirPicturesWithoutOverlap) {
  for (const Use& u : Uses()) {
    // Starts empty for each use of a screen, since fields of different forms may stand on the same
    // cells of a shared picture.
    std::set<std::pair<int, int>> taken;
    for (int n = u.first; n <= u.last; ++n) {
      FieldParam f = F(n);
      // These range checks stop the test, because PictureAt below would index outside the record
      // for a row such as 23.
      ASSERT_GE(f.row, 1) << n;
      ASSERT_LE(f.row, 22) << n;
      ASSERT_GE(f.col, 1) << n;
      ASSERT_GE(f.length, 1) << n;
      // The last cell is col + length - 1: a field of 12 may start at column 69 at the latest,
      // ending on 80.
      ASSERT_LE(f.col + f.length - 1, 80) << n;
      for (int c = f.col; c < f.col + f.length; ++c) {
        EXPECT_EQ(PictureAt(u.record, f.row, c), ' ')
            << "field " << n << " covers text of screen " << u.record << " at row " << f.row
            << ", column " << c;
        // insert gives false when the cell is already in the set, which means an earlier field of
        // this screen covers it.
        EXPECT_TRUE(taken.insert({f.row, c}).second)
            << "field " << n << " overlaps another field of screen " << u.record;
      }
    }
  }
}

TEST_F(DataSet, ProgramTextsHaveTheirPlacesFree) {
  // Start-up writes the title line over both title screens.
  for (int r : {1, 2})
    for (int c = 13; c <= 60; ++c) EXPECT_EQ(PictureAt(r, 5, c), ' ') << "title screen " << r << " col " << c;
  // The W-2 screen gets " Name of Locality....[" and "]" on row 22; the W-2P
  // screen "Control #....[" and "]" on row 4.
  auto cellsOfFields = [&](int first, int last) {
    std::set<std::pair<int, int>> cells;
    for (int n = first; n <= last; ++n)
      for (int c = F(n).col; c < F(n).col + F(n).length; ++c) cells.insert({F(n).row, c});
    return cells;
  };
  // Copy 1 of the W-2: 34 fields, numbers 2992 to 3025.
  auto w2 = cellsOfFields(2992, 3025);
  // The first text has 22 characters and runs from column 49 to 70, and the closing bracket stands
  // at 80. Column 60 is a sample from the middle. Columns 71 to 79 are not looked at, as they lie
  // between the brackets.
  for (int c : {49, 60, 70, 80}) {
    EXPECT_EQ(PictureAt(102, 22, c), ' ');
    EXPECT_FALSE(w2.count({22, c})) << c;
  }
  // Copy 1 of the W-2P: 23 fields, numbers 4302 to 4324.
  auto w2p = cellsOfFields(4302, 4324);
  // "Control #....[" takes columns 1 to 14, with 7 as the sample inside it, and the closing
  // bracket is at 29.
  for (int c : {1, 7, 14, 29}) {
    EXPECT_EQ(PictureAt(104, 4, c), ' ');
    EXPECT_FALSE(w2p.count({4, c})) << c;
  }
  // Unused records are blank.
  for (int r : {100, 101}) EXPECT_EQ(Picture(r), std::string(1760, ' ')) << r;
}

TEST_F(DataSet, ByteRangesAreDisjointInsideTheFileAndClearOfTheStamp) {
  std::vector<std::pair<int, int>> ranges;
  long total = 0;
  for (int n = 1; n <= kLastField; ++n) {
    FieldParam f = F(n);
    // A field of length 0 takes no bytes, and its range would end before it starts.
    if (f.length == 0) continue;
    ranges.push_back({f.position, f.position + f.length - 1});
    total += f.length;
    EXPECT_GE(f.position, 1) << n;
    EXPECT_LE(f.position + f.length - 1, static_cast<int>(returnfile::kFileSize)) << n;
    // Two ranges meet when each starts no later than the other ends. A field at 80 with length 10
    // would end at 89 and touch the stamp; one ending at 74 or starting at 87 does not.
    const bool touchesStamp = f.position <= 86 && f.position + f.length - 1 >= 75;
    EXPECT_FALSE(touchesStamp) << "field " << n << " touches bytes 75-86";
  }
  // Once sorted by first byte, each range need only be compared with the one before it to prove
  // that no two overlap.
  std::sort(ranges.begin(), ranges.end());
  for (std::size_t i = 1; i < ranges.size(); ++i)
    EXPECT_GT(ranges[i].first, ranges[i - 1].second) << "bytes " << ranges[i].first;
  // Follows from the checks above: the 12 bytes from 75 to 86 belong to no field, which leaves
  // 66963.
  EXPECT_LE(total, 66975 - 12);
}

TEST_F(DataSet, EveryCopyRepeatsCopyOne) {
  // Position is left out on purpose of the comparison's scope: copies keep their values in
  // different bytes, so only the tag, the place on the screen, the type and the lengths can be
  // equal.
  auto same = [&](int a, int b) {
    FieldParam x = F(a), y = F(b);
    return x.xmitTag == y.xmitTag && x.row == y.row && x.col == y.col && x.typeCode == y.typeCode &&
           x.length == y.length && x.minLength == y.minLength;
  };
  for (const auto& cell : FormTable()) {
    if (cell.kind != CellKind::kForm || cell.copies == 1) continue;
    for (int copy = 2; copy <= cell.copies; ++copy)
      for (int s = 0; s < cell.screenCount; ++s) {
        // Fields are paired by their distance from the first field of their own copy, so the
        // numbers may differ while the order must not.
        FormScreen one = CopyScreen(cell, s, 1), k = CopyScreen(cell, s, copy);
        for (int i = 0; one.first > 0 && i <= one.last - one.first; ++i)
          ASSERT_TRUE(same(one.first + i, k.first + i)) << "field " << k.first + i;
      }
  }
  for (const auto& st : StatementKinds())
    for (int copy = 2; copy <= st.copies; ++copy)
      for (int i = 0; i < st.fieldsPerCopy; ++i)
        ASSERT_TRUE(same(StatementFirstField(st, 1) + i, StatementFirstField(st, copy) + i));
  // Screen 105 stands in three forms with one layout.
  for (int i = 0; i < 14; ++i) {
    // Offsets 0 to 13 compare fields 150 to 163 with 258 to 271, and on the next line with 368 to
    // 381.
    EXPECT_TRUE(same(150 + i, 258 + i)) << i;
    EXPECT_TRUE(same(150 + i, 368 + i)) << i;
  }
}

TEST_F(DataSet, EveryScreenFieldHasATagAndATypeThatTakesCharacters) {
  // Three or four digits in brackets. The optional blank is the padding of the shorter form:
  // "[010] " is as long as "[1234]".
  const std::regex tag(R"(\[\d{3,4}\] ?)");
  for (const Use& u : Uses())
    for (int n = u.first; n <= u.last; ++n) {
      EXPECT_TRUE(std::regex_match(F(n).xmitTag, tag)) << "field " << n << " tag [" << F(n).xmitTag << "]";
      // A type with an empty set of allowed characters would leave a field nobody can type into.
      EXPECT_FALSE(AllowedFor(F(n).typeCode).empty()) << "field " << n;
    }
}

TEST_F(DataSet, TagsAreUniqueOnAPageExceptForRepeatedLines) {
  for (int type = 0; type <= 2; ++type) {
    for (const XmitPage& page : TransmissionPages(type)) {
      // Made anew for each page, so the same tag on two pages is no clash.
      std::map<std::string, std::vector<int>> byTag;
      for (int n = page.first; n <= page.last; ++n) byTag[Trim(F(n).xmitTag)].push_back(n);
      for (const auto& [t, fields] : byTag) {
        if (page.kind == "RET") {
          EXPECT_NE(t, "[050]") << "field " << fields[0];
          EXPECT_NE(t, "[060]") << "field " << fields[0];
        }
        // A tag used once has nothing to be compared with. For the others the lowest field number
        // is the model, because the fields were added in rising order.
        if (fields.size() < 2) continue;
        // A repeated line (a table row, a list entry) repeats its first
        // line's fields: the same kind of field under the same tag.
        for (int n : fields) {
          EXPECT_EQ(F(n).typeCode, F(fields[0]).typeCode)
              << "tag " << t << " of page " << page.name << page.page << ": field " << n
              << " is not of the kind of field " << fields[0];
          EXPECT_EQ(F(n).length, F(fields[0]).length)
              << "tag " << t << " of page " << page.name << page.page << ": field " << n
              << " is not as long as field " << fields[0];
        }
      }
    }
  }
}

// One line of a meaning table: what the code takes a field to be. The source is the file name and
// line number, used in messages, and the tag is empty when the line names none.
struct Meaning {
  std::string source;
  int field = 0;
  std::string type;
  int length = 0;
  std::string label;
  std::string tag;
};

std::vector<Meaning> ReadMeanings() {
  std::vector<Meaning> out;
  // Read from the source tree, not from the compiled data set the other files come from.
  const fs::path dir = fs::path(VANTREL_TEST_SOURCE_DIR) / "data" / "meanings";
  // A line such as 7 " N-" 3 "Amount" tag=[020] gives field, type, length, label and tag. The
  // quotes keep leading blanks of a type. The raw string needs the delimiter re, because the
  // pattern itself contains a closing parenthesis followed by a quote.
  const std::regex line(R"re(^\s*(\d+)\s+"([^"]*)"\s+(\d+)\s+"([^"]*)"\s*(?:tag=(\[\d+\]))?\s*$)re");
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path());
    int no = 0;
    for (std::string l; std::getline(in, l);) {
      // Counted before blank lines and # lines are skipped, so the number in a message is the real
      // line of the file.
      ++no;
      if (l.find_first_not_of(" \t\r") == std::string::npos || l[l.find_first_not_of(" \t")] == '#') continue;
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::smatch m;
      Meaning mm;
      mm.source = e.path().filename().string() + ":" + std::to_string(no);
      if (!std::regex_match(l, m, line)) {
        // Reports the line and goes on, so one run shows every unreadable line. The ASSERT macros
        // cannot be used here, as they need a function that returns void.
        ADD_FAILURE() << mm.source << ": cannot read the line: " << l;
        continue;
      }
      mm.field = std::stoi(m[1]);
      mm.type = m[2];
      mm.length = std::stoi(m[3]);
      mm.label = m[4];
      // An optional group that did not match converts to an empty string.
      mm.tag = m[5];
      out.push_back(mm);
    }
  }
  return out;
}

TEST_F(DataSet, FieldsTheProgramReliesOnMeanWhatTheCodeExpects) {
  std::vector<Meaning> meanings = ReadMeanings();
  // Without this, an empty folder would give an empty list and the loop below would pass without
  // checking anything.
  ASSERT_GT(meanings.size(), 200u);
  std::set<int> seen;
  for (const Meaning& m : meanings) {
    // The set spans all the tables, so a field described in two different files is reported too.
    EXPECT_TRUE(seen.insert(m.field).second) << m.source << ": field " << m.field << " listed twice";
    FieldParam f = F(m.field);
    std::string type = m.type;
    // Type codes are stored padded to 7 characters, while the tables write them short: " N-" gets
    // four more blanks.
    type.resize(7, ' ');
    EXPECT_EQ(f.typeCode, type) << m.source << ": field " << m.field;
    EXPECT_EQ(f.length, m.length) << m.source << ": field " << m.field;
    if (!m.tag.empty()) {
      EXPECT_EQ(Trim(F(m.field).xmitTag), m.tag) << m.source;
    }
    int record = ScreenOfField(m.field);
    // Must stop the test, because record 0 has no picture and Picture(0) would ask for an offset
    // far outside the file.
    ASSERT_NE(record, 0) << m.source << ": field " << m.field << " is on no screen";
    // Cuts out the 80 characters of the field's own row: row 5 starts at offset 320. The label may
    // stand anywhere in that row.
    std::string row = Picture(record).substr(static_cast<std::size_t>((f.row - 1) * 80), 80);
    EXPECT_NE(row.find(m.label), std::string::npos)
        << m.source << ": \"" << m.label << "\" does not stand on row " << f.row << " of screen "
        << record << " (field " << m.field << "): " << row;
  }
}

TEST_F(DataSet, FormListGivesTheThirtyThreeFormsInGridOrder) {
  testing::TestProgram t;
  t.UseRealData();
  LoadFormList(t.p());
  const std::vector<std::string> expected = {
      "Form 1040", "Form 1040A", "Form 1040EZ", "Form 2106", "Form 2119", "Form 2441",
      "Form 3903", "Form 4136", "Form 4137", "Form 4255", "Form 4562", "Form 4684",
      "Form 4797", "Form 4835", "Form 5329", "Form 6198", "Form 6251", "Form 6252",
      "Form 8283", "Form 8582", "Form 8606", "Form (unused)", "Form W-2", "Form W-2G",
      "Form W-2P", "Schedule A", "Schedule B", "Schedule C", "Schedule D", "Schedule E",
      "Schedule F", "Schedule R", "Schedule SE", "NOT USED", "NOT USED"};
  // The 33 forms and 2 padding cells make 35, which fills seven rows of five. The unused form
  // counts among the 33; the two NOT USED cells are the padding.
  EXPECT_EQ(t.p().st.FormCount, 33);
  EXPECT_EQ(t.p().st.FormPad, 2);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    std::string e = expected[k];
    e.resize(16, ' ');
    // FormList counts from 1 and the expected names from 0, and each entry is padded to the 16
    // columns of a grid cell.
    EXPECT_EQ(t.p().st.FormList[static_cast<int>(k) + 1], e) << "cell " << k + 1;
  }
}

TEST_F(DataSet, Form8453TemplateHasItsSlotsFree) {
  const std::string t = ReadAll(testing::RealDataDir() / "8453.dat");
  // Records are 136 bytes, and both numbers count from 1: record 7, column 7 is byte 6 * 136 + 6 =
  // 822.
  auto at = [&](int record, int col) { return t[static_cast<std::size_t>((record - 1) * 136 + col - 1)]; };
  struct Slot {
    int record, col, width;
  };
  // Each slot is record, first column and width, so {7, 118, 9} asks for blanks in columns 118 to
  // 126 of record 7.
  for (Slot s : {Slot{7, 7, 35}, Slot{7, 118, 9}, Slot{9, 118, 9}, Slot{9, 7, 35}, Slot{11, 7, 35},
                 Slot{13, 7, 22}, Slot{13, 31, 2}, Slot{13, 35, 9}, Slot{19, 123, 12},
                 Slot{20, 123, 12}, Slot{21, 123, 12}, Slot{22, 123, 12}, Slot{27, 52, 12},
                 Slot{28, 52, 17}, Slot{29, 48, 1}, Slot{29, 65, 1}, Slot{30, 48, 1},
                 Slot{30, 65, 1}, Slot{32, 78, 1}, Slot{33, 78, 1}, Slot{33, 91, 1},
                 Slot{33, 104, 1}, Slot{34, 78, 1}, Slot{34, 91, 1}})
    for (int c = s.col; c < s.col + s.width; ++c)
      EXPECT_EQ(at(s.record, c), ' ') << "record " << s.record << " column " << c;
  // The marks stand in boxes.
  for (Slot s : {Slot{29, 48, 1}, Slot{30, 65, 1}, Slot{33, 104, 1}}) {
    EXPECT_EQ(at(s.record, s.col - 1), '[');
    EXPECT_EQ(at(s.record, s.col + 1), ']');
  }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// The example settings file shipped beside the program is one the program
// takes as it is, and names every setting the programs read.
TEST(ExampleSettings, ReadsWithoutAnErrorAndShowsEverySetting) {
  const std::string text = ReadAll(testing::RealDataDir() / "VANTREL.INI.example");
  // An absent file reads as empty text, so it is caught here and not as a row of missing settings.
  ASSERT_FALSE(text.empty());
  Settings s;
  // Declared outside the macro and assigned inside it, so that the parsed settings are still there
  // for the loop.
  ASSERT_NO_THROW(s = Settings::Parse(text, "VANTREL.INI.example"));
  // A name added to kKnownSettings must get a line in the example file as well, or this loop
  // fails.
  for (const SettingName& n : kKnownSettings)
    EXPECT_TRUE(s.Get(n).has_value()) << n.section << " " << n.key;
}

}  // namespace
}  // namespace vantrel
