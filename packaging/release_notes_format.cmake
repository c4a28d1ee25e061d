# Writes release notes as AppStream <release> elements and as Debian changelog
# entries.

# "Wed, 16 Dec 2026 12:00:00 +0000" for the ISO date "2026-12-16".
function(huelark_rfc2822_date iso_date out)
  string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${iso_date}")
  if(NOT matched)
    message(FATAL_ERROR "release date \"${iso_date}\" is not YYYY-MM-DD")
  endif()
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  # Sakamoto's day of the week, 0 being Sunday.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET offsets ${index} offset)
  if(month LESS 3)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${CMAKE_MATCH_3} ${month_name} ${CMAKE_MATCH_1} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# Appends to the variable named out_var one release with its notes as a list.
function(huelark_metainfo_release out_var version date)
  set(items "")
  foreach(note ${ARGN})
    string(REPLACE "&" "&amp;" note "${note}")
    string(REPLACE "<" "&lt;" note "${note}")
    string(REPLACE ">" "&gt;" note "${note}")
    string(APPEND items "          <li>${note}</li>\n")
  endforeach()
  set(${out_var} "${${out_var}}    <release version=\"${version}\" date=\"${date}\">
      <description>
        <ul>
${items}        </ul>
      </description>
    </release>
" PARENT_SCOPE)
endfunction()

# Appends to the variable named out_var one changelog entry, each note a "*"
# item wrapped to 80 columns.
function(huelark_changelog_entry out_var version date maintainer)
  set(items "")
  foreach(note ${ARGN})
    string(REPLACE " " ";" words "${note}")
    set(line "  *")
    foreach(word ${words})
      string(LENGTH "${line} ${word}" length)
      if(length GREATER 80 AND NOT line MATCHES "^ *\\*?$")
        string(APPEND items "${line}\n")
        set(line "   ")
      endif()
      string(APPEND line " ${word}")
    endforeach()
    string(APPEND items "${line}\n")
  endforeach()
  huelark_rfc2822_date(${date} when)
  set(${out_var} "${${out_var}}huelark (${version}) unstable; urgency=medium

${items}
 -- ${maintainer}  ${when}

" PARENT_SCOPE)
endfunction()
