#pragma once

/// Every thread that the program starts, by the standard library, SDL or any other library, is started through this
/// program's `pthread_create`, which counts them and can refuse them.
namespace support {

/// How many threads the program has started since it began.
int threadsStarted();

/// While on, every start of a thread fails as when the process or its user has reached a limit of threads.
void refuseThreadStarts(bool refuse);
/// How many starts have been refused since the program began.
int threadStartsRefused();

}  // namespace support
