find_program(ICONV_PROGRAM iconv REQUIRED NO_CMAKE_FIND_ROOT_PATH)

# write_korean_table(<file> <encoding> <first lead> <last lead> <last trail>)
#
# Writes, as an array's initialisers, the codes in a two-byte encoding of the KS X 1001 characters
# with those lead bytes and with trail bytes from 0xA1 up. The build machine's iconv converts them.
function(write_korean_table file encoding first_lead last_lead last_trail)
    foreach(number first_lead last_lead last_trail)
        math(EXPR ${number} "${${number}}")
    endforeach()
    math(EXPR first_trail "0xA1")

    set(bytes "")
    foreach(lead RANGE ${first_lead} ${last_lead})
        foreach(trail RANGE ${first_trail} ${last_trail})
            list(APPEND bytes ${lead} ${trail})
        endforeach()
    endforeach()
    string(ASCII ${bytes} characters)
    file(WRITE "${file}.cp949" "${characters}")

    execute_process(COMMAND "${ICONV_PROGRAM}" -f CP949 -t ${encoding} "${file}.cp949"
                    OUTPUT_FILE "${file}.converted" COMMAND_ERROR_IS_FATAL ANY)
    file(READ "${file}.converted" digits HEX)
    string(REGEX REPLACE "(....)" "0x\\1,\n" initialisers "${digits}")
    file(CONFIGURE OUTPUT "${file}" CONTENT "${initialisers}")
endfunction()
