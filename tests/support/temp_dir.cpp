/*
 * Makes and deletes a uniquely named scratch folder, and writes test files byte for byte, creating
 * their parent folders first.
 */
#include "support/temp_dir.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>

namespace test_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sleuth-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer.
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test_support
