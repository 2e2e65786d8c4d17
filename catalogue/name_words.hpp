// Words in typed gas names that are not names of one gas: a mixture's name
// without its composition (液化气), a state word before a gas (液态二氧化碳), a
// trade word before a refrigerant number (氟利昂22), and a name that stands for
// several gases (C4: n-丁烷 or 异丁烷). One per line of catalogue/name-words.tsv.
#pragma once

#include <span>
#include <string_view>

namespace gasfill {

enum class NameWordKind {
    mixture,          // a mixture named without its composition
    state,            // ignored before a gas name
    refrigerantWord,  // stands for the "R" of a refrigerant number after it
    ambiguous,        // one of the gases the word may mean (a row for each)
};

struct NameWord {
    std::string_view word;
    NameWordKind kind = NameWordKind::mixture;
    std::string_view gas;  // ambiguous: the listed name of one gas it may mean; else empty
    std::string_view note;
};

// The words in table order. Checked when the catalogue compiles: an
// ambiguous word names two or more listed gases, each once, and is no listed
// name or alias (so that no lookup picks one of its gases silently); the
// other words name no gas.
std::span<const NameWord> nameWords();

}  // namespace gasfill
