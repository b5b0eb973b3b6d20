#include "platform/ThreadPrincipal.h"

#include <sys/types.h>
#include <unistd.h>

// On Linux the main thread's id is the process id.
bool EstThreadPrincipal() { return ::gettid() == ::getpid(); }
