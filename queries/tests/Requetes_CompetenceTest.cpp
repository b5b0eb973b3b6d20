#include "queries/Requetes_Competence.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "queries/RequetesVlm_Eleve.h"
#include "queries/RequetesVlm_Groupe.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

namespace Requetes_CompetenceTest {

namespace {

using namespace CompetencesEssai;

// A class 3A working on MATH and LVE-A2 at P3, a class 3B on nothing; a
// group whose pupils come from both; a teacher of mathematics and of
// English in 3A, a mathematics service of the group.
class Requetes_CompetenceTest : public ::testing::Test {
 protected:
  Requetes_CompetenceTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Eleves(Base->XiRelationRessourceEleve(), Base->XiRelationGroupeComposante(), Base->XiClasse(), Base->XiEleve(),
               Base->XiPartieDeClasse(), Base->XiGroupe(), Base->XiEtablissementBase(),
               Base->XiRelationPersonnelRessource(), Base->ParametresAnnee(), nullptr),
        Groupes(Base->XiClasse(), Base->XiGroupe(), Base->XiNiveau(), Base->XiPartieDeClasse(),
                Base->XiRelationGroupeComposante(), Base->XiRelationPersonnelRessource(), Base->ParametresAnnee(),
                &Eleves),
        Autorisations(Base->XiAutorisationPersonnel(), Base->XiAutorisationProfesseur(), Base->XiPersonnel(),
                      Base->XiProfesseur(), Base->XiClasse(), Base->XiPilierDeCompetence(), Base->XiService(),
                      Base->ParametresAnnee(), nullptr),
        Requetes(Base->XiPalier(), Base->XiPilierDeCompetence(), Base->XiRelationPalierPilierDeCompetence(),
                 Base->XiCompetence(), Base->XiSousItem(), Base->XiClasse(), Base->XiNiveau(),
                 Base->XiRelationClassePilierDeCompetence(), Base->XiRelationElevePilierDeCompetence(),
                 Base->XiEvaluation(), Base->XiRelationEvaluationSousItem(), Base->XiEvaluationHistorique(),
                 Base->XiRelationEvaluationEleve(), Base->XiService(), Base->XiMetaMatiere(),
                 Base->XiInfosBrevetEleve(), Base->XiRelationPersonnelRessource(), &Eleves, &Groupes,
                 &Autorisations, nullptr, nullptr) {
    TBaseXiTrv& b = *Base;
    P2 = Palier(b, u"P2", u"Palier 2");
    P3 = Palier(b, u"P3", u"Palier 3");
    Francais = Pilier(b, u"LANGFRANC", u"Français");
    LVE = Pilier(b, u"LVE-A2", u"Langue vivante");
    Math = Pilier(b, u"MATH", u"Mathématiques");
    RelP3Francais = RelationPalierPilier(b, P3, Francais);
    RelP3LVE = RelationPalierPilier(b, P3, LVE);
    RelP3Math = RelationPalierPilier(b, P3, Math);
    RelP2Math = RelationPalierPilier(b, P2, Math);

    Prof = Professeur(u"Dupont", Profil(true, true, false));
    ProfPrincipal = Professeur(u"Leroy", Profil(false, false, false));
    TypeClasse classe{};
    classe.Nom = u"3A";
    classe.NumeroProfPrincipal = ProfPrincipal;
    C3A = CreerLigne(*b.XiClasse(), classe);
    C3B = Classe(b, u"3B");
    RelationClassePilier(b, C3A, Math, P3);
    RelationClassePilier(b, C3A, LVE, P3);
    G = Groupe(b, u"Latin");
    E1 = Eleve(b, u"Arnaud");
    E2 = Eleve(b, u"Bernard");
    Appartenance(b, E1, TypeGenreRessource::Classe, C3A);
    Appartenance(b, E2, TypeGenreRessource::Classe, C3B);
    Appartenance(b, E1, TypeGenreRessource::Groupe, G);
    Appartenance(b, E2, TypeGenreRessource::Groupe, G);

    MatiereMath = Matiere(b, u"Mathématiques");
    MatiereAnglais = Matiere(b, u"Anglais", true);
    SMath = Service(b, MatiereMath, C3A, 0, Prof);
    SAnglais = Service(b, MatiereAnglais, C3A, 0, Prof);
    SGroupe = Service(b, MatiereMath, 0, G, Prof);
  }

