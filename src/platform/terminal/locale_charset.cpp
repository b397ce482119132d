#include "platform/terminal/locale_charset.hpp"

#include <langinfo.h>
#include <strings.h>

namespace dw {

bool localeIsUtf8() {
    // The C library names the codeset; systems differ in its spelling.
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0);
}

}  // namespace dw
