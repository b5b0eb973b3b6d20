// The teachers' subjects, levels, statistics per group of subjects and
// substitution subjects on a small school base: registration, the success
// counts of their array operations, the main subjects drawn from the
// forecast, the default levels of a teacher, the checked creation of a
// statistics row, and the substitution subjects given in one transaction
// with the teacher marked as a potential substitute (the teachers' service
// being a recording double that writes the flag), undone whole when a step
// fails.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/marks/ImplServiceTrv_RelationProfMetaMatiere.h"
#include "services/people/ImplServiceTrv_RelationProfMatiere.h"
#include "services/people/ImplServiceTrv_RelationProfNiveau.h"
#include "services/people/ImplServiceTrv_RelationRemplacantMatiere.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/people/TableTrv_RelationProfMatiere.h"
#include "tables/marks/TableTrv_RelationProfMetaMatiere.h"
#include "tables/people/TableTrv_RelationProfNiveau.h"
#include "tables/people/TableTrv_RelationRemplacantMatiere.h"

namespace ServicesRelationsProfesseurTest {

using DoublesServicesEssai::Methode;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using U = std::vector<uint32_t>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class RelationsProfesseur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceRelationProfMatiere>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfNiveau>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationProfMetaMatiere>(liste, &B.Base(), B.NetBase());
    CreerService<TServiceRelationRemplacantMatiere>(liste, &B.Base(), B.NetBase());
    Matieres = ServicesInvocables::Service<IServiceRelationProfMatiere>(liste);
    Niveaux = ServicesInvocables::Service<IServiceRelationProfNiveau>(liste);
    MetaMatieres = ServicesInvocables::Service<IServiceRelationProfMetaMatiere>(liste);
    Remplacants = ServicesInvocables::Service<IServiceRelationRemplacantMatiere>(liste);
    // The teachers' service writes the flag, as it would.
    TXiProfesseur* professeurs = Base().XiProfesseur();
    D.Simuler(DescriptionServiceProfesseur, [professeurs](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceProfesseur, ASlot, u"ModifierRemplacantPotentiel")) return;
      TypeProfesseur p = Lire(*professeurs, ArgumentService<uint32_t>(A, 0));
      p.RemplacantPotentiel = ArgumentService<Boolean>(A, 1);
      ASSERT_TRUE(professeurs->ModifierArticle(ArgumentService<uint32_t>(A, 0), p));
    });
    TXiProfesseur& p = *Base().XiProfesseur();
    p.SetNumeroProfesseurVide(Professeur(u"(vide)"));
    p.SetNumeroProfesseurNonDesigne(Professeur(u"(non désigné)"));
    Vide = Matiere(u"");
    Base().XiMatiere()->SetNumeroMatiereVide(Vide);
  }
  void TearDown() override {
    Matieres.reset();
    Niveaux.reset();
    MetaMatieres.reset();
    Remplacants.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  std::string Etat() const { return B.EtatComplet(); }
  // The built-in rows refused from now on, as in a base read from its file.
  void ValeursInterdites() { Base().DeclarerValeursInterditesTables(); }

  // ---- rows
  uint32_t Professeur(const Chaine& ANom) {
    TypeProfesseur p{};
    p.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), p);
  }
  uint32_t Matiere(const Chaine& ALibelle) {
    TypeMatiere m{};
    m.Libelle = ALibelle;
    m.Code = ALibelle;
    return LigneBrute(*Base().XiMatiere(), m);
  }
  uint32_t Niveau(const Chaine& ALibelle, TypeOrigineCreationNiveau AOrigine = TypeOrigineCreationNiveau::OCN_Utilisateur) {
    TypeNiveau n{};
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    const uint32_t numero = LigneBrute(*Base().XiNiveau(), n);
    if (AOrigine != TypeOrigineCreationNiveau::OCN_Utilisateur)
      Base().XiNiveau()->SetNumeroNiveauPredefini(static_cast<int32_t>(AOrigine), numero);
    return numero;
  }
  uint32_t MetaMatiere(const Chaine& ALibelle) {
    TypeMetaMatiere m{};
    m.Libelle = ALibelle;
    return LigneBrute(*Base().XiMetaMatiere(), m);
  }
  // The seven built-in levels, sixth form to final year.
  U NiveauxPredefinis() {
    U niveaux;
    for (int32_t rang = 1; rang <= TXiNiveau::cNbNiveauxPredefinis; ++rang)
      niveaux.push_back(Niveau(u"N" + IntToStr(rang), static_cast<TypeOrigineCreationNiveau>(rang)));
    return niveaux;
  }
  uint32_t RelationMatiere(uint32_t AProf, uint32_t AMatiere, bool APrincipale, bool AManuelle) {
    return LigneBrute<TypeRelationProfMatiere>(*Base().XiRelationProfMatiere(),
                                               {0, AProf, AMatiere, APrincipale, AManuelle});
  }
  TypeRelationProfMatiere LireMatiere(uint32_t ARelation) const {
    return Lire(*Base().XiRelationProfMatiere(), ARelation);
  }
  // A forecast entry wishing the teacher for APlaces grid places of the
  // subject (no subject alignment when AMatiere is 0).
  void Prevision(uint32_t AProf, uint32_t AMatiere, int32_t APlaces) {
    TypeProfesseurPrevisionnel p{};
    if (AMatiere != 0)
      p.NumeroAlignementMatiere =
          LigneBrute<TypeAlignementMatierePrevisionnel>(*Base().XiAlignementMatierePrevisionnel(), {0, AMatiere, ++Compteur});
    p.NumeroProfSouhaite = AProf;
    p.Duree = Base().ParametresGrille()->DureeDePlaces(APlaces);
    LigneBrute(*Base().XiProfesseurPrevisionnel(), p);
  }
  // A course of the subject that the teacher takes part in.
  void Cours(uint32_t AProf, uint32_t AMatiere) {
    TypeCours c{};
    c.StatutCours = EnseignementNormal;
    c.NumeroMatiere = AMatiere;
    c.DomaineCours = DomaineComplet;
    const uint32_t cours = LigneBrute(*Base().XiCours(), c);
    TypeRelationCoursRessource r{};
    r.NumeroCours = cours;
    r.NumeroRessource = AProf;
    r.GenreRessource = TypeGenreRessource::Professeur;
    r.DomaineRelation = DomaineComplet;
    r.NumeroMatiere = Vide;
    LigneBrute(*Base().XiRelationCoursRessource(), r);
  }
  // The subjects of the teacher's substitution relations, by subject.
  U Remplacements(uint32_t AProf) const {
    TCardinalDynArray relations;
    Base().XiRelationRemplacantMatiere()->NumerosRelationsDeRemplacant(AProf, relations);
    U matieres;
    for (const uint32_t r : relations) matieres.push_back(Lire(*Base().XiRelationRemplacantMatiere(), r).NumeroMatiere);
    return matieres;
  }
  bool Potentiel(uint32_t AProf) const { return Base().XiProfesseur()->EstRemplacantPotentiel(AProf); }
  std::string AppelPotentiel(uint32_t AProf) const {
    return "IServiceProfesseur.ModifierRemplacantPotentiel(" + N(AProf) + ",1)";
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceRelationProfMatiere> Matieres;
  IPtr<IServiceRelationProfNiveau> Niveaux;
  IPtr<IServiceRelationProfMetaMatiere> MetaMatieres;
  IPtr<IServiceRelationRemplacantMatiere> Remplacants;
  uint32_t Vide = 0;
  uint32_t Compteur = 0;
};

