#include "queries/Requetes_Competence.h"

#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_Autorisation.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"

MK_DEFINIR_CLASSE(TRequetesCompetence, TRequetesXi, nullptr)

namespace {

void CompetenceAjouterAbsent(TypeListeCardinal& AListe, uint32_t ANumero) {
  if (!AListe.Contient(ANumero)) AListe.Ajouter(ANumero);
}

}  // namespace

TRequetesCompetence::TRequetesCompetence(
    TXiPalier* APaliers, TXiPilierDeCompetence* APiliers, TXiRelationPalierPilierDeCompetence* ARelationsPalierPilier,
    TXiCompetence* ACompetences, TXiSousItem* ASousItems, TXiClasse* AClasses, TXiNiveau* ANiveaux,
    TXiRelationClassePilierDeCompetence* ARelationsClassePilier,
    TXiRelationElevePilierDeCompetence* ARelationsElevePilier, TXiEvaluation* AEvaluations,
    TXiRelationEvaluationSousItem* ARelationsEvaluationSousItem, TXiEvaluationHistorique* AEvaluationsHistoriques,
    TXiRelationEvaluationEleve* ARelationsEvaluationEleve, TXiService* AServices, TXiMetaMatiere* AMetaMatieres,
    TXiInfosBrevetEleve* AInfosBrevetEleve, TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
    TRequetesEleveVlm* ARequetesEleve, TRequetesGroupeVlm* ARequetesGroupe,
    TRequetesAutorisation* ARequetesAutorisation, TRequetesServiceNotation* ARequetesServiceNotation,
    TRequetesEquipePedagogique* ARequetesEquipePedagogique)
    : FPaliers(APaliers),
      FPiliers(APiliers),
      FRelationsPalierPilier(ARelationsPalierPilier),
      FCompetences(ACompetences),
      FSousItems(ASousItems),
      FClasses(AClasses),
      FNiveaux(ANiveaux),
      FRelationsClassePilier(ARelationsClassePilier),
      FRelationsElevePilier(ARelationsElevePilier),
      FEvaluations(AEvaluations),
      FRelationsEvaluationSousItem(ARelationsEvaluationSousItem),
      FEvaluationsHistoriques(AEvaluationsHistoriques),
      FRelationsEvaluationEleve(ARelationsEvaluationEleve),
      FServices(AServices),
      FMetaMatieres(AMetaMatieres),
      FInfosBrevetEleve(AInfosBrevetEleve),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FRequetesEleve(ARequetesEleve),
      FRequetesGroupe(ARequetesGroupe),
      FRequetesAutorisation(ARequetesAutorisation),
      FRequetesServiceNotation(ARequetesServiceNotation),
      FRequetesEquipePedagogique(ARequetesEquipePedagogique) {}

// ---------------------------------------------------------------- helpers

bool TRequetesCompetence::EstPilierLVE(uint32_t ANumeroPilier) const {
  // EstPilierLVE answers True for 0 when the base lacks the pillar.
  return ANumeroPilier != 0 && FPiliers->EstPilierLVE(ANumeroPilier);
}

bool TRequetesCompetence::PilierDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                         uint32_t ANumeroPalier) const {
  return ANumeroClasse != 0 && FRelationsClassePilier->NumeroRelation(ANumeroClasse, ANumeroPilier, ANumeroPalier) != 0;
}

bool TRequetesCompetence::PilierDeService(uint32_t ANumeroService, uint32_t ANumeroPilier,
                                          uint32_t ANumeroPalier) const {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr) return false;
  if (service->NumeroClasse != 0) return PilierDeClasse(service->NumeroClasse, ANumeroPilier, ANumeroPalier);
  return EstPilierDeGroupe(service->NumeroGroupe, ANumeroPilier, ANumeroPalier);
}

void TRequetesCompetence::ClassesDeGroupe(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AClasses) const {
  AClasses.Vider();
  if (ANumeroGroupe == 0) return;
  FRequetesGroupe->ClassesDesElevesDeGroupeSurAnnee(ANumeroGroupe, AClasses);
}

void TRequetesCompetence::ElevesDeGroupeSurAnnee(uint32_t ANumeroGroupe, TypeEnsembleCardinal& AEleves) const {
  AEleves.Vider();
  if (ANumeroGroupe == 0) return;
  FRequetesEleve->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, ANumeroGroupe, 0, AEleves);
}

// ------------------------------------------ pillars of levels, classes, groups

