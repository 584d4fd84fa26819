# The linker's --wrap options for the routines of tests/trace/traced_calls.def, shared by the
# tests (the call trace) and the benchmarks (the timed main-loop pass). Each name is mangled from
# its shape, the parameters the list gives it; the wrappers check those against the game's own
# declarations, so a renamed routine or a changed signature stops their build.
# Included by each folder that wraps, since the names it sets are the folder's own.
set(TRACED_CALLS_LIST ${CMAKE_CURRENT_LIST_DIR}/traced_calls.def)
set(TRACED_SHAPE_V v)
set(TRACED_SHAPE_I i)
set(TRACED_SHAPE_II ii)
set(TRACED_SHAPE_III iii)
set(TRACED_SHAPE_FF ff)
set(TRACED_SHAPE_IFF iff)
set(TRACED_SHAPE_FFU ffj)
set(TRACED_SHAPE_S P11SDL_Surface)
set(TRACED_SHAPE_J P13_SDL_Joystick)

# Wraps for the target every routine of a `list_macro(shape, name)` line of the list, and writes
# <binary dir>/wrapped/<include>, one TRACED_MANGLED(shape, name, mangled name) a routine, for the
# target's wrappers to include.
function(velmoranth_wrap_listed_calls target list_macro include)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TRACED_CALLS_LIST})
  file(STRINGS ${TRACED_CALLS_LIST} lines REGEX "^${list_macro}\\(")
  if(NOT lines)
    message(FATAL_ERROR "traced_calls.def lists no ${list_macro} routine")
  endif()
  set(mangled_list "// Made by tests/trace/traced_calls.cmake from the ${list_macro} lines of traced_calls.def.\n")
  foreach(line ${lines})
    if(NOT line MATCHES "^${list_macro}\\(([A-Z]+), ([A-Za-z_][A-Za-z0-9_]*)\\)$")
      message(FATAL_ERROR "traced_calls.def: cannot read \"${line}\"")
    endif()
    set(shape ${CMAKE_MATCH_1})
    set(name ${CMAKE_MATCH_2})
    if(NOT DEFINED TRACED_SHAPE_${shape})
      message(FATAL_ERROR "traced_calls.def: ${name} has the unknown shape ${shape}")
    endif()
    string(LENGTH ${name} length)
    set(mangled "_Z${length}${name}${TRACED_SHAPE_${shape}}")
    string(APPEND mangled_list "TRACED_MANGLED(${shape}, ${name}, ${mangled})\n")
    target_link_options(${target} PRIVATE "LINKER:--wrap=${mangled}")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/wrapped/${include} CONTENT "${mangled_list}")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/wrapped)
endfunction()
