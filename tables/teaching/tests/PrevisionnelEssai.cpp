#include "tables/teaching/tests/PrevisionnelEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TypeDuree HeuresPrevisionnelEssai(double ANombre) { return TypeDuree::DepuisReel(ANombre / 24); }

TPrevisionnelEssai::TPrevisionnelEssai()
    : Previsionnel(new TParametresPrevisionnel()),
      Niveaux(new TXiNiveau()),
      DisciplinesGEP(new TXiDisciplineGEP()),
      Disciplines(new TXiDiscipline(DisciplinesGEP.get())),
      Matieres(new TXiMatiere(Previsionnel.get(), nullptr, Disciplines.get())),
      Ponderations(new TXiPonderation()),
      MEF(new TXiMEF(Previsionnel.get(), nullptr, Niveaux.get())),
      Alignements(new TXiAlignementPrevisionnel(Matieres.get())),
      AlignementsMatieres(new TXiAlignementMatierePrevisionnel(Alignements.get(), Matieres.get())),
      ClassesPrev(new TXiClassePrev(Niveaux.get())),
      Services(new TXiServicePrevisionnel(AlignementsMatieres.get(), ClassesPrev.get(), Disciplines.get(),
                                          Matieres.get(), Ponderations.get())),
      Cours(new TXiCoursPrevisionnel(Alignements.get(), Niveaux.get(), Services.get())),
      ClassesPrevMEF(new TXiRelationClassePrevMEF(ClassesPrev.get(), MEF.get())),
      RelationsMatiereMEF(new TXiRelationMatiereMEF(Previsionnel.get(), Disciplines.get(), Matieres.get(), MEF.get(),
                                                    Ponderations.get())),
      RelationsRelations(new TXiRelationRelationsMatiereMEF(RelationsMatiereMEF.get())),
      ServicesMatiereMEF(new TXiRelationServicePrevisionnelMatiereMEF(RelationsMatiereMEF.get(), Services.get())) {
  Previsionnel->Initialiser();
  MatiereVide = CreerMatiere(u"");
  Matieres->SetNumeroMatiereVide(MatiereVide);
  PonderationParDefaut = CreerPonderation(1, 1);
  Ponderations->SetNumeroPonderationParDefaut(PonderationParDefaut);
  TXiClientServeur_* const tables[] = {Alignements.get(),         AlignementsMatieres.get(), ClassesPrev.get(),
                                       Services.get(),            Cours.get(),               ClassesPrevMEF.get(),
                                       RelationsMatiereMEF.get(), RelationsRelations.get(),  ServicesMatiereMEF.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
}

TPrevisionnelEssai::~TPrevisionnelEssai() = default;

void TPrevisionnelEssai::DeclarerValeursInterdites() {
  TXiClientServeur_* const tables[] = {Alignements.get(),         AlignementsMatieres.get(), ClassesPrev.get(),
                                       Services.get(),            Cours.get(),               ClassesPrevMEF.get(),
                                       RelationsMatiereMEF.get(), RelationsRelations.get(),  ServicesMatiereMEF.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerValeursInterdites();
}

uint32_t TPrevisionnelEssai::CreerNiveau(const char16_t* ALibelle) {
  return CreerArticleAvec(*Niveaux, &TypeNiveau::Libelle, ALibelle);
}

uint32_t TPrevisionnelEssai::CreerDiscipline(const char16_t* ANom) {
  return CreerArticleAvec(*Disciplines, &TypeDiscipline::Nom, ANom);
}

uint32_t TPrevisionnelEssai::CreerMatiere(const char16_t* ALibelle) {
  TypeMatiere matiere;
  Matieres->InitialiserArticle(matiere);
  matiere.Libelle = ALibelle;
  matiere.Code = ALibelle;
  return Matieres->Creer(matiere);
}

uint32_t TPrevisionnelEssai::CreerPonderation(double ANumerateur, double ADenominateur) {
  TypePonderation ponderation;
  Ponderations->InitialiserArticle(ponderation);
  ponderation.Numerateur = ANumerateur;
  ponderation.Denominateur = ADenominateur;
  return Ponderations->Creer(ponderation);
}

uint32_t TPrevisionnelEssai::CreerMEF(const char16_t* ACode) {
  return CreerArticleAvec(*MEF, &TypeMEF::Code, ACode);
}

uint32_t TPrevisionnelEssai::CreerAlignement(uint32_t AMatiere) {
  return CreerArticleAvec(*Alignements, &TypeAlignementPrevisionnel::NumeroMatiere, AMatiere);
}

uint32_t TPrevisionnelEssai::CreerAlignementMatiere(uint32_t AMatiere, uint32_t AAlignement) {
  TypeAlignementMatierePrevisionnel ligne;
  AlignementsMatieres->InitialiserArticle(ligne);
  ligne.NumeroMatiere = AMatiere;
  ligne.NumeroAlignementPrev = AAlignement;
  return AlignementsMatieres->Creer(ligne);
}

uint32_t TPrevisionnelEssai::CreerClassePrev(const char16_t* ANom, uint32_t ANiveau) {
  TypeClassePrev classe;
  ClassesPrev->InitialiserArticle(classe);
  classe.Nom = ANom;
  classe.NumeroNiveau = ANiveau;
  return ClassesPrev->Creer(classe);
}

uint32_t TPrevisionnelEssai::CreerService(uint32_t AClassePrev, uint32_t AMatiere,
                                          const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
  TypeServicePrevisionnel service;
  Services->InitialiserArticle(service);
  service.NumeroClassePrev = AClassePrev;
  service.NumeroMatiere = AMatiere;
  if (AModifier) AModifier(service);
  return Services->Creer(service);
}

uint32_t TPrevisionnelEssai::CreerServiceRacine(uint32_t AClassePrev, uint32_t AMatiere,
                                                const std::function<void(TypeServicePrevisionnel&)>& AModifier) {
  const uint32_t numero = CreerService(AClassePrev, AMatiere, AModifier);
  TypeServicePrevisionnel service;
  Services->LireArticle(numero, service);
  service.NumeroServicePere = numero;
  Services->Modifier(numero, service);
  return numero;
}

uint32_t TPrevisionnelEssai::CreerCours(uint32_t AService, uint32_t AAlignement, uint32_t ANiveau) {
  TypeCoursPrevisionnel cours;
  Cours->InitialiserArticle(cours);
  cours.NumeroServicePrev = AService;
  cours.NumeroAlignementPrev = AAlignement;
  cours.NumeroNiveau = ANiveau;
  return Cours->Creer(cours);
}

uint32_t TPrevisionnelEssai::CreerClassePrevMEF(uint32_t AClassePrev, uint32_t AMEF, uint32_t AEffectif) {
  TypeRelationClassePrevMEF relation;
  ClassesPrevMEF->InitialiserArticle(relation);
  relation.NumeroClassePrev = AClassePrev;
  relation.NumeroMEF = AMEF;
  relation.Effectif = AEffectif;
  return ClassesPrevMEF->Creer(relation);
}

uint32_t TPrevisionnelEssai::CreerRelationMatiereMEF(uint32_t AMEF, uint32_t AMatiere, bool AMere,
                                                     const std::function<void(TypeRelationMatiereMEF&)>& AModifier) {
  TypeRelationMatiereMEF relation;
  RelationsMatiereMEF->InitialiserArticle(relation);
  relation.NumeroMEF = AMEF;
  relation.NumeroMatiere = AMatiere;
  if (AModifier) AModifier(relation);
  const uint32_t numero = RelationsMatiereMEF->Creer(relation);
  if (AMere) {
    RelationsMatiereMEF->LireArticle(numero, relation);
    relation.NumeroRelationMere = numero;
    RelationsMatiereMEF->Modifier(numero, relation);
  }
  return numero;
}

uint32_t TPrevisionnelEssai::CreerRelationFille(uint32_t AMere, uint32_t AMatiere,
                                                const std::function<void(TypeRelationMatiereMEF&)>& AModifier) {
  TypeRelationMatiereMEF mere;
  RelationsMatiereMEF->LireArticle(AMere, mere);
  const uint32_t fille = CreerRelationMatiereMEF(mere.NumeroMEF, AMatiere, false, [&](TypeRelationMatiereMEF& AR) {
    AR.NumeroRelationMere = AMere;
    if (AModifier) AModifier(AR);
  });
  TypeRelationRelationsMatiereMEF lien;
  RelationsRelations->InitialiserArticle(lien);
  lien.NumeroRelationMere = AMere;
  lien.NumeroRelationFille = fille;
  RelationsRelations->Creer(lien);
  return fille;
}

uint32_t TPrevisionnelEssai::CreerLienServiceRelation(uint32_t AService, uint32_t ARelation) {
  TypeRelationServicePrevisionnelMatiereMEF lien;
  ServicesMatiereMEF->InitialiserArticle(lien);
  lien.NumeroServicePrev = AService;
  lien.NumeroRelationMatiereMEF = ARelation;
  return ServicesMatiereMEF->Creer(lien);
}
