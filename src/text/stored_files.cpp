#include "text/stored_files.hpp"

namespace dw {

StoredFile storedFileOf(const std::string& name, const std::string& bytes) {
    StoredFile file;
    file.name = name;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        file.lines.push_back(bytes.substr(start, end - start));
    }
    file.tornTail = start < bytes.size();
    return file;
}

}  // namespace dw
