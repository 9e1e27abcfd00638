// formc: compiles a text form into the binary form stream the program loads
// from its resources.
//
//   formc <input.txt> <output.bin>
//
// File references in the form, {@ 'path'}, are read relative to the folder
// of the input file. On failure the message goes to stderr, prefixed with
// the input file name so that editors can jump to the line, and no output
// file is written.
#include "Exceptions.h"
#include "FormStreamWriter.h"
#include "TextFormParser.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

template <typename Container>
Container ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw classes::EStreamError("cannot open " + path.string());
    Container contents{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) throw classes::EStreamError("cannot read " + path.string());
    return contents;
}

void WriteWholeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) throw classes::EStreamError("cannot write " + path.string());
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: formc <input.txt> <output.bin>\n";
        return 1;
    }
    const std::filesystem::path input = argv[1];
    const std::filesystem::path output = argv[2];
    try {
        const auto text = ReadWholeFile<std::string>(input);
        const auto folder = input.parent_path();
        // Paths in forms are UTF-8 whatever the platform's narrow encoding.
        const auto readFile = [&folder](const std::string& relative) {
            const std::u8string utf8(relative.begin(), relative.end());
            return ReadWholeFile<std::vector<uint8_t>>(folder / utf8);
        };
        WriteWholeFile(output, classes::WriteFormStream(classes::ParseTextForm(text, readFile)));
    } catch (const classes::Exception& error) {
        std::cerr << input.string() << ": " << error.Message() << '\n';
        return 1;
    }
    return 0;
}
