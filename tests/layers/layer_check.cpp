/*
 * Reads layering rules from Markdown tables and holds the include lines of a source tree against
 * them. ParseRules turns three tables into Rules and gives up at the first mistake, with the
 * reason in error; LoadRules does the same for a file. CheckTree gathers the source files and
 * passes each to CheckFile, which finds the file's layer with Classify, its includes with
 * FindIncludes, and asks Allows about the layer each one leads to. A Placement points into the
 * Rules it was made from, so these must outlive it unchanged.
 */
#include "layer_check.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace layers {
namespace {

// Returns a view into the argument, so the text must outlive it. Taking off \r as well makes files
// with Windows line ends read like the others.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Blank lines are kept, so index + 1 is the line number. A final newline adds no extra line: "a\n"
// gives one line, "a\n\nb" gives three. The views point into text.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

std::string Line(int number) {
    return "line " + std::to_string(number) + ": ";
}

// Markdown escapes and code spans only dress the names up: "`games/\*`" is games/*.
std::vector<std::string> Cells(std::string_view line) {
    line = Trim(line);
    // A line outside a table gives no cells, which equals no header and is no separator.
    if (!line.starts_with('|')) return {};
    line.remove_prefix(1);
    if (line.ends_with('|')) line.remove_suffix(1);
    std::vector<std::string> cells;
    std::stringstream in{std::string(line)};
    // Nothing is read after a last bar, so "| a | |" gives two cells but "| a ||" only one. The
    // split comes before the clean-up, so an escaped bar still ends a cell.
    for (std::string cell; std::getline(in, cell, '|');) {
        std::erase_if(cell, [](char c) { return c == '`' || c == '\\'; });
        cells.emplace_back(Trim(cell));
    }
    return cells;
}

bool IsSeparator(const std::vector<std::string>& cells) {
    // The test for emptiness is needed because all_of is true for an empty list, and a blank line
    // would pass as a separator.
    return !cells.empty() && std::all_of(cells.begin(), cells.end(), [](const std::string& c) {
        return !c.empty() && c.find_first_not_of("-: ") == std::string::npos;
    });
}

// Line counts from 1 and is kept for the error messages.
struct Row {
    int Line = 0;
    std::vector<std::string> Cells;
};

// The rows of the table whose header has exactly these titles.
std::optional<std::vector<Row>> ReadTable(std::string_view markdown, const std::vector<std::string>& header,
                                          std::string& error) {
    std::string title = "|";
    for (const auto& h : header) title += " " + h + " |";
    const auto lines = Lines(markdown);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first table with this header decides: if it is broken, the search ends with an error
        // and does not go on to a later one.
        if (Cells(lines[i]) != header) continue;
        if (i + 1 >= lines.size() || !IsSeparator(Cells(lines[i + 1]))) {
            error = Line(int(i) + 1) + "table " + title + " has no | --- | line under its header";
            return std::nullopt;
        }
        std::vector<Row> rows;
        // Starts below the header and the separator, and ends at the first line that does not
        // begin with a bar.
        for (std::size_t j = i + 2; j < lines.size() && Trim(lines[j]).starts_with('|'); ++j) {
            Row row{int(j) + 1, Cells(lines[j])};
            // Callers read Cells[0] and Cells[1] without looking at the size, so a row of another
            // width must not get through.
            if (row.Cells.size() != header.size()) {
                error =
                    Line(row.Line) + "expected " + std::to_string(header.size()) + " cells in table " + title;
                return std::nullopt;
            }
            rows.push_back(std::move(row));
        }
        // A header without rows is an error, so a table that lost its content is not taken for an
        // empty set of rules.
        if (rows.empty()) error = Line(int(i) + 1) + "table " + title + " has no rows";
        if (rows.empty()) return std::nullopt;
        return rows;
    }
    error = "no table with the header " + title;
    return std::nullopt;
}

// An empty list is a valid answer and differs from nullopt, which means an error. "a,,b" is
// refused for its empty name, while a comma at the very end is let pass, since getline finds
// nothing after it.
std::optional<std::vector<std::string>> List(const Row& row, std::string& error) {
    const std::string& cell = row.Cells[1];
    std::vector<std::string> names;
    if (cell.empty() || cell == "(nothing)") return names;
    std::stringstream in{cell};
    for (std::string name; std::getline(in, name, ',');) {
        names.emplace_back(Trim(name));
        if (names.back().empty()) {
            error = Line(row.Line) + "empty name in \"" + cell + "\"";
            return std::nullopt;
        }
    }
    return names;
}

bool IsPattern(std::string_view name) {
    return name.ends_with("/*");
}

// A pattern row ("games/*") or entry stands for every layer one folder below it.
bool Matches(std::string_view entry, std::string_view layer) {
    if (!IsPattern(entry)) return entry == layer;
    const auto base = entry.substr(0, entry.size() - 1);
    return layer.size() > base.size() && layer.starts_with(base);
}

