# Copies the files of the laid-out program folder that match PATTERNS (names
# separated by "|", searched in every sub-folder) and are at most MAXBYTES
# long into the corpus folder OUT, each named by its place in the folder.
if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "No program folder at ${FOLDER}: build the programs first (cmake --build build), "
                      "or name it with -DGV_FUZZ_PROGRAM_FOLDER=<folder>.")
endif()
string(REPLACE "|" ";" PATTERNS "${PATTERNS}")
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
foreach(pattern IN LISTS PATTERNS)
  file(GLOB_RECURSE found RELATIVE "${FOLDER}" "${FOLDER}/${pattern}")
  foreach(relative IN LISTS found)
    file(SIZE "${FOLDER}/${relative}" bytes)
    if(bytes GREATER MAXBYTES)
      continue()
    endif()
    string(REPLACE "/" "_" name "${relative}")
    file(COPY_FILE "${FOLDER}/${relative}" "${OUT}/${name}")
  endforeach()
endforeach()
file(TOUCH "${STAMP}")
