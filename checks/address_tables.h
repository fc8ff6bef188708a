// The postal tables of the address check: the states with the ZIP prefixes
// (the first three digits as a number, so 60-69 covers 060 to 069) and the
// single ZIP codes each accepts, and the military post offices with the state
// and ZIP prefixes their mail goes through.
#pragma once

#include <string_view>

namespace vantrel::checks {

// An inclusive range of ZIP prefixes; the default range is empty.
struct ZipRange {
  int low = 1;
  int high = 0;
};

struct StateRow {
  std::string_view code;     // the two capitals, compared as stored
  std::string_view name;     // as it reads in "Incorrect Zipcode for the State of NAME."
  ZipRange prefixes[3];
  std::string_view heads[3]; // five-character ZIP codes accepted outside the ranges
};

// Tried in this order; the first row with the code decides.
inline constexpr StateRow kStates[] = {
    // code  name in the message       accepted prefixes                     accepted ZIP heads
    {"AL", "Alabama",              {{350, 369}},                           {}},
    {"AK", "Alaska",               {{995, 999}},                           {}},
    {"AZ", "Arizona",              {{850, 865}},                           {}},
    {"AR", "Arkansas",             {{716, 729}, {755, 755}},               {}},
    {"CA", "California",           {{900, 966}},                           {}},
    {"CO", "Colorado",             {{800, 816}},                           {}},
    {"CT", "Connecticut",          {{60, 69}},                             {}},
    {"DE", "Delaware",             {{197, 199}},                           {}},
    {"DC", "District of Columbia", {{200, 205}},                           {}},
    {"FL", "Florida",              {{320, 342}, {346, 346}, {349, 349}},   {}},
    {"GA", "Georgia",              {{300, 319}},                           {}},
    {"HI", "Hawaii",               {{967, 968}},                           {}},
    {"ID", "Idaho",                {{832, 838}},                           {}},
    {"IL", "Illinois",             {{600, 629}},                           {}},
    {"IN", "Indiana",              {{460, 479}},                           {}},
    {"IA", "Iowa",                 {{500, 528}},                           {}},
    {"KS", "Kansas",               {{660, 679}},                           {}},
    {"KY", "Kentucky",             {{400, 427}},                           {"45275"}},
    {"LA", "Louisiana",            {{700, 714}},                           {"71749"}},
    {"ME", "Maine",                {{39, 49}},                             {"03801"}},
    {"MD", "Maryland",             {{206, 219}},                           {"20331"}},
    {"MA", "Massachusetts",        {{10, 27}},                             {}},
    {"MI", "Michigan",             {{480, 499}},                           {}},
    {"MN", "Minnesota",            {{550, 567}},                           {}},
    {"MS", "Mississippi",          {{386, 397}},                           {}},
    {"MO", "Missouri",             {{630, 658}},                           {}},
    {"MT", "Montana",              {{590, 599}},                           {}},
    {"NE", "Nebraska",             {{680, 693}},                           {}},
    {"NV", "Nevada",               {{889, 898}},                           {}},
    {"NH", "New Hampshire",        {{30, 38}},                             {}},
    {"NJ", "New Jersey",           {{70, 89}},                             {}},
    {"NM", "New Mexico",           {{870, 884}},                           {}},
    {"NY", "New York",             {{90, 149}},                            {"06390"}},
    {"NC", "North Carolina",       {{270, 289}},                           {}},
    {"ND", "North Dakota",         {{580, 588}},                           {}},
    {"OH", "Ohio",                 {{430, 458}},                           {}},
    {"OK", "Oklahoma",             {{730, 749}},                           {}},
    {"OR", "Oregon",               {{970, 979}},                           {}},
    {"PA", "Pennsylvania",         {{150, 196}},                           {}},
    {"RI", "Rhode Island",         {{28, 29}},                             {}},
    {"SC", "South Carolina",       {{290, 299}},                           {}},
    {"SD", "South Dakota",         {{570, 577}},                           {}},
    {"TN", "Tennessee",            {{370, 385}},                           {}},
    {"TX", "Texas",                {{750, 799}},                           {"73949"}},
    {"UT", "Utah",                 {{840, 847}},                           {}},
    {"VT", "Vermont",              {{50, 59}},                             {}},
    {"VA", "Virginia",             {{220, 246}},                           {"20041", "20301", "20370"}},
    {"WA", "Washington",           {{980, 994}},                           {}},
    {"WV", "West Virginia",        {{247, 268}},                           {}},
    {"WI", "Wisconsin",            {{530, 549}},                           {"49936"}},
    {"WY", "Wyoming",              {{820, 831}},                           {}},
};

// A military post office, keyed on characters 5 to 9 of the city ("APO " or
// "FPO " and then the city the mail goes through).
struct MilitaryPostRow {
  std::string_view cityKey;
  std::string_view state;   // compared as stored
  ZipRange prefixes;
};

inline constexpr MilitaryPostRow kMilitaryPosts[] = {
    // city key  state  accepted prefixes
    {"MIAMI",    "FL",  {340, 340}},
    {"NEW Y",    "NY",  {90, 98}},
    {"SAN F",    "CA",  {962, 966}},
    {"SEATT",    "WA",  {987, 987}},
};

}  // namespace vantrel::checks
