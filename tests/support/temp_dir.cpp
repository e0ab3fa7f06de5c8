#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace test_support {

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sleuth-test-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test_support
