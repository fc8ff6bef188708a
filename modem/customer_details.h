// The customer's details for a modem call: name, address, telephone numbers
// and payment card, asked one line at a time on row 23 and written into the
// customer file that the call sends to the host after the return.  The file
// holds a card number, so it is readable by its owner alone and lives only
// as long as the call: the CustomerFile object that wrote it removes it on
// every way out (normal end, Escape, an error, the program being ended).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/devices.h"
#include "platform/file_system.h"

namespace vantrel {

struct Program;

struct CustomerDetails {
  std::string firstName;
  std::string lastName;
  std::string address;
  std::string city;
  std::string state;
  std::string zipCode;
  std::string dayPhone;
  std::string nightPhone;
  std::string cardNumber;
  std::string cardExpiration;

  // What is sent to the host before each file: day phone, " & ", night phone.
  std::string PhonePair() const { return dayPhone + " & " + nightPhone; }
};

// The customer file's 13 lines, each ended by CR LF: the details, the date
// as MM-DD-YYYY and the time as HH:MM:SS, the card, and an empty line.
std::string CustomerFileText(const CustomerDetails& d, const DateTime& now);

// A night phone of fewer than 7 characters (trailing blanks aside) becomes
// the day phone.
void FillNightPhone(CustomerDetails& d);

// The customer file of one call, created with mode 0600 and removed when
// the object goes, its folder synced so that the removal is for good.
class CustomerFile {
 public:
  explicit CustomerFile(FileSystem& files = SystemFiles()) : files_(&files) {}
  CustomerFile(const CustomerFile&) = delete;
  CustomerFile& operator=(const CustomerFile&) = delete;
  ~CustomerFile() { Remove(); }

  // Replaces any file of that name by one holding `text`; false when it
  // cannot be written (nothing is left behind then), with the system's
  // reason in FailReason() ("Permission denied").
  bool Create(const std::filesystem::path& path, std::string_view text);
  void Remove();
  bool Exists() const { return !path_.empty(); }
  const std::string& FailReason() const { return failReason_; }

 private:
  FileSystem* files_;
  std::filesystem::path path_;
  std::string failReason_;
};

enum class DetailsResult { kTaken, kEscaped, kFileFailed };

// `GetCustomerDetails`: asks the ten details on row 23 in order, fills in the
// night phone, and writes the customer file of transmission file `xmitName`
// (its first ten characters and "CL") through `file`.  Escape at any prompt
// writes nothing.
DetailsResult GetCustomerDetails(Program& p, std::string_view xmitName, CustomerDetails& out,
                                 CustomerFile& file);

// Removes customer files left by a call that never finished (the machine
// lost power, the program was killed): names of the return-file form
// (eight digits, ".", a digit) ending in "CL".  The folder is synced after,
// so that they do not come back after a power cut.
void RemoveStaleCustomerFiles(const std::filesystem::path& dir, FileSystem& files = SystemFiles());

}  // namespace vantrel
