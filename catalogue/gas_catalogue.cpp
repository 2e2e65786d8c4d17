#include "catalogue/gas_catalogue.hpp"

#include <cstdint>

#include "catalogue/alias_table_parse.hpp"
#include "catalogue/gas_aliases.hpp"
#include "catalogue/gas_table_parse.hpp"
#include "catalogue/name_words_parse.hpp"
#include "gas_alias_table_text.hpp"
#include "gas_table_text.hpp"
#include "name_words_table_text.hpp"

namespace gasfill {
namespace {

// Both tables are read here, once, when this file compiles; the aliases are
// checked against the parsed gas rows.
constexpr ParsedGasTable<kGasCount> kParsed = parseGasTable<kGasCount>(detail::kGasTableText);
static_assert(
    TableCheck<CatalogueTable::gases, kParsed.fault, kParsed.line, kParsed.column>::passed);

constexpr std::size_t kAliasCount = tableRowCount(detail::kGasAliasTableText);
constexpr ParsedAliasTable<kAliasCount> kParsedAliases =
    parseAliasTable<kAliasCount>(detail::kGasAliasTableText, kParsed.rows);
static_assert(TableCheck<kParsedAliases.table, kParsedAliases.fault.fault,
                         kParsedAliases.fault.line, kParsedAliases.fault.column>::passed);

constexpr std::size_t kNameWordCount = tableRowCount(detail::kNameWordTableText);
constexpr ParsedNameWordTable<kNameWordCount> kParsedNameWords = parseNameWordTable<kNameWordCount>(
    detail::kNameWordTableText, kParsed.rows, kParsedAliases.aliases);
static_assert(TableCheck<CatalogueTable::nameWords, kParsedNameWords.fault.fault,
                         kParsedNameWords.fault.line, kParsedNameWords.fault.column>::passed);

constexpr const GasCatalogue& kCatalogue = kParsed.rows;
constexpr const SelectionList& kSelectionList = kParsed.selectionList;

// The names hashed into an open-addressing table of row numbers. Rows go in
// in catalogue order and a name already there is not entered again, so a
// lookup finds the same row as a scan in catalogue order would: the first.
// It spares the lookup a comparison with every name on every pointer movement.
class NameIndex {
  public:
    explicit constexpr NameIndex(const GasCatalogue& rows) noexcept : rows_(rows) {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string_view name = rows[row].name;
            if (name.size() > longestName_) longestName_ = name.size();
            std::size_t slot = firstSlot(name);
            while (slots_[slot] != 0 && rows[slots_[slot] - 1].name != name)
                slot = (slot + 1) % kSlots;
            if (slots_[slot] == 0) slots_[slot] = static_cast<std::uint16_t>(row + 1);
        }
    }

    constexpr const GasRecord* find(std::string_view text) const noexcept {
        if (text.size() > longestName_) return nullptr;
        for (std::size_t slot = firstSlot(text); slots_[slot] != 0; slot = (slot + 1) % kSlots) {
            const GasRecord& row = rows_[slots_[slot] - 1];
            if (row.name == text) return &row;
        }
        return nullptr;
    }

  private:
    static constexpr std::size_t kSlots = 512;  // a third full: short probe runs

    // FNV-1a over the text's bytes.
    static constexpr std::size_t firstSlot(std::string_view text) noexcept {
        std::uint32_t hash = 2166136261u;
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 16777619u;
        }
        return hash % kSlots;
    }

    const GasCatalogue& rows_;
    std::array<std::uint16_t, kSlots> slots_{};  // row number + 1; 0 for an empty slot
    std::size_t longestName_ = 0;
};

constexpr NameIndex kNameIndex(kCatalogue);

// Every name offered in the gas box must find its own row, or a pick from the
// list would show another gas's numbers.
constexpr bool everyEntryFindsItsOwnRow() {
    for (std::size_t i = 0; i < kGasCount; ++i) {
        const GasRecord* row = kNameIndex.find(kSelectionList[i]);
        if (row == nullptr || row->listPosition != static_cast<int>(i) + 1) return false;
    }
    return true;
}
static_assert(everyEntryFindsItsOwnRow(), "a selection-list entry finds another row");

}  // namespace

const GasCatalogue& gasCatalogue() noexcept {
    return kCatalogue;
}

const SelectionList& selectionList() noexcept {
    return kSelectionList;
}

const GasRecord* findGas(std::string_view text) noexcept {
    return kNameIndex.find(text);
}

std::span<const GasAlias> gasAliases() {
    return kParsedAliases.aliases;
}

std::span<const NameWord> nameWords() {
    return kParsedNameWords.words;
}

}  // namespace gasfill