  // A teacher's profile that allows the competences, the A2 level, the
  // pillar 3 (MATH) unless told otherwise, and what is asked.
  uint32_t Profil(bool ASaisirEvaluations, bool AValiderItems, bool AValiderCompetences, bool APilier3 = true) {
    TypeAutorisationProfesseur profil{};
    profil.Libelle = u"profil " + DepuisUtf8(std::to_string(Base->XiAutorisationProfesseur()->DernierIdent() + 1));
    TypeAutorisationCompetence& c = profil.AutInternet.AutCompetence;
    c.SaisirCompetences = Boolean(true);
    c.SaisirPilier3 = Boolean(APilier3);
    c.SaisirNiveauA2 = Boolean(true);
    c.SaisirEvaluations = Boolean(ASaisirEvaluations);
    c.ValiderItems = Boolean(AValiderItems);
    c.ValiderCompetences = Boolean(AValiderCompetences);
    return CreerLigne(*Base->XiAutorisationProfesseur(), profil);
  }

  uint32_t Professeur(const Chaine& ANom, uint32_t AProfil) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    professeur.NumeroAutorisation = AProfil;
    return CreerLigne(*Base->XiProfesseur(), professeur);
  }

  uint32_t Personnel(bool AValiderItems) {
    TypeAutorisationPersonnel profil{};
    profil.Libelle = u"personnel " + DepuisUtf8(std::to_string(Base->XiAutorisationPersonnel()->DernierIdent() + 1));
    TypeAutorisationCompetencePersonnel& c = profil.Autorisations[MCP_Net].AutCompetence;
    c.AccesCompetences = Boolean(true);
    c.AccesPilier3 = Boolean(true);
    c.AccesPilier2 = Boolean(true);
    c.SaisirEvaluations = Boolean(true);
    c.ValiderItems = Boolean(AValiderItems);
    c.ValiderCompetences = Boolean(true);
    TypePersonnel personnel{};
    personnel.Nom = u"Moreau " + DepuisUtf8(std::to_string(Base->XiPersonnel()->DernierIdent() + 1));
    personnel.NumeroAutorisation = CreerLigne(*Base->XiAutorisationPersonnel(), profil);
    return CreerLigne(*Base->XiPersonnel(), personnel);
  }

  uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t AService,
                      TypeGenreRessource AGenreRessource = TypeGenreRessource::Professeur, uint32_t ARessource = 0) {
    TypeEvaluation evaluation{};
    evaluation.GenreIndividu = AGenre;
    evaluation.NumeroIndividu = AIndividu;
    evaluation.NumeroService = AService;
    evaluation.GenreRessource = AGenreRessource;
    evaluation.NumeroRessource = ARessource;
    evaluation.DateValidation = EncodeDate(2025, 11, 12);
    evaluation.IdentifiantGUID = NouveauGUID();
    return CreerLigne(*Base->XiEvaluation(), evaluation);
  }

  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem) {
    TypeRelationEvaluationSousItem lien{};
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    return CreerLigne(*Base->XiRelationEvaluationSousItem(), lien);
  }

  uint32_t Resultat(uint32_t ALien, uint32_t AEleve) {
    TypeRelationEvaluationEleve resultat{};
    resultat.NumeroRelationEvaluationSousItem = ALien;
    resultat.NumeroEleve = AEleve;
    return CreerLigne(*Base->XiRelationEvaluationEleve(), resultat);
  }

  static std::vector<uint32_t> Vecteur(const TypeListeCardinal& AListe) {
    std::vector<uint32_t> v;
    for (int32_t i = 0; i < AListe.Count(); ++i) v.push_back(AListe.Element(i));
    return v;
  }
  static std::vector<uint32_t> Vecteur(const TypeEnsembleCardinal& AEnsemble) {
    std::vector<uint32_t> v;
    for (int32_t i = 0; i < AEnsemble.Count(); ++i) v.push_back(AEnsemble.Element(i));
    return v;
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesEleveVlm Eleves;
  TRequetesGroupeVlm Groupes;
  TRequetesAutorisation Autorisations;
  TRequetesCompetence Requetes;
  uint32_t P2 = 0, P3 = 0, Francais = 0, LVE = 0, Math = 0;
  uint32_t RelP3Francais = 0, RelP3LVE = 0, RelP3Math = 0, RelP2Math = 0;
  uint32_t C3A = 0, C3B = 0, G = 0, E1 = 0, E2 = 0;
  uint32_t Prof = 0, ProfPrincipal = 0;
  uint32_t MatiereMath = 0, MatiereAnglais = 0, SMath = 0, SAnglais = 0, SGroupe = 0;
};

