// The rules that compare a return's line with a schedule or form, checked
// against the compiled data set: every field a rule reads is, on its screen,
// the line of the form its message names ("1040 line 49", "Form 6251 line
// 19"); and every rule, given the fields of those lines as the screens show
// them, is quiet when they agree and speaks when they differ.  The fields of
// the cases come from the message and the screens, not from the rule's own
// table, so a rule reading a wrong field fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "checks/line_rules.h"
#include "checks/rules.h"
#include "core/screen_library.h"
#include "forms/content_rules.h"
#include "forms/form_table.h"
#include "forms/screen_image.h"
#include "tests/checks/return_fixture.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using checks::LineRule;
using checks::LineRules;
using checks::Match;
using testing::CheckFixture;
using testing::FieldValues;
using testing::Messages;
using testing::RealFieldTable;

// Where a field stands: its form ("Form 6251", "Schedule SE"), its copy and
// the library screen it is typed on.
struct Place {
  std::string form;
  int copy = 0;
  int screen = 0;
};

Place PlaceOf(int field) {
  for (const FormCell& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int copy = 1; copy <= cell.copies; ++copy)
      for (int s = 0; s < cell.screenCount; ++s) {
        const FormScreen r = CopyScreen(cell, s, copy);
        if (r.first > 0 && field >= r.first && field <= r.last) {
          std::string form = FormListEntry(std::string(cell.key), std::string(cell.key));
          form.erase(form.find_last_not_of(' ') + 1);
          return {form, copy, r.record};
        }
      }
  }
  return {};
}

const ScreenLibrary& Screens() {
  static const ScreenLibrary* screens = [] {
    auto* s = new ScreenLibrary;
    s->Open(testing::RealDataDir() / "SCREENS.DAT", 132);
    return s;
  }();
  return *screens;
}

// Line `row` (1-22) of a compiled screen.
std::string PictureRow(int screen, int row) {
  return Screens().Read(screen).substr(static_cast<std::size_t>(row - 1) * screensdat::kLineWidth,
                                       screensdat::kLineWidth);
}

// The line a row of a form's picture begins: "19", "11d", "8a", or only a
// letter ("c", "b(2)") for a part of the line numbered above it.
struct RowLine {
  std::string number;
  std::string part;
  bool any() const { return !number.empty() || !part.empty(); }
};

RowLine LineOfRow(const std::string& text) {
  static const std::regex kLine(R"(^ *([0-9]{1,2})?([a-z](\([0-9]\))?)? )");
  std::smatch m;
  if (!std::regex_search(text, m, kLine)) return {};
  return {m[1].str(), m[2].str()};
}

// The line a field belongs to as its screen shows it: the line its row
// begins, or the line the row above begins when its own row begins none
// (Form 1040 line 34 has its box on one row and its amount on the next); a
// lettered part takes its number from the nearest numbered row above.
std::string LineLabel(int field) {
  const FieldParam& f = RealFieldTable().Read(field);
  const int screen = PlaceOf(field).screen;
  if (screen == 0) return "";
  int row = f.row;
  RowLine line = LineOfRow(PictureRow(screen, row));
  if (!line.any() && row > 1) line = LineOfRow(PictureRow(screen, --row));
  if (!line.any()) return "";
  while (line.number.empty() && --row >= 1) line.number = LineOfRow(PictureRow(screen, row)).number;
  return line.number + line.part;
}

// A field that holds an amount: only digits (and a minus sign) can be typed.
bool IsAmount(int field) {
  const std::string allowed = AllowedFor(RealFieldTable().Read(field).typeCode);
  return allowed.find_first_of("0123456789") != std::string::npos &&
         allowed.find_first_not_of("0123456789-") == std::string::npos;
}

// The amount fields of every line of every form, by form and line, each
// copy's in copy order.  A line's amount is the amount field furthest right
// on its row: Form 5329 line 19c has the Part II tax inside the row and the
// line's tax at its end.
using LineIndex = std::map<std::pair<std::string, std::string>, std::vector<int>>;

