#pragma once
// Splits an RTF byte stream into groups, control words, control symbols,
// hex escapes and runs of plain text. Each token costs time linear in its
// own length; \binN data is stepped over here, as it is not RTF syntax.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarvolin {

enum class RtfTokenKind { End, GroupOpen, GroupClose, Word, Symbol, Hex, Text };

struct RtfToken {
  RtfTokenKind kind = RtfTokenKind::End;
  std::string_view text;  // Word: its letters; Text: the raw bytes
  std::int32_t param = 0;
  bool hasParam = false;
  unsigned char byte = 0;  // Symbol: the character; Hex: the value
};

// RTF limits control words to 32 letters; a longer one is rejected.
inline constexpr std::size_t kMaxRtfWordLength = 32;

class RtfTokenizer {
 public:
  explicit RtfTokenizer(std::string_view data) : data_(data) {}

  // The next token; End once the data is exhausted. Throws RtfError for a
  // control word longer than kMaxRtfWordLength.
  RtfToken next();

 private:
  RtfToken readControl();
  RtfToken readWord();

  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace tarvolin
