# Configures a small tree and checks the outcome: the configure step stops with every expected
# line (regular expressions), or succeeds when none is expected. A fault is appended to the list
# named by `faults_var` in the caller's scope.
function(configure_arbre name src build expected faults_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${build}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  set(faults ${${faults_var}})
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND faults "${name}: the configure step failed:\n${text}")
    endif()
  else()
    if(result EQUAL 0)
      list(APPEND faults "${name}: the configure step succeeded")
    endif()
    foreach(line ${expected})
      if(NOT text MATCHES "${line}")
        list(APPEND faults "${name}: no line matching '${line}' in:\n${text}")
      endif()
    endforeach()
  endif()
  set(${faults_var} ${faults} PARENT_SCOPE)
endfunction()
