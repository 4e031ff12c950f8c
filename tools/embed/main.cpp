// Build step: packs files into one blob and writes the source that links it into a program.
// usage: embed store|deflate NAME OUTPUT.cpp FOLDER [FILE...]

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file inserts nothing and sets failbit only on the string stream, so it comes back
    // as an empty string, not as an error.
    bytes << file.rdbuf();
    return bytes.str();
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // Without the flush, a failure to write the buffered bytes could surface only in the
    // destructor, which reports nothing.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path);
}

std::string deflated(const std::string& bytes) {
    // `size` enters compress as the capacity of the buffer, the worst case for this input, and
    // leaves it as the length written; hence the resize afterwards.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::runtime_error("cannot compress");
    }
    stream.resize(size);
    return stream;
}

void embed(bool deflate, const std::string& name, const std::string& output, const std::string& folder,
           std::vector<std::string> files) {
    // Sorting makes the blob and the table independent of the order of the arguments.
    std::ranges::sort(files);
    const std::string symbol = "bundle_" + name;
    std::string blob;
    std::ostringstream table;
    for (const std::string& file : files) {
        std::string bytes = read_file(folder + "/" + file);
        if (deflate) bytes = deflated(bytes);
        // The offset is the blob's size before these bytes are appended, and the length is the
        // stored one, after any compression. Files that take 10 and 5 bytes get offsets 0 and 10.
        table << "        {\"" << file << "\", {" << symbol << " + " << blob.size() << ", " << bytes.size()
              << "}},\n";
        blob += bytes;
    }

    // The array has one element more than there are files, so that it is never of zero length; the
    // count returned with it leaves that element out.
    std::ostringstream source;
    // WebAssembly objects name each data section and want the size of each symbol.
    source << "#include \"base/bundle.h\"\n"
           << "#ifdef __wasm__\n"
           << R"(asm(".section .rodata.)" << symbol << R"(,\"\",@\n)" << symbol << R"(:\n .incbin \")"
           << output << R"(.bin\"\n .size )" << symbol << ", " << blob.size() << R"(\n");)"
           << "\n#else\n"
           << R"(asm(".pushsection .rodata\n)" << symbol << R"(:\n .incbin \")" << output
           << R"(.bin\"\n.popsection");)"
           << "\n#endif\n"
           << "extern \"C\" const char " << symbol << "[];\n"
           << "base::Bundle bundled::" << name << "() {\n"
           << "    static const base::BundledFile files[" << files.size() + 1 << "] = {\n"
           << table.str() << "    };\n"
           << "    return {files, " << files.size() << "};\n}\n";
    // The source's .incbin lines name this same path, so the two must change together.
    write_file(output + ".bin", blob);
    write_file(output, source.str());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc < 5) throw std::runtime_error("usage: embed store|deflate NAME OUTPUT.cpp FOLDER [FILE...]");
    embed(std::string(argv[1]) == "deflate", argv[2], argv[3], argv[4], {argv + 5, argv + argc});
} catch (const std::exception& error) {
    std::cerr << "embed: " << error.what() << "\n";
    return 1;
}