void TRequetesCompetence::RelationsPalierPilierDeNiveau(uint32_t ANumeroNiveau, TypeListeCardinal& ARelations) const {
  ARelations.Vider();
  if (ANumeroNiveau == 0) return;
  uint32_t palier = 0;
  if (FNiveaux->EstNiveauCollege(ANumeroNiveau))
    palier = FPaliers->NumeroPalierP3();
  else if (FNiveaux->EstNiveauLycee(ANumeroNiveau))
    palier = FPaliers->NumeroPalierP2();
  if (palier == 0) return;
  for (const uint32_t relation : FRelationsPalierPilier->NumerosRelationsDePalier(palier))
    CompetenceAjouterAbsent(ARelations, relation);
}

void TRequetesCompetence::RelationsPalierPilierDeClasse(uint32_t ANumeroClasse,
                                                        TypeEnsembleCardinal& ARelations) const {
  ARelations.Vider();
  if (ANumeroClasse == 0) return;
  const TypeListeCardinal liens = FRelationsClassePilier->NumerosRelationsDeClasse(ANumeroClasse);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const TypeRelationClassePilierDeCompetence& lien = RecordDe(*FRelationsClassePilier, liens.Element(i));
    const uint32_t relation = FRelationsPalierPilier->NumeroRelation(lien.NumeroPalier, lien.NumeroPilierDeCompetence);
    if (relation != 0) ARelations.Ajouter(relation);
  }
}

bool TRequetesCompetence::EstPilierDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                            uint32_t ANumeroPalier) const {
  if (ANumeroGroupe == 0 || ANumeroPilier == 0) return false;
  TypeEnsembleCardinal classes;
  ClassesDeGroupe(ANumeroGroupe, classes);
  for (int32_t i = 0; i < classes.Count(); ++i)
    if (PilierDeClasse(classes.Element(i), ANumeroPilier, ANumeroPalier)) return true;
  return false;
}

void TRequetesCompetence::RelationsClassePilierDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                                        TypeListeCardinal& ARelations) const {
  ARelations.Vider();
  if (ANumeroPilier == 0) return;
  TypeEnsembleCardinal classes;
  ClassesDeGroupe(ANumeroGroupe, classes);
  for (int32_t i = 0; i < classes.Count(); ++i)
    ARelations.AjouterListe(FRelationsClassePilier->NumerosRelationsDeClasseEtPilier(classes.Element(i), ANumeroPilier));
}

bool TRequetesCompetence::EleveAItemsDuPilier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier) const {
  TypeListeCardinal relations;
  RelationsClassePilierDeGroupe(ANumeroGroupe, ANumeroPilier, relations);
  return relations.Count() > 0;
}

void TRequetesCompetence::RelationsPilierDesClassesDeGroupe(uint32_t ANumeroGroupe,
                                                            TypeListeCardinal& ARelations) const {
  ARelations.Vider();
  TypeEnsembleCardinal classes;
  ClassesDeGroupe(ANumeroGroupe, classes);
  for (int32_t i = 0; i < classes.Count(); ++i)
    ARelations.AjouterListe(FRelationsClassePilier->NumerosRelationsDeClasse(classes.Element(i)));
}

bool TRequetesCompetence::GroupeAPiliers(uint32_t ANumeroGroupe) const {
  TypeListeCardinal relations;
  RelationsPilierDesClassesDeGroupe(ANumeroGroupe, relations);
  return relations.Count() > 0;
}

bool TRequetesCompetence::EstPalierP2EtPilierMATH(uint32_t ANumeroPalier, uint32_t ANumeroPilier) const {
  return FPaliers->EstPalierP2(ANumeroPalier) && ANumeroPilier != 0 && FPiliers->EstPilierMATH(ANumeroPilier);
}

// ------------------------------------------------------- rights on pillars

void TRequetesCompetence::PiliersSaisissablesParProfesseur(uint32_t ANumeroProfesseur, uint32_t ANumeroService,
                                                           uint32_t ANumeroPalier, TypeListeCardinal& APiliers) const {
  APiliers.Vider();
  if (!FServices->ArticleExiste(ANumeroService)) return;
  for (const uint32_t pilier : FRelationsPalierPilier->NumerosPiliersDePalier(ANumeroPalier)) {
    if (ANumeroProfesseur != 0 && !FRequetesAutorisation->ProfesseurPeutSaisirPilier(ANumeroProfesseur, pilier))
      continue;
    if (!PilierDeService(ANumeroService, pilier, ANumeroPalier)) continue;
    if (EstPilierLVE(pilier) && !FServices->EstServiceDeLVE(ANumeroService)) continue;
    APiliers.Ajouter(pilier);
  }
}