bool IsLayerName(std::string_view name) {
    const auto body = IsPattern(name) ? name.substr(0, name.size() - 2) : name;
    return !body.empty() && !body.starts_with('/') && !body.ends_with('/') &&
           body.find("//") == std::string_view::npos && body.find_first_of("* ,()") == std::string_view::npos;
}

// Every name a row refers to must be a layer of the table, or the check would quietly
// allow nothing (or everything) for a misspelt name.
bool CheckNames(const Rules& rules, const Row& row, const std::vector<std::string>& names,
                std::string& error) {
    for (const auto& name : names) {
        const bool known = std::any_of(rules.Layers.begin(), rules.Layers.end(), [&](const Layer& l) {
            return l.Name == name || (IsPattern(name) && Matches(name, l.Name));
        });
        if (!known) {
            error = Line(row.Line) + "\"" + name + "\" is not a layer of the table";
            return false;
        }
    }
    return true;
}

bool Skipped(const Rules& rules, const std::string& top) {
    return std::any_of(rules.Skipped.begin(), rules.Skipped.end(), [&](const std::string& s) {
        // A star at the end makes the entry a prefix: "build*" covers both "build" and
        // "build-debug".
        return s.ends_with('*') ? top.starts_with(s.substr(0, s.size() - 1)) : top == s;
    });
}

bool IsSource(const fs::path& file) {
    static const std::vector<std::string> kinds{".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp",
                                                ".c", ".cc", ".cpp", ".cxx", ".mm"};
    // The comparison is case-sensitive, and a file without an extension is no source.
    return std::find(kinds.begin(), kinds.end(), file.extension().string()) != kinds.end();
}

std::string Written(const Include& inc) {
    return inc.Angled ? "<" + inc.Name + ">" : "\"" + inc.Name + "\"";
}

}  // namespace

std::optional<Rules> ParseRules(std::string_view markdown, std::string& error) {
    Rules rules;
    const auto layerRows = ReadTable(markdown, {"layer", "may include"}, error);
    if (!layerRows) return std::nullopt;
    for (const auto& row : *layerRows) {
        const std::string& name = row.Cells[0];
        if (!IsLayerName(name)) {
            error =
                Line(row.Line) + "\"" + name + "\" is not a folder name (or folder/* for each folder in it)";
            return std::nullopt;
        }
        // Names must be unique, since Classify picks one row per path and a second row with other
        // rights would be ambiguous.
        if (std::any_of(rules.Layers.begin(), rules.Layers.end(),
                        [&](const Layer& l) { return l.Name == name; })) {
            error = Line(row.Line) + "layer " + name + " is listed twice";
            return std::nullopt;
        }
        auto names = List(row, error);
        if (!names) return std::nullopt;
        rules.Layers.push_back({name, std::move(*names)});
    }
    // A second pass, because a row may name a layer that is listed further down. Each row added
    // exactly one layer, so index i means the same row in both lists.
    for (std::size_t i = 0; i < layerRows->size(); ++i) {
        if (!CheckNames(rules, (*layerRows)[i], rules.Layers[i].MayInclude, error)) return std::nullopt;
    }

    const auto headerRows = ReadTable(markdown, {"header starts with", "only in"}, error);
    if (!headerRows) return std::nullopt;
    for (const auto& row : *headerRows) {
        auto names = List(row, error);
        if (!names) return std::nullopt;
        // Unlike in the first table, "(nothing)" is an error here, as List turns it into an empty
        // list.
        if (row.Cells[0].empty() || names->empty()) {
            error = Line(row.Line) + "a restricted header needs a prefix and the layers that may include it";
            return std::nullopt;
        }
        if (!CheckNames(rules, row, *names, error)) return std::nullopt;
        rules.Headers.push_back({row.Cells[0], std::move(*names)});
    }

    const auto skippedRows = ReadTable(markdown, {"not checked", "why"}, error);
    if (!skippedRows) return std::nullopt;
    for (const auto& row : *skippedRows) {
        const std::string& folder = row.Cells[0];
        // Names are compared with top-level folders alone, so an entry with a slash could not
        // match.
        if (folder.empty() || folder.find('/') != std::string::npos) {
            error = Line(row.Line) + "\"" + folder + "\" is not a top-level folder name";
            return std::nullopt;
        }
        rules.Skipped.push_back(folder);
    }
    return rules;
}

std::optional<Rules> LoadRules(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto rules = ParseRules(text.str(), error);
    // ParseRules knows only line numbers, so the file's name is put in front here.
    if (!rules) error = file.string() + ": " + error;
    return rules;
}

std::optional<Placement> Classify(const Rules& rules, std::string_view path) {
    std::optional<Placement> best;
    for (const auto& layer : rules.Layers) {
        std::string name = layer.Name;
        if (IsPattern(name)) {
            const auto base = name.substr(0, name.size() - 1);
            if (!path.starts_with(base)) continue;
            const auto slash = path.find('/', base.size());
            if (slash == std::string_view::npos || slash == base.size()) continue;
            name = std::string(path.substr(0, slash));
        } else if (!path.starts_with(name + "/")) {
            continue;
        }
        // On a tie a row of its own ("games/shared") beats the pattern around it.
        if (!best || name.size() > best->Name.size() ||
            (name.size() == best->Name.size() && !IsPattern(layer.Name)))
            best = Placement{name, &layer};
    }
    return best;
}

