# cmake -DCOMPILATEUR=... -DSOURCE=... -DINCLUSIONS=a|b -DIMPLICITES=c|d -DDEFINITIONS=A|B [-DATTENDU=regex]
#       -P EchecCompilation.cmake
# Compiles SOURCE (syntax only) with the include folders and definitions
# given ("|" between them), less the compiler's own folders (IMPLICITES),
# which on its command line would hide its library's wrappers of the C
# headers. Without ATTENDU it must compile; with it, it must not, and the
# compiler's messages must match ATTENDU: the fault is refused for the
# reason the test names, not for a missing header.
string(REPLACE "|" ";" _inclusions "${INCLUSIONS}")
string(REPLACE "|" ";" _implicites "${IMPLICITES}")
string(REPLACE "|" ";" _definitions "${DEFINITIONS}")
list(REMOVE_DUPLICATES _inclusions)
list(REMOVE_ITEM _inclusions "" ${_implicites})
list(REMOVE_ITEM _definitions "")
set(_options -std=c++20 -fsyntax-only)
foreach(_dossier IN LISTS _inclusions)
  list(APPEND _options "-I${_dossier}")
endforeach()
foreach(_definition IN LISTS _definitions)
  list(APPEND _options "-D${_definition}")
endforeach()
execute_process(COMMAND ${COMPILATEUR} ${_options} ${SOURCE} RESULT_VARIABLE _code OUTPUT_VARIABLE _sortie
                ERROR_VARIABLE _sortie)
if(NOT DEFINED ATTENDU)
  if(NOT _code EQUAL 0)
    message(FATAL_ERROR "${SOURCE} (${DEFINITIONS}) ne compile pas :\n${_sortie}")
  endif()
elseif(_code EQUAL 0)
  message(FATAL_ERROR "${SOURCE} (${DEFINITIONS}) compile, un refus était attendu : ${ATTENDU}")
elseif(NOT _sortie MATCHES "${ATTENDU}")
  message(FATAL_ERROR "${SOURCE} (${DEFINITIONS}) refusé sans le message attendu (${ATTENDU}) :\n${_sortie}")
endif()
