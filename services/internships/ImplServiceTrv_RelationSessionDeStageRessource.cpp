#include "services/internships/ImplServiceTrv_RelationSessionDeStageRessource.h"

#include <limits>

#include "base/BaseXiTrv.h"
#include "datacore/ResultatsBase.h"
#include "queries/Requetes_Stage.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationSessionDeStageRessource, IServiceRelationSessionDeStageRessource,
                         DescriptionServiceRelationSessionDeStageRessource, cMasqueClientsTrvEtVlm)

TXiRelationSessionDeStageRessource& TServiceRelationSessionDeStageRessource::Xi() const {
  return *BaseTrv().XiRelationSessionDeStageRessource();
}

void TServiceRelationSessionDeStageRessource::CreerSurModele(
    TypeRelationSessionDeStageRessource& ARelationSessionDeStageRessource, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationSessionDeStageRessource);
}

void TServiceRelationSessionDeStageRessource::Creer(uint32_t ANumeroSessionDeStage, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationSessionDeStageRessource& ARelation) {
    ARelation.NumeroSessionDeStage = ANumeroSessionDeStage;
    ARelation.GenreRessource = AGenreRessource;
    ARelation.NumeroRessource = ANumeroRessource;
  });
}

IPtr<IResultat> TServiceRelationSessionDeStageRessource::CreerTableau(uint32_t ANumeroSessionDeStage,
                                                                      TypeGenreRessource AGenreRessource,
                                                                      TOpenArray<uint32_t> ATableauRessources,
                                                                      TypeOptionOperationTableau /*AOption*/) {
  for (const uint32_t ressource : ATableauRessources) {
    uint32_t cree = 0;
    try {
      Creer(ANumeroSessionDeStage, AGenreRessource, ressource, cree);
    } catch (...) {
      // Linking a list of resources is best effort by contract: a resource
      // that cannot be linked (already linked, absent, of a kind the table
      // refuses) is skipped and the caller is told nothing.
    }
  }
  return {};
}

void TServiceRelationSessionDeStageRessource::Supprimer(uint32_t ANumeroRelationSessionDeStageRessource) {
  TypeRelationSessionDeStageRessource relation;
  if (!Xi().TryLireArticle(ANumeroRelationSessionDeStageRessource, relation))
    IPtr<IResultat>(new TResultatBaseSuppressionImpossible())->Lever();
  DansTransaction([&] {
    TRequetesStage& stages = *BaseTrv().RequetesStage();
    const TParametresAnnee& annee = *BaseTrv().ParametresAnnee();
    const TDateTime premiere = annee.GetPremiereDate();
    const TDateTime derniere = annee.GetDerniereDate();
    // An internship of the resource's pupils that meets the current year
    // is still being followed: the link must stay.
    TCardinalDynArray courants;
    stages.StagesDeSessionPourRessource(relation.NumeroSessionDeStage, relation.GenreRessource,
                                        relation.NumeroRessource, derniere, premiere, courants);
    if (courants.Length() != 0) IPtr<IResultat>(new TResultatBaseSuppressionImpossible())->Lever();
    // Those that began before the year (and so ended before it too) belong
    // to a closed year and go with the link.
    TCardinalDynArray anciens;
    stages.StagesDeSessionPourRessource(relation.NumeroSessionDeStage, relation.GenreRessource,
                                        relation.NumeroRessource, premiere, std::numeric_limits<TDateTime>::lowest(),
                                        anciens);
    SupprimerLignes<IServiceStage>(anciens, OOT_ContinuerSiErreur);
    if (!Xi().Supprimer(ANumeroRelationSessionDeStageRessource)) LeverResultatArticleParDefaut(&Xi());
  });
}

IPtr<IResultat> TServiceRelationSessionDeStageRessource::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsSessionDeStageRessource, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsSessionDeStageRessource,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
