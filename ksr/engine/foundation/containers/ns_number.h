// Boxes that let plain values into the containers. The factories return autoreleased objects.
#pragma once

#include "ksr/engine/foundation/objects/ns_object.h"

// The value is fixed once `numberWithInt` has made the box; to change a stored number, replace the
// object. No box here overrides `isEquals`.
class NSNumber : public NSObject {
public:
    static NSNumber* numberWithInt(int value) { return autoreleased(new NSNumber(value)); }
    virtual int intValue() const { return m_value; }

private:
    explicit NSNumber(int value) : m_value(value) {}
    int m_value;
};

// Unrelated to `NSNumber` despite the same `intValue`: a `dynamic_cast` from one to the other
// gives null.
class NSInt : public NSObject {
public:
    static NSInt* intWithInt(int value) { return autoreleased(new NSInt(value)); }
    virtual int intValue() const { return m_value; }

private:
    explicit NSInt(int value) : m_value(value) {}
    int m_value;
};

// Holds single precision, so a whole number such as 16777217 comes back as 16777216.
class NSFloat : public NSObject {
public:
    static NSFloat* floatWithFloat(float value) { return autoreleased(new NSFloat(value)); }
    virtual float floatValue() const { return m_value; }

private:
    explicit NSFloat(float value) : m_value(value) {}
    float m_value;
};

// A number passed in is converted first, so 2 is stored as true.
class NSBool : public NSObject {
public:
    static NSBool* boolWithBool(bool value) { return autoreleased(new NSBool(value)); }
    virtual bool boolValue() const { return m_value; }

private:
    explicit NSBool(bool value) : m_value(value) {}
    bool m_value;
};
