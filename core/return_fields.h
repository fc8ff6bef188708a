// A narrow view of a return's fields: read and write field n, and nothing
// else.  Code that only needs a return's values (the checks, the builder, the
// print engine) takes this view instead of the whole program, so it is tested
// without a screen, a keyboard or a file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/field_params.h"
#include "core/return_file.h"

namespace vantrel {

class ReturnFields {
 public:
  virtual ~ReturnFields() = default;
  // The Length characters of field n as stored (blanks where nothing was
  // typed); empty for a field number outside the table.
  virtual std::string Read(int n) const = 0;
  // Writes `text` into field n, never more than the field's Length
  // characters.  False when the write failed.
  virtual bool Write(int n, std::string_view text) = 0;
};

// The fields of an open return file: every read and write reaches the file.
class ChannelFields : public ReturnFields {
 public:
  ChannelFields(const FieldParamFile& table, ReturnChannel& channel)
      : table_(table), channel_(channel) {}
  std::string Read(int n) const override;
  bool Write(int n, std::string_view text) override;

 private:
  const FieldParamFile& table_;
  ReturnChannel& channel_;
};

// A whole return held in memory: read at once from a file (a check run reads
// over a thousand fields), or made blank and filled in a test.  Writes change
// the image and, when a write-through view is set, that view too.
class ReturnImage : public ReturnFields {
 public:
  // A blank return (66975 blanks).
  explicit ReturnImage(const FieldParamFile& table);

  // Reads the bytes of the open return file (bytes past its end read as
  // blanks).
  void LoadFrom(const ReturnChannel& channel);
  // Reads a return file (a shorter one reads as if blank-padded); false with
  // the reason when it cannot be read, is no regular file or is too large.
  bool LoadFile(const std::filesystem::path& path, std::string* reason);
  // Reads a return file only, for a tool, as the menu opens one (see
  // ReturnChannel::Open): false with the reason when it cannot be read, is no
  // regular file or is not 66975 bytes long ("damaged: 1000 bytes, not
  // 66975").
  bool LoadReturn(const std::filesystem::path& path, std::string* reason);
  // Writes the image back to a file whole; false with the reason on failure.
  bool SaveFile(const std::filesystem::path& path, std::string* reason) const;

  std::string Read(int n) const override;
  bool Write(int n, std::string_view text) override;

  void SetWriteThrough(ReturnFields* target) { through_ = target; }
  const std::string& Bytes() const { return bytes_; }
  const FieldParamFile& Table() const { return table_; }

 private:
  const FieldParamFile& table_;
  std::string bytes_;
  ReturnFields* through_ = nullptr;
};

}  // namespace vantrel
