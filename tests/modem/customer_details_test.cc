// The customer details: the prompts and their entry rules, the night-phone
// substitution, the customer file's lines and mode, and the removal of a
// customer file left behind.
#include "modem/customer_details.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/program.h"
#include "modem/reply_buffer.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::TestProgram;

// Six lines of name and address, two phones, date, time, two card lines and a closing empty line
// make thirteen. Empty card details keep their lines, so the place of each line is fixed.
TEST(CustomerFileText, ThirteenLinesWithDateTimeAndEmptyCardLines) {
  CustomerDetails d{"ANN", "LEE", "1 ELM", "TROY", "NY", "12180", "518 555 0101", "", "", ""};
  // Run before the text is made, so the eighth line repeats the day phone.
  FillNightPhone(d);
  EXPECT_EQ(CustomerFileText(d, DateTime{1989, 12, 31, 7, 8, 9}),
            "ANN\r\nLEE\r\n1 ELM\r\nTROY\r\nNY\r\n12180\r\n518 555 0101\r\n518 555 0101\r\n"
            "12-31-1989\r\n07:08:09\r\n\r\n\r\n\r\n");
}

// The limit lies between six and seven characters: "555-01" is replaced, "555-012" stays. The
// padded case is twelve characters long but counts as six.
TEST(FillNightPhone, ShortNightPhoneBecomesTheDayPhone) {
  struct Case {
    std::string night;
    std::string result;
  } cases[] = {
      {"", "(555) 123-4567"},
      {"555-01", "(555) 123-4567"},
      {"555-01      ", "(555) 123-4567"},  // trailing blanks do not count
      {"555-012", "555-012"},
      {"(555) 987-6543", "(555) 987-6543"},
  };
  for (const auto& c : cases) {
    CustomerDetails d;
    d.dayPhone = "(555) 123-4567";
    d.nightPhone = c.night;
    FillNightPhone(d);
    EXPECT_EQ(d.nightPhone, c.result) << "'" << c.night << "'";
    EXPECT_EQ(d.PhonePair(), "(555) 123-4567 & " + c.result);
  }
}

class DetailsTest : public ::testing::Test {
 protected:
  // The customer file bears the name of the transmission file with CL in place of XT.
  std::filesystem::path CustomerPath() { return t.folder.path() / "12345678.9CL"; }
  TestProgram t;
};

TEST_F(DetailsTest, PromptsInOrderCapitalsAndAPrivateFile) {
  struct Prompt {
    std::string text;
    int fg;
    std::string typed;
  } prompts[] = {
      {"First Name: ", 11, "mary"},
      {"Last Name: ", 11, "o.neil-ray"},
      {"Address: ", 11, "9 oak ave. #2"},
      {"City: ", 11, "st. paul"},
      {"State: ", 11, "mn"},
      {"Zipcode: ", 11, "55101-1234"},
      {"Day Phone (XXX) XXX-XXXX: ", 15, "(612) 555-0199"},
      {"Nite Phone (XXX) XXX-XXXX: ", 9, "(612) 555-0100"},
      {"MasterCard/Visa #: ", 12, "5500-0000/0004"},
      {"MC/Visa Expiration:", 12, "11-90"},
  };
  for (const auto& pr : prompts) {
    // The check runs later, when GetCustomerDetails reaches this point of the queued keys and
    // before the answer is typed. It therefore keeps its own copy of pr, as the loop has ended by
    // then.
    t.keys().Then([&, pr] {
      EXPECT_EQ(t.Row(23, 1, static_cast<int>(pr.text.size())), pr.text);
      EXPECT_EQ(t.screen().At(23, 1).fg, pr.fg) << pr.text;
    });
    t.keys().Type(pr.typed).Enter();
  }
  CustomerDetails d;
  CustomerFile file;
  // All keys are queued by now, so the call runs through the ten prompts without stopping.
  ASSERT_EQ(GetCustomerDetails(t.p(), "12345678.9XT", d, file), DetailsResult::kTaken);
  EXPECT_EQ(d.lastName, "O.NEIL-RAY");
  EXPECT_EQ(d.cardExpiration, "11-90");
  // Typed in small letters, stored in capitals. Date and time come from the test program's clock,
  // not from the user, and stand between the phones and the card.
  EXPECT_EQ(t.folder.Read("12345678.9CL"),
            "MARY\r\nO.NEIL-RAY\r\n9 OAK AVE. #2\r\nST. PAUL\r\nMN\r\n55101-1234\r\n"
            "(612) 555-0199\r\n(612) 555-0100\r\n01-02-1990\r\n14:05:09\r\n"
            "5500-0000/0004\r\n11-90\r\n\r\n");
  struct stat s {};
  ASSERT_EQ(::stat(CustomerPath().c_str(), &s), 0);
  // The mask leaves the permission bits and drops the file type, which st_mode also holds.
  EXPECT_EQ(s.st_mode & 0777, 0600u);
  file.Remove();
  EXPECT_FALSE(std::filesystem::exists(CustomerPath()));
}