TEST_F(RelationsProfesseur, EnregistresSousLeurGuidPourLesClientsDeLaVieScolaire) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceRelationProfMatiere, IServiceRelationProfMatiere>(*B.Liste());
  VerifierEnregistrement<TServiceRelationProfNiveau, IServiceRelationProfNiveau>(*B.Liste());
  VerifierEnregistrement<TServiceRelationProfMetaMatiere, IServiceRelationProfMetaMatiere>(*B.Liste());
  VerifierEnregistrement<TServiceRelationRemplacantMatiere, IServiceRelationRemplacantMatiere>(*B.Liste());
}

// Only the statistics' deletions count their successes.
TEST_F(RelationsProfesseur, ComptesDesReussitesDesOperationsTableau) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t q = Professeur(u"PETIT");
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t m2 = Matiere(u"Physique");
  const uint32_t n1 = Niveau(u"A");
  const uint32_t n2 = Niveau(u"B");
  const uint32_t meta = MetaMatiere(u"Sciences");
  const U pm = {RelationMatiere(p, m1, false, false), RelationMatiere(p, m2, false, false)};
  const U pn = {LigneBrute<TypeRelationProfNiveau>(*Base().XiRelationProfNiveau(), {0, p, n1, 1, 0, 0, {}, false}),
                LigneBrute<TypeRelationProfNiveau>(*Base().XiRelationProfNiveau(), {0, p, n2, 1, 0, 0, {}, false})};
  const U pr = {LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, p, m1}),
                LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, p, m2})};
  const auto statistique = [&](uint32_t AProf) {
    return LigneBrute<TypeRelationProfMetaMatiere>(*Base().XiRelationProfMetaMatiere(), {0, AProf, meta, n1, 0, 0, 0, 0});
  };
  const U pmeta = {statistique(p), statistique(q)};
  const auto avecAbsent = [](U ANumeros) {
    ANumeros.push_back(77);
    return ANumeros;
  };
  const TypeOptionOperationTableau o = OOT_ContinuerSiErreurRetourSucces;
  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>()> appel;
    int32_t reussites;
    std::function<bool()> fait;
  };
  const Cas cas[] = {
      {"ProfMatiere.ModifierMatierePrincipaleTableau",
       [&] { return Matieres->ModifierMatierePrincipaleTableau(avecAbsent(pm), true, o); }, 0,
       [&] { return LireMatiere(pm[0]).MatierePrincipale && LireMatiere(pm[1]).MatierePrincipale; }},
      {"ProfMatiere.SupprimerTableau", [&] { return Matieres->SupprimerTableau(avecAbsent(pm), o); }, 0,
       [&] { return Base().XiRelationProfMatiere()->NbArticles() == 0; }},
      {"ProfNiveau.ModifierCreationManuelleTableau",
       [&] { return Niveaux->ModifierCreationManuelleTableau(avecAbsent(pn), true, o); }, 0,
       [&] { return Lire(*Base().XiRelationProfNiveau(), pn[1]).CreationManuelle == true; }},
      {"ProfNiveau.SupprimerTableau", [&] { return Niveaux->SupprimerTableau(avecAbsent(pn), o); }, 0,
       [&] { return Base().XiRelationProfNiveau()->NbArticles() == 0; }},
      {"RemplacantMatiere.SupprimerTableau", [&] { return Remplacants->SupprimerTableau(avecAbsent(pr), o); }, 0,
       [&] { return Base().XiRelationRemplacantMatiere()->NbArticles() == 0; }},
      {"RemplacantMatiere.AffecterMatieresAuxProfesseurs",
       [&] { return Remplacants->AffecterMatieresAuxProfesseurs(U{m1}, avecAbsent({p, q}), o); }, 0,
       [&] { return Remplacements(p) == U{m1} && Remplacements(q) == U{m1}; }},
      {"ProfMetaMatiere.SupprimerTableau", [&] { return MetaMatieres->SupprimerTableau(avecAbsent(pmeta), o); }, 2,
       [&] { return Base().XiRelationProfMetaMatiere()->NbArticles() == 0; }},
  };
  for (const Cas& c : cas) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.appel());
    ASSERT_TRUE(partiel) << c.nom;
    EXPECT_EQ(partiel->NombreReussites(), c.reussites) << c.nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), U{77}) << c.nom;
    EXPECT_TRUE(c.fait()) << c.nom;
  }
}

