#pragma once

/// What the handset functions return in place of a count, a descriptor or 0.
enum MC_Error : int {
    M_E_SUCCESS = 0,
    M_E_ERROR = -1,
    M_E_BADFD = -2,
    M_E_EXIST = -5,
    M_E_INPROGRESS = -7,
    M_E_INVALID = -9,
    M_E_ISCONN = -10,
    M_E_LONGNAME = -11,
    M_E_NOENT = -12,
    M_E_NORESOURCE = -13,
    M_E_NOTCONN = -14,
    M_E_NOTSUP = -16,
    M_E_NOMEMORY = -17,
    M_E_SHORTBUF = -18,
    M_E_WOULDBLOCK = -19,
    M_E_TIMEOUT = -20,  ///< A socket call used up its time limit.
    M_E_EOF = -23,
};
