#include "calculation/eos/mixture_components.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "calculation/eos/mixture_data.hpp"
#include "catalogue/blank_trim.hpp"

namespace gasfill::eos {
namespace {

struct ComponentList {
    std::array<const EquationOfState*, 64> items{};
    std::size_t count = 0;
};

ComponentList listComponents() noexcept {
    ComponentList list;
    for (const EquationOfState& eos : equationsOfState()) {
        const bool paired = std::any_of(
            binaryPairs().begin(), binaryPairs().end(),
            [&eos](const BinaryPair& p) { return p.cas1 == eos.cas || p.cas2 == eos.cas; });
        if (paired && list.count < list.items.size()) list.items[list.count++] = &eos;
    }
    return list;
}

const ComponentList& components() noexcept {
    static const ComponentList list = listComponents();
    return list;
}

// Names of components that have no catalogue row, beside their equation's own.
struct ExtraName {
    std::string_view name, cas;
};
constexpr ExtraName kExtraNames[] = {
    {"2-甲基丁烷", "78-78-4"},
    {"2-methylbutane", "78-78-4"},
    {"R601a", "78-78-4"},
    {"i-pentane", "78-78-4"},
};

bool sameAsciiFolded(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::span<const EquationOfState* const> mixtureComponents() noexcept {
    const ComponentList& list = components();
    return {list.items.data(), list.count};
}

const EquationOfState* mixtureComponentForCas(std::string_view cas) noexcept {
    for (const EquationOfState* eos : mixtureComponents())
        if (eos->cas == cas) return eos;
    return nullptr;
}

const EquationOfState* mixtureComponentNamed(std::string_view text) noexcept {
    const std::string_view name = trimBlanks(text, " \t\r\n");
    if (name.empty()) return nullptr;
    for (const EquationOfState* eos : mixtureComponents())
        if (eos->cas == name || eos->name == name || sameAsciiFolded(eos->englishName, name))
            return eos;
    for (const ExtraName& extra : kExtraNames)
        if (extra.name == name || sameAsciiFolded(extra.name, name))
            return mixtureComponentForCas(extra.cas);
    return nullptr;
}

}  // namespace gasfill::eos
