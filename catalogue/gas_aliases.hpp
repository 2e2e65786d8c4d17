// Other names under which people know the catalogue's gases: refrigerant
// numbers, Chinese synonyms and chemical formulas, one per line of
// catalogue/aliases.tsv.
#pragma once

#include <span>
#include <string_view>

namespace gasfill {

enum class GasAliasKind { refrigerant, synonym };

struct GasAlias {
    std::string_view name;   // the listed name of the row the alias stands for
    std::string_view cas;    // that row's CAS number, empty for a blend
    std::string_view alias;  // refrigerant numbers are kept as "R22", "R600a", "R3-1-10"
    GasAliasKind kind = GasAliasKind::synonym;
    std::string_view note;
};

// The aliases in table order. The table is checked when it compiles: every
// name is a listed name whose CAS number the alias's row carries, and no alias
// equals another alias or any listed name once ASCII case and character width
// are folded (so that "1,2-…" and "1，2-…" are one name).
std::span<const GasAlias> gasAliases();

}  // namespace gasfill
