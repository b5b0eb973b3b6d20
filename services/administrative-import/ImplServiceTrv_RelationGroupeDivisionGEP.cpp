#include "services/administrative-import/ImplServiceTrv_RelationGroupeDivisionGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationGroupeDivisionGEP, IServiceRelationGroupeDivisionGEP,
                         DescriptionServiceRelationGroupeDivisionGEP, cMasqueClientsTrvEtVlm)

TXiRelationGroupeDivisionGEP& TServiceRelationGroupeDivisionGEP::Xi() const {
  return *BaseTrv().XiRelationGroupeDivisionGEP();
}

void TServiceRelationGroupeDivisionGEP::CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              uint32_t ANumeroGroupe, uint32_t ANumeroDivisionSiPasGroupe,
                                              uint32_t ANumeroDivision, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationGroupeDivisionGEP& ARelation) {
    ARelation.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
    // The kind's association gives NumeroGroupe its table: the imported
    // groups for a group's composition, the imported divisions otherwise.
    ARelation.NumeroGroupe =
        AGenreRelationRessourceGEP == tgr_GroupeComposante ? ANumeroGroupe : ANumeroDivisionSiPasGroupe;
    ARelation.NumeroDivision = ANumeroDivision;
  });
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
  Suppression(Xi(), ANumeroRelationGroupeDivisionGEP, Controle::Existence);
}

IPtr<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsGroupeDivisionGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelationsGroupeDivisionGEP,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
