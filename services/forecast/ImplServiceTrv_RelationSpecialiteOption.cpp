#include "services/forecast/ImplServiceTrv_RelationSpecialiteOption.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_Option.h"
#include "tables/forecast/TableTrv_RelationOptionEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationSpecialiteOption, IServiceRelationSpecialiteOption,
                         DescriptionServiceRelationSpecialiteOption, cMasqueClientsTrvEtVlm)

TXiRelationSpecialiteOption& TServiceRelationSpecialiteOption::Xi() const {
  return *BaseTrv().XiRelationSpecialiteOption();
}

void TServiceRelationSpecialiteOption::Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite,
                                             uint32_t& ANumeroCree) {
  BaseTrv().XiOption()->VerifierArticleExiste(ANumeroOption, false);
  BaseTrv().XiSpecialite()->VerifierArticleExiste(ANumeroSpecialite, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationSpecialiteOption& ARelation) {
    ARelation.NumeroOption = ANumeroOption;
    ARelation.NumeroSpecialite = ANumeroSpecialite;
  });
}

void TServiceRelationSpecialiteOption::Supprimer(uint32_t ANumeroRelationSpecialiteOption) {
  SuppressionEnCascade(Xi(), ANumeroRelationSpecialiteOption, Controle::Existence, [&] {
    TCardinalDynArray etablissements;
    BaseTrv().XiRelationOptionEtablissement()->NumerosRelationsDeRelationSpecialiteOption(
        ANumeroRelationSpecialiteOption, etablissements);
    if (etablissements.Length() != 0)
      Service<IServiceRelationOptionEtablissement>()->SupprimerTableau(etablissements, OOT_AnnulerSiErreur);
  });
}
