#include "queries/Requetes_Devoir.h"

#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TRequetesDevoir, TRequetesXi, nullptr)

namespace {

// Services refer to one another by idents received from the main server: a
// chain of sons, sub-services and attached services deeper than this is a
// cycle.
constexpr int32_t cRequetesDevoirProfondeurMax = 32;

}  // namespace

TRequetesDevoir::TRequetesDevoir(TXiDevoir* ADevoirs, TXiService* AServices,
                                 TXiRelationDevoirService* ARelationsDevoirService,
                                 TXiRelationPeriodeNotationClasse* ARelationsPeriodeNotationClasse)
    : FDevoirs(ADevoirs),
      FServices(AServices),
      FRelationsDevoirService(ARelationsDevoirService),
      FRelationsPeriodeNotationClasse(ARelationsPeriodeNotationClasse) {}

void TRequetesDevoir::Collecter(uint32_t ANumeroService, uint32_t AOptions, const TypeEnsembleCardinal& AProfesseurs,
                                bool ARelations, TypeEnsembleCardinal& AResultat, int32_t AProfondeur) {
  if (AProfondeur > cRequetesDevoirProfondeurMax) return;
  TypeService service;
  FServices->LireArticle(ANumeroService, service);  // a missing service raises
  if (service.NumeroClasse == 0) {
    for (const uint32_t fils : FServices->NumerosServicesFils(ANumeroService).VersTableau())
      if (fils != ANumeroService) Collecter(fils, AOptions, AProfesseurs, ARelations, AResultat, AProfondeur + 1);
    return;
  }
  bool prendre = true;
  if (AProfesseurs.Count() > 0)
    prendre = FServices->NumerosProfesseursDeService(ANumeroService).Intersecte(AProfesseurs);
  if (prendre) {
    for (const uint32_t relation : FRelationsDevoirService->NumerosRelationsDeService(ANumeroService).VersTableau()) {
      const TypeRelationDevoirService& lien = RecordDe(*FRelationsDevoirService, relation);
      if ((AOptions & cDevoirsSansPeriodesCloturees) != 0 &&
          (FRelationsPeriodeNotationClasse->NotesCloturees(lien.NumeroPeriodeNotationPrincipale, service.NumeroClasse) ||
           FRelationsPeriodeNotationClasse->NotesCloturees(lien.NumeroPeriodeNotationSecondaire, service.NumeroClasse)))
        continue;
      AResultat.Ajouter(ARelations ? relation : lien.NumeroDevoir);
    }
  }
  if (service.GenreService != GS_Matiere) return;
  if ((AOptions & cDevoirsAvecSousServices) != 0)
    for (const uint32_t sous : FServices->NumerosSousServices(ANumeroService).VersTableau())
      if (sous != ANumeroService) Collecter(sous, AOptions, AProfesseurs, ARelations, AResultat, AProfondeur + 1);
  if ((AOptions & cDevoirsAvecServicesRattaches) != 0)
    for (const uint32_t rattache : FServices->NumerosServicesRattaches(ANumeroService).VersTableau())
      if (rattache != ANumeroService)
        Collecter(rattache, AOptions, AProfesseurs, ARelations, AResultat, AProfondeur + 1);
}

void TRequetesDevoir::DevoirsDeService(uint32_t ANumeroService, uint32_t AOptions,
                                       const TypeEnsembleCardinal& AProfesseurs, TypeEnsembleCardinal& ADevoirs) {
  ADevoirs.Vider();
  Collecter(ANumeroService, AOptions, AProfesseurs, false, ADevoirs, 0);
}

void TRequetesDevoir::RelationsDevoirDeService(uint32_t ANumeroService, uint32_t AOptions,
                                               const TypeEnsembleCardinal& AProfesseurs,
                                               TypeEnsembleCardinal& ARelations) {
  ARelations.Vider();
  Collecter(ANumeroService, AOptions, AProfesseurs, true, ARelations, 0);
}

bool TRequetesDevoir::ServiceSansDevoir(uint32_t ANumeroService) {
  if (!FServices->ArticleExiste(ANumeroService)) return true;
  const uint32_t options = FServices->NombreSousServices(ANumeroService) > 0
                               ? (cDevoirsAvecSousServices | cDevoirsAvecServicesRattaches)
                               : 0;
  TypeEnsembleCardinal devoirs;
  DevoirsDeService(ANumeroService, options, TypeEnsembleCardinal(), devoirs);
  return devoirs.Count() == 0;
}