TEST_F(DetailsTest, EscapeAtAnyPromptWritesNothing) {
  // The first prompt, one in the middle and the last. For 6 the loop gives five answers, "A" to
  // "NY", and Escape falls on the zipcode.
  for (int at : {1, 6, 10}) {
    SCOPED_TRACE(at);
    // A fresh program for each round, so no key or file of the round before can hide a failure.
    TestProgram run;
    const char* answers[] = {"A", "B", "C", "D", "NY", "12345", "5551234567", "", "", ""};
    for (int k = 1; k < at; ++k) run.keys().Type(answers[k - 1]).Enter();
    run.keys().Escape();
    CustomerDetails d;
    CustomerFile file;
    EXPECT_EQ(GetCustomerDetails(run.p(), "12345678.9XT", d, file), DetailsResult::kEscaped);
    EXPECT_FALSE(file.Exists());
    EXPECT_FALSE(std::filesystem::exists(run.folder.path() / "12345678.9CL"));
  }
}

TEST_F(DetailsTest, DetailLeftShortWithF4IsAskedAgain) {
  // F4 leaves the editor without its length check; the state of two letters
  // is asked again until it has both.
  const char* answers[] = {"A", "B", "C", "D"};
  for (const char* a : answers) t.keys().Type(a).Enter();
  // Ext(62) is F4. It leaves the prompt with "N" alone; when the state is asked again, "Y" is
  // added to the kept letter and Enter is accepted.
  t.keys().Type("N").Ext(62).Type("Y").Enter();
  // The first Enter after the phone number ends it; the other three leave night phone, card number
  // and expiration empty.
  t.keys().Type("12345").Enter().Type("5551234567").Enter().Enter().Enter().Enter();
  CustomerDetails d;
  CustomerFile file;
  ASSERT_EQ(GetCustomerDetails(t.p(), "12345678.9XT", d, file), DetailsResult::kTaken);
  EXPECT_EQ(d.state, "NY");
}

TEST_F(DetailsTest, OldCustomerFileReadableByOthersIsReplacedByAPrivateOne) {
  // The old text is longer than the new, so a file overwritten without being cut would show its
  // tail. Its mode 0644 would likewise survive if the file were merely reused.
  t.folder.Write("12345678.9CL", "old details of another call, much longer than the new ones");
  ::chmod(CustomerPath().c_str(), 0644);
  CustomerFile file;
  ASSERT_TRUE(file.Create(CustomerPath(), "new\r\n"));
  EXPECT_EQ(t.folder.Read("12345678.9CL"), "new\r\n");
  struct stat s {};
  ::stat(CustomerPath().c_str(), &s);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
}

TEST_F(DetailsTest, FileThatCannotBeWrittenIsReported) {
  CustomerFile file;
  // The parent folder is missing. Create reports this by returning false, and the object then
  // holds no file to remove.
  EXPECT_FALSE(file.Create(t.folder.path() / "no-such-folder" / "12345678.9CL", "x"));
  EXPECT_FALSE(file.Exists());
}

TEST(RemoveStaleCustomerFiles, OnlyCustomerFilesOfReturnsGo) {
  testing::TempFolder folder;
  // Each name that stays breaks the pattern in one way: another ending, no digits, a letter among
  // the eight digits, or a character after CL.
  struct Case {
    std::string name;
    bool removed;
  } cases[] = {
      {"12345678.9CL", true},  {"98765432.1CL", true}, {"12345678.9RT", false},
      {"12345678.9XT", false}, {"NOTES.XCL", false},    {"1234567A.9CL", false},
      {"12345678.9CLX", false},
  };
  // All files are written before the one removal, so the names are judged side by side in the same
  // folder.
  for (const auto& c : cases) folder.Write(c.name, "x");
  RemoveStaleCustomerFiles(folder.path());
  for (const auto& c : cases)
    EXPECT_EQ(std::filesystem::exists(folder.path() / c.name), !c.removed) << c.name;
}

TEST(ReplyBuffer, KeepsOnlyTheLast4KiB) {
  ReplyBuffer b;
  b.Append(std::string(3000, 'x'));
  // 3000 and 3012 characters make 6012. Of these the last 4096 stay: all of the second text and
  // 1084 of the "x", so the front is still "x".
  b.Append(std::string(3000, 'y') + "CONNECT 2400");
  EXPECT_EQ(b.size(), ReplyBuffer::kCapacity);
  EXPECT_TRUE(b.Contains("CONNECT"));
  EXPECT_EQ(b.text().substr(0, 1), "x");
  // A single text longer than the whole buffer must be cut as well, and it pushes out everything
  // older, CONNECT included.
  b.Append(std::string(10000, 'z'));
  EXPECT_EQ(b.size(), ReplyBuffer::kCapacity);
  EXPECT_FALSE(b.Contains("CONNECT"));
  // Replace drops the old text where Append would have kept it in front.
  b.Replace("OK\r\n");
  EXPECT_EQ(b.text(), "OK\r\n");
}

}  // namespace
}  // namespace vantrel
