# Writes the C++ source of the mixture model's data (binary pairs and
# departure functions) from mixtures/*.json, checking every field the model
# uses; a missing, mistyped or inconsistent field, a pair listed twice or
# missing, or a fluid without an equation file stops the build with the file
# and field named.
#   cmake -DMIXTURE_DATA_DIR=<dir> -DEOS_DATA_DIR=<dir of <CAS>.json>
#         -DMIXTURE_OUTPUT=<file.cpp> -P generate_mixture_data.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT MIXTURE_DATA_DIR OR NOT EOS_DATA_DIR OR NOT MIXTURE_OUTPUT)
    message(FATAL_ERROR "usage: cmake -DMIXTURE_DATA_DIR=dir -DEOS_DATA_DIR=dir -DMIXTURE_OUTPUT=file.cpp -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

function(mix_fail message)
    message(NOTICE "${mix_file}: ${message}")
    message(FATAL_ERROR "malformed mixture-model file: ${mix_file}")
endfunction()

# mix_member(<out> <type> <field text> <json path...>), as in generate_eos_data.cmake.
function(mix_member out type field)
    string(JSON kind ERROR_VARIABLE error TYPE "${mix_json}" ${ARGN})
    if(error)
        mix_fail("field '${field}' is missing (${error})")
    endif()
    if(NOT kind STREQUAL type)
        mix_fail("field '${field}' is ${kind}, not ${type}")
    endif()
    string(JSON value GET "${mix_json}" ${ARGN})
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(mix_positive out field)
    mix_member(value NUMBER "${field}" ${ARGN})
    if(NOT value GREATER 0)
        mix_fail("field '${field}' is ${value}, not above zero")
    endif()
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(mix_read file)
    set(mix_file "${file}" PARENT_SCOPE)
    set(mix_file "${file}")
    if(NOT EXISTS "${file}")
        mix_fail("missing")
    endif()
    file(READ "${file}" json)
    string(JSON ignored ERROR_VARIABLE error TYPE "${json}")
    if(error)
        mix_fail("not valid JSON (${error})")
    endif()
    set(mix_json "${json}" PARENT_SCOPE)
endfunction()

# The term fields of each departure term type, in the order of the C++ structs.
set(mix_fields_power n d t)
set(mix_fields_exponential n d t eta epsilon beta gamma)
set(mix_type_power "power")
set(mix_type_exponential "GERG-2008 exponential")

# ---- departure functions
mix_read("${MIXTURE_DATA_DIR}/departure-functions.json")
set(arrays "")
set(functions "")
set(function_names "")
mix_member(ignored ARRAY "functions" functions)
string(JSON function_count LENGTH "${mix_json}" functions)
if(function_count EQUAL 0)
    mix_fail("field 'functions' is an empty array")
endif()
math(EXPR last_function "${function_count} - 1")
foreach(f RANGE ${last_function})
    mix_member(name STRING "functions[${f}].name" functions ${f} name)
    if(name IN_LIST function_names)
        mix_fail("field 'functions[${f}].name' \"${name}\" is listed twice")
    endif()
    list(APPEND function_names "${name}")
    mix_member(ignored ARRAY "functions[${f}].terms" functions ${f} terms)
    string(JSON entries LENGTH "${mix_json}" functions ${f} terms)
    set(rows_power "")
    set(rows_exponential "")
    if(entries GREATER 0)
        math(EXPR last_entry "${entries} - 1")
        foreach(e RANGE ${last_entry})
            set(where "functions[${f}].terms[${e}]")
            mix_member(type STRING "${where}.type" functions ${f} terms ${e} type)
            if(type STREQUAL mix_type_power)
                set(kind power)
            elseif(type STREQUAL mix_type_exponential)
                set(kind exponential)
            else()
                mix_fail("field '${where}.type' is \"${type}\", not a term type this program evaluates")
            endif()
            set(count "")
            foreach(field IN LISTS mix_fields_${kind})
                mix_member(ignored ARRAY "${where}.${field}" functions ${f} terms ${e} ${field})
                string(JSON length LENGTH "${mix_json}" functions ${f} terms ${e} ${field})
                if(count STREQUAL "")
                    set(count ${length})
                    if(count EQUAL 0)
                        mix_fail("field '${where}.${field}' is an empty array")
                    endif()
                elseif(NOT length EQUAL count)
                    mix_fail("field '${where}.${field}' has ${length} numbers, '${where}.n' ${count}")
                endif()
            endforeach()
            math(EXPR last_term "${count} - 1")
            foreach(i RANGE ${last_term})
                set(row "")
                foreach(field IN LISTS mix_fields_${kind})
                    mix_member(value NUMBER "${where}.${field}[${i}]" functions ${f} terms ${e} ${field} ${i})
                    list(APPEND row "${value}")
                endforeach()
                list(JOIN row ", " row)
                string(APPEND rows_${kind} "    {${row}},\n")
            endforeach()
        endforeach()
    endif()
    if(rows_power STREQUAL "" AND rows_exponential STREQUAL "")
        mix_fail("field 'functions[${f}].terms' holds no terms")
    endif()
    foreach(kind power exponential)
        if(rows_${kind} STREQUAL "")
            set(span_${kind} "{}")
        else()
            string(APPEND arrays "constexpr Departure${kind}Term kDeparture${f}_${kind}[] = {\n${rows_${kind}}};\n")
            set(span_${kind} "kDeparture${f}_${kind}")
        endif()
    endforeach()
    string(APPEND functions "    {\"${name}\", ${span_power}, ${span_exponential}},\n")
endforeach()
string(REPLACE "Departurepower" "DeparturePower" arrays "${arrays}")
string(REPLACE "Departureexponential" "DepartureExponential" arrays "${arrays}")

# ---- binary pairs
mix_read("${MIXTURE_DATA_DIR}/binary-pairs.json")
mix_member(ignored ARRAY "pairs" pairs)
string(JSON pair_count LENGTH "${mix_json}" pairs)
if(pair_count EQUAL 0)
    mix_fail("field 'pairs' is an empty array")
endif()
set(pairs "")
set(seen "")
set(fluids "")
math(EXPR last_pair "${pair_count} - 1")
foreach(p RANGE ${last_pair})
    set(where "pairs[${p}]")
    mix_member(cas1 STRING "${where}.CAS1" pairs ${p} CAS1)
    mix_member(cas2 STRING "${where}.CAS2" pairs ${p} CAS2)
    if(cas1 STREQUAL cas2)
        mix_fail("field '${where}.CAS2' is the same fluid as 'CAS1', ${cas1}")
    endif()
    foreach(cas IN ITEMS ${cas1} ${cas2})
        if(NOT cas MATCHES "^[0-9]+-[0-9][0-9]-[0-9]$")
            mix_fail("field '${where}' names \"${cas}\", not a CAS number")
        endif()
        if(NOT EXISTS "${EOS_DATA_DIR}/${cas}.json")
            mix_fail("field '${where}' names ${cas}, which has no equation-of-state file")
        endif()
        if(NOT cas IN_LIST fluids)
            list(APPEND fluids ${cas})
        endif()
    endforeach()
    if("${cas1}/${cas2}" IN_LIST seen OR "${cas2}/${cas1}" IN_LIST seen)
        mix_fail("field '${where}': the pair ${cas1}, ${cas2} is listed twice")
    endif()
    list(APPEND seen "${cas1}/${cas2}")
    mix_positive(beta_t "${where}.betaT" pairs ${p} betaT)
    mix_positive(gamma_t "${where}.gammaT" pairs ${p} gammaT)
    mix_positive(beta_v "${where}.betaV" pairs ${p} betaV)
    mix_positive(gamma_v "${where}.gammaV" pairs ${p} gammaV)
    mix_member(f NUMBER "${where}.F" pairs ${p} F)
    string(JSON departure_kind ERROR_VARIABLE error TYPE "${mix_json}" pairs ${p} departure_function)
    if(error)
        mix_fail("field '${where}.departure_function' is missing (${error})")
    endif()
    if(departure_kind STREQUAL "NULL")
        set(departure -1)
        if(NOT f EQUAL 0)
            mix_fail("field '${where}.F' is ${f} but the pair has no departure function")
        endif()
    else()
        mix_member(departure_name STRING "${where}.departure_function" pairs ${p} departure_function)
        list(FIND function_names "${departure_name}" departure)
        if(departure EQUAL -1)
            mix_fail("field '${where}.departure_function' \"${departure_name}\" is not in departure-functions.json")
        endif()
        if(f EQUAL 0)
            mix_fail("field '${where}.F' is 0 but the pair names a departure function")
        endif()
    endif()
    mix_member(reference STRING "${where}.reference" pairs ${p} reference)
    string(JSON rule_kind ERROR_VARIABLE no_rule TYPE "${mix_json}" pairs ${p} linear_rule_inputs)
    if(no_rule)
        set(estimated false)
    else()
        set(estimated true)
        if(NOT beta_t EQUAL 1 OR NOT beta_v EQUAL 1 OR NOT f EQUAL 0)
            mix_fail("field '${where}': an estimated pair has β_T ${beta_t}, β_v ${beta_v}, F ${f}, not 1, 1, 0")
        endif()
    endif()
    string(REPLACE "\"" "\\\"" reference "${reference}")
    string(APPEND pairs
        "    {\"${cas1}\", \"${cas2}\", ${beta_t}, ${gamma_t}, ${beta_v}, ${gamma_v}, ${f}, ${departure}, ${estimated},\n"
        "     \"${reference}\"},\n")
endforeach()
list(LENGTH fluids fluid_count)
math(EXPR expected_pairs "${fluid_count} * (${fluid_count} - 1) / 2")
if(NOT pair_count EQUAL expected_pairs)
    mix_fail("field 'pairs' has ${pair_count} pairs; the ${fluid_count} fluids it names make ${expected_pairs}")
endif()

set(source "// Generated by generate_mixture_data.cmake from the mixture-model files; do not edit.
#include <array>

#include \"calculation/eos/mixture_data.hpp\"

namespace gasfill::eos {
namespace {

${arrays}
constexpr std::array<DepartureFunction, ${function_count}> kDepartureFunctions = {{
${functions}}};

constexpr std::array<BinaryPair, ${pair_count}> kBinaryPairs = {{
${pairs}}};

}  // namespace

std::span<const DepartureFunction> departureFunctions() noexcept {
    return kDepartureFunctions;
}

std::span<const BinaryPair> binaryPairs() noexcept {
    return kBinaryPairs;
}

}  // namespace gasfill::eos
")
file(WRITE "${MIXTURE_OUTPUT}.part" "${source}")
file(RENAME "${MIXTURE_OUTPUT}.part" "${MIXTURE_OUTPUT}")