void TRequetesCompetence::PiliersAccessiblesAuPersonnel(uint32_t ANumeroPersonnel, uint32_t ANumeroRessource,
                                                        TypeGenreRessource AGenreRessource, uint32_t ANumeroPalier,
                                                        TypeListeCardinal& APiliers) const {
  APiliers.Vider();
  if (AGenreRessource != TypeGenreRessource::Groupe && AGenreRessource != TypeGenreRessource::Classe) return;
  for (const uint32_t pilier : FRelationsPalierPilier->NumerosPiliersDePalier(ANumeroPalier)) {
    if (!FRequetesAutorisation->PersonnelAccedePilier(ANumeroPersonnel, pilier)) continue;
    const bool applique = AGenreRessource == TypeGenreRessource::Groupe ? EstPilierDeGroupe(ANumeroRessource, pilier, ANumeroPalier)
                                                    : PilierDeClasse(ANumeroRessource, pilier, ANumeroPalier);
    if (!applique) continue;
    if (EstPilierLVE(pilier)) {
      TypeListeCardinal services;
      if (AGenreRessource == TypeGenreRessource::Groupe)
        ServicesDeValidationsDeGroupe(ANumeroRessource, ANumeroPalier, false, services);
      else
        ServicesDeValidationsDeClasse(ANumeroRessource, ANumeroPalier, false, services);
      bool avecMatiere = false;
      for (int32_t i = 0; i < services.Count() && !avecMatiere; ++i)
        avecMatiere = FServices->EstServiceDeMatiere(services.Element(i));
      if (!avecMatiere) continue;
    }
    APiliers.Ajouter(pilier);
  }
}

void TRequetesCompetence::AjouterServicesDeValidations(const TypeListeCardinal& AServicesEleve, bool AGroupeSeul,
                                                       bool ASansClasseEtGroupe, TypeListeCardinal& AServices) const {
  for (int32_t i = 0; i < AServicesEleve.Count(); ++i) {
    uint32_t service = AServicesEleve.Element(i);
    if (FServices->EstServiceDeGroupeDeClasse(service)) {
      if (ASansClasseEtGroupe) continue;
      if (AGroupeSeul) service = FServices->NumeroServiceDeGroupeSeul(service);
    }
    if (service != 0) CompetenceAjouterAbsent(AServices, service);
  }
}

void TRequetesCompetence::AjouterServicesCompetencesDEleves(const TypeEnsembleCardinal& AEleves,
                                                            TypeListeCardinal& AServices) const {
  for (int32_t i = 0; i < AEleves.Count(); ++i) {
    const TypeListeCardinal relations = FRelationsElevePilier->NumerosRelationsDEleve(AEleves.Element(i));
    for (int32_t j = 0; j < relations.Count(); ++j) {
      TypeRelationElevePilierDeCompetence relation;
      if (!FRelationsElevePilier->TryLireArticle(relations.Element(j), relation) || relation.NumeroService == 0 ||
          AServices.Contient(relation.NumeroService))
        continue;
      AServices.Ajouter(relation.NumeroService);
    }
  }
}

void TRequetesCompetence::ServicesCompetencesDeClasse(uint32_t ANumeroClasse, TypeListeCardinal& AServices) const {
  AServices.Vider();
  if (ANumeroClasse == 0) return;
  TypeEnsembleCardinal eleves;
  FRequetesEleve->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, eleves);
  AjouterServicesCompetencesDEleves(eleves, AServices);
}

void TRequetesCompetence::ServicesCompetencesDeGroupe(uint32_t ANumeroGroupe, TypeListeCardinal& AServices) const {
  AServices.Vider();
  if (ANumeroGroupe == 0) return;
  TypeEnsembleCardinal eleves;
  ElevesDeGroupeSurAnnee(ANumeroGroupe, eleves);
  AjouterServicesCompetencesDEleves(eleves, AServices);
}

void TRequetesCompetence::ServicesDeValidationsDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPalier,
                                                        bool ASansClasseEtGroupe, TypeListeCardinal& AServices) const {
  AServices.Vider();
  if (ANumeroClasse == 0) return;
  TypeEnsembleCardinal eleves;
  FRequetesEleve->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i)
    AjouterServicesDeValidations(FRelationsElevePilier->NumerosServicesLVEDElevePalier(eleves.Element(i), ANumeroPalier),
                                 false, ASansClasseEtGroupe, AServices);
}

void TRequetesCompetence::ServicesDeValidationsDeClasse(uint32_t ANumeroClasse, bool ASansClasseEtGroupe,
                                                        TypeListeCardinal& AServices) const {
  AServices.Vider();
  if (ANumeroClasse == 0) return;
  TypeEnsembleCardinal eleves;
  FRequetesEleve->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i)
    AjouterServicesDeValidations(FRelationsElevePilier->NumerosServicesLVEDEleve(eleves.Element(i)), false,
                                 ASansClasseEtGroupe, AServices);
}

