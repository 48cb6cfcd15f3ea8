#include "rtf_tables.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "rtf_codepage.h"

namespace tarvolin {
namespace {

// Windows font names have at most 31 characters; the cap keeps every run's
// copy of its font name small whatever the input.
constexpr std::size_t kMaxFontNameLength = 128;

void trimSpaces(std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

}  // namespace

void RtfFontTable::start(int number) {
  commit();
  pending_ = true;
  number_ = number;
  entry_ = Entry{};
}

void RtfFontTable::addByte(unsigned char byte, int documentCodePage) {
  if (byte == ';') {
    commit();
    return;
  }
  if (!pending_ || byte < 0x20 || entry_.name.size() >= kMaxFontNameLength) return;
  int page = entry_.codePage > 0 ? entry_.codePage : codePageOfCharset(entry_.charset);
  if (page == 0) page = documentCodePage;
  appendCodePageByte(entry_.name, page, byte);
}

void RtfFontTable::addCodePoint(char32_t codePoint) {
  if (pending_ && entry_.name.size() < kMaxFontNameLength) appendUtf8(entry_.name, codePoint);
}

bool RtfFontTable::commit() {
  if (!pending_) return false;
  pending_ = false;
  trimSpaces(entry_.name);
  fonts_[number_] = std::move(entry_);
  entry_ = Entry{};
  return true;
}

const std::string& RtfFontTable::name(int number) const {
  static const std::string kNone;
  const auto it = fonts_.find(number);
  return it == fonts_.end() ? kNone : it->second.name;
}

// A font's own code page (\cpgN, or a non-Western \fcharsetN) decides; a
// Western or unmarked font follows the document's \ansicpgN, since writers
// other than Word mark every font charset 0 and write in the declared page.
int RtfFontTable::codePage(int number, int documentCodePage) const {
  int page = 0;
  if (const auto it = fonts_.find(number); it != fonts_.end()) {
    const Entry& font = it->second;
    page = font.codePage > 0 ? font.codePage : codePageOfCharset(font.charset);
    if (page == kCodePageWestern && documentCodePage > 0) page = documentCodePage;
  }
  if (page == 0) page = documentCodePage > 0 ? documentCodePage : kCodePageWestern;
  return page;
}

void RtfColorTable::clearEntry() { red_ = green_ = blue_ = 0; }

void RtfColorTable::setRed(int value) { red_ = std::clamp(value, 0, 255); }
void RtfColorTable::setGreen(int value) { green_ = std::clamp(value, 0, 255); }
void RtfColorTable::setBlue(int value) { blue_ = std::clamp(value, 0, 255); }

void RtfColorTable::commit() {
  colors_.push_back(static_cast<std::uint32_t>(red_ << 16 | green_ << 8 | blue_));
  clearEntry();
}

std::uint32_t RtfColorTable::color(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= colors_.size()) return 0;
  return colors_[static_cast<std::size_t>(index)];
}

}  // namespace tarvolin
