#include "services/forecast/ImplServiceTrv_RelationStructureMatiereMEF.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_StructurePRV.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"
#include "tables/forecast/TableTrv_RelationStructureMatiereMEF.h"
#include "tables/forecast/TableTrv_StructurePRV.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationStructureMatiereMEF, IServiceRelationStructureMatiereMEF,
                         DescriptionServiceRelationStructureMatiereMEF, cMasqueClientsTrvEtVlm)

TXiRelationStructureMatiereMEF& TServiceRelationStructureMatiereMEF::Xi() const {
  return *BaseTrv().XiRelationStructureMatiereMEF();
}

void TServiceRelationStructureMatiereMEF::Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationStructureMatiereMEF& ALien) {
    ALien.NumeroStructure = ANumeroStructure;
    ALien.NumeroRelationMatiereMEF = ANumeroRelation;
  });
}

void TServiceRelationStructureMatiereMEF::DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) {
  Verifier(&Xi(), ANumeroRelationStructureMatiereMEF, Controle::Existence);
  TypeRelationStructureMatiereMEF lien;
  Xi().LireArticle(ANumeroRelationStructureMatiereMEF, lien);
  if (Xi().EstStructureAUneRelation(lien.NumeroStructure))
    Service<IServiceStructurePRV>()->Supprimer(lien.NumeroStructure);
  else
    Supprimer(ANumeroRelationStructureMatiereMEF);
}

void TServiceRelationStructureMatiereMEF::ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF,
                                                            uint32_t ANumeroStructure) {
  BaseTrv().XiStructurePRV()->VerifierArticleExiste(ANumeroStructure, false);
  ModificationChamp(Xi(), ANumeroRelationStructureMatiereMEF, &TypeRelationStructureMatiereMEF::NumeroStructure,
                    ANumeroStructure);
}

void TServiceRelationStructureMatiereMEF::ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                                                     uint32_t ANumeroRelationMatiereMEF) {
  BaseTrv().XiRelationMatiereMEF()->VerifierArticleExiste(ANumeroRelationMatiereMEF, false);
  ModificationChamp(Xi(), ANumeroRelationStructureMatiereMEF,
                    &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF, ANumeroRelationMatiereMEF);
}

void TServiceRelationStructureMatiereMEF::Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) {
  Suppression(Xi(), ANumeroRelationStructureMatiereMEF, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationStructureMatiereMEF_Operations.inc"
