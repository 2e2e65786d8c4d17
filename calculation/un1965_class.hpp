// The named mixtures of UN 1965 (hydrocarbon gas mixture, liquefied, n.o.s.):
// classes A … C by the mixture's vapour pressure at 70 °C and its liquid
// density at 50 °C, each with its UN P200 test pressure and maximum filling
// ratio for transport. Compiled in from catalogue/un-1965-mixture-classes.tsv.
#pragma once

#include <span>
#include <string_view>

#include "calculation/eos/mixture_bubble_point.hpp"

namespace gasfill {

struct Un1965MixtureClass {
    std::string_view name;                 // "A", "A01", … "C"
    double maxVapourPressureMPa = 0;       // at 70 °C, absolute
    double minDensityKgPerL = 0;           // at 50 °C
    double testPressureBar = 0;            // gauge
    double maxFillingRatio = 0;            // kg per litre of water volume
    std::string_view maxFillingRatioText;  // as the table writes it, "0.50"
    std::string_view commercialName;       // "butane", "propane" or empty
};

// In the table's order A, A01, A02, A0, A1, B1, B2, B, C.
std::span<const Un1965MixtureClass> un1965Classes() noexcept;

enum class Un1965Status {
    inClass,
    outsideEveryClass,  // meets no class's two limits (too much ethane, say)
    notANumber,         // a pressure or density that is not a finite number above zero
    noBubblePoint,      // un1965ClassOfComposition: the model has no bubble point at 70 or 50 °C
};

struct Un1965Classification {
    Un1965Status status = Un1965Status::notANumber;
    const Un1965MixtureClass* mixtureClass = nullptr;  // when inClass
    // un1965ClassOfComposition: the figures classified, and the bubble
    // point's status where there was none.
    double vapourPressure70CPa = 0;  // absolute
    double density50CKgPerM3 = 0;
    eos::BubblePointStatus bubblePointStatus = eos::BubblePointStatus::ok;
};

// The first class whose limits the mixture meets: vapour pressure at 70 °C
// (Pa, absolute) at most the class's, liquid density at 50 °C (kg/m³) at
// least the class's.
Un1965Classification un1965ClassOf(double vapourPressure70CPa, double density50CKgPerM3) noexcept;

// The same from the mixture model's bubble points at 70 and 50 °C.
Un1965Classification un1965ClassOfComposition(
    std::span<const eos::BubblePointComponent> composition, eos::FractionBasis basis);

// "inClass", "outsideEveryClass", "notANumber", "noBubblePoint".
std::string_view un1965StatusName(Un1965Status status) noexcept;

}  // namespace gasfill