TEST_F(Requetes_CompetenceTest, PiliersDeNiveauEtDeClasse) {
  TBaseXiTrv& b = *Base;
  TypeNiveau niveau{};
  niveau.Libelle = u"3EME";
  niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_3EME;
  const uint32_t troisieme = CreerLigne(*b.XiNiveau(), niveau);
  niveau.Libelle = u"2ND";
  niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Pre_2ND;
  const uint32_t seconde = CreerLigne(*b.XiNiveau(), niveau);
  niveau.Libelle = u"autre";
  niveau.OrigineCreation = TypeOrigineCreationNiveau::OCN_Utilisateur;
  const uint32_t autre = CreerLigne(*b.XiNiveau(), niveau);
  TypeListeCardinal relations;
  Requetes.RelationsPalierPilierDeNiveau(troisieme, relations);
  EXPECT_EQ(Vecteur(relations), (std::vector<uint32_t>{RelP3Francais, RelP3LVE, RelP3Math}));
  Requetes.RelationsPalierPilierDeNiveau(seconde, relations);
  EXPECT_EQ(Vecteur(relations), std::vector<uint32_t>{RelP2Math});
  Requetes.RelationsPalierPilierDeNiveau(autre, relations);
  EXPECT_EQ(relations.Count(), 0);

  TypeEnsembleCardinal ensemble;
  Requetes.RelationsPalierPilierDeClasse(C3A, ensemble);
  EXPECT_EQ(Vecteur(ensemble), (std::vector<uint32_t>{RelP3LVE, RelP3Math}));
  Requetes.RelationsPalierPilierDeClasse(0, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  EXPECT_TRUE(Requetes.EstPalierP2EtPilierMATH(P2, Math));
  EXPECT_FALSE(Requetes.EstPalierP2EtPilierMATH(P3, Math));
  EXPECT_FALSE(Requetes.EstPalierP2EtPilierMATH(P2, LVE));
}

TEST_F(Requetes_CompetenceTest, PilierDeGroupeVenuDUneSeuleDesClasses) {
  // The group's pupils come from 3A and 3B; only 3A has the pillar.
  EXPECT_TRUE(Requetes.EstPilierDeGroupe(G, Math, P3));
  EXPECT_FALSE(Requetes.EstPilierDeGroupe(G, Math, P2));
  EXPECT_FALSE(Requetes.EstPilierDeGroupe(G, Francais, P3));
  EXPECT_TRUE(Requetes.EleveAItemsDuPilier(G, LVE));
  EXPECT_FALSE(Requetes.EleveAItemsDuPilier(G, Francais));
  EXPECT_TRUE(Requetes.GroupeAPiliers(G));
  EXPECT_FALSE(Requetes.GroupeAPiliers(Groupe(*Base, u"vide")));
  TypeListeCardinal eleves;
  Requetes.ElevesDeGroupeAvecPilier(G, Math, P3, eleves);
  EXPECT_EQ(Vecteur(eleves), std::vector<uint32_t>{E1});
  Requetes.ElevesDeGroupeAvecPilierSansPalier(G, LVE, eleves);
  EXPECT_EQ(Vecteur(eleves), std::vector<uint32_t>{E1});
  Requetes.ElevesDePilierDeClasse(C3A, Math, P3, eleves);
  EXPECT_EQ(Vecteur(eleves), std::vector<uint32_t>{E1});
  Requetes.ElevesDePilierDeClasse(C3B, Math, P3, eleves);
  EXPECT_EQ(eleves.Count(), 0);
}

TEST_F(Requetes_CompetenceTest, PiliersSaisissablesParProfesseur) {
  TypeListeCardinal piliers;
  // "LVE-A2" only on a modern-language service, even for a teacher allowed
  // to enter it; LANGFRANC is not allowed and does not apply.
  Requetes.PiliersSaisissablesParProfesseur(Prof, SMath, P3, piliers);
  EXPECT_EQ(Vecteur(piliers), std::vector<uint32_t>{Math});
  Requetes.PiliersSaisissablesParProfesseur(Prof, SAnglais, P3, piliers);
  EXPECT_EQ(Vecteur(piliers), (std::vector<uint32_t>{LVE, Math}));
  // Any teacher; the group's service through the classes of its pupils.
  Requetes.PiliersSaisissablesParProfesseur(0, SGroupe, P3, piliers);
  EXPECT_EQ(Vecteur(piliers), std::vector<uint32_t>{Math});
  Requetes.PiliersSaisissablesParProfesseur(Prof, SMath + 100, P3, piliers);
  EXPECT_EQ(piliers.Count(), 0);
}

TEST_F(Requetes_CompetenceTest, DroitsDeSaisie) {
  EXPECT_TRUE(Requetes.ProfesseurPeutSaisirEvaluations(Prof, Math, SMath));
  EXPECT_FALSE(Requetes.ProfesseurPeutSaisirEvaluations(ProfPrincipal, Math, SMath));
  EXPECT_FALSE(Requetes.ProfesseurPeutSaisirEvaluations(Prof, Francais, SMath));
  EXPECT_FALSE(Requetes.ProfesseurPeutSaisirEvaluations(Prof, Math, 0));
  // The principal teacher validates without the right; the other needs it.
  EXPECT_TRUE(Requetes.ProfesseurPeutValiderItems(ProfPrincipal, Math, C3A));
  EXPECT_TRUE(Requetes.ProfesseurPeutValiderCompetences(ProfPrincipal, Math, C3A));
  EXPECT_FALSE(Requetes.ProfesseurPeutValiderItems(ProfPrincipal, Math, C3B));
  EXPECT_TRUE(Requetes.ProfesseurPeutValiderItems(Prof, Math, C3B));
  EXPECT_FALSE(Requetes.ProfesseurPeutValiderCompetences(Prof, Math, C3B));

  const uint32_t personnel = Personnel(true);
  const uint32_t sansValidation = Personnel(false);
  EXPECT_TRUE(Requetes.PersonnelPeutValiderItems(personnel, Math));
  EXPECT_FALSE(Requetes.PersonnelPeutValiderItems(sansValidation, Math));
  EXPECT_FALSE(Requetes.PersonnelPeutValiderItems(personnel, Francais));
  // Whatever the profile.
  EXPECT_FALSE(Requetes.PersonnelPeutValiderCompetences(personnel, Math));
  const uint32_t sienne = Evaluation(tGI_Personnel, personnel, 0, TypeGenreRessource::Classe, C3A);
  const uint32_t autre = Evaluation(tGI_Personnel, sansValidation, 0, TypeGenreRessource::Classe, C3A);
  EXPECT_TRUE(Requetes.PersonnelPeutSaisirEvaluations(personnel, sienne, Math));
  EXPECT_FALSE(Requetes.PersonnelPeutSaisirEvaluations(personnel, autre, Math));
  EXPECT_FALSE(Requetes.PersonnelPeutSaisirEvaluations(personnel, sienne, 0));
}

TEST_F(Requetes_CompetenceTest, PilierValideEtServicesDeValidations) {
  Validation(*Base, E1, Math, P3);
  Validation(*Base, E1, LVE, P3, SAnglais);
  EXPECT_TRUE(Requetes.EleveAPilierValide(E1, 0, 0, Math));
  EXPECT_FALSE(Requetes.EleveAPilierValide(E2, 0, 0, Math));
  EXPECT_FALSE(Requetes.EleveAPilierValide(E1, 0, 0, Francais));
  // Mode 3 with a teacher: the teacher must be allowed the pillar too.
  const uint32_t sansPilier3 = Professeur(u"Sans", Profil(true, true, true, false));
  EXPECT_TRUE(Requetes.EleveAPilierValide(E1, Prof, 3, Math));
  EXPECT_FALSE(Requetes.EleveAPilierValide(E1, sansPilier3, 3, Math));
  EXPECT_TRUE(Requetes.EleveAPilierValide(E1, sansPilier3, 1, Math));

  TypeListeCardinal services;
  Requetes.ServicesDeValidationsDeClasse(C3A, P3, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{SAnglais});
  Requetes.ServicesDeValidationsDeClasse(C3A, P2, false, services);
  EXPECT_EQ(services.Count(), 0);
  Requetes.ServicesDeValidationsDeClasse(C3A, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{SAnglais});
  Requetes.ServicesDeValidationsDeGroupe(G, P3, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{SAnglais});
  Requetes.ServicesDeValidationsDeGroupe(G, true, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{SAnglais});

  // A staff member reaches LVE-A2 on 3A: a subject service is among them.
  const uint32_t personnel = Personnel(true);
  TypeListeCardinal piliers;
  Requetes.PiliersAccessiblesAuPersonnel(personnel, C3A, TypeGenreRessource::Classe, P3, piliers);
  EXPECT_EQ(Vecteur(piliers), (std::vector<uint32_t>{LVE, Math}));
  Requetes.PiliersAccessiblesAuPersonnel(personnel, C3B, TypeGenreRessource::Classe, P3, piliers);
  EXPECT_EQ(piliers.Count(), 0);
  Requetes.PiliersAccessiblesAuPersonnel(personnel, G, TypeGenreRessource::Groupe, P3, piliers);
  EXPECT_EQ(Vecteur(piliers), (std::vector<uint32_t>{LVE, Math}));
}

TEST_F(Requetes_CompetenceTest, ServicesDeValidationsDeClasseEtGroupe) {
  // An English service of 3A and of the group at once, and its group-only
  // twin.
  const uint32_t deClasseEtGroupe = Service(*Base, MatiereAnglais, C3A, G, Prof);
  const uint32_t jumeau = Service(*Base, MatiereAnglais, 0, G, Prof);
  Validation(*Base, E1, LVE, P3, deClasseEtGroupe);
  Validation(*Base, E1, LVE, P2, SAnglais);
  TypeListeCardinal services;
  Requetes.ServicesDeValidationsDeClasse(C3A, P3, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{deClasseEtGroupe});
  Requetes.ServicesDeValidationsDeClasse(C3A, P3, true, services);
  EXPECT_EQ(services.Count(), 0);
  Requetes.ServicesDeValidationsDeGroupe(G, P3, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{deClasseEtGroupe});
  Requetes.ServicesDeValidationsDeGroupe(G, P3, true, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{jumeau});
  // Every stage: the validation at P2 too.
  Requetes.ServicesDeValidationsDeClasse(C3A, true, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{SAnglais});
  // 3B has no LVE-A2 link: its pupils' validations do not count for the
  // group.
  Validation(*Base, E2, LVE, P3, Service(*Base, MatiereAnglais, C3B, 0, Prof));
  Requetes.ServicesDeValidationsDeGroupe(G, P3, false, services);
  EXPECT_EQ(Vecteur(services), std::vector<uint32_t>{deClasseEtGroupe});
}

TEST_F(Requetes_CompetenceTest, ServicesDesValidationsDesElevesDUneRessource) {
  Validation(*Base, E1, Math, P3);
  Validation(*Base, E1, LVE, P3, SAnglais);
  Validation(*Base, E1, LVE, P2, SAnglais);
  Validation(*Base, E1, Math, P2, SMath);
  TypeListeCardinal services;
  // Each service once; a validation without service adds none.
  Requetes.ServicesCompetencesDeClasse(C3A, services);
  std::vector<uint32_t> trie = Vecteur(services);
  std::sort(trie.begin(), trie.end());
  EXPECT_EQ(trie, (std::vector<uint32_t>{SMath, SAnglais}));
  Requetes.ServicesCompetencesDeGroupe(G, services);
  trie = Vecteur(services);
  std::sort(trie.begin(), trie.end());
  EXPECT_EQ(trie, (std::vector<uint32_t>{SMath, SAnglais}));
  // 3B's pupil holds no validation; no class, no service.
  Requetes.ServicesCompetencesDeClasse(C3B, services);
  EXPECT_EQ(services.Count(), 0);
  Requetes.ServicesCompetencesDeClasse(0, services);
  EXPECT_EQ(services.Count(), 0);
}

TEST_F(Requetes_CompetenceTest, EvaluationsEtRessources) {
  const uint32_t element = Element(*Base, Math, P3, 1);
  const uint32_t sousItem = SousItem(*Base, Competence(*Base, element, 1), 1);
  const uint32_t autreSousItem = SousItem(*Base, Competence(*Base, element, 2), 1);
  const uint32_t deClasse = Evaluation(tGI_Professeur, Prof, SMath);
  const uint32_t deGroupe = Evaluation(tGI_Professeur, Prof, SGroupe);
  Lien(tGE_Evaluation, deClasse, sousItem);
  Lien(tGE_Evaluation, deGroupe, autreSousItem);

  TypeListeCardinal liste;
  Requetes.EvaluationsDeServiceAvecLien(SMath, sousItem, liste);
  EXPECT_EQ(Vecteur(liste), std::vector<uint32_t>{deClasse});
  Requetes.EvaluationsDeServiceAvecLien(SMath, autreSousItem, liste);
  EXPECT_EQ(liste.Count(), 0);
  Requetes.EvaluationsDIndividuAvecLien(Prof, tGI_Professeur, 0, TypeGenreRessource::Professeur, autreSousItem, liste);
  EXPECT_EQ(Vecteur(liste), std::vector<uint32_t>{deGroupe});

  const uint32_t sansLien = Evaluation(tGI_Professeur, Prof, SMath);
  TypeListeCardinal toutes;
  toutes.AjouterTableau({deClasse, sansLien, deGroupe});
  Requetes.EvaluationsSansLien(tGE_Evaluation, toutes, 1, liste);
  EXPECT_EQ(Vecteur(liste), std::vector<uint32_t>{sansLien});

  EXPECT_TRUE(Requetes.EvaluationConcerneRessource(deClasse, 0));
  EXPECT_TRUE(Requetes.EvaluationConcerneRessource(deClasse, SMath));
  EXPECT_FALSE(Requetes.EvaluationConcerneRessource(deClasse, SGroupe));
  EXPECT_TRUE(Requetes.EvaluationConcerneClasseOuGroupe(deClasse, 0, TypeGenreRessource::Classe, C3A, false));
  EXPECT_TRUE(Requetes.EvaluationConcerneClasseOuGroupe(deGroupe, 0, TypeGenreRessource::Groupe, G, false));
  // The group of 3A's pupils concerns 3A only with the groups.
  EXPECT_FALSE(Requetes.EvaluationConcerneClasseOuGroupe(deGroupe, 0, TypeGenreRessource::Classe, C3A, false));
  EXPECT_TRUE(Requetes.EvaluationConcerneClasseOuGroupe(deGroupe, 0, TypeGenreRessource::Classe, C3A, true));
  EXPECT_FALSE(Requetes.EvaluationConcerneClasseOuGroupe(deGroupe, SMath, TypeGenreRessource::Classe, C3A, true));

  TypeEnsembleCardinal ensemble;
  Requetes.EvaluationsDeSousItem(autreSousItem, 0, TypeGenreRessource::Classe, C3A, true, ensemble);
  EXPECT_EQ(Vecteur(ensemble), std::vector<uint32_t>{deGroupe});
  Requetes.EvaluationsDeSousItem(autreSousItem, 0, TypeGenreRessource::Classe, C3A, false, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  const uint32_t competence = Competence(*Base, element, 3);
  TypeRelationEvaluationSousItem lienCompetence{};
  lienCompetence.GenreEvaluation = tGE_Evaluation;
  lienCompetence.NumeroEvaluation = deClasse;
  lienCompetence.NumeroCompetence = competence;
  CreerLigne(*Base->XiRelationEvaluationSousItem(), lienCompetence);
  Requetes.EvaluationsDeCompetence(competence, SMath, TypeGenreRessource::Classe, C3A, false, ensemble);
  EXPECT_EQ(Vecteur(ensemble), std::vector<uint32_t>{deClasse});
  Requetes.EvaluationsDeCompetence(competence, 0, TypeGenreRessource::Groupe, G, false, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);

  EXPECT_TRUE(Requetes.EleveConcerneParEvaluation(deClasse, E1));
  EXPECT_FALSE(Requetes.EleveConcerneParEvaluation(deClasse, E2));
  EXPECT_TRUE(Requetes.EleveConcerneParEvaluation(deGroupe, E2));

  EXPECT_TRUE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Classe, C3A));
  EXPECT_FALSE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Classe, C3B));
  EXPECT_TRUE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, deClasse, TypeGenreRessource::Groupe, G));
  EXPECT_FALSE(
      Requetes.EvaluationPorteSurRessource(tGE_EvaluationHistorique, deClasse, TypeGenreRessource::Classe, C3A));
  // A staff member's evaluation only once the staff member is linked.
  const uint32_t personnel = Personnel(true);
  const uint32_t duPersonnel = Evaluation(tGI_Personnel, personnel, 0, TypeGenreRessource::Classe, C3A);
  Lien(tGE_Evaluation, duPersonnel, sousItem);
  EXPECT_FALSE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, duPersonnel, TypeGenreRessource::Classe, C3A));
  TypeRelationPersonnelRessource lienPersonnel{};
  lienPersonnel.NumeroPersonnel = personnel;
  lienPersonnel.GenreRessource = TypeGenreRessource::Classe;
  lienPersonnel.NumeroRessource = C3A;
  CreerLigne(*Base->XiRelationPersonnelRessource(), lienPersonnel);
  EXPECT_TRUE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, duPersonnel, TypeGenreRessource::Classe, C3A));
  EXPECT_TRUE(Requetes.EvaluationPorteSurRessource(tGE_Evaluation, duPersonnel, TypeGenreRessource::Groupe, G));

  TypeListeCardinal piliers;
  piliers.Ajouter(Math);
  EXPECT_TRUE(Requetes.ServicePorteSurPiliers(SMath, Prof, piliers, P3));
  EXPECT_FALSE(Requetes.ServicePorteSurPiliers(SMath, ProfPrincipal, piliers, P3));
  EXPECT_FALSE(Requetes.ServicePorteSurPiliers(SMath, 0, piliers, P2));
  EXPECT_TRUE(Requetes.ServicePorteSurPiliers(SGroupe, 0, piliers, P3));
  EXPECT_TRUE(Requetes.ServiceDuPersonnelPorteSurPiliers(SMath, personnel, piliers, P3));
  EXPECT_TRUE(Requetes.ServiceDuPersonnelPorteSurPiliers(SGroupe, personnel, piliers, P3));
  EXPECT_FALSE(Requetes.ServiceDuPersonnelPorteSurPiliers(SMath, Personnel(true), piliers, P3));
}