// ---- subjects

TEST_F(RelationsProfesseur, MatiereCreeeSansPrincipaleEtSesChamps) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t m = Matiere(u"Maths");
  uint32_t r = 0;
  Matieres->Creer(p, m, true, r);
  TypeRelationProfMatiere relation = LireMatiere(r);
  EXPECT_EQ(relation.NumeroProf, p);
  EXPECT_EQ(relation.NumeroMatiere, m);
  EXPECT_TRUE(relation.CreationManuelle);
  EXPECT_FALSE(relation.MatierePrincipale);
  Matieres->ModifierMatierePrincipale(r, true);
  Matieres->ModifierCreationManuelle(r, false);
  relation = LireMatiere(r);
  EXPECT_TRUE(relation.MatierePrincipale);
  EXPECT_FALSE(relation.CreationManuelle);
  const std::string avant = Etat();
  uint32_t doublon = 0;
  EXPECT_ANY_THROW(Matieres->Creer(p, m, false, doublon));
  for (const uint32_t absent : {0u, 77u}) {
    EXPECT_THROW(Matieres->Supprimer(absent), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Matieres->ModifierMatierePrincipale(absent, true), EExceptionArticleInexistant) << absent;
  }
  EXPECT_EQ(Etat(), avant);
  Matieres->Supprimer(r);
  EXPECT_FALSE(Base().XiRelationProfMatiere()->ArticleExiste(r));
}

