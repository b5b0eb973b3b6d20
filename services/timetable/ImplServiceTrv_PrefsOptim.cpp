#include "services/timetable/ImplServiceTrv_PrefsOptim.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"

MK_DEFINIR_CADRE_SERVICE(TServicePrefsOptim, IServicePrefsOptim, DescriptionServicePrefsOptim, cMasqueClientsTrvEtVlm)

TXiPrefsOptim& TServicePrefsOptim::Xi() const { return *BaseTrv().XiPrefsOptim(); }

void TServicePrefsOptim::Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APrefsOptim);
}

void TServicePrefsOptim::Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) {
  // The stored row is read first: a number without row is refused before
  // anything is written.
  RemplacementSurModele(Xi(), ANumeroPrefsOptim, APrefsOptim);
}

void TServicePrefsOptim::CreerOuModifier(TypePrefsOptim& APrefsOptim) {
  TXiPrefsOptim& table = Xi();
  const TypeListeCardinal existantes =
      table.NumerosPrefsOptimDeRessource(APrefsOptim.NumeroRessource, APrefsOptim.GenreRessource);
  if (existantes.Count() == 0) {
    Creation(table, APrefsOptim);
    return;
  }
  RemplacementSurModele(table, existantes.VersTableau()[0], APrefsOptim);
}

void TServicePrefsOptim::Supprimer(uint32_t ANumeroPrefsOptim) {
  Suppression(Xi(), ANumeroPrefsOptim, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_PrefsOptim_Operations.inc"
