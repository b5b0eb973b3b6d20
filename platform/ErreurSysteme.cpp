#include "platform/ErreurSysteme.h"

#include <system_error>

namespace {
thread_local int32_t gDerniereErreurSysteme = 0;
}  // namespace

int32_t GetLastError() { return gDerniereErreurSysteme; }

void SetLastError(int32_t ACode) { gDerniereErreurSysteme = ACode; }

Chaine SysErrorMessage(int32_t ACode) { return DepuisUtf8(std::system_category().message(ACode)); }
