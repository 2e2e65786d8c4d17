#include "calculation/listed_blend.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace gasfill {

namespace {

struct BlendPart {
    std::string_view cas;
    double massFraction;
};

struct ListedBlend {
    std::string_view name;  // the catalogue's listed name
    std::array<BlendPart, 3> parts;
    std::size_t count;
};

// The compositions by mass as the rows' English names state them (ASHRAE 34).
constexpr std::string_view kR32 = "75-10-5", kR125 = "354-33-6", kR143a = "420-46-2",
                           kR134a = "811-97-2";
constexpr std::array kListedBlends{
    ListedBlend{"R410A", {{{kR32, 0.50}, {kR125, 0.50}, {}}}, 2},
    ListedBlend{"R404A", {{{kR125, 0.44}, {kR143a, 0.52}, {kR134a, 0.04}}}, 3},
    ListedBlend{"R407C", {{{kR32, 0.23}, {kR125, 0.25}, {kR134a, 0.52}}}, 3},
    ListedBlend{"R507A", {{{kR125, 0.50}, {kR143a, 0.50}, {}}}, 2},
};

bool matches(const ListedBlend& blend, const Mixture& mixture) {
    if (mixture.components.size() != blend.count) return false;
    for (const MixtureComponent& component : mixture.components) {
        if (component.record == nullptr) return false;
        bool found = false;
        for (std::size_t i = 0; i < blend.count; ++i)
            if (component.record->cas == blend.parts[i].cas &&
                std::fabs(component.massFraction - blend.parts[i].massFraction) <=
                    kListedBlendTolerance + 1e-12)
                found = true;
        if (!found) return false;
    }
    return true;
}

}  // namespace

const GasRecord* listedBlendFor(const Mixture& mixture) noexcept {
    for (const ListedBlend& blend : kListedBlends)
        if (matches(blend, mixture)) return findGas(blend.name);
    return nullptr;
}

}  // namespace gasfill
