#include "services/people/ImplServiceTrv_RelationPersonnelRessource.h"

#include "base/BaseXiTrv.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/XiClientServeurBase.h"
#include "link/ResultatsServices.h"
#include "platform/Exceptions.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPersonnelRessource, IServiceRelationPersonnelRessource,
                         DescriptionServiceRelationPersonnelRessource, cMasqueClientsTrvEtVlm)

TXiRelationPersonnelRessource& TServiceRelationPersonnelRessource::Xi() const {
  return *BaseTrv().XiRelationPersonnelRessource();
}

void TServiceRelationPersonnelRessource::Creer(uint32_t ANumeroPersonnel, TypeGenreRessource AGenreRessource,
                                               uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationPersonnelRessource& ARelation) {
    ARelation.NumeroPersonnel = ANumeroPersonnel;
    ARelation.GenreRessource = AGenreRessource;
    ARelation.NumeroRessource = ANumeroRessource;
  });
}

IPtr<IResultat> TServiceRelationPersonnelRessource::AffecterLesResourcesAuPersonnel(
    TOpenArray<uint32_t> ATableauRessources, TypeGenreRessource AGenreRessource, uint32_t ANumeroPersonnel,
    TypeOptionOperationTableau AOption) {
  IPtr<IResultat> partiel;
  ResultatBase::CreerResultatModificationTableauPartielle(false, partiel);
  const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(partiel);
  edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(&Xi())));

  TypeEnsembleCardinal lies = Xi().GetRessourcesDePersonnel(ANumeroPersonnel, AGenreRessource);
  TypeEnsembleCardinal voulus;
  voulus.Assigner(ATableauRessources);
  TypeEnsembleCardinal aCreer = voulus;
  aCreer.Difference(lies);
  TypeEnsembleCardinal aSupprimer = lies;
  aSupprimer.Difference(voulus);

  // Each link made or undone counts one success; a failure is recorded
  // under its resource or its link.
  for (const uint32_t ressource : aCreer.VersTableau())
    ElementTableau(*edition, ressource, AOption, Comptage::Succes, Capture::Exceptions, [&] {
      uint32_t cree = 0;
      Creer(ANumeroPersonnel, AGenreRessource, ressource, cree);
      return IPtr<IResultat>();
    });
  for (const uint32_t ressource : aSupprimer.VersTableau()) {
    const uint32_t relation = Xi().GetNumeroRelation(ANumeroPersonnel, AGenreRessource, ressource);
    ElementTableau(*edition, relation, AOption, Comptage::Succes, Capture::Exceptions, [&] {
      Supprimer(relation);
      return IPtr<IResultat>();
    });
  }

  IPtr<IResultat> final;
  edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
  return final;
}

void TServiceRelationPersonnelRessource::Supprimer(uint32_t ANumeroRelationPersonnelRessource) {
  Suppression(Xi(), ANumeroRelationPersonnelRessource, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationPersonnelRessource::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsPersonnelRessource, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsPersonnelRessource,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
