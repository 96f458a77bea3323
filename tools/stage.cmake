# Fills the program folder beside the executable. The best-score file holds the player's
# record, so it is written with the reset record only when there is none.
if(NOT EXISTS "${PROGRAM_DIR}/bestscore.ini")
  file(WRITE "${PROGRAM_DIR}/bestscore.ini" "Nobody Scored %~%32\r\n")
endif()
