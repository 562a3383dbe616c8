# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a binary file into a C array: INPUT, OUTPUT, SYMBOL.
# With EXPECT_SIZE and CHECKSUM_AT set, the file must be that long and its
# block checksum (byte sum, then rotate-and-add, two little-endian words) must
# hold in the four bytes at CHECKSUM_AT; the build stops otherwise, naming the
# file and what is wrong, rather than give New an image the game refuses.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")

if(DEFINED EXPECT_SIZE)
  if(NOT size EQUAL EXPECT_SIZE)
    message(FATAL_ERROR "${INPUT} is ${size} bytes long; a factory image must be exactly ${EXPECT_SIZE} bytes "
                        "(the game's qelstate.sav).")
  endif()
  if(NOT hex MATCHES "[1-9a-f]")
    message(FATAL_ERROR "${INPUT} is all zeros: that is the remains of a damaged file, not a factory image.")
  endif()
  set(byte_sum 0)
  set(rotate_add 0)
  math(EXPR last "${CHECKSUM_AT} - 1")
  foreach(i RANGE 0 ${last})
    math(EXPR at "${i} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    math(EXPR byte_sum "(${byte_sum} + 0x${byte}) & 0xFFFF")
    math(EXPR rotate_add "((((${rotate_add} << 3) | (${rotate_add} >> 13)) & 0xFFFF) + 0x${byte}) & 0xFFFF")
  endforeach()
  math(EXPR at "${CHECKSUM_AT} * 2")
  string(SUBSTRING "${hex}" ${at} 8 stored)
  math(EXPR want_low "${byte_sum} & 0xFF" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR want_high "${byte_sum} >> 8" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR want_rlow "${rotate_add} & 0xFF" OUTPUT_FORMAT HEXADECIMAL)
  math(EXPR want_rhigh "${rotate_add} >> 8" OUTPUT_FORMAT HEXADECIMAL)
  set(want "")
  foreach(part ${want_low} ${want_high} ${want_rlow} ${want_rhigh})
    string(SUBSTRING "${part}" 2 -1 digits)
    string(LENGTH "${digits}" n)
    if(n EQUAL 1)
      set(digits "0${digits}")
    endif()
    string(APPEND want "${digits}")
  endforeach()
  string(TOLOWER "${want}" want)
  if(NOT stored STREQUAL want)
    message(FATAL_ERROR "${INPUT}: the checksum does not hold (the four bytes at ${CHECKSUM_AT} hold ${stored}, "
                        "the first ${CHECKSUM_AT} bytes give ${want}); the file is damaged or not a factory image.")
  endif()
endif()

string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
  "/* Generated from ${INPUT}; do not edit. */\n"
  "const unsigned char ${SYMBOL}[] = {\n${bytes}\n};\n"
  "const unsigned long ${SYMBOL}_size = ${size};\n")
