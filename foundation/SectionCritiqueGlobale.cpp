#include "foundation/SectionCritiqueGlobale.h"

#include <new>
#include <thread>

TSectionCritiqueAutoInitialisee::~TSectionCritiqueAutoInitialisee() {
  if (FEtat.load() & kInitialisee) Section().~recursive_mutex();
}

void TSectionCritiqueAutoInitialisee::Entrer() {
  FEtat.fetch_add(1);
  while ((FEtat.load() & kInitialisee) == 0) {
    const uint32_t avant = FEtat.fetch_add(kUniteRevendication);
    // The section may have been initialised between the test above and the
    // claim: the initialised bit must not be added twice.
    if ((avant & kMasqueRevendications) != 0) {
      std::this_thread::yield();
    } else if ((avant & kInitialisee) == 0) {
      new (FSection) std::recursive_mutex;
      FEtat.fetch_add(kInitialisee);
    }
    FEtat.fetch_sub(kUniteRevendication);
  }
  Section().lock();
}

void TSectionCritiqueAutoInitialisee::Sortir() {
  Section().unlock();
  FEtat.fetch_sub(1);
  // Finalisation requested, initialised, nobody inside or claiming: claim it
  // and delete the section.
  uint32_t attendu = kFinalisationDemandee | kInitialisee;
  if (FEtat.compare_exchange_strong(attendu, kFinalisationDemandee | kUniteRevendication)) {
    Section().~recursive_mutex();
    FEtat.fetch_sub(kUniteRevendication);
  }
}

void TSectionCritiqueAutoInitialisee::Finaliser() {
  if (!FFinalisationFaite.exchange(true)) FEtat.fetch_add(kFinalisationDemandee);
}

namespace {
// Never destroyed: threads may still enter after the exit finalisers.
TSectionCritiqueAutoInitialisee& Globale() {
  static auto* section = new TSectionCritiqueAutoInitialisee;
  return *section;
}
}  // namespace

namespace SectionCritiqueGlobale {
void Entrer() { Globale().Entrer(); }
void Sortir() { Globale().Sortir(); }
void Finaliser() { Globale().Finaliser(); }
uint32_t Etat() { return Globale().Etat(); }
}  // namespace SectionCritiqueGlobale
