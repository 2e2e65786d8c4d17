# Run by cpack when it builds a package (CPACK_PROJECT_CONFIG_FILE). For the
# .deb it takes the maintainer given when packaging (CPACK_DEBIAN_PACKAGE_MAINTAINER)
# or configuring (GASFILL_PACKAGE_CONTACT), stops when there is none, and
# writes the Debian changelog, from packaging/changelog, naming that maintainer.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "the package has no maintainer \"Name <address>\": configure with "
                        "-DGASFILL_PACKAGE_CONTACT=\"Name <address>\" "
                        "(now \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\")")
endif()

file(READ "${CPACK_GASFILL_CHANGELOG}" changelog)
if(NOT changelog MATCHES "^gasfill \\(${CPACK_PACKAGE_VERSION}\\) ")
    message(FATAL_ERROR "${CPACK_GASFILL_CHANGELOG} does not begin with version "
                        "${CPACK_PACKAGE_VERSION}: add its entry")
endif()
string(REPLACE "@MAINTAINER@" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" changelog "${changelog}")
set(stage "${CPACK_GASFILL_STAGE}")
set(doc "${stage}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/gasfill")
file(REMOVE_RECURSE "${stage}")
file(MAKE_DIRECTORY "${doc}")
file(WRITE "${doc}/changelog" "${changelog}")
execute_process(COMMAND gzip -9n "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
list(APPEND CPACK_INSTALLED_DIRECTORIES "${stage};/")
