# cmake -DFOLDERS="a;b" -DFORBIDDEN=REGEX -P ForbiddenIncludes.cmake: fails,
# naming each line, when a C++ file under the folders includes a header whose
# name (what stands between the <> or "") matches REGEX. The build refuses
# such an include where it is compiled; this also finds it in a header that
# nothing compiles yet.
set(found "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"]" AND CMAKE_MATCH_1 MATCHES "${FORBIDDEN}")
        string(APPEND found "${source}: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Includes against the one-way dependencies:\n${found}")
endif()
