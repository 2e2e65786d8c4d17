// Through iconv, which the C library provides (glibc knows GB18030).
#include <iconv.h>

#include <cerrno>

#include "cli/gb18030_text.hpp"

namespace gasfill::cli {
namespace {

class Converter {
  public:
    Converter() : handle_(iconv_open("UTF-8", "GB18030")) {}
    ~Converter() {
        if (usable()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool usable() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return handle_; }

  private:
    iconv_t handle_;
};

}  // namespace

std::optional<std::string> gb18030ToUtf8(std::string_view bytes) {
    static Converter converter;
    if (!converter.usable()) return std::nullopt;
    iconv(converter.handle(), nullptr, nullptr, nullptr, nullptr);
    // A GB18030 character of one to four bytes is at most four bytes of UTF-8.
    std::string utf8(bytes.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    if (iconv(converter.handle(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    if (iconv(converter.handle(), nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

}  // namespace gasfill::cli