void TRequetesCompetence::ServicesDeValidationsDeGroupe(uint32_t ANumeroGroupe, uint32_t ANumeroPalier,
                                                        bool AGroupeSeul, TypeListeCardinal& AServices) const {
  AServices.Vider();
  const uint32_t pilierLVE = FPiliers->GetPilierLVE();
  if (pilierLVE == 0) return;
  TypeEnsembleCardinal eleves;
  ElevesDeGroupeSurAnnee(ANumeroGroupe, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    if (!PilierDeClasse(FRequetesEleve->DerniereClasseDEleveSurAnnee(eleve), pilierLVE, ANumeroPalier)) continue;
    AjouterServicesDeValidations(FRelationsElevePilier->NumerosServicesLVEDElevePalier(eleve, ANumeroPalier),
                                 AGroupeSeul, false, AServices);
  }
}

void TRequetesCompetence::ServicesDeValidationsDeGroupe(uint32_t ANumeroGroupe, bool AGroupeSeul,
                                                        TypeListeCardinal& AServices) const {
  AServices.Vider();
  const uint32_t pilierLVE = FPiliers->GetPilierLVE();
  if (pilierLVE == 0) return;
  TypeEnsembleCardinal eleves;
  ElevesDeGroupeSurAnnee(ANumeroGroupe, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t eleve = eleves.Element(i);
    const uint32_t classe = FRequetesEleve->DerniereClasseDEleveSurAnnee(eleve);
    if (classe == 0 || !FRelationsClassePilier->ClasseAvecPilier(classe, pilierLVE)) continue;
    AjouterServicesDeValidations(FRelationsElevePilier->NumerosServicesLVEDEleve(eleve), AGroupeSeul, false,
                                 AServices);
  }
}

void TRequetesCompetence::ElevesDePilierDeClasse(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                                 uint32_t ANumeroPalier, TypeListeCardinal& AEleves) const {
  AEleves.Vider();
  if (!PilierDeClasse(ANumeroClasse, ANumeroPilier, ANumeroPalier)) return;
  TypeEnsembleCardinal eleves;
  FRequetesEleve->ElevesDeClassePrincipaleSurAnnee(ANumeroClasse, eleves);
  AEleves.Assigner(eleves.VersTableau());
}

void TRequetesCompetence::ElevesDeGroupeAvecPilier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                                   uint32_t ANumeroPalier, TypeListeCardinal& AEleves) const {
  AEleves.Vider();
  if (ANumeroPilier == 0) return;
  TypeEnsembleCardinal eleves;
  ElevesDeGroupeSurAnnee(ANumeroGroupe, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i)
    if (PilierDeClasse(FRequetesEleve->DerniereClasseDEleveSurAnnee(eleves.Element(i)), ANumeroPilier, ANumeroPalier))
      AEleves.Ajouter(eleves.Element(i));
}

void TRequetesCompetence::ElevesDeGroupeAvecPilierSansPalier(uint32_t ANumeroGroupe, uint32_t ANumeroPilier,
                                                             TypeListeCardinal& AEleves) const {
  AEleves.Vider();
  if (ANumeroPilier == 0) return;
  TypeEnsembleCardinal eleves;
  ElevesDeGroupeSurAnnee(ANumeroGroupe, eleves);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t classe = FRequetesEleve->DerniereClasseDEleveSurAnnee(eleves.Element(i));
    if (classe != 0 && FRelationsClassePilier->ClasseAvecPilier(classe, ANumeroPilier)) AEleves.Ajouter(eleves.Element(i));
  }
}

bool TRequetesCompetence::MetaMatiereDuService(uint32_t ANumeroService, TypeMetaMatiere& AMetaMatiere) const {
  AMetaMatiere = TypeMetaMatiere{};
  if (ANumeroService == 0) return false;
  const TypeMetaMatiere* meta = RecordSiExiste(*FMetaMatieres, FServices->NumeroMetaMatiereDeService(ANumeroService));
  if (meta == nullptr) return false;
  AMetaMatiere = *meta;
  return true;
}

// ------------------------------------------------------------ entry tests

bool TRequetesCompetence::ProfesseurPeutSaisirEvaluations(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier,
                                                          uint32_t ANumeroService) const {
  if (ANumeroProfesseur == 0 || ANumeroPilier == 0 || ANumeroService == 0) return false;
  return FRequetesAutorisation->ProfesseurPeutSaisirPilier(ANumeroProfesseur, ANumeroPilier) &&
         FRequetesAutorisation->ProfesseurSaisirEvaluations(ANumeroProfesseur) &&
         FServices->EstProfesseurDuService(ANumeroService, ANumeroProfesseur);
}

