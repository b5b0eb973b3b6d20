#include "verification/EnvironnementVerification.h"

#include <chrono>

#include "foundation/TraceSimple.h"
#include "platform/BoucleMessages.h"

namespace {

TEnvironnementVerification::THorloge& Horloge() {
  static TEnvironnementVerification::THorloge horloge;
  return horloge;
}

TEnvironnementVerification::TSondeTravail& Sonde() {
  static TEnvironnementVerification::TSondeTravail sonde;
  return sonde;
}

TEnvironnementVerification::TSortieTrace& Sortie() {
  static TEnvironnementVerification::TSortieTrace sortie;
  return sortie;
}

}  // namespace

uint32_t TEnvironnementVerification::Millisecondes() {
  if (Horloge()) return Horloge()();
  // Differences of two readings stay right across the wrap, as with a tick count.
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

bool TEnvironnementVerification::TravailEnAttente() {
  if (Sonde()) return Sonde()();
  return TravailEnAttenteBouclePrincipale();
}

void TEnvironnementVerification::Tracer(const Chaine& ALigne) {
  if (Sortie()) {
    Sortie()(ALigne);
    return;
  }
  TTraceSimple::Tracer(u"DebugME", ALigne, 1);
}

void TEnvironnementVerification::SetHorloge(THorloge AHorloge) { Horloge() = std::move(AHorloge); }

void TEnvironnementVerification::SetSondeTravail(TSondeTravail ASonde) { Sonde() = std::move(ASonde); }

void TEnvironnementVerification::SetSortieTrace(TSortieTrace ASortie) { Sortie() = std::move(ASortie); }
