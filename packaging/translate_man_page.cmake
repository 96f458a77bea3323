# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a manual page in another language: the English page with its NAME section's heading and
# line taken from that language's file in man/ (heading=, and the page's name as the key).
#   cmake -DPAGE=brix.6 -DKEY=brix -DNAMES=man/de.txt -DOUT=out/de/brix.6 -P translate_man_page.cmake
file(READ ${PAGE} page)
file(READ ${NAMES} names)
foreach(key heading ${KEY})
  if(NOT names MATCHES "(^|\n)${key}=([^\n]*)")
    message(FATAL_ERROR "${NAMES} lacks ${key}=")
  endif()
  set(name_${key} "${CMAKE_MATCH_2}")
endforeach()
set(section ".SH NAME\n")
string(FIND "${page}" "${section}" start)
if(start LESS 0)
  message(FATAL_ERROR "${PAGE} has no NAME section")
endif()
string(LENGTH "${section}" length)
math(EXPR line_start "${start} + ${length}")
string(SUBSTRING "${page}" ${line_start} -1 rest)
string(FIND "${rest}" "\n" line_end)
string(SUBSTRING "${page}" 0 ${start} before)
string(SUBSTRING "${rest}" ${line_end} -1 after)
file(WRITE ${OUT} "${before}.SH ${name_heading}\n${name_${KEY}}${after}")
