// Evaluates arbitrary text as a story condition, as an assignment and as a
// card text with wildcards. Any value, NaN included, is fine; a crash, a
// hang, an escaping exception, or a compiled text that evaluates otherwise
// than a fresh parse of it is not.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "story/EvalEngine.h"
#include "story/Expression.h"
#include "story/TextPreprocessor.h"

namespace {

bool SameBits(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Engine::Log::SetEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Yarrik::EvalEngine engine;
        engine.SetConstant("Coins", 12);
        engine.SetVariable("stage", 2);
        engine.SetVariable("k", 0);

        const double value = engine.Evaluate(text);
        const double again = engine.Evaluate(text);
        const double fresh = Yarrik::Expression(text).Evaluate(engine.constants(), engine.variables());
        if (!SameBits(value, again) || !SameBits(value, fresh)) __builtin_trap();

        const std::size_t before = engine.variables().size();
        const bool assigned = engine.ParseAssignment(text);
        const std::size_t after = engine.variables().size();
        if ((!assigned && after != before) || after > before + 1) __builtin_trap();

        Yarrik::TextPreprocessor preprocessor([&engine] { return &engine; });
        preprocessor.wildcards["name"] = "Anna";
        preprocessor.wildcards["loop"] = "$loop$$loop$";
        preprocessor.wildcards[text] = text;
        (void)preprocessor.Run(text);
    } catch (...) {
        __builtin_trap();
    }
    return 0;
}
