# Fills the program folder beside the executable. The best-score file holds the player's
# record, so it is written with the reset record only when there is none.
if(NOT EXISTS "${PROGRAM_DIR}/bestscore.ini")
  file(WRITE "${PROGRAM_DIR}/bestscore.ini" "Nobody Scored %~%32\r\n")
endif()

# The skin listing: the entries directly inside Skins, sorted by name ignoring case, one a line, CR LF.
if(IS_DIRECTORY "${PROGRAM_DIR}/Skins")
  file(GLOB _skin_entries LIST_DIRECTORIES true RELATIVE "${PROGRAM_DIR}/Skins" "${PROGRAM_DIR}/Skins/*")
  list(SORT _skin_entries CASE INSENSITIVE)
  set(_listing "")
  foreach(_entry IN LISTS _skin_entries)
    string(APPEND _listing "${_entry}\r\n")
  endforeach()
  set(_old_listing "")
  if(EXISTS "${PROGRAM_DIR}/SkinsList.txt")
    file(READ "${PROGRAM_DIR}/SkinsList.txt" _old_listing)
  endif()
  if(NOT "${_old_listing}" STREQUAL "${_listing}" OR NOT EXISTS "${PROGRAM_DIR}/SkinsList.txt")
    file(WRITE "${PROGRAM_DIR}/SkinsList.txt" "${_listing}")
  endif()
endif()
