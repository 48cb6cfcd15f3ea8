// Any byte string must end in a document or an RtfError: no crash, hang,
// sanitizer report or runaway memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rtf_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  try {
    const tarvolin::RtfDocument document = tarvolin::ParseRtf(input);
    (void)tarvolin::RtfPlainText(document);
  } catch (const tarvolin::RtfError&) {
  }
  return 0;
}
