#include "services/meetings/ImplServiceTrv_RelationClasseSessionRencontre.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationClasseSessionRencontre, IServiceRelationClasseSessionRencontre,
                         DescriptionServiceRelationClasseSessionRencontre, cMasqueClientsTrvEtVlm)

TXiRelationClasseSessionRencontre& TServiceRelationClasseSessionRencontre::Xi() const {
  return *BaseTrv().XiRelationClasseSessionRencontre();
}

void TServiceRelationClasseSessionRencontre::Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationClasseSessionRencontre& ARelation) {
    ARelation.NumeroClasse = ANumeroClasse;
    ARelation.NumeroSession = ANumeroSession;
  });
}

void TServiceRelationClasseSessionRencontre::Supprimer(uint32_t ANumeroRelationClasseSessionRencontre) {
  Suppression(Xi(), ANumeroRelationClasseSessionRencontre, Controle::Existence);
}

IPtr<IResultat> TServiceRelationClasseSessionRencontre::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsClasseSessionRencontre, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(),
                          ATableauRelationsClasseSessionRencontre, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
