#include "services/marks/ImplServiceTrv_RelationEleveCompetence.h"

#include "base/BaseXiTrv.h"
#include "link/ResultatBaseTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveCompetence, IServiceRelationEleveCompetence,
                         DescriptionServiceRelationEleveCompetence, cMasqueClientsTrvEtVlm)

TXiRelationEleveCompetence& TServiceRelationEleveCompetence::Xi() const {
  return *BaseTrv().XiRelationEleveCompetence();
}

void TServiceRelationEleveCompetence::VerifierReferences(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                                         uint32_t ANumeroRelationElevePilier) const {
  TBaseXiTrv& base = BaseTrv();
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  base.XiCompetence()->VerifierArticleExiste(ANumeroCompetence, false);
  base.XiRelationElevePilierDeCompetence()->VerifierArticleExiste(ANumeroRelationElevePilier, false);
}

void TServiceRelationEleveCompetence::VerifierPilier(uint32_t ANumeroCompetence,
                                                     uint32_t ANumeroRelationElevePilier) const {
  TBaseXiTrv& base = BaseTrv();
  TypeCompetence competence;
  base.XiCompetence()->LireArticle(ANumeroCompetence, competence);
  TypeElementPilierDeCompetence element;
  base.XiElementPilierDeCompetence()->LireArticle(competence.NumeroElementPilierDeCompetence, element);
  TypeRelationElevePilierDeCompetence lien;
  base.XiRelationElevePilierDeCompetence()->LireArticle(ANumeroRelationElevePilier, lien);
  if (element.NumeroPilierDeCompetence != lien.NumeroPilierDeCompetence)
    IPtr<IResultat>(new TResultatErreurLogiqueMetier())->Lever();
}

void TServiceRelationEleveCompetence::CreerSurModele(TypeRelationEleveCompetence& ARelationEleveCompetence,
                                                     uint32_t& ANumeroCree) {
  VerifierReferences(ARelationEleveCompetence.NumeroEleve, ARelationEleveCompetence.NumeroCompetence,
                     ARelationEleveCompetence.NumeroRelationElevePilier);
  VerifierPilier(ARelationEleveCompetence.NumeroCompetence, ARelationEleveCompetence.NumeroRelationElevePilier);
  ANumeroCree = Creation(Xi(), ARelationEleveCompetence);
}

void TServiceRelationEleveCompetence::Creer(uint32_t ANumeroEleve, uint32_t ANumeroCompetence,
                                            uint32_t ANumeroRelationElevePilier, TDateTime ADateEvaluation,
                                            uint32_t ANumeroNiveauDAcquisition, bool AImportee,
                                            TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                            uint32_t& ANumeroCree) {
  VerifierReferences(ANumeroEleve, ANumeroCompetence, ANumeroRelationElevePilier);
  VerifierPilier(ANumeroCompetence, ANumeroRelationElevePilier);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveCompetence& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroCompetence = ANumeroCompetence;
    ARelation.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    ARelation.DateEvaluation = ADateEvaluation;
    ARelation.NumeroNiveauDAcquisition = ANumeroNiveauDAcquisition;
    ARelation.Importee = AImportee;
    ARelation.GenreIndividu = AGenreIndividu;
    ARelation.NumeroIndividu = ANumeroIndividu;
  });
}

IPtr<IResultat> TServiceRelationEleveCompetence::ModifierNiveauDAcquisitionTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveCompetence, uint32_t ANumeroNiveauDAcquisition,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveCompetence,
                          AOption,
                          [&](uint32_t ANumero) { ModifierNiveauDAcquisition(ANumero, ANumeroNiveauDAcquisition); });
}

IPtr<IResultat> TServiceRelationEleveCompetence::ModifierDateEvaluationTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveCompetence, TDateTime ADateEvaluation,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveCompetence,
                          AOption, [&](uint32_t ANumero) { ModifierDateEvaluation(ANumero, ADateEvaluation); });
}

void TServiceRelationEleveCompetence::ModifierIndividu(uint32_t ANumeroRelationEleveCompetence,
                                                       TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu) {
  Modification(Xi(), ANumeroRelationEleveCompetence, [&](TypeRelationEleveCompetence& ARelation) {
    ARelation.GenreIndividu = AGenreIndividu;
    ARelation.NumeroIndividu = ANumeroIndividu;
  });
}

IPtr<IResultat> TServiceRelationEleveCompetence::ModifierIndividuTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveCompetence, TypeGenreIndividu AGenreIndividu,
    uint32_t ANumeroIndividu, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveCompetence,
                          AOption,
                          [&](uint32_t ANumero) { ModifierIndividu(ANumero, AGenreIndividu, ANumeroIndividu); });
}

void TServiceRelationEleveCompetence::CreerListe(
    const TTypeRelationEleveCompetenceDynArray& ATableauRelationsEleveCompetence) {
  for (const TypeRelationEleveCompetence& ligne : ATableauRelationsEleveCompetence) {
    VerifierReferences(ligne.NumeroEleve, ligne.NumeroCompetence, ligne.NumeroRelationElevePilier);
    TypeRelationEleveCompetence record = ligne;
    Creation(Xi(), record);
  }
}

void TServiceRelationEleveCompetence::Supprimer(uint32_t ANumeroRelationEleveCompetence) {
  Suppression(Xi(), ANumeroRelationEleveCompetence, Controle::Existence);
}

IPtr<IResultat> TServiceRelationEleveCompetence::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveCompetence, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEleveCompetence,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveCompetence_Operations.inc"
