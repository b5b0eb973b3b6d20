#include "services/school-life/Aux_DossiersIncidents.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Dossier.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace DossiersIncidents {

TDateTime EcheancePourLettre(uint32_t ANumeroLettreType) { return ANumeroLettreType > 0 ? 1.0 : 0.0; }

void CreerSuivi(const TServiceLocal& AService, uint32_t AElement, TypeGenreAbsenceRetard AGenre) {
  TypeSuiviAbsenceRetard suivi;
  AService.BaseTrv().XiSuiviAbsenceRetard()->InitialiserArticle(suivi);
  suivi.GenreAbsenceRetard = AGenre;
  suivi.NumeroElement = AElement;
  uint32_t numeroSuivi = 0;
  AService.Service<IServiceSuiviAbsenceRetard>()->Creer(suivi, numeroSuivi);
}

void RetirerDesDossiers(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre) {
  TXiElementDossier& elements = *AService.BaseTrv().XiElementDossier();
  const TCardinalDynArray numeros = elements.NumerosElementsDElement(AElement, AGenre);
  if (numeros.Length() == 0) return;
  // Taken before the elements go: afterwards no file has an only element.
  std::vector<uint32_t> dossiers;
  for (const uint32_t element : numeros)
    if (elements.EstSeulElementDeSonDossier(element)) {
      TypeElementDossier ligne;
      elements.LireArticle(element, ligne);
      dossiers.push_back(ligne.NumeroDossier);
    }
  AService.Service<IServiceElementDossier>()->SupprimerTableau(numeros, OOT_AnnulerSiErreur);
  if (!dossiers.empty()) AService.Service<IServiceDossier>()->SupprimerTableau(dossiers, OOT_AnnulerSiErreur);
}

void SupprimerElementsEtSuivis(const TServiceLocal& AService, uint32_t AElement, TypeGenreElementDossier AGenre,
                               TypeGenreAbsenceRetard AGenreSuivi) {
  TBaseXiTrv& base = AService.BaseTrv();
  const TCardinalDynArray elements = base.XiElementDossier()->NumerosElementsDElement(AElement, AGenre);
  if (elements.Length() > 0)
    AService.Service<IServiceElementDossier>()->SupprimerTableau(elements, OOT_AnnulerSiErreur);
  TCardinalDynArray suivis;
  base.XiSuiviAbsenceRetard()->NumerosSuivisDElement(AElement, AGenreSuivi, suivis);
  if (suivis.Length() > 0) AService.Service<IServiceSuiviAbsenceRetard>()->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
}

}  // namespace DossiersIncidents
