#include "services/marks/ImplServiceTrv_RelationProfMetaMatiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfMetaMatiere, IServiceRelationProfMetaMatiere,
                         DescriptionServiceRelationProfMetaMatiere, cMasqueClientsTrvEtVlm)

TXiRelationProfMetaMatiere& TServiceRelationProfMetaMatiere::Xi() const {
  return *BaseTrv().XiRelationProfMetaMatiere();
}

void TServiceRelationProfMetaMatiere::CreerSurModele(TypeRelationProfMetaMatiere& ARelationProfMetaMatiere,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroMetaMatiere,
                                            uint32_t ANumeroNiveau, uint32_t& ANumeroCree) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    base.XiProfesseur()->VerifierArticleExiste(ANumeroProfesseur, false);
    base.XiMetaMatiere()->VerifierArticleExiste(ANumeroMetaMatiere, false);
    base.XiNiveau()->VerifierArticleExiste(ANumeroNiveau, false);
    ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfMetaMatiere& ARelation) {
      ARelation.NumeroProfesseur = ANumeroProfesseur;
      ARelation.NumeroMetaMatiere = ANumeroMetaMatiere;
      ARelation.NumeroNiveau = ANumeroNiveau;
    });
  });
}

void TServiceRelationProfMetaMatiere::Modifier(uint32_t ANumeroRelationProfMetaMatiere,
                                               TypeRelationProfMetaMatiere& ARelationProfMetaMatiere) {
  RemplacementSurModele(Xi(), ANumeroRelationProfMetaMatiere, ARelationProfMetaMatiere);
}

void TServiceRelationProfMetaMatiere::Supprimer(uint32_t ANumeroRelationProfMetaMatiere) {
  Suppression(Xi(), ANumeroRelationProfMetaMatiere, Controle::Existence);
}

IPtr<IResultat> TServiceRelationProfMetaMatiere::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsProfMetaMatiere, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsProfMetaMatiere,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