bool TRequetesCompetence::ProfesseurPeutValiderItems(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier,
                                                     uint32_t ANumeroClasse) const {
  if (ANumeroProfesseur == 0 || ANumeroPilier == 0 || ANumeroClasse == 0) return false;
  return FRequetesAutorisation->ProfesseurPeutSaisirPilier(ANumeroProfesseur, ANumeroPilier) &&
         (FClasses->EstProfesseurPrincipal(ANumeroClasse, ANumeroProfesseur, 0) ||
          FRequetesAutorisation->ProfesseurValiderItems(ANumeroProfesseur));
}

bool TRequetesCompetence::ProfesseurPeutValiderCompetences(uint32_t ANumeroProfesseur, uint32_t ANumeroPilier,
                                                           uint32_t ANumeroClasse) const {
  if (ANumeroProfesseur == 0 || ANumeroPilier == 0 || ANumeroClasse == 0) return false;
  return FRequetesAutorisation->ProfesseurPeutSaisirPilier(ANumeroProfesseur, ANumeroPilier) &&
         (FClasses->EstProfesseurPrincipal(ANumeroClasse, ANumeroProfesseur, 0) ||
          FRequetesAutorisation->ProfesseurValiderCompetences(ANumeroProfesseur));
}

bool TRequetesCompetence::PersonnelPeutSaisirEvaluations(uint32_t ANumeroPersonnel, uint32_t ANumeroEvaluation,
                                                         uint32_t ANumeroPilier) const {
  if (ANumeroPersonnel == 0 || ANumeroEvaluation == 0 || ANumeroPilier == 0) return false;
  const TypeEvaluation* evaluation = RecordSiExiste(*FEvaluations, ANumeroEvaluation);
  return evaluation != nullptr && evaluation->GenreIndividu == tGI_Personnel &&
         evaluation->NumeroIndividu == ANumeroPersonnel &&
         FRequetesAutorisation->PersonnelAccedePilier(ANumeroPersonnel, ANumeroPilier) &&
         FRequetesAutorisation->PersonnelSaisirEvaluations(ANumeroPersonnel);
}

bool TRequetesCompetence::PersonnelPeutValiderItems(uint32_t ANumeroPersonnel, uint32_t ANumeroPilier) const {
  if (ANumeroPersonnel == 0 || ANumeroPilier == 0) return false;
  return FRequetesAutorisation->PersonnelAccedePilier(ANumeroPersonnel, ANumeroPilier) &&
         FRequetesAutorisation->PersonnelValiderItems(ANumeroPersonnel);
}

bool TRequetesCompetence::PersonnelPeutValiderCompetences(uint32_t, uint32_t) const { return false; }

bool TRequetesCompetence::EleveAPilierValide(uint32_t ANumeroEleve, uint32_t ANumeroProfesseur, int32_t AMode,
                                             uint32_t ANumeroPilier) const {
  if (ANumeroEleve == 0 || ANumeroPilier == 0) return false;
  if (!FRelationsElevePilier->NumerosPiliersDEleve(ANumeroEleve).Contient(ANumeroPilier)) return false;
  if (AMode == 3 && ANumeroProfesseur != 0)
    return FRequetesAutorisation->ProfesseurPeutSaisirPilier(ANumeroProfesseur, ANumeroPilier);
  return true;
}

// ------------------------------------------------------------ evaluations

void TRequetesCompetence::EvaluationsDeServiceAvecLien(uint32_t ANumeroService, uint32_t ANumeroSousItem,
                                                       TypeListeCardinal& AEvaluations) const {
  AEvaluations.Vider();
  if (ANumeroService == 0 || ANumeroSousItem == 0) return;
  const TypeListeCardinal evaluations = FEvaluations->NumerosEvaluationsDeService(ANumeroService);
  for (int32_t i = 0; i < evaluations.Count(); ++i)
    if (FRelationsEvaluationSousItem->NumeroRelation(tGE_Evaluation, evaluations.Element(i), ANumeroSousItem, 0) != 0)
      AEvaluations.Ajouter(evaluations.Element(i));
}

