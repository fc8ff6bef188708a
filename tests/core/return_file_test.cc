// Return files: names, creation, field reads and writes, and the directory scan.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/directory_scan.h"
#include "core/return_file.h"
#include "tests/support/fixtures.h"

namespace vantrel {
namespace {

using testing::FormDatBuilder;
using testing::TestProgram;

// The nine digits split after the eighth: 123456789 gives 12345678, a dot, 9 and the ending RT. A
// related name swaps only the last two characters, so the digit after the dot stays, and the swap
// works from an XT name as well as from an RT one.
TEST(ReturnNames, FromTheSsnAndItsRelatedFiles) {
  EXPECT_EQ(NewReturnName("123456789"), "12345678.9RT");
  EXPECT_EQ(RelatedName("12345678.9RT", "XT"), "12345678.9XT");
  EXPECT_EQ(RelatedName("12345678.9RT", "ER"), "12345678.9ER");
  EXPECT_EQ(RelatedName("12345678.9XT", "CL"), "12345678.9CL");
}

class ReturnFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FormDatBuilder b;
    // A field's number is the number of its record, so five headers make the first real field
    // number 6. The tests below rely on field 7 being 3 characters long and field 8 being 5.
    b.Header().Header().Header().Header().Header()
        .Field("F1040S1", "[010]", 3, 5, "ANN", 4)   // field 6
        .Field("F1040S1", "[020]", 3, 12, " N-", 3)  // field 7
        .Field("F1040S1", "[030]", 3, 20, " N-", 5); // field 8
    t.folder.Write("FORM.DAT", b.Bytes());
    // FORM.DAT has to be in the folder before the field parameters are opened from it.
    OpenFieldParams(t.p());
  }
  std::string FileBytes(const std::string& name) { return t.folder.Read(name); }
  TestProgram t;
};

TEST_F(ReturnFileTest, CurrentReturnIsTheOpenFileAndNothingOnceClosed) {
  EXPECT_EQ(CurrentReturn(t.p()), "");
  ASSERT_TRUE(CreateReturn(t.p(), "11111111.1RT"));
  EXPECT_EQ(CurrentReturn(t.p()), "11111111.1RT");
  CloseReturn(t.p());
  EXPECT_EQ(CurrentReturn(t.p()), "");
  ASSERT_TRUE(OpenReturn(t.p(), "11111111.1RT"));
  EXPECT_EQ(CurrentReturn(t.p()), "11111111.1RT");
  // A failed open leaves no return open, and no name behind.
  EXPECT_FALSE(OpenReturn(t.p(), "22222222.2RT"));
  // The return opened just before was not closed, so the failed open must give that one up too
  // instead of falling back to it.
  EXPECT_EQ(CurrentReturn(t.p()), "");
}

TEST_F(ReturnFileTest, NewFileIsAllBlanks) {
  ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  std::string bytes = FileBytes("12345678.9RT");
  EXPECT_EQ(bytes.size(), 66975u);
  EXPECT_EQ(bytes.find_first_not_of(' '), std::string::npos);
  // A blank field comes back at its full width, three blanks, and not as an empty string.
  EXPECT_EQ(ReadField(t.p(), 7), "   ");
}

TEST_F(ReturnFileTest, WriteReachesTheFileAtOnceAndTouchesNoNeighbour) {
  ASSERT_TRUE(CreateReturn(t.p(), "12345678.9RT"));
  WriteField(t.p(), 7, "123");
  // Read by another handle while the channel is still open.
  std::string bytes = FileBytes("12345678.9RT");
  // The position counts from 1, the string from 0. For a position of 5 the field takes indexes 4
  // to 6, and the neighbours checked are index 3 (pos - 2) and index 7 (pos + 2).
  const int pos = ReadFieldParam(t.p(), 7).position;
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(pos - 1), 3), "123");
  EXPECT_EQ(bytes[static_cast<std::size_t>(pos - 2)], ' ');
  EXPECT_EQ(bytes[static_cast<std::size_t>(pos + 2)], ' ');
  EXPECT_EQ(ReadField(t.p(), 7), "123");
  // Too long a text never spills into the next field.
  WriteField(t.p(), 7, "45678");
  EXPECT_EQ(ReadField(t.p(), 7), "456");
  EXPECT_EQ(ReadField(t.p(), 8), "     ");
  CloseReturn(t.p());
  // Closing and opening again makes the value come from the file rather than from anything held
  // while the return was open.
  ASSERT_TRUE(OpenReturn(t.p(), "12345678.9RT"));
  EXPECT_EQ(ReadField(t.p(), 7), "456");
}

