#pragma once
// The client operations on the yearly history rows of the current base:
// each fetches IServiceHistorique from the current base's list of service
// proxies at every call, makes one call and answers True; False when the
// call raised (the getter's "Service non recensé %s" included), the text
// going to the "DebugME" trace (AppelService.h). The table is read directly
// in the loaded base; it changes only through these calls. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"

struct TypeHistorique;

namespace TraitementsTrv_Historique {

// Creates a row from the record, then moves the current base's history
// cursor to the new row: True when that row exists here.
bool CreerSurModele(const TypeHistorique& AHistorique);
bool Modifier(uint32_t ANumeroHistorique, const TypeHistorique& AHistorique);
// The same on the row under the history cursor (False without one).
bool ModifierCourant(const TypeHistorique& AHistorique);
bool ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere);
bool ModifierIdentPereCourant(uint32_t AIdentPere);
// Deletes the rows of ANumeros[0..ADernierePosition] with
// OOT_ContinuerSiErreur: a last position of -1 makes no call and answers
// True; otherwise True when no result comes back or it reports no error.
bool SupprimerTableau(TOpenArray<uint32_t> ANumeros, int32_t ADernierePosition);

}  // namespace TraitementsTrv_Historique
