// Form 8453, the signature document that ends every print job: two pages
// from the 136-column template 8453.dat in condensed print, with the name
// from the return's first record and the other values from the return file
// by field number.  One layout serves the three return types; they differ in
// the field numbers and in the lines of the spouse and the filing status.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/return_fields.h"
#include "print/print_output.h"
#include "print/screen_fill.h"

namespace vantrel::print {

inline constexpr std::size_t kTemplateWidth = 136;
inline constexpr int kTemplateRecords = 127;
inline constexpr int kLastPage1Record = 63;
inline constexpr std::string_view kTemplateName = "8453.dat";
// Record numbers are 16-bit integers: a larger file is no template.
inline constexpr std::uintmax_t kTemplateBound = kTemplateWidth * 32767;

// The template's records, read at once; throws PrintStop when the file is
// missing or holds fewer than 127 records.
class Template8453 {
 public:
  void Load(const std::filesystem::path& path);
  // Record r (1-127): its 136 characters.
  std::string Record(int r) const;

 private:
  std::string bytes_;
};

struct Form8453Job {
  PrintOutput& out;
  ProgressSink& progress;
  const ReturnFields& fields;
  const NameParts& name;
  std::filesystem::path templatePath;
};

// `PrintForm8453` for return type 0 (Form 1040), 1 (Form 1040A) or 2 (Form
// 1040EZ).  Throws PrintStop on a printer failure or a missing template.
void PrintForm8453(int returnType, const Form8453Job& job);

}  // namespace vantrel::print
