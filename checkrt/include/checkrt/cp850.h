#pragma once
// Message texts are kept readable in the source (UTF-8) and stored as code
// page 850 bytes, converted at compile time: "Süntaks on: "_cp850.

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace checkrt {

namespace cp850_detail {

// Never defined: a call in a constant evaluation stops the build and names the fault.
void letterWithoutCodePage850Byte();
void threeByteLetterInMessage();

// The code page 850 byte of a Unicode code point; a letter without one stops
// the build (a message can only hold what the grading system can show).
constexpr unsigned char cp850Byte(unsigned codePoint) {
  if (codePoint < 128) return static_cast<unsigned char>(codePoint);
  switch (codePoint) {
    case 0xFC:
      return 129;  // ü
    case 0xE4:
      return 132;  // ä
    case 0xF6:
      return 148;  // ö
    case 0xF5:
      return 228;  // õ
    case 0xDC:
      return 154;  // Ü
    case 0xC4:
      return 142;  // Ä
    case 0xD6:
      return 153;  // Ö
    case 0xD5:
      return 229;  // Õ
    case 0xE9:
      return 130;  // é
    default:
      letterWithoutCodePage850Byte();
      return 0;
  }
}

template <std::size_t N>
struct Cp850Text {
  char bytes[N] = {};
  std::size_t length = 0;
};

// The UTF-8 text source, its terminating zero included; only ever evaluated
// as a constant.
template <std::size_t N>
constexpr Cp850Text<N> convert(const char (&source)[N]) {
  Cp850Text<N> out{};
  std::size_t i = 0;
  while (i + 1 < N) {
    const auto b = static_cast<unsigned char>(source[i]);
    unsigned codePoint = b;
    if (b >= 0xE0) threeByteLetterInMessage();
    if (b >= 0xC0) {
      codePoint = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(source[i + 1]) & 0x3Fu);
      i += 2;
    } else {
      i += 1;
    }
    out.bytes[out.length++] = static_cast<char>(cp850Byte(codePoint));
  }
  return out;
}

#if __cplusplus >= 202002L

template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  constexpr Utf8Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
  }
};

template <Utf8Literal source>
inline constexpr auto converted = convert(source.bytes);

}  // namespace cp850_detail

template <cp850_detail::Utf8Literal source>
constexpr std::string_view operator""_cp850() {
  return {cp850_detail::converted<source>.bytes, cp850_detail::converted<source>.length};
}

#else

// C++17 has no literal of class type as template argument: the one-file
// sources, built in C++17 by the compilers' default, take the letters one by
// one, the string literal operator template that g++ and clang offer.
template <char... letters>
inline constexpr char utf8Letters[] = {letters..., '\0'};

template <char... letters>
inline constexpr auto converted = convert(utf8Letters<letters...>);

}  // namespace cp850_detail

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
template <typename Char, Char... letters>
constexpr std::string_view operator""_cp850() {
  static_assert(std::is_same_v<Char, char>, "message texts are narrow string literals");
  return {cp850_detail::converted<letters...>.bytes, cp850_detail::converted<letters...>.length};
}
#if defined(__clang__)
#pragma clang diagnostic pop
#else
#pragma GCC diagnostic pop
#endif

#endif

}  // namespace checkrt
