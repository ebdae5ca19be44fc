#pragma once
// Fills declared fields from a JSON object of a content asset, and checks
// them: each value must have its field's kind (true/false, a whole number,
// a number, a text, a list), an enumeration must lie in its range, a list of
// numbers or flags must hold the count its field asks for, list entries must
// be objects, and every key of the object must be one that is declared.
// A key that is absent keeps the field's value. Every problem is added to
// the asset's problems with its place ("node 3 (CardNode)") and the key's
// path ("stream[1].portName"); the field then keeps its value.

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"
#include "story/graph/AssetProblems.h"
#include "story/graph/Fields.h"

namespace Graphs {

class FieldReader : public Fields {
public:
    FieldReader(const Engine::Json& object, AssetProblems& problems, std::string where);

    // A key of the object that the caller reads itself: not an unknown key.
    void Skip(std::string_view key);
    // Reports the keys of the object that were neither declared nor skipped.
    void Finish();

    void Input(std::string_view) override {}
    void Output(std::string_view) override {}
    void Value(std::string_view key, bool& value) override;
    void Value(std::string_view key, int& value) override;
    void Value(std::string_view key, double& value) override;
    void Value(std::string_view key, std::string& value) override;
    void Value(std::string_view key, std::vector<int>& values, Count count) override;
    void Value(std::string_view key, std::vector<bool>& values, Count count) override;
    void Value(std::string_view key, Engine::Json& value) override;
    using Fields::Value;

protected:
    void EnumValue(std::string_view key, int& value, int count) override;
    bool BeginList(std::string_view key, std::size_t& count) override;
    void BeginEntry(std::size_t index) override;
    void EndEntry() override;
    void EndList() override;
    void DynamicPort(Port::Direction, const std::string&) override {}

private:
    // One object being read: the node's own, or a list entry's.
    struct Frame {
        const Engine::Json* object;
        std::string path;  // "" for the node, "stream[1]" for an entry
        std::set<std::string, std::less<>> seen;
    };
    struct OpenList {
        const Engine::Json* array;
        std::string path;
    };

    // The value of the key in the current object, marked as seen; null when absent.
    const Engine::Json* Find(std::string_view key);
    std::string PathOf(std::string_view key) const;
    void Problem(std::string_view key, const std::string& what);
    void ReportUnknownKeys(const Frame& frame);
    bool CheckCount(std::string_view key, std::size_t size, Count count);
    template <class T, class Parse>
    void ReadList(std::string_view key, std::vector<T>& values, Count count, const char* kind, const char* listKind,
                  Parse parse);

    AssetProblems& problems_;
    std::string where_;
    std::vector<Frame> frames_;
    std::vector<OpenList> lists_;
    // Entry counts of the node's own lists read so far, for Count::SameAs.
    std::map<std::string, std::size_t, std::less<>> listSizes_;
};

}  // namespace Graphs
