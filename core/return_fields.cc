// The field views of a return.  See return_fields.h.
#include "core/return_fields.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/return_file.h"
#include "forms/return_layout.h"
#include "platform/read_file.h"

namespace vantrel {

std::string ChannelFields::Read(int n) const {
  if (n < 1 || n > table_.RecordCount()) return {};
  const FieldParam& f = table_.Read(n);
  return channel_.ReadBytes(f.position, f.length);
}

// A field number the table does not have is a failed write, while a longer text is cut to the
// field and still counts as written.
bool ChannelFields::Write(int n, std::string_view text) {
  if (n < 1 || n > table_.RecordCount()) return false;
  const FieldParam& f = table_.Read(n);
  // A field without length has nothing to store, so it succeeds without touching the channel, even
  // when no return is open.
  if (f.length <= 0) return true;
  return channel_.WriteBytes(f.position, text.substr(0, static_cast<std::size_t>(f.length)));
}

ReturnImage::ReturnImage(const FieldParamFile& table)
    : table_(table), bytes_(returnfile::kFileSize, ' ') {}

void ReturnImage::LoadFrom(const ReturnChannel& channel) {
  // ReadBytes returns exactly the length asked for, so the image keeps its full size; with no
  // return open it becomes all blanks.
  bytes_ = channel.ReadBytes(1, static_cast<int>(returnfile::kFileSize));
}

bool ReturnImage::LoadFile(const std::filesystem::path& path, std::string* reason) {
  std::optional<std::string> bytes = ReadWholeFile(path, reason, returnfile::kFileSize);
  if (!bytes) return false;
  // Read and Write index the image by the table's positions, so it must be full length even when
  // the file was shorter.
  bytes->resize(returnfile::kFileSize, ' ');
  bytes_ = std::move(*bytes);
  return true;
}

bool ReturnImage::LoadReturn(const std::filesystem::path& path, std::string* reason) {
  auto fail = [&](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  FileRefusal refusal;
  std::optional<std::string> bytes = ReadRegularFile(path, returnfile::kFileSize, &refusal);
  // An absent result with neither an error nor a refused file type is taken to mean that the file
  // exceeds the bound; that case is handled below.
  if (!bytes && (refusal.error != 0 || refusal.notRegular)) return fail(refusal.reason);
  if (!bytes) {
    // Larger than a return: read no further, its size named as the file has it.
    std::error_code ec;
    return fail(DamagedReturnReason(std::filesystem::file_size(path, ec)));
  }
  // A short file is refused here, where LoadFile would pad it. The image is replaced only after
  // this check, so a failed load leaves the earlier one in place.
  if (bytes->size() != returnfile::kFileSize) return fail(DamagedReturnReason(bytes->size()));
  bytes_ = std::move(*bytes);
  return true;
}

bool ReturnImage::SaveFile(const std::filesystem::path& path, std::string* reason) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  // Closing flushes the stream's buffer, so an error that shows only then is still caught by the
  // test that follows.
  out.close();
  if (!out) {
    if (reason) *reason = std::strerror(errno);
    return false;
  }
  return true;
}

std::string ReturnImage::Read(int n) const {
  if (n < 1 || n > table_.RecordCount()) return {};
  const FieldParam& f = table_.Read(n);
  // Positions in the table count from 1 and the string's from 0: a field at position 5 of length 3
  // is bytes 4 to 6. A field without a valid position reads as blanks of its length.
  if (f.length <= 0 || f.position < 1) return std::string(static_cast<std::size_t>(std::max(f.length, 0)), ' ');
  return bytes_.substr(static_cast<std::size_t>(f.position - 1), static_cast<std::size_t>(f.length));
}

bool ReturnImage::Write(int n, std::string_view text) {
  if (n < 1 || n > table_.RecordCount()) return false;
  const FieldParam& f = table_.Read(n);
  if (f.length <= 0 || f.position < 1) return true;
  // As many bytes are replaced as are put in, so the image never changes size. A shorter text
  // leaves the rest of the field as it was: "AB" in a field of 5 changes the first two bytes only.
  const std::string_view part = text.substr(0, static_cast<std::size_t>(f.length));
  bytes_.replace(static_cast<std::size_t>(f.position - 1), part.size(), part);
  // The view gets the uncut text and applies its own limit. The image has already changed by then,
  // so false means only that the view failed.
  return through_ ? through_->Write(n, text) : true;
}

}  // namespace vantrel
