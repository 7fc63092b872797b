// Writes what the build makes from the command table: the bash completion script, and the
// manual page with its OPTIONS section filled in.
//
//   generate_command_docs completion OUT
//   generate_command_docs manual TEMPLATE OUT   (the template's line ".\" OPTIONS" replaced)

#include "command_line/command_table.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::string_view kOptionsMarker = ".\\\" OPTIONS\n";

bool Write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "generate_command_docs: cannot write " << path << '\n';
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "completion" && argc == 3) {
        return Write(argv[2], BashCompletion("letterloom-cli", Commands())) ? 0 : 1;
    }
    if (what == "manual" && argc == 4) {
        std::ifstream in(argv[2], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string page = text.str();
        const std::size_t marker = page.find(kOptionsMarker);
        if (!in || marker == std::string::npos) {
            std::cerr << "generate_command_docs: no OPTIONS marker in " << argv[2] << '\n';
            return 1;
        }
        page.replace(marker, kOptionsMarker.size(), ManualOptions(Commands()));
        return Write(argv[3], page) ? 0 : 1;
    }
    std::cerr << "usage: generate_command_docs completion OUT | manual TEMPLATE OUT\n";
    return 2;
}
