# Writes the C++ source of the equations of state from the JSON files of a
# directory, checking every field the evaluator uses; a missing, mistyped or
# inconsistent field stops the build with the file and field named.
#   cmake -DEOS_DATA_DIR=<dir of *.json> -DEOS_OUTPUT=<file.cpp> -P generate_eos_data.cmake
# A CMake script rather than a program of the build, so that a cross-build
# (the Windows one) runs it on the host as it is.
cmake_minimum_required(VERSION 3.25)

if(NOT EOS_DATA_DIR OR NOT EOS_OUTPUT)
    message(FATAL_ERROR "usage: cmake -DEOS_DATA_DIR=dir -DEOS_OUTPUT=file.cpp -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# The fault on one line of its own, unwrapped, then the stop.
function(eos_fail message)
    message(NOTICE "${eos_file}: ${message}")
    message(FATAL_ERROR "malformed equation-of-state file: ${eos_file}")
endfunction()

# eos_member(<out> <type> <field text> <json path...>): the value at the path,
# which must exist and be of JSON type <type> (NUMBER, STRING, ARRAY, OBJECT, BOOLEAN).
function(eos_member out type field)
    string(JSON kind ERROR_VARIABLE error TYPE "${eos_json}" ${ARGN})
    if(error)
        eos_fail("field '${field}' is missing (${error})")
    endif()
    if(NOT kind STREQUAL type)
        eos_fail("field '${field}' is ${kind}, not ${type}")
    endif()
    string(JSON value GET "${eos_json}" ${ARGN})
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A number that must be above zero.
function(eos_positive out field)
    eos_member(value NUMBER "${field}" ${ARGN})
    if(NOT value GREATER 0)
        eos_fail("field '${field}' is ${value}, not above zero")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# eos_numbers(<out> <length out> <field text> <json path...>): the array's
# numbers joined by ", ".
function(eos_numbers out length_out field)
    eos_member(ignored ARRAY "${field}" ${ARGN})
    string(JSON length LENGTH "${eos_json}" ${ARGN})
    if(length EQUAL 0)
        eos_fail("field '${field}' is an empty array")
    endif()
    set(numbers "")
    math(EXPR last "${length} - 1")
    foreach(i RANGE ${last})
        eos_member(value NUMBER "${field}[${i}]" ${ARGN} ${i})
        list(APPEND numbers "${value}")
    endforeach()
    list(JOIN numbers ", " joined)
    set(${out} "${joined}" PARENT_SCOPE)
    set(${length_out} ${length} PARENT_SCOPE)
endfunction()

function(eos_string_literal out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# The term fields of each type, in the order of the C++ structs.
set(eos_fields_ResidualHelmholtzPower n d t l)
set(eos_fields_ResidualHelmholtzExponential n d t g l)
set(eos_fields_ResidualHelmholtzGaussian n d t eta epsilon beta gamma)
set(eos_fields_ResidualHelmholtzNonAnalytic n a b beta A B C D)
set(eos_family_ResidualHelmholtzPower power)
set(eos_family_ResidualHelmholtzExponential exponential)
set(eos_family_ResidualHelmholtzGaussian gaussian)
set(eos_family_ResidualHelmholtzNonAnalytic nonAnalytic)
set(eos_struct_power PowerTerm)
set(eos_struct_exponential ExponentialTerm)
set(eos_struct_gaussian GaussianTerm)
set(eos_struct_nonAnalytic NonAnalyticTerm)

# Appends the arrays of one file's terms to `arrays` and sets `spans_<family>`.
function(eos_terms prefix)
    set(families power exponential gaussian nonAnalytic)
    foreach(family IN LISTS families)
        set(rows_${family} "")
        set(count_${family} 0)
    endforeach()
    eos_member(ignored ARRAY "alphar" alphar)
    string(JSON entries LENGTH "${eos_json}" alphar)
    if(entries EQUAL 0)
        eos_fail("field 'alphar' is an empty array")
    endif()
    math(EXPR last "${entries} - 1")
    foreach(e RANGE ${last})
        eos_member(type STRING "alphar[${e}].type" alphar ${e} type)
        if(NOT DEFINED eos_fields_${type})
            eos_fail("field 'alphar[${e}].type' is \"${type}\", not a term type this program evaluates")
        endif()
        set(family ${eos_family_${type}})
        set(count "")
        foreach(field IN LISTS eos_fields_${type})
            eos_numbers(values length "alphar[${e}].${field}" alphar ${e} ${field})
            if(count STREQUAL "")
                set(count ${length})
            elseif(NOT length EQUAL count)
                eos_fail("field 'alphar[${e}].${field}' has ${length} numbers, 'alphar[${e}].n' ${count}")
            endif()
            string(REPLACE ", " ";" column_${field} "${values}")
        endforeach()
        math(EXPR count_${family} "${count_${family}} + ${count}")
        math(EXPR last_term "${count} - 1")
        foreach(i RANGE ${last_term})
            set(row "")
            foreach(field IN LISTS eos_fields_${type})
                list(GET column_${field} ${i} value)
                list(APPEND row ".${field} = ${value}")
            endforeach()
            list(JOIN row ", " row)
            string(APPEND rows_${family} "    {${row}},\n")
        endforeach()
    endforeach()
    cmake_path(GET eos_file FILENAME file_name)
    foreach(family IN LISTS families)
        if(rows_${family} STREQUAL "")
            set(spans_${family} "{}" PARENT_SCOPE)
        else()
            # The evaluator holds at most kMaxTermsPerType terms of a type.
            string(APPEND arrays
                   "constexpr ${eos_struct_${family}} ${prefix}_${family}[] = {\n${rows_${family}}};\n"
                   "static_assert(std::size(${prefix}_${family}) <= kMaxTermsPerType,\n"
                   "              \"${file_name}: more ${family} terms than kMaxTermsPerType\");\n")
            set(spans_${family} "${prefix}_${family}" PARENT_SCOPE)
        endif()
    endforeach()
    set(arrays "${arrays}" PARENT_SCOPE)
endfunction()

# Appends one saturation fit's arrays to `arrays` and sets `fit`, its initializer.
function(eos_fit prefix key allowed_types)
    set(field "ancillaries.${key}")
    eos_member(type STRING "${field}.type" ancillaries ${key} type)
    if(NOT type IN_LIST allowed_types)
        eos_fail("field '${field}.type' is \"${type}\", not one of ${allowed_types}")
    endif()
    if(type STREQUAL "rhoLnoexp")
        set(form polynomial)
    else()
        set(form exponential)
    endif()
    eos_member(scaled BOOLEAN "${field}.using_tau_r" ancillaries ${key} using_tau_r)
    if(scaled)
        set(scaled true)
    else()
        set(scaled false)
    endif()
    eos_positive(reducing_t "${field}.T_r" ancillaries ${key} T_r)
    eos_positive(reducing_value "${field}.reducing_value" ancillaries ${key} reducing_value)
    eos_positive(min_t "${field}.Tmin" ancillaries ${key} Tmin)
    eos_positive(max_t "${field}.Tmax" ancillaries ${key} Tmax)
    eos_numbers(n n_length "${field}.n" ancillaries ${key} n)
    eos_numbers(t t_length "${field}.t" ancillaries ${key} t)
    if(NOT n_length EQUAL t_length)
        eos_fail("field '${field}.t' has ${t_length} numbers, '${field}.n' ${n_length}")
    endif()
    string(APPEND arrays "constexpr double ${prefix}_${key}_n[] = {${n}};\n")
    string(APPEND arrays "constexpr double ${prefix}_${key}_t[] = {${t}};\n")
    set(arrays "${arrays}" PARENT_SCOPE)
    string(CONCAT initializer
           "{.form = SaturationFit::Form::${form}, .tauScaled = ${scaled}, .reducingT = ${reducing_t}, "
           ".reducingValue = ${reducing_value}, .minT = ${min_t}, .maxT = ${max_t}, "
           ".n = ${prefix}_${key}_n, .t = ${prefix}_${key}_t}")
    set(fit "${initializer}" PARENT_SCOPE)
endfunction()

file(GLOB eos_files LIST_DIRECTORIES false "${EOS_DATA_DIR}/*.json")
list(SORT eos_files)
if(NOT eos_files)
    message(FATAL_ERROR "${EOS_DATA_DIR}: no equation-of-state files (*.json)")
endif()

set(arrays "")
set(equations "")
set(index 0)
foreach(eos_file IN LISTS eos_files)
    file(READ "${eos_file}" eos_json)
    string(JSON ignored ERROR_VARIABLE error TYPE "${eos_json}")
    if(error)
        eos_fail("not valid JSON (${error})")
    endif()
    set(prefix "k${index}")

    eos_member(cas STRING "cas" cas)
    cmake_path(GET eos_file STEM stem)
    if(NOT stem STREQUAL cas)
        eos_fail("field 'cas' is \"${cas}\", the file is named for ${stem}")
    endif()
    eos_member(name STRING "name" name)
    eos_member(english STRING "name_en" name_en)
    eos_member(reference STRING "eos_reference" eos_reference)
    eos_positive(gas_constant "gas_constant_J_per_mol_K" gas_constant_J_per_mol_K)
    eos_positive(molar_mass "molar_mass_kg_per_mol" molar_mass_kg_per_mol)
    eos_positive(reducing_t "reducing.T_K" reducing T_K)
    eos_positive(reducing_rho "reducing.rhomolar_mol_per_m3" reducing rhomolar_mol_per_m3)
    eos_positive(critical_t "critical.T_K" critical T_K)
    eos_positive(critical_p "critical.p_Pa" critical p_Pa)
    eos_positive(critical_rho "critical.rhomolar_mol_per_m3" critical rhomolar_mol_per_m3)
    eos_positive(triple_t "Ttriple_K" Ttriple_K)
    eos_positive(max_t "T_max_K" T_max_K)
    eos_positive(max_p "p_max_Pa" p_max_Pa)
    if(NOT triple_t LESS critical_t OR NOT critical_t LESS max_t)
        eos_fail("fields 'Ttriple_K' ${triple_t}, 'critical.T_K' ${critical_t} and 'T_max_K' ${max_t} are not in rising order")
    endif()
    if(NOT critical_p LESS max_p)
        eos_fail("field 'p_max_Pa' ${max_p} is not above 'critical.p_Pa' ${critical_p}")
    endif()

    eos_terms(${prefix})
    eos_fit(${prefix} pS "pL;pV")
    set(fit_p "${fit}")
    eos_fit(${prefix} rhoL "rhoLnoexp")
    set(fit_liquid "${fit}")
    eos_fit(${prefix} rhoV "rhoV")
    set(fit_vapour "${fit}")

    eos_string_literal(cas_text "${cas}")
    eos_string_literal(name_text "${name}")
    eos_string_literal(english_text "${english}")
    eos_string_literal(reference_text "${reference}")
    # Every member by name, so that the struct and the data cannot drift apart
    # in order: a designator out of the members' order does not compile.
    string(APPEND equations
        "    {.cas = ${cas_text},\n"
        "     .name = ${name_text},\n"
        "     .englishName = ${english_text},\n"
        "     .reference = ${reference_text},\n"
        "     .gasConstant = ${gas_constant},\n"
        "     .molarMass = ${molar_mass},\n"
        "     .reducingT = ${reducing_t},\n"
        "     .reducingDensity = ${reducing_rho},\n"
        "     .criticalT = ${critical_t},\n"
        "     .criticalP = ${critical_p},\n"
        "     .criticalDensity = ${critical_rho},\n"
        "     .tripleT = ${triple_t},\n"
        "     .maxT = ${max_t},\n"
        "     .maxP = ${max_p},\n"
        "     .power = ${spans_power},\n"
        "     .exponential = ${spans_exponential},\n"
        "     .gaussian = ${spans_gaussian},\n"
        "     .nonAnalytic = ${spans_nonAnalytic},\n"
        "     .saturationPressure = ${fit_p},\n"
        "     .saturatedLiquid = ${fit_liquid},\n"
        "     .saturatedVapour = ${fit_vapour}},\n")
    math(EXPR index "${index} + 1")
endforeach()

set(source "// Generated by generate_eos_data.cmake from the equation-of-state files; do not edit.
#include <array>
#include <iterator>

#include \"calculation/eos/equation_of_state.hpp\"

namespace gasfill::eos {
namespace {

${arrays}
constexpr std::array<EquationOfState, ${index}> kEquations = {{
${equations}}};

}  // namespace

std::span<const EquationOfState> equationsOfState() noexcept {
    return kEquations;
}

}  // namespace gasfill::eos
")
file(WRITE "${EOS_OUTPUT}.part" "${source}")
file(RENAME "${EOS_OUTPUT}.part" "${EOS_OUTPUT}")
