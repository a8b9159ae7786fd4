#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Checks the includes of the source tree against the tables of docs/layers.md.
// Standard library only, so the check builds in seconds and needs no game code.
namespace layers {

// One row of the layer table. A name ending in "/*" stands for each folder below it
// ("games/*": every game is a layer of its own).
struct Layer {
    std::string Name;
    std::vector<std::string> MayInclude;
};

// Outside headers that only a few layers may include, matched by how the name starts.
struct RestrictedHeader {
    std::string Prefix;
    std::vector<std::string> OnlyIn;
};

struct Rules {
    std::vector<Layer> Layers;
    std::vector<RestrictedHeader> Headers;
    // Top-level folders left out; a trailing '*' matches any ending ("build*").
    std::vector<std::string> Skipped;
};

// Reads the three tables; on failure returns nothing and says why (with the line) in error.
std::optional<Rules> ParseRules(std::string_view markdown, std::string& error);
std::optional<Rules> LoadRules(const std::filesystem::path& file, std::string& error);

// Where a path (relative to the source root) belongs: the concrete layer name
// ("games/placeroom") and the table row that holds its rules.
struct Placement {
    std::string Name;
    const Layer* Row = nullptr;
};
std::optional<Placement> Classify(const Rules& rules, std::string_view path);

// Whether a file of `from` may include a header of the concrete layer `to`.
bool Allows(const Placement& from, std::string_view to);

struct Include {
    int Line = 0;
    bool Angled = false;
    std::string Name;
};
std::vector<Include> FindIncludes(std::string_view text);

// Violations of one file, as "path:line: includes "x" — layer A may not include layer B".
std::vector<std::string> CheckFile(const Rules& rules, std::string_view path, std::string_view text);

struct TreeReport {
    std::size_t FilesChecked = 0;
    std::vector<std::string> Violations;
};
// Every C/C++ source under root, in path order, except the skipped and hidden folders.
TreeReport CheckTree(const Rules& rules, const std::filesystem::path& root);

}  // namespace layers
