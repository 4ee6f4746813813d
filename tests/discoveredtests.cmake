# Included by ctest after a test executable's discovered tests (TEST_INCLUDE_FILES): gives
# each of them the environment, labels and timeout of trelicas_add_test. CMake 3.25's
# gtest_discover_tests writes its PROPERTIES out word by word, so a list (two variables
# of the environment, two labels) would not survive it.
#   TESTS_FILE: the discovered tests; ENVIRONMENT, LABELS, TIMEOUT: what each gets;
#   RESOURCE_LOCK: what they hold while they run, if anything.
if(NOT EXISTS "${TESTS_FILE}")
    return()
endif()
file(STRINGS "${TESTS_FILE}" lines REGEX "^add_test\\(\\[=\\[")
foreach(line IN LISTS lines)
    if(line MATCHES "^add_test\\(\\[=\\[([^]]*)\\]=\\]")
        set_tests_properties("${CMAKE_MATCH_1}" PROPERTIES ENVIRONMENT "${ENVIRONMENT}" LABELS "${LABELS}"
            TIMEOUT ${TIMEOUT})
        if(RESOURCE_LOCK)
            set_tests_properties("${CMAKE_MATCH_1}" PROPERTIES RESOURCE_LOCK "${RESOURCE_LOCK}")
        endif()
    endif()
endforeach()
