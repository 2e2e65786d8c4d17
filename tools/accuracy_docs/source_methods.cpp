/*
 * Sorts catalogue rows into methods by their source text and supplies the wording for each method.
 * The source text is matched once, and from then on the enumerator selects both the short name and
 * the paragraph. The views returned for the enumerators point at string literals, so they stay
 * valid for the whole run. A new method needs a test in the matching function, a case in both
 * switches and an entry in the header's list.
 */
#include "tools/accuracy_docs/source_methods.hpp"

#include <stdexcept>
#include <string>

namespace gasfill::docs {

// Matching is by exact text or by prefix and is case-sensitive, so rewording a source in the
// catalogue means changing the test here too.
SourceMethod methodOf(std::string_view source) {
    if (source == "Yaws 1999") return SourceMethod::yaws;
    // The opening parenthesis is part of the prefix: "Yaws 1999 (" followed by any remark lands
    // here, while the bare "Yaws 1999" was taken by the line above and "Yaws 1999, revised" would
    // throw.
    if (source.starts_with("Yaws 1999 (")) return SourceMethod::yawsInPart;
    if (source.starts_with("DIPPR-105 (")) return SourceMethod::dippr;
    if (source == "fit to reference equation of state") return SourceMethod::equationOfStateFit;
    if (source == "modified Rackett estimate from critical constants")
        return SourceMethod::rackettEstimate;
    // The view is copied into a string because it cannot be joined to the message directly.
    throw std::runtime_error("catalogue: source of no known method: " + std::string(source));
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// missing case.
std::string_view methodName(SourceMethod method) {
    switch (method) {
        case SourceMethod::yaws:
            return "Yaws 1999";
        case SourceMethod::yawsInPart:
            return "Yaws 1999 in part";
        case SourceMethod::dippr:
            return "DIPPR-105, converted";
        case SourceMethod::equationOfStateFit:
            return "fit to an equation of state";
        case SourceMethod::rackettEstimate:
            return "modified Rackett estimate";
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

// The paragraphs are fixed text with Markdown emphasis around book titles. Gas names, row counts
// and percentages in them are not computed from the catalogue, so a change to its rows has to be
// carried over by hand. Phrases such as "see below" count on the page placing its further sections
// after these paragraphs.
std::string_view methodDescription(SourceMethod method) {
    switch (method) {
        case SourceMethod::yaws:
            return "Published coefficients from the liquid-density table of C. L. Yaws, "
                   "*Chemical Properties Handbook* (1999), which uses the same form of the "
                   "correlation as the program. These rows hold their texts exactly as printed; "
                   "ethyl chloride (No. 70) and vinyl chloride (No. 154) are among them.";
        case SourceMethod::yawsInPart:
            return "Partly from Yaws 1999, the other values from DIPPR equation 105 (converted "
                   "as below): perfluoropropane has Yaws' A, B, Tc and range with n = 0.2817 "
                   "from DIPPR-105; cyclobutane and ethylene have Yaws' lower range limit and Tc "
                   "with A, B and n from DIPPR-105.";
        case SourceMethod::dippr:
            return "Coefficients of DIPPR equation 105, ρ = C1 / C2^(1 + (1 − T/C3)^C4) in "
                   "kmol/m³, converted to the program's form (see below). Most come from the "
                   "databank of the open-source program pychemqt; where a gas is also in Yaws' "
                   "table the two nearly always agree (same B, n and Tc, A within 0.013 % for 16 "
                   "of 17 such gases), so these appear to be the same 1990s DIPPR values that "
                   "Yaws reprinted. Five rows use the DIPPR-105 values of Perry's *Chemical "
                   "Engineers' Handbook*, 8th edition, Table 2-32 (cyclopentane among them, whose "
                   "pychemqt values lie 1.3 % above its reference equation of state), and one, "
                   "isobutyl mercaptan, those of the ChemSep 8.3 pure-component database.";
        case SourceMethod::equationOfStateFit:
            // The last sentence holds for a single gas; giving a second row this source text would
            // make it untrue.
            return "A, B and n fitted to the reference equation of state (Lemmon & Jacobsen "
                   "2005, as implemented in CoolProp) from the triple point to 0.98 Tc, with Tc "
                   "fixed at the equation's value. The fit stays within ±0.2 % of the equation. "
                   "Only pentafluoroethane (R125) is obtained this way.";
        case SourceMethod::rackettEstimate:
            // The exponent 2/7 is printed rounded to five decimals: 0.285714… becomes 0.28571.
            return "For compounds without published coefficients: the modified Rackett form "
                   "that Yaws' own table uses for such compounds, n = 2/7 = 0.28571, B = Z_RA and "
                   "A = M·Pc / (R·Tc·Z_RA), from published critical constants (Mathews 1972, "
                   "DIPPR and the Yaws collections). Where a measured liquid density was found, "
                   "Z_RA is fitted through it. The lower range limit is the melting point. These "
                   "rows are estimates; how far each can be trusted is listed below.";
    }
    return {};
}

}  // namespace gasfill::docs