// The names in the folder other than FORM.DAT.
std::vector<std::string> OtherFiles(const TestProgram& t) {
  std::vector<std::string> names;
  // The iterator gives names in no fixed order, so a caller may compare the whole list only when
  // it expects at most one name.
  for (const auto& e : std::filesystem::directory_iterator(t.folder.path()))
    if (e.path().filename() != "FORM.DAT") names.push_back(e.path().filename().string());
  return names;
}

TEST_F(ReturnFileTest, CreateThatFailsAtAnyStepLeavesNoFile) {
  struct Case {
    const char* step;
    int error;
    const char* message;
  };
  const Case cases[] = {
      {"write", ENOSPC,
       "Cannot create the return file 12345678.9RT: No space left on device."},
      {"sync", EIO, "Cannot create the return file 12345678.9RT: Input/output error."},
      {"rename", EACCES, "Cannot create the return file 12345678.9RT: Permission denied."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // Each case gets its own folder and channel, so a file or an error left by one step cannot
    // show up in the next.
    TestProgram run;
    // Counts the write steps only, since the && below stops early for other steps. The first nine
    // writes pass and the tenth fails, so creation must write in at least ten pieces for the
    // ENOSPC case to happen.
    int writes = 0;
    // The hook is asked before each named step goes on: 0 lets it pass, an errno value makes it
    // fail with that error.
    run.p().channel.injectFault = [&](std::string_view step) {
      // A full disk shows after part of the file is written.
      if (step == "write" && ++writes < 10) return 0;
      return step == c.step ? c.error : 0;
    };
    EXPECT_FALSE(CreateReturn(run.p(), "12345678.9RT"));
    EXPECT_FALSE(run.p().channel.IsOpen());
    EXPECT_EQ(ReturnFileFailure(run.p(), "create", "12345678.9RT"), c.message);
    // The name after << is evaluated only when the check fails, and then the list has an element
    // 0. A leftover under any name counts, not just one under the return's own name.
    EXPECT_TRUE(OtherFiles(run).empty()) << OtherFiles(run)[0];
    ListReturns(run.p());
    EXPECT_EQ(run.p().st.ReturnCount, 0);
  }
}

TEST_F(ReturnFileTest, CreateNeverReplacesAFileOfThatName) {
  // The existing file has the correct size, so its name alone is the reason for the refusal.
  const std::string kept(66975, 'K');
  t.folder.Write("12345678.9RT", kept);
  EXPECT_FALSE(CreateReturn(t.p(), "12345678.9RT"));
  EXPECT_EQ(ReturnFileFailure(t.p(), "create", "12345678.9RT"),
            "Cannot create the return file 12345678.9RT: File exists.");
  EXPECT_EQ(FileBytes("12345678.9RT"), kept);
  EXPECT_EQ(OtherFiles(t), std::vector<std::string>{"12345678.9RT"});
}

TEST_F(ReturnFileTest, FileOfAnotherSizeIsListedButRefusedUntouched) {
  struct Case {
    std::size_t size;
    bool opens;
  };
  // The sizes stand on both sides of the only accepted one, 66975, and include an empty file. The
  // filler 'Q' shows that opening looks at the size and not at the contents.
  for (Case c : {Case{0, false}, Case{1000, false}, Case{66974, false}, Case{66976, false},
                 Case{66975, true}}) {
    SCOPED_TRACE(c.size);
    const std::string bytes(c.size, 'Q');
    t.folder.Write("12345678.9RT", bytes);
    ListReturns(t.p());
    // The list goes by name, so a damaged file still counts as one return.
    EXPECT_EQ(t.p().st.ReturnCount, 1);
    EXPECT_EQ(OpenReturn(t.p(), "12345678.9RT"), c.opens);
    EXPECT_EQ(t.p().channel.IsOpen(), c.opens);
    if (!c.opens) {
      EXPECT_EQ(ReturnFileFailure(t.p(), "open", "12345678.9RT"),
                "Cannot open the return file 12345678.9RT: damaged: " + std::to_string(c.size) +
                    " bytes, not 66975.");
      WriteField(t.p(), 7, "123");  // nothing is open: nothing is written
    }
    EXPECT_EQ(FileBytes("12345678.9RT"), bytes);
    // Leaves the channel closed for the next size. After a refused open there is nothing to close,
    // and the call must bear that.
    CloseReturn(t.p());
  }
}

TEST_F(ReturnFileTest, OpenNamesTheSystemsReason) {
  std::filesystem::create_directory(t.folder.path() / "22222222.2RT");
  // A FIFO nobody writes into: opening it must not wait for a writer.
  ASSERT_EQ(::mkfifo((t.folder.path() / "33333333.3RT").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* message;
  };
  // The first name is never created. The first two messages end in the system's text for the
  // error, while the FIFO gets a text of the program's own.
  for (Case c : {Case{"11111111.1RT", "Cannot open the return file 11111111.1RT: No such file or directory."},
                 Case{"22222222.2RT", "Cannot open the return file 22222222.2RT: Is a directory."},
                 Case{"33333333.3RT", "Cannot open the return file 33333333.3RT: not a regular file."}}) {
    EXPECT_FALSE(OpenReturn(t.p(), c.name));
    EXPECT_EQ(ReturnFileFailure(t.p(), "open", c.name), c.message);
  }
}

TEST(StripTrailingTest, RemovesOnlyTheTrailingBlanksAndNuls) {
  struct Case {
    std::string in, out;
  };
  // Strings with a NUL inside are built with their length, because the constructor from a plain
  // literal stops at the first NUL. Blanks and NULs go in any mixture, but leading and inner
  // blanks stay.
  for (const Case& c : {Case{"", ""}, Case{"   ", ""}, Case{std::string(" \0 \0", 4), ""},
                        Case{"A B  ", "A B"}, Case{"  AB", "  AB"}, Case{std::string("12\0 ", 4), "12"},
                        Case{"12 ", "12"}})
    EXPECT_EQ(StripTrailing(c.in), c.out) << "[" << c.in << "]";
}

TEST(DirectoryScan, PatternTakesOneCharacterThenTheEnding) {
  struct Case {
    const char* name;
    bool returnFile;
  };
  // The star stands for one to eight characters: nine before the dot and none at all are both
  // refused. Exactly one character must come between the dot and RT, and case matters.
  for (Case c : {Case{"12345678.9RT", true}, Case{"A.XRT", true}, Case{"12345678.9XT", false},
                 Case{"12345678.RT", false}, Case{"12345678.99RT", false}, Case{"123456789.9RT", false},
                 Case{".9RT", false}, Case{"12345678.9rt", false}, Case{"FORM.DAT", false}})
    EXPECT_EQ(MatchesPattern(c.name, "*.?RT"), c.returnFile) << c.name;
}

TEST(DirectoryScan, TakesTheFirstFiveInNameOrder) {
  TestProgram t;
  for (const char* n : {"60000000.0RT", "20000000.0RT", "40000000.0RT", "10000000.0RT",
                        "50000000.0RT", "30000000.0RT", "10000000.0XT", "junk.txt"})
    t.folder.Write(n, "x");
  // Six RT files are offered out of order and five places exist, so 60000000.0RT is the one left
  // out. The XT file goes to its own list, and junk.txt to neither.
  ListReturns(t.p());
  const ProgramState& st = t.p().st;
  ASSERT_EQ(st.ReturnCount, 5);
  EXPECT_EQ(st.ReturnList[1], "10000000.0RT");
  EXPECT_EQ(st.ReturnList[5], "50000000.0RT");
  EXPECT_EQ(st.XmitCount, 1);
  EXPECT_EQ(st.XmitList[1], "10000000.0XT");
}

TEST(DirectoryScan, FreeSpaceIsClampedToTheSignedRange) {
  struct Case {
    std::int64_t free;
    std::int32_t expected;
  };
  // The 64-bit count is stored in 32 signed bits: 5,000,000,000 becomes 2147483647 instead of
  // wrapping, and a negative answer becomes 0.
  for (Case c : {Case{5'000'000'000, 2147483647}, Case{133999, 133999}, Case{-5, 0}}) {
    TestProgram t;
    // ListReturns asks this probe as part of the scan, so it must be in place before the call.
    t.p().freeSpace = [&](const std::filesystem::path&) { return c.free; };
    ListReturns(t.p());
    EXPECT_EQ(t.p().st.FreeBytes, c.expected);
  }
  // The real probe reads the file system of the folder.
  TestProgram real;
  EXPECT_GT(FileSystemFreeBytes(real.folder.path()), 0);
}

}  // namespace
}  // namespace vantrel
