#pragma once

/// Base of a service that exists once. Its owner creates and deletes it like any other object;
/// meanwhile everybody reaches it through `T::instance()`.
template <class T>
class CGsSingleton {
public:
    CGsSingleton(const CGsSingleton&) = delete;
    CGsSingleton& operator=(const CGsSingleton&) = delete;

    /// The service must exist.
    static T& instance() { return *instanceOrNull(); }
    static T* instanceOrNull() { return static_cast<T*>(ms_pSingleton); }

protected:
    CGsSingleton() { ms_pSingleton = this; }
    ~CGsSingleton() {
        if (ms_pSingleton == this) {
            ms_pSingleton = nullptr;
        }
    }

private:
    // Not a `T*`: the object is no `T` yet when it registers.
    static inline CGsSingleton* ms_pSingleton = nullptr;
};
