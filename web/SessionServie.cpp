#include "web/SessionServie.h"

namespace {

thread_local uint32_t gSessionServie = 0;

}  // namespace

uint32_t NumeroSessionServie() { return gSessionServie; }

TGardeSessionServie::TGardeSessionServie(uint32_t ANumeroSession) : FPrecedente(gSessionServie) {
  gSessionServie = ANumeroSession;
}

TGardeSessionServie::~TGardeSessionServie() { gSessionServie = FPrecedente; }
