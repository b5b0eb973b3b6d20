#pragma once
// The bases of the fixtures read from their stream, as the web server
// holds a published base: each file's stream is read from the disk once
// per process and kept in memory, and every base is read anew from it, so
// that the tests that each ask for two or three bases do not read the
// file as many times (defined with BaseScolaireVerifieeEssai). Main thread
// only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Texte.h"

class TBaseXiVlm;
class TNetBase;

namespace BaseScolaireVerifieeEssai {

// The agglomerated stream of the base file AFichier (its size,
// little-endian, then the file), read at the first call and kept for the
// process: only for files that no longer change once written (the
// generated bases, the fixtures' prepared copies).
const std::vector<uint8_t>& FluxDuFichier(const Chaine& AFichier);

// A base read anew from the stream of AFichier (FluxDuFichier) in the base
// object of number ANumeroBase, with the product's local services, lent to
// the list of open bases under its number for the object's life (a base
// found in the slot set aside meanwhile, put back at the end; nothing done
// when it already stands there). The read's errors that do not stop it
// are left to the tests' checks, as for a base read back by the generator.
class TBaseLueDuFlux {
 public:
  TBaseLueDuFlux(const Chaine& AFichier, int32_t ANumeroBase);
  ~TBaseLueDuFlux();
  TBaseLueDuFlux(const TBaseLueDuFlux&) = delete;
  TBaseLueDuFlux& operator=(const TBaseLueDuFlux&) = delete;

  TBaseXiVlm* Base() const;
  TNetBase* NetBase() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> FEtat;
};

}  // namespace BaseScolaireVerifieeEssai
