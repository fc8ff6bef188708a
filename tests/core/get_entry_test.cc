// The field editor: its key table, the minimum length, the messages, the
// insert state and the display rule, run on the fake screen and keyboard.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "core/get_entry.h"
#include "tests/support/fixtures.h"
#include "tests/support/keyscript.h"

namespace vantrel {
namespace {

using testing::AddKeys;
using testing::TestProgram;

// Runs GetEntry against scripted keys and checks the text and exit it returns, its beeps, its
// messages and what it draws. Keys and checks are queued before the call, because GetEntry reads
// keys until it leaves the field; a check queued with Then therefore sees the screen in the middle
// of an edit. The insert state lives in the program's state and outlasts a single field. A
// TerminateRequest thrown during a key read ends the first edit with its text kept, and is thrown
// again at the next read.
constexpr const char* kDigits = "0123456789";
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";

// One edit from start to finish. In keys, a name in angle brackets is a special key, and {} stands
// where a message is up: it records the text and dismisses the message, so the key after it goes
// to the field. The messages are listed in the order they appear.
struct EditCase {
  const char* id;
  const char* allowed;
  int max, min;
  const char* initial;
  int insertMode;
  const char* keys;
  const char* result;
  FieldExit exit;
  int beeps;
  std::vector<std::string> messages;
};

class GetEntryTableTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(GetEntryTableTest, KeysGiveTheResultAndTheReport) {
  const EditCase& c = GetParam();
  TestProgram t;
  // Set for every case, because this state decides whether a typed character is inserted or
  // replaces the one under the cursor.
  t.p().st.InsertMode = c.insertMode;
  std::vector<std::string> messages;
  AddKeys(t.keys(), t.screen(), c.keys, &messages);
  const Entry out = GetEntry(t.p(), 10, 20, c.allowed, c.max, c.min, c.initial);
  EXPECT_EQ(out.text, c.result);
  EXPECT_EQ(out.exit, c.exit);
  EXPECT_EQ(t.fake.speaker.beeps, c.beeps);
  EXPECT_EQ(messages, c.messages);
  // Text and exit could match even if the editor returned too soon; keys left in the script reveal
  // that.
  EXPECT_TRUE(t.keys().Done()) << "the editor left before the script ended";
}

// Comes with one beep when Enter or Up would leave a field shorter than its minimum. The edit then
// goes on: 12345678 is refused at minimum 9, and typing 9 completes it.
const char* kShort = "Mandatory or Incomplete Field Entry!";
const char* kInvalid = "Invalid Characters Entered!";

// The cursor starts past the end of the initial text. With "AB" and insert on, two Lefts reach A,
// X goes in before it and Y after X, giving "XYAB". A full field drops further characters
// silently, even in overwrite mode, so Z on the C of "ABC" changes nothing. A wrong character is
// also dropped silently in a one-character field, but beeps and shows a message in a longer field
// with room left. PgUp, PgDn, F4 and Escape skip the minimum length.
INSTANTIATE_TEST_SUITE_P(
    Keys, GetEntryTableTest,
    ::testing::Values(
        EditCase{"lower_case_is_upper_cased", kLetters, 5, 0, "", 0, "ab<Enter>", "AB", FieldExit::kNext, 0, {}},
        EditCase{"ssn_short_refused_then_completed", kDigits, 9, 9, "", 0, "12345678<Enter>{}9<Enter>",
                 "123456789", FieldExit::kNext, 1, {kShort}},
        EditCase{"tenth_digit_ignored_silently", kDigits, 9, 9, "", 0, "1234567890<Enter>", "123456789",
                 FieldExit::kNext, 0, {}},
        EditCase{"yes_no_replaced_in_place", "YN", 1, 1, "Y", 0, "n<Enter>", "N", FieldExit::kNext, 0, {}},
        EditCase{"one_char_invalid_ignored_silently", "YN", 1, 1, "Y", 0, "X<Enter>", "Y", FieldExit::kNext, 0, {}},
        EditCase{"empty_optional_leaves_at_once", kDigits, 5, 0, "", 0, "<Enter>", "", FieldExit::kNext, 0, {}},
        EditCase{"insert_in_front_cursor_stays", kLetters, 5, 0, "AB", 1, "<Left><Left>XY<Enter>", "XYAB",
                 FieldExit::kNext, 0, {}},
        EditCase{"overwrite_replaces", kLetters, 5, 0, "ABC", 0, "<Left>Z<Enter>", "ABZ", FieldExit::kNext, 0, {}},
        EditCase{"full_field_not_overtyped", kLetters, 3, 0, "ABC", 0, "<Left>Z<Enter>", "ABC", FieldExit::kNext, 0, {}},
        EditCase{"full_field_insert_not_overtyped", kLetters, 3, 0, "ABC", 1, "<Left>Z<Enter>", "ABC", FieldExit::kNext, 0, {}},
        EditCase{"backspace_at_first_position_beeps", kLetters, 5, 0, "AB", 0, "<Left><Left><BS><Enter>", "AB",
                 FieldExit::kNext, 1, {}},
        EditCase{"backspace_on_empty_beeps", kLetters, 5, 0, "", 0, "<BS><Enter>", "", FieldExit::kNext, 1, {}},
        EditCase{"backspace_removes_before_cursor", kLetters, 5, 0, "ABC", 0, "<Left><BS><Enter>", "AC", FieldExit::kNext, 0, {}},
        EditCase{"delete_past_end_does_nothing", kLetters, 5, 0, "AB", 0, "<Del><Enter>", "AB", FieldExit::kNext, 0, {}},
        EditCase{"delete_on_character", kLetters, 5, 0, "ABC", 0, "<Left><Left><Del><Enter>", "AC", FieldExit::kNext, 0, {}},
        EditCase{"right_stops_past_the_end", kLetters, 5, 0, "AB", 0, "<Left><Right><Right><Right>C<Enter>",
                 "ABC", FieldExit::kNext, 0, {}},
        EditCase{"page_down_skips_minimum", kDigits, 9, 9, "", 0, "12<PgDn>", "12", FieldExit::kPageDown, 0, {}},
        EditCase{"page_up_skips_minimum", kDigits, 9, 9, "", 0, "12<PgUp>", "12", FieldExit::kPageUp, 0, {}},
        EditCase{"f4_stays_without_minimum", kDigits, 9, 9, "", 0, "12<F4>", "12", FieldExit::kStay, 0, {}},
        EditCase{"escape_reports_back_out", kDigits, 9, 9, "", 0, "12<Esc>", "12", FieldExit::kEscape, 0, {}},
        EditCase{"up_moves_back", kDigits, 5, 0, "1", 0, "<Up>", "1", FieldExit::kPrevious, 0, {}},
        EditCase{"down_moves_on", kDigits, 5, 0, "1", 0, "<Down>", "1", FieldExit::kNext, 0, {}},
        EditCase{"up_refused_when_short", kDigits, 5, 2, "1", 0, "<Up>{}2<Up>", "12", FieldExit::kPrevious, 1, {kShort}},
        EditCase{"invalid_character_refused", kDigits, 5, 0, "", 0, "1A{}2<Enter>", "12", FieldExit::kNext, 1, {kInvalid}},
        EditCase{"unnamed_extended_key_is_invalid", kDigits, 5, 0, "", 0, "<Home>{}<Enter>", "", FieldExit::kNext, 1,
                 {kInvalid}},
        EditCase{"unnamed_extended_key_in_full_field", kDigits, 2, 0, "12", 0, "<End><Enter>", "12", FieldExit::kNext, 0, {}},
        EditCase{"f1_and_f2_messages_f3_nothing", kDigits, 5, 0, "", 0, "<F1>{}<F2>{}<F3>7<Enter>", "7", FieldExit::kNext, 0,
                 {"Help Not Animated Yet!!", "Check Return Feature Not Yet Animated !!"}},
        EditCase{"minus_allowed_where_listed", "1234567890-", 12, 0, "", 0, "-250<Enter>", "-250", FieldExit::kNext, 0, {}}),
    [](const auto& tc) { return std::string(tc.param.id); });

// Data entry answers F1 and F2 itself: F1 calls its help with the field in
// edit and the edit goes on with the text and cursor as they were; F2 leaves
// the field as F4 does, without the minimum-length check.
TEST(GetEntryFunctionKeys, HelpKeepsTheEditAndReviewLeavesTheField) {
  const struct {
    const char* what;
    const char* keys;
    const char* result;
    FieldExit exit;
    int helps;
  } cases[] = {
      {"F1 twice, then the cursor where it was", "123<Left><F1><F1>9<F4>", "129", FieldExit::kStay, 2},
      {"F2 leaves a short field", "12<F2>", "12", FieldExit::kReview, 0},
      {"F1 and then F2", "1<F1><F2>", "1", FieldExit::kReview, 1},
      {"neither", "12345<Enter>", "12345", FieldExit::kNext, 0},
  };
  // In the first case Left puts the cursor on the 3, both F1 presses leave it there, and 9
  // overwrites the 3 to give "129". Had help moved the cursor to the end, the result would be
  // "1239".
  for (const auto& c : cases) {
    TestProgram t;
    std::vector<std::string> messages;
    AddKeys(t.keys(), t.screen(), c.keys, &messages);
    int helps = 0;
    FunctionKeys keys;
    keys.help = [&] { ++helps; };
    keys.review = true;
    // The minimum is 5, so leaving with "12" or "129" proves that F2 and F4 skip the length check.
    const Entry out = GetEntry(t.p(), 10, 20, kDigits, 9, 5, "", &keys);
    EXPECT_EQ(out.text, c.result) << c.what;
    EXPECT_EQ(out.exit, c.exit) << c.what;
    EXPECT_EQ(helps, c.helps) << c.what;
    EXPECT_EQ(messages, std::vector<std::string>{}) << c.what;  // neither message shows
    EXPECT_EQ(t.fake.speaker.beeps, 0) << c.what;
    EXPECT_TRUE(t.keys().Done()) << c.what;
  }
}

// Keys given without answers keep the editor's messages.
TEST(GetEntryFunctionKeys, UnansweredKeysKeepTheMessages) {
  TestProgram t;
  std::vector<std::string> messages;
  AddKeys(t.keys(), t.screen(), "<F1>{}<F2>{}7<Enter>", &messages);
  // Passing the structure is not enough to silence the messages: with no help function and review
  // not set, F1 and F2 act as they do without it.
  FunctionKeys keys;
  const Entry out = GetEntry(t.p(), 10, 20, kDigits, 5, 0, "", &keys);
  EXPECT_EQ(out.text, "7");
  EXPECT_EQ(out.exit, FieldExit::kNext);
  EXPECT_EQ(messages, (std::vector<std::string>{"Help Not Animated Yet!!", "Check Return Feature Not Yet Animated !!"}));
}

struct Colours {
  int fg, bg;
};
// Row and column count from 1, as in Row, so a colour check and a text check can name the same
// cell.
Colours At(const TestProgram& t, int row, int col) {
  const Cell& c = t.fake.screen.At(row, col);
  return {c.fg, c.bg};
}

TEST(GetEntryDisplay, FollowsTheDisplayRuleWhileEditingAndNormalColoursAfter) {
  TestProgram t;
  // Row 23 holds something the editor must blank when it leaves.
  t.screen().PrintAt(23, 1, "OLD TEXT");
  // Queued ahead of any key, so it sees the field as first drawn. The text fills columns 20 and
  // 21, and the cursor mark stands in column 22.
  t.keys().Then([&] {
    // Entry: text in edit colours, a blinking "_" past its end, the rest blank.
    EXPECT_EQ(t.Row(10, 20, 24), "AB_  ");
    EXPECT_EQ(At(t, 10, 20).fg, 15);
    EXPECT_EQ(At(t, 10, 20).bg, 3);
    EXPECT_EQ(At(t, 10, 22).fg, 30);
    EXPECT_EQ(t.Row(23, 56, 67), " INSERT OFF ");
    EXPECT_EQ(At(t, 23, 56).fg, 3);
    EXPECT_FALSE(t.screen().CursorVisible());
  });
  // Left moves the cursor from column 22 back to 21. The mark past the end must be wiped, or it
  // would look like part of the text.
  t.keys().Ext(scan::kLeft).Then([&] {
    // The cursor on B: B blinks, A stays in edit colours, no "_" any more.
    EXPECT_EQ(t.Row(10, 20, 24), "AB   ");
    EXPECT_EQ(At(t, 10, 21).fg, 30);
    EXPECT_EQ(At(t, 10, 21).bg, 0);
    EXPECT_EQ(At(t, 10, 20).fg, 15);
  });
  // The ON label is one character shorter than the OFF label it replaces, hence the check up to
  // column 66 instead of 67.
  t.keys().Ext(scan::kInsert).Then([&] {
    EXPECT_EQ(t.Row(23, 56, 66), " INSERT ON ");
    EXPECT_EQ(At(t, 23, 56).fg, 5);
    EXPECT_EQ(At(t, 23, 56).bg, 11);
  });
  t.keys().Enter();
  // All the checks queued above run inside this call; those below see the screen after the field
  // is left.
  EXPECT_EQ(GetEntry(t.p(), 10, 20, kLetters, 5, 0, "AB").text, "AB");
  EXPECT_EQ(t.Row(10, 20, 24), "AB   ");
  EXPECT_EQ(At(t, 10, 20).fg, 7);
  // Column 22 lies past the text but inside the field, and the unused part has a colour of its own
  // after the edit.
  EXPECT_EQ(At(t, 10, 22).fg, 3);
  // Both the old text and the insert label must be gone, so the whole row is compared.
  EXPECT_EQ(t.Row(23), std::string(80, ' '));
  // The insert state is kept for the next field.
  EXPECT_EQ(t.p().st.InsertMode, 1);
}

// Enter returns the text to colour 7, but Escape leaves it at 15 on 3, so a caller that stays on
// the screen finds the field still highlighted.
TEST(GetEntryDisplay, EscapeLeavesTheFieldInEditColours) {
  TestProgram t;
  t.keys().Type("12").Escape();
  GetEntry(t.p(), 5, 10, kDigits, 4, 0, "");
  EXPECT_EQ(At(t, 5, 10).fg, 15);
  EXPECT_EQ(At(t, 5, 10).bg, 3);
}

// A longer field would show colour 30 under the cursor; with a single position the new letter
// stands in the steady edit colours.
TEST(GetEntryDisplay, OneCharacterFieldRewritesTheKeyWithoutBlinking) {
  TestProgram t;
  t.keys().Type("N").Then([&] {
    EXPECT_EQ(t.Row(16, 46, 46), "N");
    EXPECT_EQ(At(t, 16, 46).fg, 15);
    EXPECT_EQ(At(t, 16, 46).bg, 3);
  });
  t.keys().Enter();
  EXPECT_EQ(GetEntry(t.p(), 16, 46, "YN", 1, 1, "Y").text, "N");
}

// The letter is refused in a digits field, and the first check runs while the editor waits for a
// key. The space only dismisses the message: it is not tried as input, and both message rows are
// blank afterwards.
TEST(GetEntryDisplay, MessageShowsOnRowsTwentyFourAndTwentyFive) {
  TestProgram t;
  t.keys().Type("A").Then([&] {
    EXPECT_EQ(t.Row(24, 1, 27), "Invalid Characters Entered!");
    EXPECT_EQ(At(t, 24, 1).fg, 12);
    EXPECT_EQ(t.Row(25, 1, 25), "Touch Any Key to Continue");
    EXPECT_EQ(At(t, 25, 1).fg, 14);
    // The field stays in edit colours meanwhile.
    EXPECT_EQ(At(t, 5, 10).fg, 30);
  });
  t.keys().Type(" ").Then([&] {
    EXPECT_EQ(t.Row(24, 1, 28), std::string(28, ' '));
    EXPECT_EQ(t.Row(25, 1, 30), std::string(30, ' '));
  });
  t.keys().Enter();
  GetEntry(t.p(), 5, 10, kDigits, 4, 0, "");
}

TEST(GetEntryEnding, AskedToEndWhileTypingKeepsTheTextAsEscapeThenEnds) {
  struct Case {
    const char* id;
    const char* typed;  // the last one a refused key whose message is shown
    int signal;
    const char* result;
  };
  const Case cases[] = {
      {"termination while typing", "ab", SIGTERM, "AB"},
      {"hang-up while a message stands", "ab1", SIGHUP, "AB"},
      {"interrupt in an empty field", "", SIGINT, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TestProgram t;
    // Thrown from inside the key read, which is where the editor is waiting when a request to end
    // arrives.
    t.keys().Type(c.typed).Then([&] { throw TerminateRequest(c.signal); });
    // The minimum of 6 is not enforced here, so "AB" comes back whole. In the second case the 1 is
    // refused and its message is still up, yet the letters before it survive.
    const Entry left = GetEntry(t.p(), 5, 10, kLetters, 8, 6, "");
    EXPECT_EQ(left.text, c.result);
    EXPECT_EQ(left.exit, FieldExit::kEscape);
    // The caller stores the text; the next key read ends the program, and
    // so does any field opened meanwhile.
    t.keys().Type("zz");
    try {
      // Keys are waiting, but the pending request must win before any of them is edited into the
      // second field.
      GetEntry(t.p(), 6, 10, kLetters, 8, 0, "");
      ADD_FAILURE() << "the second field was edited";
    } catch (const TerminateRequest& r) {
      EXPECT_EQ(r.signal, c.signal);
    }
    // The request stays pending after being thrown once, so every later wait for a key ends the
    // same way.
    EXPECT_THROW(WaitKey(t.p()), TerminateRequest);
  }
}

TEST(GetEntryMessages, KeysTypedBeforeTheMessageNeverDismissIt) {
  struct Case {
    const char* id;
    const char* allowed;
    const char* typed;   // read before the refusal
    const char* ahead;   // already typed when the message appears
    const char* message;
    const char* result;  // after a key pressed on the message, then Enter
  };
  const Case cases[] = {
      {"minus in a digits-only amount", kDigits, "-", "250", kInvalid, ""},
      {"apostrophe in a name", kLetters, "O'", "BRIEN", kInvalid, "O"},
      {"short field left with Enter", kDigits, "12\r", "34", kShort, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    TestProgram t;
    bool messageSeen = false;
    // Runs once the keys typed ahead have been dealt with. Had one of them dismissed the message,
    // row 24 would no longer show it and the flag would stay false.
    t.keys().Type(c.typed).Ahead(c.ahead).Then([&] {
      messageSeen = t.Row(24, 1, static_cast<int>(std::strlen(c.message))) == c.message;
    });
    t.keys().Type(" ").Then([&] { EXPECT_EQ(t.Row(24).find_first_not_of(' '), std::string::npos); });
    // Escape leaves without the length check; Enter would refuse "12" again at the minimum of 3.
    t.keys().Escape();
    EXPECT_EQ(GetEntry(t.p(), 5, 10, c.allowed, 8, 3, "").text, c.result);
    EXPECT_TRUE(messageSeen) << "the message was dismissed before it was seen";
    // Keys typed ahead are thrown away, not saved for the field: "250" counts as three discarded
    // and leaves the text empty.
    EXPECT_EQ(t.keys().discarded, static_cast<int>(std::strlen(c.ahead)));
    EXPECT_TRUE(t.keys().Done());
  }
}

}  // namespace
}  // namespace vantrel
