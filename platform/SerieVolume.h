#pragma once
// The serial number of a volume, as Windows gives one per drive: here the
// file system's identifier (statvfs f_fsid) folded to 32 bits. Any thread.
#include <cstdint>

#include "platform/Texte.h"

// 0 when ARacine is empty or missing, or when its file system has no
// identifier.
uint32_t NumeroSerieVolume(ChaineVue ARacine);
