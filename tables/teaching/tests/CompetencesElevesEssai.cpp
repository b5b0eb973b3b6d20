#include "tables/teaching/tests/CompetencesElevesEssai.h"

TCompetencesElevesEssai::TCompetencesElevesEssai()
    : Validations(new TXiRelationElevePilierDeCompetence(Services.Eleves.get(), Competences.Niveaux,
                                                         Competences.Paliers, Competences.Piliers,
                                                         Services.Services.get())),
      RelationsClasses(new TXiRelationClassePilierDeCompetence(Services.Classes.get(), Competences.Paliers,
                                                               Competences.Piliers)),
      InfosBrevet(new TXiInfosBrevetEleve(Competences.Avis, Services.Eleves.get(), Competences.Niveaux,
                                          Competences.Paliers, Validations.get())) {
  TXiClientServeur_* const tables[] = {Validations.get(), RelationsClasses.get(), InfosBrevet.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  Competences.CreerPiliersSocle();
  PilierLVE = Competences.Piliers->GetPilierLVE();
  PilierFrancais = Competences.Piliers->GetPilierLANGFRANC();
  PilierMaths = Competences.Piliers->GetPilierMATH();
  P2 = Competences.CreerPalier(u"P2", 2);
  P3 = Competences.CreerPalier(u"P3", 3);
  P4 = Competences.CreerPalier(u"P4", 4);
}

TCompetencesElevesEssai::~TCompetencesElevesEssai() = default;

uint32_t TCompetencesElevesEssai::CreerValidation(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                  uint32_t AService, uint32_t ANiveau,
                                                  const char16_t* AObservation) {
  TypeRelationElevePilierDeCompetence validation;
  Validations->InitialiserArticle(validation);
  validation.NumeroEleve = AEleve;
  validation.NumeroPilierDeCompetence = APilier;
  validation.NumeroPalier = APalier;
  validation.NumeroService = AService;
  validation.NumeroNiveauDAcquisition = ANiveau;
  validation.Observation = AObservation;
  return Validations->Creer(validation);
}

uint32_t TCompetencesElevesEssai::CreerRelationClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
  TypeRelationClassePilierDeCompetence relation;
  RelationsClasses->InitialiserArticle(relation);
  relation.NumeroClasse = AClasse;
  relation.NumeroPilierDeCompetence = APilier;
  relation.NumeroPalier = APalier;
  return RelationsClasses->Creer(relation);
}

uint32_t TCompetencesElevesEssai::CreerInfosBrevet(uint32_t AEleve, uint32_t APalier, uint32_t ARelation,
                                                   uint32_t AEvaluationA2, uint32_t AAvis, uint32_t ANiveauSocle,
                                                   TDateTime ADate) {
  TypeInfosBrevetEleve infos;
  InfosBrevet->InitialiserArticle(infos);
  infos.NumeroEleve = AEleve;
  infos.NumeroPalier = APalier;
  infos.NumeroRelationElevePilier = ARelation;
  infos.EvaluationA2LangueRegionale = AEvaluationA2;
  infos.NumeroAvisChefDEtablissement = AAvis;
  infos.NumeroNiveauDAcquisitionSocle = ANiveauSocle;
  infos.DateAttestationSocle = ADate;
  return InfosBrevet->Creer(infos);
}

uint32_t TCompetencesElevesEssai::CreerServiceLangue(uint32_t AClasse, uint32_t AGroupe, const char16_t* AMatiere) {
  return Services.CreerService(GS_Matiere, Services.CreerMatiere(AMatiere, true), AClasse, AGroupe,
                               Services.CreerProfesseur(AMatiere));
}
