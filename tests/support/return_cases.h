// Returns and the messages they give, shared by the tests of every level
// (rules, the menu, the tools, the programs in a terminal) and the
// benchmarks: a Form 1040 that passes every check, and what a blank return
// checked as Form 1040 is told.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vantrel::testing {

using FieldValues = std::vector<std::pair<int, std::string>>;

// Every field a clean Form 1040 needs, with a value its rules accept: the
// names, the address, filing status 2 with one dependant, income, tax,
// payments and one W-2.
inline const FieldValues& CleanForm1040() {
  static const FieldValues values = {
      {8, "JOHN & MARY"}, {9, "PUBLIC"}, {11, "123456789"}, {13, "987654321"},
      {14, "12 MAIN STREET"}, {16, "ALBANY"}, {17, "NY"}, {18, "12208"},
      {20, "X"}, {23, "X"}, {27, "2"}, {28, "X"}, {29, "X"}, {30, "2"},
      {31, "JANE<PUBLIC"}, {33, "123456780"}, {34, "DAUGHTER"}, {35, "12"},
      {61, "01"}, {65, "03"},
      {89, "30000"}, {134, "4000"}, {136, "4200"}, {145, "200"}, {146, "200"},
      // W-2 #1: employer, city and the tax withheld.
      {2993, "ACME WIDGET CO"}, {2997, "ALBANY NY 12208"}, {3009, "4200"},
  };
  return values;
}

// The ten messages of a blank return checked as Form 1040, in order (the
// first one ends in a blank).
inline const std::vector<std::string>& BlankForm1040Messages() {
  static const std::vector<std::string> messages = {
      "Missing First or Last Name. ",
      "Missing or Incomplete Primary SSN.",
      "Missing Street Address.",
      "Missing City.",
      "Missing State.",
      "Either Both or Neither Primary PECF Boxes are \"X\".",
      "Missing Filing Status.",
      "Missing Overpaid Amount (Line 64).",
      "Missing Total Income (Line 23).",
      "Missing Total Tax (1040 Line 55).",
  };
  return messages;
}

}  // namespace vantrel::testing
