// The arithmetic advice of a return.  See arithmetic_advice.h.
#include "checks/arithmetic_advice.h"

#include <cmath>
#include <cstdio>

#include "checks/values.h"
#include "forms/form_table.h"
#include "forms/line_arithmetic.h"

namespace vantrel {
namespace {

// How many copies the form of a field has and how far apart they lie.
struct Copies {
  int count = 1;
  int stride = 0;
};

Copies CopiesOf(int field) {
  for (const FormCell& cell : FormTable()) {
    if (cell.kind != CellKind::kForm) continue;
    for (int s = 0; s < cell.screenCount; ++s) {
      const FormScreen& sc = cell.screens[static_cast<std::size_t>(s)];
      if (sc.first > 0 && field >= sc.first && field <= sc.last) return {cell.copies, cell.stride};
    }
  }
  return {};
}

// Whole dollars as digits; cents, where a field holds them, to two places.
std::string Number(double v) {
  char text[48];
  if (std::fabs(v - std::round(v)) < 0.005)
    std::snprintf(text, sizeof text, "%.0f", std::round(v) == 0 ? 0.0 : std::round(v));
  else
    std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

bool Same(double a, double b) { return std::llround(a * 100) == std::llround(b * 100); }

// "28500 + 620", "30000 - 500": the terms of a sum, a negative one
// subtracted.
std::string SumOf(const std::vector<double>& terms) {
  std::string text;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i == 0)
      text = Number(terms[i]);
    else
      text += (terms[i] < 0 ? " - " : " + ") + Number(std::fabs(terms[i]));
  }
  return text;
}

std::string LineWord(const FormLine& l) { return "line " + std::string(l.line); }

// Terms listed beyond this many make the sentence too long to read: only
// the total is said.
constexpr std::size_t kMostTermsShown = 6;

// What the form's arithmetic gives: "line 1 plus line 2 is 28500 + 620 =
// 29120".  `sum` is the result before a floor at zero cuts it.
std::string Explain(const LineArithmetic& row, const std::vector<double>& values, double sum,
                    bool floored) {
  const std::size_t n = values.size();
  const std::string from(row.from);
  std::string said;   // the lines, as the form names them, and the verb
  std::string terms;  // the values worked with; empty: only the result
  switch (row.how) {
    case Figured::kSame:
      return (from.empty() ? LineWord(row.lines[0]) : from) + " holds " + Number(values[0]);
    case Figured::kLess:
      said = (from.empty() ? LineWord(row.lines[0]) + " minus " + LineWord(row.lines[1]) : from) + " is ";
      terms = Number(values[0]) + " - " + (values[1] < 0 ? "(" + Number(values[1]) + ")" : Number(values[1]));
      break;
    case Figured::kAdded:
      if (n == 2 && from.empty()) {
        said = LineWord(row.lines[0]) + " plus " + LineWord(row.lines[1]) + " is ";
        terms = SumOf(values);
      } else {
        said = (from.empty() ? "lines " + std::string(row.lines[0].line) + " to " + std::string(row.lines[n - 1].line)
                             : from) +
               " add up to ";
        std::vector<double> shown;
        for (double v : values)
          if (v != 0) shown.push_back(v);
        if (shown.size() >= 2 && shown.size() <= kMostTermsShown) terms = SumOf(shown);
      }
      break;
  }
  if (floored) return said + (terms.empty() ? Number(sum) : terms) + ", below zero, so 0";
  return said + (terms.empty() ? Number(sum) : terms + " = " + Number(sum));
}

}  // namespace

std::vector<Advice> ArithmeticAdvice(const ReturnFields& fields, int formType) {
  std::vector<Advice> advice;
  for (const LineArithmetic& row : LineArithmeticTable()) {
    if (row.formType != formType) continue;
    const Copies copies = CopiesOf(row.total.field);
    for (int copy = 1; copy <= copies.count; ++copy) {
      const int shift = (copy - 1) * copies.stride;
      std::vector<double> values;
      for (const FormLine& l : row.lines)
        if (l.field != 0) values.push_back(checks::SignedAmount(fields.Read(l.field + shift)));

      double sum = 0;
      switch (row.how) {
        case Figured::kSame:
          sum = values[0];
          break;
        case Figured::kLess:
          sum = values[0] - values[1];
          break;
        case Figured::kAdded:
          for (double v : values) sum += v;
          break;
      }
      const bool floored = row.notBelowZero && sum < 0;
      const double expected = floored ? 0 : sum;

      const std::string held = fields.Read(row.total.field + shift);
      const double found = checks::SignedAmount(held);
      if (Same(found, expected)) continue;

      std::string text(row.form);
      if (copies.count > 1) text += " #" + std::to_string(copy);
      if (!row.part.empty()) text += " " + std::string(row.part);
      text += " " + LineWord(row.total);
      text += checks::IsBlank(held) ? " is blank" : " holds " + Number(found);
      text += "; " + Explain(row, values, sum, floored) + ".";
      advice.push_back({row.total.field + shift, text});
    }
  }
  return advice;
}

}  // namespace vantrel
