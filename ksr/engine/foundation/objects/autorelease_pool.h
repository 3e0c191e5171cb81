#pragma once

class NSObject;

/// The process-wide list of releases that are still due. Usable from static initialisers.
class NSAutoReleasePool {
public:
    static NSObject* addToAutorelease(NSObject* object);
    /// Releases the entries, newest first, and whatever those releases autorelease in turn.
    static void performAutorelease();
    /// Forgets the entries without releasing them.
    static void clearPool();
};