const LineIndex& LineAmounts() {
  static const LineIndex* index = [] {
    auto* ix = new LineIndex;
    std::map<std::string, std::vector<std::pair<int, int>>> byScreenRow;
    for (int n = kHeaderFields + 1; n <= kLastField; ++n) {
      const Place p = PlaceOf(n);
      if (p.screen == 0 || !IsAmount(n)) continue;
      const FieldParam& f = RealFieldTable().Read(n);
      const std::string key = p.form + "/" + std::to_string(p.screen) + "/" + std::to_string(f.row);
      byScreenRow[key].push_back({f.col, n});
    }
    for (auto& [key, fields] : byScreenRow) {
      int right = 0;
      for (const auto& [col, n] : fields) right = std::max(right, col);
      for (const auto& [col, n] : fields)
        if (col == right) (*ix)[{PlaceOf(n).form, LineLabel(n)}].push_back(n);
    }
    for (auto& [line, fields] : *ix)
      std::sort(fields.begin(), fields.end(), [](int a, int b) {
        return std::pair(PlaceOf(a).copy, a) < std::pair(PlaceOf(b).copy, b);
      });
    return ix;
  }();
  return *index;
}

// A form a message names and the lines of it it names, of its first copy
// or, the form or its lines named in the plural ("Schedule SE(s)", "Form
// 4137 line(s) 10"), of every copy.
struct Named {
  std::string form;
  bool everyCopy = false;
  std::vector<std::string> lines;
};

// Three messages name their line by its caption or in short; here is the
// line each means, as the form numbers it ("All Schedule C Net Profit
// Fileds" are those of every copy).
const std::pair<const char*, const char*> kMessageWording[] = {
    {"Schedule C Net Profit", "Schedule C(s) line 31"},
    {"Schedule A Total Deductions", "Schedule A line 27"},
    {"Form 4797 line 18(2)", "Form 4797 line 18b(2)"},
};

// The forms and lines a message names, in its order: "1040 line 52 doesn't
// equal Form 5329(s) line(s) 7, 11d, 15, 19c, 23c." names Form 1040 line 52
// and five lines of Form 5329.
std::vector<Named> NamedLines(std::string message, std::string* fault) {
  for (const auto& [wording, line] : kMessageWording) {
    const std::size_t at = message.find(wording);
    if (at != std::string::npos) message.replace(at, std::string(wording).size(), line);
  }
  static const std::regex kForm(R"((Form [0-9]{4}|Schedule [A-Z]{1,2}|\b1040\b)(\(s\))?)");
  static const std::regex kLines(
      R"(^[^.]*?\bline(\(s\))? ([0-9]+[a-z]?(\([0-9]\))?(((, )|( or ))[0-9]+[a-z]?(\([0-9]\))?)*))");
  static const std::regex kOne(R"([0-9]+[a-z]?(\([0-9]\))?)");
  struct Mention {
    std::string form;
    bool plural;
    std::size_t start, end;  // of the form's name in the message
  };
  std::vector<Mention> forms;
  for (auto it = std::sregex_iterator(message.begin(), message.end(), kForm); it != std::sregex_iterator();
       ++it) {
    const std::string form = (*it)[1].str() == "1040" ? "Form 1040" : (*it)[1].str();
    const auto start = static_cast<std::size_t>(it->position());
    forms.push_back({form, (*it)[2].matched, start, start + static_cast<std::size_t>(it->length())});
  }
  std::vector<Named> named;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    // The lines of a form are named after it and before the next form.
    const std::size_t end = i + 1 < forms.size() ? forms[i + 1].start : message.size();
    const std::string tail = message.substr(forms[i].end, end - forms[i].end);
    std::smatch m;
    if (!std::regex_search(tail, m, kLines)) {
      *fault = "names " + forms[i].form + " but none of its lines";
      return {};
    }
    Named n{forms[i].form, forms[i].plural || m[1].matched, {}};
    const std::string list = m[2].str();
    for (auto it = std::sregex_iterator(list.begin(), list.end(), kOne); it != std::sregex_iterator(); ++it)
      n.lines.push_back(it->str());
    named.push_back(n);
  }
  return named;
}

std::string Describe(int field) {
  const Place p = PlaceOf(field);
  std::ostringstream s;
  s << "field " << field << " (" << (p.form.empty() ? "no form" : p.form) << " copy " << p.copy
    << ", screen " << p.screen << ", line \"" << LineLabel(field) << "\")";
  return s.str();
}

std::vector<int> RuleFields(const LineRule& r) {
  std::vector<int> fields = {r.line};
  for (int f : r.fields)
    if (f != 0) fields.push_back(f);
  return fields;
}