void TRequetesCompetence::EvaluationsDIndividuAvecLien(uint32_t ANumeroIndividu, TypeGenreIndividu AGenreIndividu,
                                                       uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                       uint32_t ANumeroSousItem,
                                                       TypeListeCardinal& AEvaluations) const {
  AEvaluations.Vider();
  if (ANumeroIndividu == 0 || ANumeroSousItem == 0) return;
  const TypeListeCardinal evaluations = FEvaluations->NumerosEvaluationsDIndividu(ANumeroIndividu, AGenreIndividu);
  for (int32_t i = 0; i < evaluations.Count(); ++i) {
    const uint32_t numero = evaluations.Element(i);
    const TypeEvaluation& evaluation = RecordDe(*FEvaluations, numero);
    if (evaluation.GenreRessource != AGenreRessource || evaluation.NumeroRessource != ANumeroRessource) continue;
    if (FRelationsEvaluationSousItem->NumeroRelation(tGE_Evaluation, numero, ANumeroSousItem, 0) != 0)
      AEvaluations.Ajouter(numero);
  }
}

void TRequetesCompetence::EvaluationsSansLien(TypeGenreEvaluation AGenreEvaluation, const TypeListeCardinal& AListe,
                                              int32_t ADernier, TypeListeCardinal& AEvaluations) const {
  AEvaluations.Vider();
  for (int32_t i = 0; i <= ADernier && i < AListe.Count(); ++i) {
    const uint32_t evaluation = AListe.Element(i);
    if (FRelationsEvaluationSousItem->NumerosRelationsDEvaluation(evaluation, AGenreEvaluation).Count() == 0)
      AEvaluations.Ajouter(evaluation);
  }
}

bool TRequetesCompetence::EvaluationConcerneRessource(uint32_t ANumeroEvaluation, uint32_t ANumeroService) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*FEvaluations, ANumeroEvaluation);
  return evaluation != nullptr && (ANumeroService == 0 || evaluation->NumeroService == ANumeroService);
}

bool TRequetesCompetence::EvaluationConcerneClasseOuGroupe(uint32_t ANumeroEvaluation, uint32_t ANumeroService,
                                                           TypeGenreRessource AGenreRessource,
                                                           uint32_t ANumeroRessource, bool AAvecGroupes) const {
  if (!EvaluationConcerneRessource(ANumeroEvaluation, ANumeroService) || ANumeroRessource == 0) return false;
  if (AGenreRessource == TypeGenreRessource::Groupe) return FEvaluations->NumeroGroupeDEvaluation(ANumeroEvaluation) == ANumeroRessource;
  if (AGenreRessource != TypeGenreRessource::Classe) return false;
  if (FEvaluations->NumeroClasseDEvaluation(ANumeroEvaluation) == ANumeroRessource) return true;
  if (!AAvecGroupes) return false;
  const uint32_t groupe = FEvaluations->NumeroGroupeDEvaluation(ANumeroEvaluation);
  if (groupe == 0) return false;
  TypeEnsembleCardinal groupes;
  FRequetesGroupe->GroupesDesElevesDeClasseSurAnnee(ANumeroRessource, groupes);
  return groupes.Contient(groupe);
}

bool TRequetesCompetence::EleveConcerneParEvaluation(uint32_t ANumeroEvaluation, uint32_t ANumeroEleve) const {
  const TypeEvaluation* evaluation = RecordSiExiste(*FEvaluations, ANumeroEvaluation);
  if (evaluation == nullptr || ANumeroEleve == 0) return false;
  const TDateTime date = evaluation->DateValidation;
  const uint32_t classe = FEvaluations->NumeroClasseDEvaluation(ANumeroEvaluation);
  if (classe != 0 && FRequetesEleve->EstEleveDeClasseALaDate(ANumeroEleve, classe, date)) return true;
  const uint32_t groupe = FEvaluations->NumeroGroupeDEvaluation(ANumeroEvaluation);
  return groupe != 0 && FRequetesEleve->EleveDansGroupeALaDate(ANumeroEleve, groupe, date);
}

void TRequetesCompetence::EvaluationsDeLiens(const TypeEnsembleCardinal& ALiens, uint32_t ANumeroService,
                                             TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                             bool AAvecGroupes, TypeEnsembleCardinal& AEvaluations) const {
  AEvaluations.Vider();
  for (int32_t i = 0; i < ALiens.Count(); ++i) {
    const uint32_t evaluation = FRelationsEvaluationSousItem->NumeroEvaluationDeRelation(ALiens.Element(i));
    if (EvaluationConcerneClasseOuGroupe(evaluation, ANumeroService, AGenreRessource, ANumeroRessource, AAvecGroupes))
      AEvaluations.Ajouter(evaluation);
  }
}

void TRequetesCompetence::EvaluationsDeSousItem(uint32_t ANumeroSousItem, uint32_t ANumeroService,
                                                TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                bool AAvecGroupes, TypeEnsembleCardinal& AEvaluations) const {
  AEvaluations.Vider();
  if (ANumeroSousItem == 0) return;
  EvaluationsDeLiens(FRelationsEvaluationSousItem->NumerosRelationsDeSousItemEtGenre(tGE_Evaluation, ANumeroSousItem),
                     ANumeroService, AGenreRessource, ANumeroRessource, AAvecGroupes, AEvaluations);
}

