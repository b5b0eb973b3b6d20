#pragma once
// The two range operations shared by the councils' and the participants'
// unavailabilities: one owner's rows (a council, or a participant in a
// session) kept as disjoint, non-adjacent spans of places. The owner is
// seen through three operations: its rows by ascending PlaceFin, the
// deletion of one row and the creation of one span, each the service's own
// (so that a caller's transaction, or the service's, covers them all).
// Included by the implementations only.
#include <cstdint>
#include <functional>
#include <vector>

#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"

namespace PlagesIndisponibilite {

struct TPlage {
  uint32_t Numero;
  uint32_t Debut;
  uint32_t Fin;
};

struct TProprietaire {
  // The owner's rows by ascending Fin.
  std::function<std::vector<TPlage>()> Plages;
  std::function<void(uint32_t)> Supprimer;
  std::function<void(uint32_t, uint32_t)> Creer;
};

// A span whose first place comes after its last would leave rows that
// overlap (a cut) or a row no place belongs to (an addition).
inline void VerifierPlage(uint32_t ADebut, uint32_t AFin) {
  if (ADebut > AFin)
    throw EArgumentInvalide(u"Plage d'indisponibilité invalide : " + UIntToStr(ADebut) + u" après " + UIntToStr(AFin));
}

// [ADebut, AFin] cut out of the owner's rows: the first row it meets is
// deleted, what that row held outside the span is created again, and the
// parts of the span beyond that row are cut the same way.
inline void Enlever(const TProprietaire& AProprietaire, uint32_t ADebut, uint32_t AFin) {
  for (const TPlage& plage : AProprietaire.Plages()) {
    if (plage.Debut > AFin || plage.Fin < ADebut) continue;
    AProprietaire.Supprimer(plage.Numero);
    if (ADebut < plage.Debut)
      Enlever(AProprietaire, ADebut, plage.Debut - 1);
    else if (ADebut > plage.Debut)
      AProprietaire.Creer(plage.Debut, ADebut - 1);
    if (plage.Fin < AFin)
      Enlever(AProprietaire, plage.Fin + 1, AFin);
    else if (AFin < plage.Fin)
      AProprietaire.Creer(AFin + 1, plage.Fin);
    return;
  }
}

// [ADebut, AFin] added to the owner's rows: merged with the first row that
// overlaps or touches it (that row deleted and the union added again), or
// created when none does. The sums are taken on 64 bits: the last place
// touches nothing after it.
inline void Ajouter(const TProprietaire& AProprietaire, uint32_t ADebut, uint32_t AFin) {
  for (const TPlage& plage : AProprietaire.Plages()) {
    if (plage.Debut <= AFin && plage.Fin >= ADebut) {
      const uint32_t debut = ADebut < plage.Debut ? ADebut : plage.Debut;
      const uint32_t fin = AFin > plage.Fin ? AFin : plage.Fin;
      if (debut != plage.Debut || fin != plage.Fin) {
        AProprietaire.Supprimer(plage.Numero);
        Ajouter(AProprietaire, debut, fin);
      }
      return;
    }
    if (uint64_t{AFin} + 1 == plage.Debut) {
      AProprietaire.Supprimer(plage.Numero);
      Ajouter(AProprietaire, ADebut, plage.Fin);
      return;
    }
    if (uint64_t{plage.Fin} + 1 == ADebut) {
      AProprietaire.Supprimer(plage.Numero);
      Ajouter(AProprietaire, plage.Debut, AFin);
      return;
    }
  }
  AProprietaire.Creer(ADebut, AFin);
}

}  // namespace PlagesIndisponibilite