// The amount fields of the lines a message names, every copy's.
std::vector<int> FieldsOf(const Named& n) {
  std::vector<int> fields;
  for (const std::string& line : n.lines) {
    auto it = LineAmounts().find({n.form, line});
    if (it == LineAmounts().end()) continue;
    for (int f : it->second)
      if (n.everyCopy || PlaceOf(f).copy == 1) fields.push_back(f);
  }
  return fields;
}

TEST(LineRules, EveryFieldIsTheLineItsMessageNames) {
  ASSERT_FALSE(LineRules().empty());
  for (const LineRule& r : LineRules()) {
    SCOPED_TRACE(std::string(r.message));
    std::string fault;
    const std::vector<Named> named = NamedLines(std::string(r.message), &fault);
    ASSERT_TRUE(fault.empty()) << "the message " << fault;
    ASSERT_GE(named.size(), 2u) << "the message names fewer than two forms";
    std::set<int> expected;
    for (const Named& n : named) {
      for (const std::string& line : n.lines)
        ASSERT_TRUE(LineAmounts().count({n.form, line})) << "no screen of " << n.form << " shows line " << line;
      const std::vector<int> fields = FieldsOf(n);
      expected.insert(fields.begin(), fields.end());
    }
    for (int f : RuleFields(r)) {
      EXPECT_TRUE(expected.count(f)) << "the rule reads " << Describe(f)
                                     << ", which is no line the message names";
    }
    const std::vector<int> read = RuleFields(r);
    for (int f : expected)
      EXPECT_NE(std::find(read.begin(), read.end(), f), read.end())
          << "the rule does not read " << Describe(f) << ", a line the message names";
  }
}

std::string Amount(long value) { return std::to_string(value); }

TEST(LineRules, EqualLinesAddNothingAndDifferingLinesTheirMessage) {
  for (const LineRule& r : LineRules()) {
    SCOPED_TRACE(std::string(r.message));
    std::string fault;
    const std::vector<Named> named = NamedLines(std::string(r.message), &fault);
    ASSERT_TRUE(fault.empty()) << "the message " << fault;
    // The line compared is the return's own Form 1040 line, or the first line
    // named when the message names none of Form 1040.
    auto lineSide = std::find_if(named.begin(), named.end(), [](const Named& n) { return n.form == "Form 1040"; });
    if (lineSide == named.end()) lineSide = named.begin();
    const std::vector<int> lineFields = FieldsOf(*lineSide);
    ASSERT_EQ(lineFields.size(), 1u) << lineSide->form << " line " << lineSide->lines.front();
    const int line = lineFields.front();
    std::vector<int> sources;
    for (auto n = named.begin(); n != named.end(); ++n)
      if (n != lineSide) {
        const std::vector<int> f = FieldsOf(*n);
        sources.insert(sources.end(), f.begin(), f.end());
      }
    ASSERT_FALSE(sources.empty());

    const Messages differs = {std::string(r.message)};
    auto messagesOf = [&](const FieldValues& values) {
      CheckFixture f(values);
      if (r.when == checks::When::kItemizing) f.Set(checks::kItemizingBox, "X");
      return f.Messages(CheckLinesAgainstForms);
    };
    if (r.match == Match::kEither) {
      // Equal to each one of the lines in turn, the others different.
      for (std::size_t k = 0; k < sources.size(); ++k) {
        FieldValues values = {{line, "700"}};
        for (std::size_t j = 0; j < sources.size(); ++j)
          values.push_back({sources[j], j == k ? "700" : Amount(800 + static_cast<long>(j))});
        EXPECT_EQ(messagesOf(values), Messages{}) << "equal to " << Describe(sources[k]);
        values.front().second = "699";
        EXPECT_EQ(messagesOf(values), differs) << "equal to none";
      }
    } else {
      // Amounts that tell each field apart in the sum.
      FieldValues values = {{line, ""}};
      long sum = 0;
      for (std::size_t j = 0; j < sources.size(); ++j) {
        const long amount = 100L << j;
        values.push_back({sources[j], Amount(amount)});
        sum += amount;
      }
      values.front().second = Amount(sum);
      EXPECT_EQ(messagesOf(values), Messages{}) << "the line equal to the sum of every copy's lines";
      values.front().second = Amount(sum - 100);
      EXPECT_EQ(messagesOf(values), differs) << "the line short of one line's amount";
    }
  }
}

}  // namespace
}  // namespace vantrel