TEST_F(Requetes_CompetenceTest, EvaluationsDeLVEEtHistoriques) {
  const uint32_t sousItemLVE = SousItem(*Base, Competence(*Base, Element(*Base, LVE, P3, 1), 1), 1);
  const uint32_t sousItemMath = SousItem(*Base, Competence(*Base, Element(*Base, Math, P3, 1), 1), 1);
  const uint32_t evaluation = Evaluation(tGI_Professeur, Prof, SAnglais);
  Lien(tGE_Evaluation, evaluation, sousItemLVE);
  EXPECT_TRUE(Requetes.EvaluationPorteSurLVEA2(tGE_Evaluation, evaluation));
  EXPECT_FALSE(Requetes.EvaluationPorteSurLVEA2(tGE_EvaluationHistorique, evaluation));

  TypeEvaluationHistorique historique{};
  historique.NumeroMatiere = MatiereMath;
  historique.IdentifiantGUID = NouveauGUID();
  const uint32_t ancienne = CreerLigne(*Base->XiEvaluationHistorique(), historique);
  EXPECT_TRUE(Requetes.EvaluationHistoriqueDuService(ancienne, 0));
  EXPECT_TRUE(Requetes.EvaluationHistoriqueDuService(ancienne, SMath));
  EXPECT_FALSE(Requetes.EvaluationHistoriqueDuService(ancienne, SAnglais));
  const uint32_t lien = Lien(tGE_EvaluationHistorique, ancienne, sousItemMath);
  const uint32_t resultatE1 = Resultat(lien, E1);
  Resultat(lien, E2);
  TypeEnsembleCardinal ensemble;
  Requetes.ResultatsDePilier(C3A, Math, P3, ensemble);
  EXPECT_EQ(Vecteur(ensemble), std::vector<uint32_t>{resultatE1});
  Requetes.LiensDePilierAvecResultats(C3A, Math, P3, ensemble);
  EXPECT_EQ(Vecteur(ensemble), std::vector<uint32_t>{lien});
  Requetes.ResultatsDePilier(C3B, Math, P3, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  // E2's last class has no link with the pillar.
  Requetes.ClassesDeResultats(lien, Math, P3, ensemble);
  EXPECT_EQ(Vecteur(ensemble), std::vector<uint32_t>{C3A});
  Requetes.ClassesDeResultats(Lien(tGE_Evaluation, evaluation, sousItemMath), Math, P3, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
}

TEST_F(Requetes_CompetenceTest, MetaMatiereDuService) {
  TypeMetaMatiere meta{};
  meta.Libelle = u"LV1";
  const uint32_t lv1 = CreerLigne(*Base->XiMetaMatiere(), meta);
  const uint32_t service = Service(*Base, Matiere(*Base, u"Allemand", true, lv1), C3A, 0);
  TypeMetaMatiere lue;
  EXPECT_TRUE(Requetes.MetaMatiereDuService(service, lue));
  EXPECT_EQ(lue.Libelle, u"LV1");
  EXPECT_FALSE(Requetes.MetaMatiereDuService(SMath, lue));
  EXPECT_FALSE(Requetes.MetaMatiereDuService(0, lue));
  EXPECT_EQ(lue.Libelle, u"");
}

}  // namespace

}  // namespace Requetes_CompetenceTest
