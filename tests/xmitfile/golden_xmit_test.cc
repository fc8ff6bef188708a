// The transmission files of returns whose every form of more than one page
// has every page filled, byte for byte against their golden files: a page
// written out of its order, left out or cut at another field changes them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "forms/page_table.h"
#include "forms/xmit_record.h"
#include "tests/support/golden.h"
#include "tests/xmitfile/xmit_fixture.h"

namespace vantrel {
namespace {

using testing::GoldenKind;
using testing::MatchesGolden;
using testing::ReadGoldenFields;
using testing::XmitFixture;

// A return seen only through its fields, one at a time, as a return file is
// seen: nothing of it can be read in place.
class FieldByField : public ReturnFields {
 public:
  explicit FieldByField(const ReturnFields& fields) : fields_(fields) {}
  std::string Read(int n) const override { return fields_.Read(n); }
  bool Write(int, std::string_view) override { return false; }

 private:
  const ReturnFields& fields_;
};

// The golden returns: their files in tests/golden and their form types.
struct GoldenReturn {
  const char* name;
  int formType;
};
const GoldenReturn kGoldenReturns[] = {
    {"multipage-1040", 0},
    {"multipage-1040a", 1},
    {"multipage-1040ez", 2},
};

TEST(GoldenXmitFile, EveryPageOfEveryFormOfSeveralPages) {
  for (const GoldenReturn& g : kGoldenReturns) {
    SCOPED_TRACE(g.name);
    const std::string name = g.name;
    const auto values = ReadGoldenFields(name + ".fields");
    ASSERT_FALSE(values.empty());
    XmitFixture r(values);
    const XmitBuild build = r.Build(g.formType);

    // The return goes on filling every page of every such form of the page
    // table, so that the golden file keeps showing their order.
    std::map<std::string, std::set<int>> pagesOfForm;
    for (const XmitPage& page : TransmissionPages(g.formType))
      pagesOfForm[std::string(page.kind) + " " + std::string(page.name)].insert(page.page);
    std::set<std::string> written;
    const XmitFile file = SplitXmitFile(build.bytes);
    ASSERT_TRUE(file.ok) << file.fault;
    for (const XmitRecord& rec : file.records)
      written.insert(std::string(rec.Kind()) + " " + std::string(rec.FormName()) + " " +
                     std::to_string(rec.PageNumber()));
    for (const auto& [form, pages] : pagesOfForm) {
      if (pages.size() < 2) continue;
      for (int page : pages)
        EXPECT_TRUE(written.count(form + " " + std::to_string(page))) << form << " page " << page << " is not filled";
    }

    EXPECT_TRUE(MatchesGolden(name + ".xt.txt", build.bytes, GoldenKind::kXmitFile));
    // Read field by field, the same return gives the same bytes.
    EXPECT_EQ(BuildXmitRecords(g.formType, FieldByField(r.Image()), testing::RealFieldTable()).bytes,
              build.bytes);
  }
}

}  // namespace
}  // namespace vantrel
