#pragma once
// The session whose request the main thread is serving now, for what is kept
// on that session's behalf beyond the request: the input ring binds each
// input it queues to it, so that only documents that same session uploaded
// travel with the input. 0 outside a request, and on every other thread.
#include <cstdint>

uint32_t NumeroSessionServie();

// Names the session served for its life, then puts back the one before.
class TGardeSessionServie {
 public:
  explicit TGardeSessionServie(uint32_t ANumeroSession);
  ~TGardeSessionServie();
  TGardeSessionServie(const TGardeSessionServie&) = delete;
  TGardeSessionServie& operator=(const TGardeSessionServie&) = delete;

 private:
  uint32_t FPrecedente;
};
