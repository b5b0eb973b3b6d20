#include "services/meetings/ImplServiceTrv_RelationRencontreResponsable.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationRencontreResponsable, IServiceRelationRencontreResponsable,
                         DescriptionServiceRelationRencontreResponsable, cMasqueClientsTrvEtVlm)

TXiRelationRencontreResponsable& TServiceRelationRencontreResponsable::Xi() const {
  return *BaseTrv().XiRelationRencontreResponsable();
}

void TServiceRelationRencontreResponsable::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationRencontreResponsable& ARelation) {
    ARelation.NumeroRencontre = ANumeroRencontre;
    ARelation.NumeroResponsable = ANumeroResponsable;
  });
}

void TServiceRelationRencontreResponsable::ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                                                               uint32_t ANumeroResponsable) {
  BaseTrv().XiResponsable()->VerifierArticleExiste(ANumeroResponsable, true);
  ModificationChampSansControle(Xi(), ANumeroRelationRencontreResponsable,
                                &TypeRelationRencontreResponsable::NumeroResponsable, ANumeroResponsable);
}

void TServiceRelationRencontreResponsable::Supprimer(uint32_t ANumeroRelationRencontreResponsable) {
  Suppression(Xi(), ANumeroRelationRencontreResponsable, Controle::Existence);
}

IPtr<IResultat> TServiceRelationRencontreResponsable::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsRencontreResponsable, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(),
                          ATableauRelationsRencontreResponsable, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
