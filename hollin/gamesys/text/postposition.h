// Korean postpositions, whose form depends on whether the word before them ends in a consonant.
#pragma once

enum Jongsung : int {
    JONGSUNG_NO_TEXT = -2,
    JONGSUNG_NOT_HANGUL = -1,
    JONGSUNG_ABSENT = 0,  ///< Also after any digit.
    JONGSUNG_PRESENT = 1,
};

enum PostpositionKind : int {
    POSTPOSITION_TOPIC = 0,      ///< 은, 는
    POSTPOSITION_SUBJECT = 1,    ///< 이, 가
    POSTPOSITION_OBJECT = 2,     ///< 을, 를
    POSTPOSITION_WITH = 3,       ///< 과, 와
    POSTPOSITION_DIRECTION = 4,  ///< (으)로, 로
};

/// Whether the last character of a CP949 text has a final consonant.
Jongsung GsGetLastJongsung(const char* text);
/// The form of a `PostpositionKind` that follows `text`; empty when that cannot be told.
const char* GsGetLastJongsungString(const char* text, int kind);