TEST_F(RelationsProfesseur, MatierePrincipaleTireeDesDureesDuPrevisionnel) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t sansPrevision = Professeur(u"PETIT");
  const uint32_t integre = Base().XiProfesseur()->GetNumeroProfesseurVide();
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t m2 = Matiere(u"Physique");
  const uint32_t m3 = Matiere(u"Chimie");
  const uint32_t m4 = Matiere(u"Techno");
  const uint32_t m5 = Matiere(u"Latin");
  // Ties: Maths 1+1 places, Physique 2; Chimie 1; Techno, made by hand, 2.
  const uint32_t r1 = RelationMatiere(p, m1, false, false);
  const uint32_t r2 = RelationMatiere(p, m2, false, false);
  const uint32_t r3 = RelationMatiere(p, m3, true, false);
  const uint32_t r4 = RelationMatiere(p, m4, false, true);
  const uint32_t r5 = RelationMatiere(p, m5, true, true);
  Prevision(p, m1, 1);
  Prevision(p, m1, 1);
  Prevision(p, m2, 2);
  Prevision(p, m3, 1);
  Prevision(p, m4, 2);
  // Neither a subject the teacher has no relation with nor an entry without
  // subject counts.
  Prevision(p, Matiere(u"Grec"), 9);
  Prevision(p, 0, 9);
  const uint32_t sans = RelationMatiere(sansPrevision, m1, true, false);
  const uint32_t duIntegre = RelationMatiere(integre, m1, true, false);
  Prevision(integre, m2, 3);

  Matieres->InitialiserMatierePrincipale();

  const std::pair<uint32_t, bool> attendus[] = {{r1, true},   {r2, true},  {r3, false},       {r4, false},
                                                {r5, true},   {sans, false}, {duIntegre, true}};
  for (const auto& [relation, principale] : attendus)
    EXPECT_EQ(LireMatiere(relation).MatierePrincipale, principale) << relation;
}

// ---- levels

TEST_F(RelationsProfesseur, NiveauxParDefautUneFoisEtPasPourUnProfesseurIntegre) {
  const U predefinis = NiveauxPredefinis();
  const uint32_t utilisateur = Niveau(u"Atelier");
  const uint32_t p = Professeur(u"MARTIN");
  // A level he already has keeps its relation.
  const uint32_t existante = LigneBrute<TypeRelationProfNiveau>(*Base().XiRelationProfNiveau(),
                                                                {0, p, predefinis[2], 1, 4, 0, {}, true});
  Niveaux->CreerDefautDuProfesseur(p);
  const std::string apres = Etat();
  Niveaux->CreerDefautDuProfesseur(p);
  EXPECT_EQ(Etat(), apres);

  TXiRelationProfNiveau& relations = *Base().XiRelationProfNiveau();
  EXPECT_EQ(relations.NbArticles(), TXiNiveau::cNbNiveauxPredefinis);
  EXPECT_EQ(relations.NumeroRelation(p, utilisateur), 0u);
  for (const uint32_t niveau : predefinis) {
    const uint32_t relation = relations.NumeroRelation(p, niveau);
    ASSERT_NE(relation, 0u) << niveau;
    const TypeRelationProfNiveau r = Lire(relations, relation);
    if (relation == existante) {
      EXPECT_EQ(r.Ordre, 1);
      EXPECT_TRUE(r.CreationManuelle);
    } else {
      EXPECT_EQ(r.Ordre, 2) << niveau;
      EXPECT_FALSE(r.CreationManuelle) << niveau;
    }
  }
  TXiProfesseur& professeurs = *Base().XiProfesseur();
  for (const uint32_t integre : {professeurs.GetNumeroProfesseurVide(), professeurs.GetNumeroProfesseurNonDesigne()})
    Niveaux->CreerDefautDuProfesseur(integre);
  EXPECT_EQ(Etat(), apres);
  for (const uint32_t absent : {0u, 77u})
    EXPECT_THROW(Niveaux->CreerDefautDuProfesseur(absent), EExceptionArticleInexistant) << absent;
  EXPECT_EQ(Etat(), apres);
}

