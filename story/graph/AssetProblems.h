#pragma once
// The problems found in one content asset, each with the place in the asset
// where it was found ("stage \"Intro\", node 3 (CardNode)"), for the reader
// to report together: every problem is logged, so an author sees them all at
// once, and the asset is skipped when there is any.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Graphs {

class AssetProblems {
public:
    // file: the asset's file as the author knows it ("Situations/Farm/Stories/Fox.json").
    explicit AssetProblems(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }

    // where: the place in the asset; empty for the asset as a whole.
    void Add(std::string_view where, std::string_view what);

    bool empty() const { return problems_.empty(); }
    std::size_t size() const { return problems_.size(); }
    // "where: what", in the order found.
    const std::vector<std::string>& problems() const { return problems_; }

    // Logs every problem as a warning "[reporter] file: where: what".
    void Report(std::string_view reporter) const;

private:
    std::string file_;
    std::vector<std::string> problems_;
};

}  // namespace Graphs
