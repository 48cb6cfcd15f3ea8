/*
 * Produces one token per call of next() while a single read position moves forward through the
 * data. Plain text is cut out in next() itself; a backslash leads to readControl(), which hands
 * letters on to readWord(). Word and text tokens are views into the caller's bytes, which must
 * outlive them.
 */
#include "rtf_tokenizer.h"

#include <cstdint>
#include <string>

#include "rtf_document.h"

namespace tarvolin {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

RtfToken groupToken(RtfTokenKind kind) {
  RtfToken token;
  token.kind = kind;
  return token;
}

bool endsText(char c) { return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'; }

}  // namespace

RtfToken RtfTokenizer::next() {
  while (pos_ < data_.size()) {
    const char c = data_[pos_];
    if (c == '{') {
      ++pos_;
      return groupToken(RtfTokenKind::GroupOpen);
    }
    if (c == '}') {
      ++pos_;
      return groupToken(RtfTokenKind::GroupClose);
    }
    if (c == '\r' || c == '\n') {  // line ends carry no meaning in RTF
      ++pos_;
      continue;
    }
    if (c == '\\') {
      RtfToken token = readControl();
      if (token.kind != RtfTokenKind::End) return token;
      continue;
    }
    // The characters that end text were handled above, so at least one byte is consumed and no
    // empty text token arises.
    const std::size_t start = pos_;
    while (pos_ < data_.size() && !endsText(data_[pos_])) ++pos_;
    RtfToken token;
    token.kind = RtfTokenKind::Text;
    token.text = data_.substr(start, pos_ - start);
    return token;
  }
  return {};
}

// At a backslash. Returns End for an escape that yields nothing (a bare
// backslash at the end, \' without hex digits); the caller reads on.
RtfToken RtfTokenizer::readControl() {
  ++pos_;
  if (pos_ >= data_.size()) return {};
  const char c = data_[pos_];
  if (isLetter(c)) return readWord();
  ++pos_;
  if (c == '\'') {
    int value = 0;
    int digits = 0;
    // \'e9 gives 14 * 16 + 9 = 233. A single digit is accepted too, and the character after it
    // stays as text.
    while (digits < 2 && pos_ < data_.size()) {
      const int h = hexValue(data_[pos_]);
      if (h < 0) break;
      value = value * 16 + h;
      ++digits;
      ++pos_;
    }
    if (digits == 0) return {};
    RtfToken token;
    token.kind = RtfTokenKind::Hex;
    token.byte = static_cast<unsigned char>(value);
    return token;
  }
  RtfToken token;
  token.kind = RtfTokenKind::Symbol;
  // A backslash before "\r\n" gives one '\n' symbol; next() then drops the real '\n' as a line
  // end.
  token.byte = static_cast<unsigned char>(c == '\r' ? '\n' : c);
  return token;
}

RtfToken RtfTokenizer::readWord() {
  const std::size_t start = pos_;
  while (pos_ < data_.size() && isLetter(data_[pos_])) {
    // 32 letters pass; the 33rd throws.
    if (pos_ - start == kMaxRtfWordLength)
      throw RtfError("управляющее слово RTF длиннее " + std::to_string(kMaxRtfWordLength) +
                     " букв");
    ++pos_;
  }
  RtfToken token;
  token.kind = RtfTokenKind::Word;
  token.text = data_.substr(start, pos_ - start);

  bool negative = false;
  // A '-' without a digit after it is not a parameter and remains as text.
  if (pos_ + 1 < data_.size() && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
    negative = true;
    ++pos_;
  }
  if (pos_ < data_.size() && isDigit(data_[pos_])) {
    // Saturate at the 32-bit range; the remaining digits are still consumed.
    constexpr std::int64_t kLimit = INT32_MAX;
    std::int64_t value = 0;
    while (pos_ < data_.size() && isDigit(data_[pos_])) {
      // Checking before multiplying keeps the value below about ten times the limit, well within
      // 64 bits.
      if (value <= kLimit) value = value * 10 + (data_[pos_] - '0');
      ++pos_;
    }
    if (value > kLimit) value = kLimit;
    token.param = static_cast<std::int32_t>(negative ? -value : value);
    token.hasParam = true;
  }
  // One space belongs to the word as its delimiter; a second one is text.
  if (pos_ < data_.size() && data_[pos_] == ' ') ++pos_;

  if (token.text == "bin" && token.param > 0) {
    const std::size_t remaining = data_.size() - pos_;
    const auto count = static_cast<std::size_t>(token.param);
    // Stops at the end of the data when the count exceeds what is left.
    pos_ += count < remaining ? count : remaining;
  }
  return token;
}

}  // namespace tarvolin
