#include "services/forecast/ImplServiceTrv_RelationMetaMatiereEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMetaMatiereEleve, IServiceRelationMetaMatiereEleve,
                         DescriptionServiceRelationMetaMatiereEleve, cMasqueClientsTrvEtVlm)

TXiRelationMetaMatiereEleve& TServiceRelationMetaMatiereEleve::Xi() const {
  return *BaseTrv().XiRelationMetaMatiereEleve();
}

void TServiceRelationMetaMatiereEleve::Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, false);
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiMatiere()->VerifierArticleExiste(ANumeroMatiere, true);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationMetaMatiereEleve& ARelation) {
    ARelation.NumeroMetaMatiere = ANumeroMetaMatiere;
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroMatiere = ANumeroMatiere;
  });
}

IPtr<IResultat> TServiceRelationMetaMatiereEleve::CreerTableauPourTableauEleve(TOpenArray<uint32_t> ATableauEleves,
                                                                               uint32_t ANumeroMetaMatiere,
                                                                               uint32_t ANumeroMatiere,
                                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, Xi(), ATableauEleves, AOption,
                          [&](uint32_t AEleve) {
                            uint32_t cree = 0;
                            Creer(ANumeroMetaMatiere, AEleve, ANumeroMatiere, cree);
                          });
}

void TServiceRelationMetaMatiereEleve::ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                           uint32_t ANumeroMetaMatiere) {
  BaseTrv().XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, false);
  ModificationChampSansControle(Xi(), ANumeroRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere,
                                ANumeroMetaMatiere);
}

IPtr<IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiereTableau(
    TOpenArray<uint32_t> ATableauRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationMetaMatiereEleve, AOption,
                          [&](uint32_t ANumero) { ModifierMetaMatiere(ANumero, ANumeroMetaMatiere); });
}

void TServiceRelationMetaMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                       uint32_t ANumeroMatiere) {
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, true);
  ModificationChampSansControle(Xi(), ANumeroRelationMetaMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMatiere,
                                ANumeroMatiere);
}

void TServiceRelationMetaMatiereEleve::Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) {
  Suppression(Xi(), ANumeroRelationMetaMatiereEleve, Controle::Existence);
}

IPtr<IResultat> TServiceRelationMetaMatiereEleve::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationMetaMatiereEleve, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationMetaMatiereEleve, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
