#include "services/people/ImplServiceTrv_RelationInspecteurDiscipline.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_RelationInspecteurDiscipline.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationInspecteurDiscipline, IServiceRelationInspecteurDiscipline,
                         DescriptionServiceRelationInspecteurDiscipline, cMasqueClientsTrvEtVlm)

TXiRelationInspecteurDiscipline& TServiceRelationInspecteurDiscipline::Xi() const {
  return *BaseTrv().XiRelationInspecteurDiscipline();
}

void TServiceRelationInspecteurDiscipline::Creer(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline,
                                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationInspecteurDiscipline& ARelation) {
    ARelation.NumeroInspecteur = ANumeroInspecteur;
    ARelation.NumeroDiscipline = ANumeroDiscipline;
  });
}

IPtr<IResultat> TServiceRelationInspecteurDiscipline::CreerTableau(uint32_t ANumeroInspecteur,
                                                                   TOpenArray<uint32_t> ATableauDisciplines,
                                                                   TypeOptionOperationTableau AOption) {
  BaseTrv().XiInspecteurPedagogique()->VerifierArticleExiste(ANumeroInspecteur, false);
  return OperationTableau(GenreTableau::Creation, Comptage::Succes, *BaseTrv().XiDiscipline(), ATableauDisciplines,
                          AOption, [&](uint32_t ADiscipline) {
                            uint32_t cree = 0;
                            Creer(ANumeroInspecteur, ADiscipline, cree);
                          });
}

void TServiceRelationInspecteurDiscipline::Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) {
  Suppression(Xi(), ANumeroRelationInspecteurDiscipline, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationInspecteurDiscipline::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsInspecteurDiscipline, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsInspecteurDiscipline,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