TEST_F(RelationsProfesseur, NiveauCreeEtSesChamps) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t n = Niveau(u"A");
  uint32_t r = 0;
  Niveaux->Creer(p, n, 3, true, r);
  Niveaux->ModifierNombreMaxClasses(r, 4);
  Niveaux->ModifierOrdre(r, 5);
  const TypeRelationProfNiveau relation = Lire(*Base().XiRelationProfNiveau(), r);
  EXPECT_EQ(relation.NumeroProf, p);
  EXPECT_EQ(relation.NumeroNiveau, n);
  EXPECT_EQ(relation.Ordre, 5);
  EXPECT_EQ(relation.NombreMaxClasses, 4);
  EXPECT_TRUE(relation.CreationManuelle);
  EXPECT_THROW(Niveaux->ModifierOrdre(77, 1), EExceptionArticleInexistant);
  EXPECT_THROW(Niveaux->Supprimer(0), EExceptionArticleInexistant);
  Niveaux->Supprimer(r);
  EXPECT_EQ(Base().XiRelationProfNiveau()->NbArticles(), 0);
}

// ---- statistics per group of subjects

TEST_F(RelationsProfesseur, StatistiqueCreeeSurDesLignesExistantesEtReecriteEntiere) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t n = Niveau(u"A");
  const uint32_t meta = MetaMatiere(u"Sciences");
  const std::string avant = Etat();
  struct Cas {
    const char* nom;
    uint32_t professeur, metaMatiere, niveau;
  };
  const Cas refus[] = {{"professeur 0", 0, meta, n},    {"professeur absent", 77, meta, n},
                       {"groupe 0", p, 0, n},           {"groupe absent", p, 77, n},
                       {"niveau 0", p, meta, 0},        {"niveau absent", p, meta, 77}};
  for (const Cas& c : refus) {
    uint32_t cree = 0;
    EXPECT_THROW(MetaMatieres->Creer(c.professeur, c.metaMatiere, c.niveau, cree), EExceptionArticleInexistant)
        << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  uint32_t r = 0;
  MetaMatieres->Creer(p, meta, n, r);
  TypeRelationProfMetaMatiere relation = Lire(*Base().XiRelationProfMetaMatiere(), r);
  EXPECT_EQ(relation.NumeroProfesseur, p);
  EXPECT_EQ(relation.NumeroMetaMatiere, meta);
  EXPECT_EQ(relation.NumeroNiveau, n);
  const uint32_t ident = relation.Ident;
  relation.Ident = ident + 40;
  relation.Moyennes = 1200;
  relation.Coefficients = 3;
  MetaMatieres->Modifier(r, relation);
  const TypeRelationProfMetaMatiere ecrite = Lire(*Base().XiRelationProfMetaMatiere(), r);
  EXPECT_EQ(ecrite.Ident, ident);
  EXPECT_EQ(ecrite.Moyennes, 1200u);
  EXPECT_EQ(ecrite.Coefficients, 3u);
  EXPECT_THROW(MetaMatieres->Modifier(77, relation), EExceptionArticleInexistant);
  MetaMatieres->Supprimer(r);
  EXPECT_THROW(MetaMatieres->Supprimer(r), EExceptionArticleInexistant);
}

// ---- substitution subjects

