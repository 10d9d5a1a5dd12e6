#pragma once
// Texts the adapter writes that did not come from a checker's report (paths,
// system error texts), and the stricter form a CMS message needs.

#include <string>
#include <string_view>

namespace adapter {

// Valid UTF-8 is kept, every byte that does not belong to a valid sequence
// becomes U+FFFD, and control characters become their pictures (see
// cp850Character), so the text is one line of valid UTF-8.
std::string printableUtf8(std::string_view bytes);

// CMS rejects a message holding U+0000-U+0008, U+000A-U+001F or
// U+007F-U+00BF; each such character of a valid UTF-8 line becomes U+FFFD.
std::string cmsAcceptable(std::string_view utf8Line);

// Decodes the UTF-8 sequence at bytes[at]; 0 length when it is not valid.
struct Decoded {
  char32_t codePoint;
  std::size_t length;
};
Decoded decodeUtf8(std::string_view bytes, std::size_t at);

}  // namespace adapter
