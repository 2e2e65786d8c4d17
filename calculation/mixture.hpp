// Liquefied-gas mixtures given by composition, such as LPG typed as
// "丙烷 70% + 正丁烷 30%": reading the composition, the range the mixture is
// offered for, and its saturated-liquid density as an ideal mixture.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/eos/equation_of_state.hpp"
#include "calculation/filling_status.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The example shown wherever a person is asked to type a composition.
inline constexpr std::string_view kCompositionExample = "丙烷 70% + 正丁烷 30%";

// The percentages may miss 100 by this much, as rounded figures on a
// delivery note do; the mass fractions are the percentages over their sum.
inline constexpr double kPercentSumTolerance = 0.5;

struct MixtureComponent {
    // The catalogue row; nullptr for a component of the mixture model that
    // has no row (isopentane), which `equation` then names.
    const GasRecord* record = nullptr;
    // The component's equation in the mixture model; nullptr when it has none.
    const eos::EquationOfState* equation = nullptr;
    std::string_view typedName;  // the component's name as typed, trimmed
    double percent = 0;          // mass percentage as typed
    double massFraction = 0;     // percent over the sum of the percentages

    // The listed name, or the equation's name for a component without a row.
    std::string_view name() const noexcept {
        return record != nullptr ? record->name : equation != nullptr ? equation->name : typedName;
    }
};

struct Mixture {
    std::vector<MixtureComponent> components;  // in the order typed

    // Every component has an equation in the mixture model.
    bool inMixtureModel() const noexcept;
    // Every component has a catalogue row (ideal mixing can be computed).
    bool inCatalogue() const noexcept;
};

enum class MixtureFault {
    none,
    notComposition,  // not of any form of a composition: the text is a gas name
    malformed,       // an empty component, a missing or unreadable percentage, one not in [0, 100]
    sumNot100,       // the percentages miss 100 by more than kPercentSumTolerance
    unknownComponent,    // a component's name finds no gas (lookupGas)
    ambiguousComponent,  // a component's name stands for several gases (ambiguousGasNames)
    duplicateComponent,  // two components name the same gas
};

struct MixtureParse {
    MixtureFault fault = MixtureFault::none;
    Mixture mixture;  // the components above 0 % when fault is none
    // unknownComponent, ambiguousComponent: the name as typed;
    // duplicateComponent: the listed name of the gas named twice; malformed:
    // the part that could not be read. Views into `text` or the catalogue.
    std::string_view faultName;
    // ambiguousComponent: the listed names of the gases the name may mean.
    std::vector<std::string_view> ambiguousNames;
    // The components typed at 0 %, left out of the mixture (their gases found).
    std::vector<MixtureComponent> zeroComponents;
    double percentSum = 0;  // the sum of the percentages (also for sumNot100)
};

// Reads a composition, as written on a supplier's sheet or said aloud:
//  - components separated by "+" or "＋" ("丙烷 70% + 正丁烷 30%"), or one
//    after another ("丙烷 60 正丁烷 40", "丙烷60 正丁烷40", "丙烷 60% 正丁烷 40%"):
//    each a gas name (anything lookupGas finds: listed name, alias, English
//    name, CAS or refrigerant number) followed by its mass percentage, with
//    an optional "%" or "％" after it and blanks (ASCII, U+3000) between the
//    parts. Without "+" or "%" the text is a composition only when it is two
//    or more such pairs ("丙烷 70" alone is not);
//  - the slash form "丙烷/丁烷 70/30": names joined by "/" ("／"), then as
//    many percentages joined by "/".
// The percentage is the run of digits and points ending the component, in
// ASCII or full-width forms as readNumber reads them; a name ending in a
// digit ("R22") needs a blank before its percentage. A component at 0 % is
// left out (zeroComponents) once its name is found. A gas named twice, also
// by two different names, is rejected rather than merged: it is most often a
// slip for another gas (丁烷 typed for 异丁烷), whose density differs. A name
// that stands for several gases (C4) is rejected with those gases, never
// one of them picked.
// The views in the result point into `text`, which must outlive it.
MixtureParse parseMixture(std::string_view text);

// The range of a mixture: the highest of the components' lower limits and
// the lowest of their critical temperatures, as those components' own
// catalogue texts (static, like a single gas's range texts); components
// without a catalogue row are passed over. With `liquidsOnly` only the
// components that are liquid at 65 °C give the upper limit (a mixture filled
// by the mixture model, whose lighter components are held in its liquid).
RangeTexts mixtureRange(const Mixture& mixture, bool liquidsOnly = false) noexcept;

// The ideal mixture's saturated-liquid density in g/mL, 1/ρ = Σ wᵢ/ρᵢ with
// each ρᵢ from liquidDensity; nullopt above any component's critical
// temperature or when a component has no catalogue row. For propane and butane mixtures the real
// liquid is slightly denser than this, so the mass from it is on the safe side.
std::optional<double> mixtureDensity(const Mixture& mixture, double temperatureC) noexcept;

// A mixture named without its composition: 液化石油气, 液化气, LPG, ... as
// namesMixtureByName finds them in catalogue/name-words.tsv.
bool namesMixtureWithoutComposition(std::string_view text) noexcept;

// The note for the components typed at 0 %, for the answer to show beside a
// mixture: "异丁烷为0%，未计入", and "异丁烷 at 0 %: left out of the mixture";
// empty when there are none.
std::string zeroComponentsNote(const MixtureParse& parse);
std::string zeroComponentsNoteInEnglish(const MixtureParse& parse);

}  // namespace gasfill
