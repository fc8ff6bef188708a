// Customer details and the customer file.  See customer_details.h.
#include "modem/customer_details.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <vector>

#include "core/colours.h"
#include "core/get_entry.h"
#include "core/program.h"
#include "core/return_file.h"
#include "forms/stamps.h"
#include "platform/replace_file.h"

namespace vantrel {
namespace {

// The blank at the end counts as an allowed character, so a first name like "JOHN Q" can be typed.
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
constexpr std::string_view kDigits = "1234567890";

struct DetailPrompt {
  std::string_view prompt;
  // Where typing starts, one past the prompt printed from column 1: the 12 characters of "First
  // Name: " give 13.
  int col;
  std::string extra;  // allowed besides the letters or digits named below
  bool capitals;
  bool digits;
  int maxLength;
  // 0 makes the detail optional; above 0, GetCustomerDetails asks again until the text is this
  // long.
  int minLength;
  ColourPair colour;
  std::string CustomerDetails::*field;
};

// One row per detail, in the order they are asked.
const std::array<DetailPrompt, 10> kPrompts{{
    {"First Name: ", 13, "", true, true, 30, 1, colours::kDetail, &CustomerDetails::firstName},
    {"Last Name: ", 12, "-.", true, true, 20, 1, colours::kDetail, &CustomerDetails::lastName},
    {"Address: ", 10, ".#", true, true, 30, 1, colours::kDetail, &CustomerDetails::address},
    {"City: ", 7, ".", true, true, 30, 1, colours::kDetail, &CustomerDetails::city},
    {"State: ", 8, "", true, false, 2, 2, colours::kDetail, &CustomerDetails::state},
    {"Zipcode: ", 10, "-", false, true, 10, 5, colours::kDetail, &CustomerDetails::zipCode},
    {"Day Phone (XXX) XXX-XXXX: ", 27, "()- ", false, true, 14, 10, colours::kBright,
     &CustomerDetails::dayPhone},
    {"Nite Phone (XXX) XXX-XXXX: ", 28, "()- ", false, true, 14, 0, colours::kPrompt,
     &CustomerDetails::nightPhone},
    {"MasterCard/Visa #: ", 20, "/-", false, true, 20, 0, colours::kWarning, &CustomerDetails::cardNumber},
    {"MC/Visa Expiration:", 20, "/-", false, true, 8, 0, colours::kWarning,
     &CustomerDetails::cardExpiration},
}};

std::string Allowed(const DetailPrompt& d) {
  std::string s;
  if (d.capitals) s += kCapitals;
  if (d.digits) s += kDigits;
  return s + d.extra;
}

// A name of the return-file form ending in "CL": "12345678.9CL".
bool IsCustomerFileName(const std::string& n) {
  // The length is checked first, so the indexing here and below stays inside the name; index 8 is
  // the dot and is left out of the digit test.
  if (n.size() != 12 || n[8] != '.' || n.substr(10) != "CL") return false;
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
    if (!std::isdigit(static_cast<unsigned char>(n[static_cast<std::size_t>(i)]))) return false;
  return true;
}

}  // namespace

std::string CustomerFileText(const CustomerDetails& d, const DateTime& now) {
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month % 100, now.day % 100,
                now.year % 10000);
  const std::string time =
      TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  const std::string lines[] = {d.firstName, d.lastName,   d.address,    d.city,
                               d.state,     d.zipCode,    d.dayPhone,   d.nightPhone,
                               date,        time,         d.cardNumber, d.cardExpiration,
                               ""};
  std::string text;
  for (const auto& l : lines) text += l + "\r\n";
  return text;
}

// Fewer than 7 characters after StripTrailing count as no number, so an empty answer takes the day
// phone while "5551234" is kept. It has to run before CustomerFileText builds the text.
void FillNightPhone(CustomerDetails& d) {
  if (StripTrailing(d.nightPhone).size() < 7) d.nightPhone = d.dayPhone;
}

bool CustomerFile::Create(const std::filesystem::path& path, std::string_view text) {
  Remove();
  // An old file of that name may be readable by others: it goes first, and
  // the new one is made private before anything is written into it.  It is
  // not synced: it is wanted for the length of the call only.
  failReason_.clear();
  auto failed = [this](int err) {
    failReason_ = std::strerror(err != 0 ? err : EIO);
    return false;
  };
  const int unlinked = files_->Remove(path);
  int handle = -1;
  // What stands in the way and could not be removed (a folder) says why.
  if (const int e = files_->CreateNew(path, handle))
    return failed(e == EEXIST && unlinked != 0 && unlinked != ENOENT ? unlinked : e);
  path_ = path;
  bool ok = true;
  if (const int e = files_->WriteAt(handle, 0, text)) ok = failed(e);
  if (const int e = files_->Close(handle); e != 0 && ok) ok = failed(e);
  if (!ok) Remove();
  return ok;
}

void CustomerFile::Remove() {
  if (path_.empty()) return;
  RemoveFile(*files_, path_);
  path_.clear();
}

DetailsResult GetCustomerDetails(Program& p, std::string_view xmitName, CustomerDetails& out,
                                 CustomerFile& file) {
  out = CustomerDetails{};
  Colour(p, colours::kDetail);
  for (const DetailPrompt& d : kPrompts) {
    PrintAt(p, 23, 1, Blanks(70));
    Colour(p, d.colour);
    PrintAt(p, 23, 1, d.prompt);
    Entry entry{"", FieldExit::kStay};
    // F4 and Page Up/Down leave the editor without its length check: a
    // detail the host needs is asked again until it is long enough.
    do {
      entry = GetEntry(p, 23, d.col, Allowed(d), d.maxLength, d.minLength, entry.text);
    } while (entry.exit != FieldExit::kEscape &&
             static_cast<int>(entry.text.size()) < d.minLength);
    Colour(p, d.colour);
    if (entry.exit == FieldExit::kEscape) return DetailsResult::kEscaped;
    out.*(d.field) = entry.text;
  }
  FillNightPhone(out);
  PrintAt(p, 23, 1, Blanks(70));
  const std::string name = RelatedName(xmitName, "CL");
  if (!file.Create(p.PathOf(name), CustomerFileText(out, p.io.clock.Now())))
    return DetailsResult::kFileFailed;
  return DetailsResult::kTaken;
}

void RemoveStaleCustomerFiles(const std::filesystem::path& dir, FileSystem& files) {
  std::vector<std::string> names;
  files.List(dir, names);
  bool removed = false;
  for (const std::string& n : names)
    if (IsCustomerFileName(n) && files.Remove(dir / n) == 0) removed = true;
  // Gone for good: a power cut does not bring them back.
  if (removed) files.SyncFolder(dir);
}

}  // namespace vantrel
