#pragma once
// Single-byte Windows code pages of RTF text, decoded to UTF-8.

#include <string>

namespace tarvolin {

inline constexpr int kCodePageCyrillic = 1251;
inline constexpr int kCodePageWestern = 1252;

// Appends the UTF-8 form of a code point; surrogates and values past
// U+10FFFF become U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);

// Appends the character that `byte` stands for in `codePage`. 1251 and 1252
// are decoded exactly; any other page is read as 1252, the closest guess for
// the Latin texts that such fonts usually carry.
void appendCodePageByte(std::string& out, int codePage, unsigned char byte);

// The code page of a font charset (\fcharsetN), or 0 when the charset names
// none (default and symbol fonts).
int codePageOfCharset(int charset);

}  // namespace tarvolin
