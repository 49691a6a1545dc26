# Copies the runtime data folder beside the programs (run with cmake -P).
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
