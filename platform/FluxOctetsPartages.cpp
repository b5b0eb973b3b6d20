#include "platform/FluxOctetsPartages.h"

MK_DEFINIR_CLASSE(TFluxOctetsPartages, TCustomMemoryStream, nullptr)

TFluxOctetsPartages::TFluxOctetsPartages(TOctetsPartages AOctets) : FOctets(std::move(AOctets)) {
  if (FOctets && !FOctets->empty())
    SetPointer(const_cast<uint8_t*>(FOctets->data()), static_cast<int64_t>(FOctets->size()));
}

int32_t TFluxOctetsPartages::Write(const void*, int32_t) { return 0; }
