#pragma once
// Whether the calling thread is the process's main thread (the one that ran
// main), for the few objects that may only be created there.

bool EstThreadPrincipal();