void TRequetesCompetence::EvaluationsDeCompetence(uint32_t ANumeroCompetence, uint32_t ANumeroService,
                                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                  bool AAvecGroupes, TypeEnsembleCardinal& AEvaluations) const {
  AEvaluations.Vider();
  if (ANumeroCompetence == 0) return;
  EvaluationsDeLiens(
      FRelationsEvaluationSousItem->NumerosRelationsDeCompetenceEtGenre(tGE_Evaluation, ANumeroCompetence),
      ANumeroService, AGenreRessource, ANumeroRessource, AAvecGroupes, AEvaluations);
}

void TRequetesCompetence::ClassesDeResultats(uint32_t ANumeroRelation, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                             TypeEnsembleCardinal& AClasses) const {
  AClasses.Vider();
  TypeGenreEvaluation genre = tGE_Evaluation;
  uint32_t evaluation = 0;
  if (!FRelationsEvaluationSousItem->GetEvaluationDeRelation(ANumeroRelation, genre, evaluation) ||
      genre != tGE_EvaluationHistorique)
    return;
  const TypeListeCardinal eleves = FRelationsEvaluationEleve->NumerosElevesDeRelationEvaluation(ANumeroRelation);
  for (int32_t i = 0; i < eleves.Count(); ++i) {
    const uint32_t classe = FRequetesEleve->DerniereClasseDEleveSurAnnee(eleves.Element(i));
    if (PilierDeClasse(classe, ANumeroPilier, ANumeroPalier)) AClasses.Ajouter(classe);
  }
}

bool TRequetesCompetence::EvaluationHistoriqueDuService(uint32_t ANumeroEvaluationHistorique,
                                                        uint32_t ANumeroService) const {
  const TypeEvaluationHistorique* evaluation = RecordSiExiste(*FEvaluationsHistoriques, ANumeroEvaluationHistorique);
  if (evaluation == nullptr) return false;
  return ANumeroService == 0 || evaluation->NumeroMatiere == FServices->NumeroMatiereDeService(ANumeroService);
}

void TRequetesCompetence::LiensHistoriquesDePilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                                   uint32_t ANumeroPalier, TypeEnsembleCardinal& AEleves,
                                                   TypeEnsembleCardinal& ALiens) const {
  AEleves.Vider();
  ALiens.Vider();
  TypeListeCardinal eleves;
  ElevesDePilierDeClasse(ANumeroClasse, ANumeroPilier, ANumeroPalier, eleves);
  if (eleves.Count() == 0) return;
  AEleves.AjouterTableau(eleves.VersTableau());
  ALiens = FRelationsEvaluationSousItem->NumerosRelationsDeSousItemsEtGenre(
      tGE_EvaluationHistorique, FSousItems->NumerosSousItemsDePilier(ANumeroPilier, ANumeroPalier));
  ALiens.Union(FRelationsEvaluationSousItem->NumerosRelationsDeCompetencesEtGenre(
      tGE_EvaluationHistorique, FCompetences->NumerosCompetencesDePilier(ANumeroPilier, ANumeroPalier)));
}

void TRequetesCompetence::ResultatsDePilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier, uint32_t ANumeroPalier,
                                            TypeEnsembleCardinal& AResultats) const {
  AResultats.Vider();
  TypeEnsembleCardinal eleves;
  TypeEnsembleCardinal liens;
  LiensHistoriquesDePilier(ANumeroClasse, ANumeroPilier, ANumeroPalier, eleves, liens);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const TypeListeCardinal resultats = FRelationsEvaluationEleve->NumerosRelationsDeRelationEvaluation(liens.Element(i));
    for (int32_t j = 0; j < resultats.Count(); ++j)
      if (eleves.Contient(FRelationsEvaluationEleve->NumeroEleveDeRelation(resultats.Element(j))))
        AResultats.Ajouter(resultats.Element(j));
  }
}

void TRequetesCompetence::LiensDePilierAvecResultats(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                                     uint32_t ANumeroPalier, TypeEnsembleCardinal& ALiens) const {
  ALiens.Vider();
  TypeEnsembleCardinal eleves;
  TypeEnsembleCardinal liens;
  LiensHistoriquesDePilier(ANumeroClasse, ANumeroPilier, ANumeroPalier, eleves, liens);
  for (int32_t i = 0; i < liens.Count(); ++i) {
    const TypeListeCardinal resultats = FRelationsEvaluationEleve->NumerosRelationsDeRelationEvaluation(liens.Element(i));
    for (int32_t j = 0; j < resultats.Count(); ++j)
      if (eleves.Contient(FRelationsEvaluationEleve->NumeroEleveDeRelation(resultats.Element(j)))) {
        ALiens.Ajouter(liens.Element(i));
        break;
      }
  }
}

