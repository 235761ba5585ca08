# cmake -DFOLDERS="a;b" -DFORBIDDEN=REGEX [-DEXCEPT=REGEX] -P
# ForbiddenIncludes.cmake: fails, naming each line, when a C++ file under the
# folders (but for those whose path matches EXCEPT) includes a header whose
# name (what stands between the <> or "") matches FORBIDDEN. The build refuses
# such an include where it is compiled; this also finds it in a header that
# nothing compiles yet.
set(found "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
  foreach(source IN LISTS sources)
    if(EXCEPT AND source MATCHES "${EXCEPT}")
      continue()
    endif()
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
