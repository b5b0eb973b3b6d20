#include "services/structure/ImplServiceTrv_RelationPartiesDeClasse.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationPartiesDeClasse, IServiceRelationPartiesDeClasse,
                         DescriptionServiceRelationPartiesDeClasse, cMasqueClientsTrvEtVlm)

TXiRelationPartiesDeClasse& TServiceRelationPartiesDeClasse::Xi() const {
  return *BaseTrv().XiRelationPartiesDeClasse();
}

void TServiceRelationPartiesDeClasse::CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationPartiesDeClasse);
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                            uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationPartiesDeClasse& ARelation) {
    ARelation.NumeroPartie1 = ANumeroPartie1;
    ARelation.NumeroPartie2 = ANumeroPartie2;
    ARelation.Obligatoire = AObligatoire;
  });
}

IPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    TOpenArray<uint32_t> ATableauRelationsPartiesDeClasse, bool AObligatoire, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsPartiesDeClasse,
                          AOption, [&](uint32_t ANumero) { ModifierObligatoire(ANumero, AObligatoire); });
}

IPtr<IResultat> TServiceRelationPartiesDeClasse::ModifierCreationManuelleTableau(
    TOpenArray<uint32_t> ATableauRelationsPartiesDeClasse, bool ACreationManuelle, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsPartiesDeClasse,
                          AOption, [&](uint32_t ANumero) { ModifierCreationManuelle(ANumero, ACreationManuelle); });
}

void TServiceRelationPartiesDeClasse::Lier(uint32_t APartie1, uint32_t APartie2, bool AObligatoire,
                                           bool ACreationManuelle) {
  const uint32_t relation = Xi().NumeroRelation(APartie1, APartie2);
  if (relation != 0) {
    ModifierObligatoire(relation, AObligatoire);
    ModifierCreationManuelle(relation, ACreationManuelle);
    return;
  }
  TypeRelationPartiesDeClasse nouvelle;
  Xi().InitialiserArticle(nouvelle);
  nouvelle.NumeroPartie1 = APartie1;
  nouvelle.NumeroPartie2 = APartie2;
  nouvelle.Obligatoire = AObligatoire;
  nouvelle.CreationManuelle = ACreationManuelle;
  uint32_t cree = 0;
  CreerSurModele(nouvelle, cree);
}

void TServiceRelationPartiesDeClasse::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                     bool AObligatoire, bool ACreationManuelle) {
  TXiPartieDeClasse& parties = *BaseTrv().XiPartieDeClasse();
  parties.VerifierArticleExiste(ANumeroPartie1, false);
  parties.VerifierArticleExiste(ANumeroPartie2, false);
  if (ANumeroPartie1 == ANumeroPartie2) return;
  TypePartieDeClasse partie1;
  TypePartieDeClasse partie2;
  parties.LireArticle(ANumeroPartie1, partie1);
  parties.LireArticle(ANumeroPartie2, partie2);
  // Parts of two classes are never taught together: nothing to link.
  if (partie1.NumeroClasse != partie2.NumeroClasse) return;
  DansTransaction([&] {
    Lier(ANumeroPartie1, ANumeroPartie2, AObligatoire, ACreationManuelle);
    Lier(ANumeroPartie2, ANumeroPartie1, AObligatoire, ACreationManuelle);
  });
}

void TServiceRelationPartiesDeClasse::LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                                             TOpenArray<uint32_t> ATableauPartiesDeClasse,
                                                             bool AObligatoire, bool ACreationManuelle) {
  for (const uint32_t partie : ATableauPartiesDeClasse)
    LierLesParties(ANumeroPartie, partie, AObligatoire, ACreationManuelle);
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
  Suppression(Xi(), ANumeroRelationPartiesDeClasse, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse_Operations.inc"
