#include "services/marks/ImplServiceTrv_RelationEleveJeuCoefficient.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveJeuCoefficient, IServiceRelationEleveJeuCoefficient,
                         DescriptionServiceRelationEleveJeuCoefficient, cMasqueClientsTrvEtVlm)

TXiRelationEleveJeuCoefficient& TServiceRelationEleveJeuCoefficient::Xi() const {
  return *BaseTrv().XiRelationEleveJeuCoefficient();
}

void TServiceRelationEleveJeuCoefficient::Creer(uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient,
                                                uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiJeuCoefficient()->VerifierArticleExiste(ANumeroJeuCoefficient, false);
  base.XiPeriodeNotation()->VerifierArticleExiste(ANumeroPeriodeNotation, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveJeuCoefficient& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    ARelation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
}

void TServiceRelationEleveJeuCoefficient::Modifier(uint32_t ANumeroRelationEleveJeuCoefficient,
                                                   TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) {
  RemplacementSurModele(Xi(), ANumeroRelationEleveJeuCoefficient, ARelationEleveJeuCoefficient);
}

void TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientEleve(uint32_t ANumeroEleve,
                                                                      uint32_t ANumeroJeuCoefficient,
                                                                      uint32_t ANumeroPeriodeNotation) {
  const uint32_t lien = Xi().NumeroRelation(ANumeroEleve, ANumeroPeriodeNotation);
  if (lien == 0) {
    uint32_t cree = 0;
    Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, cree);
  } else if (ANumeroJeuCoefficient == 0) {
    Supprimer(lien);
  } else {
    // A missing set is refused as missing, as the creation refuses it,
    // rather than as a bad reference of the row.
    BaseTrv().XiJeuCoefficient()->VerifierArticleExiste(ANumeroJeuCoefficient, false);
    TypeRelationEleveJeuCoefficient relation;
    Xi().InitialiserArticle(relation);
    relation.NumeroEleve = ANumeroEleve;
    relation.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    Modifier(lien, relation);
  }
}

IPtr<IResultat> TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientTableauEleves(
    TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation,
    TypeOptionOperationTableau AOption) {
  // The elements are pupils: the partial result names them in the pupils'
  // table, so that a failed pupil travels as his own ident.
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, *BaseTrv().XiEleve(), ATableauEleves, AOption,
                          [&](uint32_t AEleve) {
                            ModifierJeuCoefficientEleve(AEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation);
                          });
}

void TServiceRelationEleveJeuCoefficient::Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) {
  Suppression(Xi(), ANumeroRelationEleveJeuCoefficient, Controle::Existence);
}

IPtr<IResultat> TServiceRelationEleveJeuCoefficient::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveJeuCoefficient, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEleveJeuCoefficient,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