bool TRequetesCompetence::EvaluationPorteSurRessource(TypeGenreEvaluation AGenreEvaluation,
                                                      uint32_t ANumeroEvaluation, TypeGenreRessource AGenreRessource,
                                                      uint32_t ANumeroRessource) const {
  if (AGenreEvaluation != tGE_Evaluation || ANumeroEvaluation == 0 || ANumeroRessource == 0) return false;
  if (AGenreRessource != TypeGenreRessource::Classe && AGenreRessource != TypeGenreRessource::Groupe) return false;
  const TypeEvaluation* evaluation = RecordSiExiste(*FEvaluations, ANumeroEvaluation);
  if (evaluation == nullptr) return false;
  const TypeListeCardinal piliers =
      FRelationsEvaluationSousItem->NumerosPiliersDEvaluation(AGenreEvaluation, ANumeroEvaluation);
  const uint32_t palier = FRelationsEvaluationSousItem->NumeroPalierDEvaluation(AGenreEvaluation, ANumeroEvaluation);
  if (evaluation->GenreIndividu == tGI_Personnel) {
    const uint32_t personnel = evaluation->NumeroIndividu;
    bool lie = false;
    if (AGenreRessource == TypeGenreRessource::Classe) {
      lie = FRelationsPersonnelRessource->EstLieAClasse(personnel, ANumeroRessource);
    } else {
      TypeEnsembleCardinal classes;
      ClassesDeGroupe(ANumeroRessource, classes);
      for (int32_t i = 0; i < classes.Count() && !lie; ++i)
        lie = FRelationsPersonnelRessource->EstLieAClasse(personnel, classes.Element(i));
    }
    if (!lie) return false;
  }
  for (int32_t i = 0; i < piliers.Count(); ++i) {
    const uint32_t pilier = piliers.Element(i);
    if (AGenreRessource == TypeGenreRessource::Classe ? PilierDeClasse(ANumeroRessource, pilier, palier)
                                  : EstPilierDeGroupe(ANumeroRessource, pilier, palier))
      return true;
  }
  return false;
}

bool TRequetesCompetence::EvaluationPorteSurLVEA2(TypeGenreEvaluation AGenreEvaluation,
                                                  uint32_t ANumeroEvaluation) const {
  const uint32_t pilierLVE = FPiliers->GetPilierLVE();
  if (pilierLVE == 0 || ANumeroEvaluation == 0) return false;
  return FRelationsEvaluationSousItem->NumerosPiliersDEvaluation(AGenreEvaluation, ANumeroEvaluation)
      .Contient(pilierLVE);
}

bool TRequetesCompetence::ServicePorteSurPiliers(uint32_t ANumeroService, uint32_t ANumeroProfesseur,
                                                 const TypeListeCardinal& APiliers, uint32_t ANumeroPalier) const {
  if (!FServices->ArticleExiste(ANumeroService)) return false;
  if (ANumeroProfesseur != 0 && !FServices->EstProfesseurDuService(ANumeroService, ANumeroProfesseur)) return false;
  for (int32_t i = 0; i < APiliers.Count(); ++i)
    if (PilierDeService(ANumeroService, APiliers.Element(i), ANumeroPalier)) return true;
  return false;
}

bool TRequetesCompetence::ServiceDuPersonnelPorteSurPiliers(uint32_t ANumeroService, uint32_t ANumeroPersonnel,
                                                            const TypeListeCardinal& APiliers,
                                                            uint32_t ANumeroPalier) const {
  const TypeService* service = RecordSiExiste(*FServices, ANumeroService);
  if (service == nullptr || ANumeroPersonnel == 0) return false;
  bool lie = false;
  if (service->NumeroClasse != 0) {
    lie = FRelationsPersonnelRessource->EstLieAClasse(ANumeroPersonnel, service->NumeroClasse);
  } else {
    TypeEnsembleCardinal classes;
    ClassesDeGroupe(service->NumeroGroupe, classes);
    for (int32_t i = 0; i < classes.Count() && !lie; ++i)
      lie = FRelationsPersonnelRessource->EstLieAClasse(ANumeroPersonnel, classes.Element(i));
  }
  if (!lie) return false;
  for (int32_t i = 0; i < APiliers.Count(); ++i)
    if (PilierDeService(ANumeroService, APiliers.Element(i), ANumeroPalier)) return true;
  return false;
}
