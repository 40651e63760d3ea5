#pragma once
// Character scans for code that cuts JSON text by hand: the next quote or backslash, and the places of a
// block of 64 characters' quotes, backslashes, brackets and blanks as bit masks (bit k for character k), with
// SSE2 where the target has it.
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::json_scan {

// The index of the first quote or backslash at or after `i` and before `end`, or `end`.
inline std::size_t NextQuoteOrEscape(const char* text, std::size_t i, std::size_t end) {
#if defined(__SSE2__)
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i escape = _mm_set1_epi8('\\');
  for (; i + 16 <= end; i += 16) {
    __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, escape)));
    if (hits) return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
  }
#endif
  for (; i < end; ++i)
    if (text[i] == '"' || text[i] == '\\') return i;
  return end;
}

// The marks of the 64 characters from `text`: "[" and "{" open, "]" and "}" close; blanks are " ", "\t",
// "\n", "\v", "\f" and "\r".
struct Block {
  std::uint64_t quotes = 0, escapes = 0, opens = 0, closes = 0, blanks = 0;

  explicit Block(const char* text) {
#if defined(__SSE2__)
    // "[" "]" "{" "}" are 0x5B 0x5D 0x7B 0x7D: with bit 5 set, the two braces. Blanks are " " and 0x09 to
    // 0x0D.
    const __m128i bit5 = _mm_set1_epi8(0x20);
    const __m128i tab = _mm_set1_epi8(0x09);
    const __m128i four = _mm_set1_epi8(4);
    for (int part = 0; part < 4; ++part) {
      __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 16 * part));
      __m128i folded = _mm_or_si128(block, bit5);
      __m128i fromTab = _mm_sub_epi8(block, tab);
      auto bits = [&](__m128i hits) {
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << (16 * part);
      };
      quotes |= bits(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')));
      escapes |= bits(_mm_cmpeq_epi8(block, _mm_set1_epi8('\\')));
      opens |= bits(_mm_cmpeq_epi8(folded, _mm_set1_epi8(0x7B)));
      closes |= bits(_mm_cmpeq_epi8(folded, _mm_set1_epi8(0x7D)));
      blanks |= bits(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                  _mm_cmpeq_epi8(_mm_min_epu8(fromTab, four), fromTab)));
    }
#else
    for (int k = 0; k < 64; ++k) {
      const std::uint64_t bit = std::uint64_t(1) << k;
      switch (text[k]) {
        case '"':
          quotes |= bit;
          break;
        case '\\':
          escapes |= bit;
          break;
        case '[':
        case '{':
          opens |= bit;
          break;
        case ']':
        case '}':
          closes |= bit;
          break;
        case ' ':
        case '\t':
        case '\n':
        case '\v':
        case '\f':
        case '\r':
          blanks |= bit;
          break;
        default:
          break;
      }
    }
#endif
  }
};

// Each bit the parity of the bits up to and including it: over a block's quotes, 1 from an opening quote up
// to (not including) its closing one.
inline std::uint64_t PrefixXor(std::uint64_t x) {
  for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
  return x;
}

}  // namespace engine::json_scan
