// Type codes to allowed characters, and the stored form of an edited value.
#include <gtest/gtest.h>

#include "forms/field_param.h"
#include "forms/content_rules.h"
#include "entry/edit_field.h"

namespace vantrel {
namespace {

// Checks two steps of field entry through tables of cases: which characters a type code admits,
// and how a typed value is padded and its sign placed before it is stored. Codes are given with
// their padding blanks, because the position of a letter within the code counts. Each row is
// reported by its code or id when it fails.
struct TypeCase {
  const char* code;
  const char* allowed;
};

TEST(AllowedFor, EachTypeCodeGivesItsCharacters) {
  // Ends in a blank, so types built on it admit blanks as well.
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
  const std::string digits = "1234567890";
  struct Case {
    std::string code, allowed;
  };
  // The strings are compared whole, so the order of the characters and their repeats must match
  // too, as in "NRAAPPLIED".
  for (const Case& c : std::initializer_list<Case>{
           {"A      ", letters},
           {"Y      ", "YN "},
           {"Y1     ", "YSB "},
           {"SC     ", "SC "},
           {" N     ", digits + "-"},
           {"AN     ", letters + digits},
           {" N-    ", digits},  // the three-character code wins over " N"
           {" NZ    ", digits + "NRAAPPLIED"},
           {"ANN    ", letters + digits + "&%-"},
           {"AN<    ", letters + digits + "<"},
           {"CNV    ", "HYMMMQ"},
           {"PAL    ", "PAL "},
           {"NUM    ", "0123456789"},
           {"  X    ", "X "},
           {" NS    ", digits + "DECENDENTAPPLIEDEXEMPTAMISHMENNONITEMEXICANCANADIANSSA205(C)"},
           {"  R    ", "CHILDGRANDCHILDGRANDPARENTPARENTBROTHERSISTERAUNTUNCLENEPHEWNIECENONESONDAUGHTEROTHER"},
           {"Q      ", ""},  // matches no row: nothing can be typed
           {"       ", ""},
       })
    EXPECT_EQ(AllowedFor(c.code), c.allowed) << "[" << c.code << "]";
}

FieldParam Field(const std::string& type, int length) {
  FieldParam f;
  f.typeCode = type;
  f.length = length;
  // The length as two characters, right-aligned: 6 becomes " 6" and 12 stays "12".
  f.lengthText = (length < 10 ? " " : "") + std::to_string(length);
  return f;
}

TEST(StoredForm, BringsTheResultIntoItsStoredForm) {
  struct Case {
    const char* id;
    std::string type;
    int length;
    std::string typed, stored;
    bool moved;
  };
  // The width decides about the sign: "-250" becomes "250-" in a field of 12 but keeps its leading
  // minus in one of 10. The flag is true only when the minus was moved.
  for (const Case& c : std::initializer_list<Case>{
           {"loss_gets_trailing_minus", " N", 12, "-250", "250-        ", true},
           {"profit_as_typed", " N", 12, "250", "250         ", false},
           {"ten_wide_keeps_leading_minus", " N", 10, "-250", "-250      ", false},
           {"digits_only_type_untouched", " N-", 12, "250", "250         ", false},
           {"cleared_is_all_blanks", "AN", 6, "", "      ", false},
           {"blanks_only_is_cleared", "AN", 6, "   ", "      ", false},
           {"trailing_blank_dropped", "AN", 6, "AB ", "AB    ", false},
           {"leading_blanks_stay", "AN", 6, " AB", " AB   ", false},
           {"full_width", " N-", 3, "123", "123", false},
       }) {
    bool moved = false;
    EXPECT_EQ(StoredForm(Field(c.type, c.length), c.typed, &moved), c.stored) << c.id;
    EXPECT_EQ(moved, c.moved) << c.id;
  }
}

}  // namespace
}  // namespace vantrel