TEST_F(RelationsProfesseur, ToutesLesMatieresSaufLaMatiereVideEtRemplacantPotentiel) {
  ValeursInterdites();
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t m2 = Matiere(u"Physique");
  const uint32_t m3 = Matiere(u"Chimie");
  LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, p, m2});

  Remplacants->AffecterToutesLesMatieresAuProfesseur(p);

  EXPECT_EQ(Remplacements(p), (U{m1, m2, m3}));
  EXPECT_TRUE(Potentiel(p));
  EXPECT_EQ(D.Journal(), V{AppelPotentiel(p)});
  // Already a potential substitute with every subject: nothing to do.
  const std::string apres = Etat();
  Remplacants->AffecterToutesLesMatieresAuProfesseur(p);
  EXPECT_EQ(Etat(), apres);
  EXPECT_EQ(D.NombreAppels(), 1);
}

TEST_F(RelationsProfesseur, MatieresEnseigneesRemplacentLesAnciennes) {
  ValeursInterdites();
  const uint32_t sansCours = Professeur(u"MARTIN");
  const uint32_t p = Professeur(u"PETIT");
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t m2 = Matiere(u"Physique");
  const uint32_t m3 = Matiere(u"Chimie");
  for (const uint32_t m : {m1, m2})
    LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, sansCours, m});
  LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, p, m2});
  // Chimie twice, Maths once, and a course without subject.
  Cours(p, m3);
  Cours(p, m1);
  Cours(p, m3);
  Cours(p, Vide);

  Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(sansCours);
  Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(p);

  EXPECT_EQ(Remplacements(sansCours), U{});
  EXPECT_EQ(Remplacements(p), (U{m1, m3}));
  EXPECT_TRUE(Potentiel(sansCours));
  EXPECT_TRUE(Potentiel(p));
  EXPECT_EQ(D.Journal(), (V{AppelPotentiel(sansCours), AppelPotentiel(p)}));
}

TEST_F(RelationsProfesseur, MatieresDonneesDansLOrdreSansRegarderCellesQuIlA) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t m2 = Matiere(u"Physique");
  Remplacants->AffecterMatieresAuProfesseur(U{m2, m1}, p);
  EXPECT_EQ(Remplacements(p), (U{m1, m2}));
  EXPECT_EQ(D.Journal(), V{AppelPotentiel(p)});

  // A subject he has: the table refuses the pair, the whole assignment is
  // undone.
  const uint32_t q = Professeur(u"PETIT");
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Remplacants->AffecterMatieresAuProfesseur(U{m1, m2, m1}, q));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 1);
}

// The teachers' service refusing the flag undoes the subjects given.
TEST_F(RelationsProfesseur, AffectationDefaiteQuandLeDrapeauEstRefuse) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t m1 = Matiere(u"Maths");
  const uint32_t latin = Matiere(u"Latin");
  LigneBrute<TypeRelationRemplacantMatiere>(*Base().XiRelationRemplacantMatiere(), {0, p, m1});
  Cours(p, latin);
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  const Cas cas[] = {
      {"toutes", [&] { Remplacants->AffecterToutesLesMatieresAuProfesseur(p); }},
      {"enseignees", [&] { Remplacants->AffecterLesMatieresEnseigneesAuProfesseur(p); }},
      {"donnees", [&] { Remplacants->AffecterMatieresAuProfesseur(U{latin}, p); }},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe(c.appel), u"refusé") << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
    EXPECT_EQ(Remplacements(p), U{m1}) << c.nom;
    EXPECT_FALSE(Potentiel(p)) << c.nom;
  }
}

TEST_F(RelationsProfesseur, AffectationsTableauSurLesProfesseurs) {
  const uint32_t p = Professeur(u"MARTIN");
  const uint32_t q = Professeur(u"PETIT");
  const uint32_t m = Matiere(u"Maths");
  Cours(q, m);
  const IPtr<IResultat> vide = Remplacants->AffecterToutesLesMatieresAuxProfesseurs(U{p}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(vide);
  EXPECT_EQ(Remplacements(p), U{m});
  // A missing teacher fails alone; the partial result names him.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Remplacants->AffecterLesMatieresEnseigneesAuxProfesseurs(U{77, q}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), U{77});
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Remplacements(q), U{m});
  EXPECT_TRUE(Potentiel(q));
  EXPECT_THROW(Remplacants->AffecterMatieresAuxProfesseurs(U{m}, U{77, p}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Remplacements(p), U{m});
}

}  // namespace ServicesRelationsProfesseurTest
