// Runs a fuzz target without the fuzzing engine: every kept input, then seeded mutations of each, so that the
// ordinary and the sanitized builds check the readers on every run.
//   <target> [--mutations N] [--seed S] FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Collects files from the arguments, sorts them and runs each through the target unchanged, then
// as mutated copies drawn from one seeded generator. The target's return value is ignored, so a
// finding shows only as the process ending before the closing summary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives empty bytes and runs as an empty input, with no error.
Bytes readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void mutate(Bytes& bytes, std::mt19937& random) {
    // The bound is inclusive: pick(4) gives 0 to 4, hence five kinds of mutation. Indexing callers
    // pass size - 1, which would wrap round on an empty input, so they test for that first;
    // insertions pass size, as the end is a valid place.
    auto pick = [&random](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below)(random);
    };
    switch (pick(4)) {
        case 0:
            if (!bytes.empty()) {
                bytes[pick(bytes.size() - 1)] ^= static_cast<std::uint8_t>(1u << pick(7));
            }
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size())),
                         static_cast<std::uint8_t>(pick(255)));
            break;
        case 2: bytes.resize(pick(bytes.size())); break;
        case 3:
            if (!bytes.empty()) {
                bytes[pick(bytes.size() - 1)] = static_cast<std::uint8_t>(pick(1) ? 0xff : pick(9) + '0');
            }
            break;
        default: {
            // A piece of the input repeated, as a peer that resends or a stream that stutters would.
            if (!bytes.empty()) {
                const std::size_t from = pick(bytes.size() - 1);
                // With 10 bytes and from at 7, the length is 0 to 3, so the piece never runs past
                // the end.
                const std::size_t length = pick(std::min<std::size_t>(16, bytes.size() - from));
                // Copied out first, because a vector cannot insert a range of its own elements.
                Bytes piece(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                            bytes.begin() + static_cast<std::ptrdiff_t>(from + length));
                bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size())), piece.begin(),
                             piece.end());
            }
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    long mutations = 0;
    unsigned seed = 1;
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--mutations" && i + 1 < argc) {
            mutations = std::strtol(argv[++i], nullptr, 10);
        } else if (argument == "--seed" && i + 1 < argc) {
            seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                inputs.push_back(entry.path());
            }
        } else {
            inputs.emplace_back(argument);
        }
    }
    // Folder listings have no set order; sorting lets the same seed give the same mutations to the
    // same files.
    std::sort(inputs.begin(), inputs.end());
    std::mt19937 random(seed);
    long runs = 0;
    for (const auto& path : inputs) {
        Bytes bytes = readFile(path);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        ++runs;
        for (long round = 0; round < mutations; ++round) {
            // Each round starts again from the kept input, so changes pile up only within its one
            // to four steps.
            Bytes changed = bytes;
            for (int step = 0, steps = 1 + static_cast<int>(random() % 4); step < steps; ++step) {
                mutate(changed, random);
            }
            LLVMFuzzerTestOneInput(changed.data(), changed.size());
            ++runs;
        }
    }
    std::printf("%ld inputs from %zu kept, no finding\n", runs, inputs.size());
    // Finding no inputs counts as failure, so an empty folder cannot pass as a good run.
    return inputs.empty() ? 1 : 0;
}
