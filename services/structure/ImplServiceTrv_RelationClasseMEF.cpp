#include "services/structure/ImplServiceTrv_RelationClasseMEF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_RelationClasseMEF.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClasseMEF, IServiceRelationClasseMEF, DescriptionServiceRelationClasseMEF,
                         cMasqueClientsTrvEtVlm)

TXiRelationClasseMEF& TServiceRelationClasseMEF::Xi() const { return *BaseTrv().XiRelationClasseMEF(); }

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationClasseMEF);
}

void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClasseMEF& ARelation) {
    ARelation.NumeroClasse = ANumeroClasse;
    ARelation.NumeroMEF = ANumeroMEF;
  });
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
  Suppression(Xi(), ANumeroRelationClasseMEF, Controle::Existence);
}

IPtr<IResultat> TServiceRelationClasseMEF::SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                                            TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
