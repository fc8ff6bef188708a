// The address check every run makes: the city (written back left-justified),
// the APO/FPO box and name, the state with its ZIP code, and the military
// post office rules.  Messages of one call stand in that order.
#include <string>

#include "checks/address_tables.h"
#include "checks/rules.h"

namespace vantrel {

namespace {

using checks::Contains;

// The first three characters of the ZIP after its leading blanks, read as a
// number up to the first non-digit (06390 is 63, 12A.. is 12, blank is 0).
int ZipPrefix(std::string_view zip) {
  const std::string_view head = checks::TrimLeading(zip).substr(0, 3);
  int prefix = 0;
  for (char c : head) {
    if (c < '0' || c > '9') break;
    prefix = prefix * 10 + (c - '0');
  }
  return prefix;
}

bool InRange(const checks::ZipRange& r, int prefix) { return prefix >= r.low && prefix <= r.high; }

bool ZipFitsState(const checks::StateRow& row, int prefix, std::string_view head) {
  for (const checks::ZipRange& r : row.prefixes)
    if (InRange(r, prefix)) return true;
  for (std::string_view h : row.heads)
    if (!h.empty() && h == head) return true;
  return false;
}

const checks::StateRow* FindState(std::string_view code) {
  for (const checks::StateRow& row : checks::kStates)
    if (row.code == code) return &row;
  return nullptr;
}

const checks::MilitaryPostRow* FindMilitaryPost(std::string_view key) {
  for (const checks::MilitaryPostRow& row : checks::kMilitaryPosts)
    if (row.cityKey == key) return &row;
  return nullptr;
}

void CheckCity(CheckRun& run, std::string_view city, int cityField) {
  const int n = checks::Length(city);
  if (n < 1)
    run.AddError("Missing City.", cityField);
  else if (n < 2)
    run.AddError("City Name be at least two (2) characters long.", cityField);
  else
    CheckConsecutiveBlanks(run, city, cityField);
}

}  // namespace

void CheckAddress(CheckRun& run, int cityField, int stateField, int zipField, int boxField) {
  const std::string city = LeftJustify(run, cityField);
  CheckCity(run, city, cityField);

  const bool boxMarked = Contains(run.Text(boxField), "X");
  const std::string_view first3 = std::string_view(city).substr(0, 3);
  if (boxMarked && first3 != "APO" && first3 != "FPO")
    run.AddError("APO/FPO must occupy the first three (3) positions in the City Name Field.", cityField);

  if ((Contains(city, "APO ") || Contains(city, "FPO ")) && !boxMarked)
    run.AddError("APO/FPO block must be \"X\" when there is an APO/FPO in the City Name.", boxField);

  const std::string state = run.Text(stateField);
  const std::string zip = run.Text(zipField);
  const int prefix = ZipPrefix(zip);
  if (checks::Length(state) < 2) {
    run.AddError("Missing State.", stateField);
  } else if (const checks::StateRow* row = FindState(state); row == nullptr) {
    run.AddError("Invalid Postal Service State Abbreviation.", stateField);
  } else if (!ZipFitsState(*row, prefix, std::string_view(zip).substr(0, 5))) {
    run.AddError("Incorrect Zipcode for the State of " + std::string(row->name) + ".", zipField);
  }

  // The FPO test looks at the city alone; the APO test needs the box.
  if ((boxMarked && Contains(city, "APO")) || Contains(city, "FPO")) {
    const std::string_view key = city.size() > 4 ? std::string_view(city).substr(4, 5) : std::string_view{};
    if (const checks::MilitaryPostRow* post = FindMilitaryPost(key)) {
      if (state != post->state) run.AddError("Incorrect State for this APO/FPO.", stateField);
      if (!InRange(post->prefixes, prefix)) run.AddError("Incorrect Zipcode for this APO/FPO.", zipField);
    } else {
      run.AddError("Invalid City for APO/FPO's.", cityField);
    }
  }
}

}  // namespace vantrel
