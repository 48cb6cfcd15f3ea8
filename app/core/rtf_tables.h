#pragma once
// The font table and colour table of an RTF document, read entry by entry
// while the reader is inside \fonttbl or \colortbl.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvolin {

class RtfFontTable {
 public:
  // \fN: starts the entry of font N, committing an unfinished one.
  void start(int number);
  void setCharset(int charset) { entry_.charset = charset; }
  void setCodePage(int codePage) { entry_.codePage = codePage > 0 ? codePage : 0; }
  // A byte of the entry's name text; ';' ends the entry.
  void addByte(unsigned char byte, int documentCodePage);
  void addCodePoint(char32_t codePoint);
  // Ends the entry, at ';' or at the end of its group. Returns whether an
  // entry was pending.
  bool commit();
  bool pending() const { return pending_; }

  // The family name of font N; empty when the table lacks it.
  const std::string& name(int number) const;
  // The code page of text in font N (see the definition for the rule).
  int codePage(int number, int documentCodePage) const;

 private:
  struct Entry {
    std::string name;
    int charset = -1;
    int codePage = 0;  // \cpgN
  };

  std::map<int, Entry> fonts_;
  bool pending_ = false;
  int number_ = 0;
  Entry entry_;
};

class RtfColorTable {
 public:
  void clearEntry();
  void setRed(int value);
  void setGreen(int value);
  void setBlue(int value);
  // ';' ends an entry; one without components is the automatic colour, black.
  void commit();
  // 0xRRGGBB; black for the automatic colour and for an index past the table.
  std::uint32_t color(int index) const;

 private:
  std::vector<std::uint32_t> colors_;
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;
};

}  // namespace tarvolin