bool Allows(const Placement& from, std::string_view to) {
    // A layer may include itself without an entry. Sibling folders under one pattern have
    // different names and do need one.
    if (to == from.Name) return true;
    const auto& allowed = from.Row->MayInclude;
    return std::any_of(allowed.begin(), allowed.end(), [&](const std::string& e) { return Matches(e, to); });
}

// Works line by line and evaluates no conditions, so an include in an inactive #if branch is
// reported too.
std::vector<Include> FindIncludes(std::string_view text) {
    std::vector<Include> found;
    int number = 0;
    for (auto line : Lines(text)) {
        ++number;
        line = Trim(line);
        if (!line.starts_with('#')) continue;
        line = Trim(line.substr(1));
        if (!line.starts_with("include")) continue;
        line = Trim(line.substr(7));
        // Includes through a macro drop out here, and so does #include_next, whose rest begins
        // with "_next".
        if (line.empty() || (line[0] != '"' && line[0] != '<')) continue;
        const bool angled = line[0] == '<';
        const auto end = line.find(angled ? '>' : '"', 1);
        if (end == std::string_view::npos) continue;
        found.push_back({number, angled, std::string(line.substr(1, end - 1))});
    }
    return found;
}

std::vector<std::string> CheckFile(const Rules& rules, std::string_view path, std::string_view text) {
    const auto from = Classify(rules, path);
    // Without a layer there are no rights to compare with, so this is the file's only violation
    // and its includes are not read.
    if (!from) return {std::string(path) + ": in no layer of docs/layers.md (add its folder to the table)"};
    std::vector<std::string> violations;
    for (const auto& inc : FindIncludes(text)) {
        const std::string where =
            std::string(path) + ":" + std::to_string(inc.Line) + ": includes " + Written(inc);
        // The first prefix that fits, in table order, decides alone; the continue below keeps the
        // layer table out of it.
        const auto restricted =
            std::find_if(rules.Headers.begin(), rules.Headers.end(),
                         [&](const RestrictedHeader& h) { return inc.Name.starts_with(h.Prefix); });
        if (restricted != rules.Headers.end()) {
            const auto& only = restricted->OnlyIn;
            if (std::none_of(only.begin(), only.end(),
                             [&](const std::string& e) { return Matches(e, from->Name); })) {
                std::string layersAllowed;
                for (const auto& e : only) layersAllowed += (layersAllowed.empty() ? "" : ", ") + e;
                violations.push_back(where + " — layer " + from->Name + " may not include <" +
                                     restricted->Prefix + "...> (only " + layersAllowed + ")");
            }
            continue;
        }
        // The name is first taken from the root of the tree. Tidying is done on the text alone, so
        // "a/../b/x.h" becomes "b/x.h" without a look at the disk.
        auto to = Classify(rules, fs::path(inc.Name).lexically_normal().generic_string());
        if (!to && inc.Angled) continue;  // an outside library's header
        if (!to) {
            // A quoted name may also be relative to the including file: "layer_check.h" in
            // tests/layers/layer_check.cpp becomes tests/layers/layer_check.h.
            const auto relative = fs::path(path).parent_path() / inc.Name;
            to = Classify(rules, relative.lexically_normal().generic_string());
        }
        if (!to)
            violations.push_back(where + " — names no layer of docs/layers.md");
        else if (!Allows(*from, to->Name))
            violations.push_back(where + " — layer " + from->Name + " may not include layer " + to->Name);
    }
    return violations;
}

TreeReport CheckTree(const Rules& rules, const fs::path& root) {
    TreeReport report;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        report.Violations.push_back(root.string() + ": not a folder");
        return report;
    }
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Forward slashes on every platform, as Classify expects them.
        const std::string relative = it->path().lexically_relative(root).generic_string();
        if (it->is_directory(ec)) {
            const auto name = it->path().filename().string();
            // Dot folders are left out at any depth, the listed ones only directly under the root.
            if (name.starts_with('.') || (it.depth() == 0 && Skipped(rules, name)))
                it.disable_recursion_pending();
        } else if (it->is_regular_file(ec) && IsSource(it->path())) {
            files.push_back(relative);
        }
    }
    // A walk that broke off is reported, and the files found until then are still checked.
    if (ec) report.Violations.push_back(root.string() + ": " + ec.message());
    // The order of a directory walk is unspecified, so sorting keeps the report the same from run
    // to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        if (!in) {
            report.Violations.push_back(file + ": cannot read");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Counts only files that could be opened.
        ++report.FilesChecked;
        for (auto& v : CheckFile(rules, file, text.str())) report.Violations.push_back(std::move(v));
    }
    return report;
}

}  // namespace layers
