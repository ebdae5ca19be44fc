#pragma once
// The declaration of a node type's ports and authored fields, in order.
//
// A node type lists what it holds in its Declare(Fields&): its ports
// (Input, Output) and its authored values (Value, Enum, List, PortList), in
// declaration order. The same declaration serves every reader of it: the
// graph makes the node's ports from it (static ports in declaration order,
// then one dynamic port per entry of each PortList, in list order), and the
// asset reader fills the values from a node's JSON object and checks them.
//
// A list entry type declares its own fields the same way, with a member
// function void Declare(Graphs::Fields&); an entry that names a dynamic port
// keeps that name in its member portName.

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Json.h"
#include "story/graph/Port.h"

namespace Graphs {

// How many values a list of numbers or flags must hold: any number, exactly
// a count, or as many as another list of the same node has entries (a list
// declared before it, at the node's top level).
struct Count {
    int exactly = -1;
    std::string_view sameAs;

    static Count Exactly(int n) { return {n, {}}; }
    static Count SameAs(std::string_view list) { return {-1, list}; }
};

class Fields {
public:
    virtual ~Fields() = default;

    // Ports made from port fields.
    virtual void Input(std::string_view name) = 0;
    virtual void Output(std::string_view name) = 0;

    // Authored values; a key the asset does not give keeps the field's value.
    virtual void Value(std::string_view key, bool& value) = 0;
    virtual void Value(std::string_view key, int& value) = 0;
    virtual void Value(std::string_view key, double& value) = 0;
    virtual void Value(std::string_view key, std::string& value) = 0;
    virtual void Value(std::string_view key, std::vector<int>& values, Count count) = 0;
    virtual void Value(std::string_view key, std::vector<bool>& values, Count count) = 0;
    // Any JSON (an object, a list of texts), for the node to make sense of.
    virtual void Value(std::string_view key, Engine::Json& value) = 0;
    void Value(std::string_view key, std::vector<int>& values) { Value(key, values, Count{}); }
    void Value(std::string_view key, std::vector<bool>& values) { Value(key, values, Count{}); }

    // An enumeration saved as its integer value, 0 to count - 1.
    template <class E>
        requires std::is_enum_v<E>
    void Enum(std::string_view key, E& value, int count) {
        int raw = static_cast<int>(value);
        EnumValue(key, raw, count);
        value = static_cast<E>(raw);
    }

    // A list of entries, each declaring its own fields.
    template <class Entry>
    void List(std::string_view key, std::vector<Entry>& entries) {
        Entries<false>(key, entries, Port::Direction::Output);
    }

    // A list of entries each of which is also a dynamic port of the node,
    // named by the entry's portName.
    template <class Entry>
    void PortList(std::string_view key, std::vector<Entry>& entries, Port::Direction direction) {
        Entries<true>(key, entries, direction);
    }

protected:
    virtual void EnumValue(std::string_view key, int& value, int count) = 0;
    // Starts a list; count is the entries it holds now and becomes the number
    // to visit (the list is resized to it). False: leave the list alone.
    virtual bool BeginList(std::string_view key, std::size_t& count) = 0;
    virtual void BeginEntry(std::size_t index) = 0;
    virtual void EndEntry() = 0;
    virtual void EndList() = 0;
    virtual void DynamicPort(Port::Direction direction, const std::string& name) = 0;

private:
    template <bool kPorts, class Entry>
    void Entries(std::string_view key, std::vector<Entry>& entries, Port::Direction direction) {
        std::size_t count = entries.size();
        if (!BeginList(key, count)) return;
        entries.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            BeginEntry(i);
            entries[i].Declare(*this);
            if constexpr (kPorts) DynamicPort(direction, entries[i].portName);
            EndEntry();
        }
        EndList();
    }
};

}  // namespace Graphs
