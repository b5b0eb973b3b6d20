// The three link services of the internships on a small school base: the
// supervisors and the teachers of an internship (their rank under it, their
// appraisal, their deletion) and the resources of an internship session
// (the list creation that skips what the table refuses, and the unlinking
// that is refused while the session has internships of the resource's
// pupils in the current school year and otherwise takes the older ones
// with it through the internship service, here a recording double that
// deletes the rows as the real one would).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "datacore/ResultatsBase.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/TypesServices.h"
#include "services/internships/ImplServiceTrv_RelationSessionDeStageRessource.h"
#include "services/internships/ImplServiceTrv_RelationStageMaitreDeStage.h"
#include "services/internships/ImplServiceTrv_RelationStageProfesseur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/HookTransactionsEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_Stage.h"

namespace ServicesRelationsStagesTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneRemplie;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using G = TypeGenreRessource;
using VN = std::vector<uint32_t>;
using VS = std::vector<std::string>;

// The three services, real; the internship service a double whose deletion
// removes the internships and their date ranges; every change of the link
// tables noted with whether a transaction was open.
class RelationsStages : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServiceStage, [this](int32_t ASlot, void* const* AArguments) {
      if (!Methode(DescriptionServiceStage, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t stage : Tableau(AArguments, 1)) {
        for (const uint32_t dates : Base().XiDatesStage()->NumerosDatesDeStage(stage))
          ASSERT_TRUE(Base().XiDatesStage()->Supprimer(dates));
        ASSERT_TRUE(Base().XiStage()->Supprimer(stage));
      }
    });
    CreerService<TServiceRelationStageMaitreDeStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationStageProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSessionDeStageRessource>(B.Liste(), &B.Base(), B.NetBase());
    Maitres = ServicesInvocables::Service<IServiceRelationStageMaitreDeStage>(B.Liste());
    Professeurs = ServicesInvocables::Service<IServiceRelationStageProfesseur>(B.Liste());
    Ressources = ServicesInvocables::Service<IServiceRelationSessionDeStageRessource>(B.Liste());
    for (TXi* table : {static_cast<TXi*>(Base().XiRelationStageMaitreDeStage()),
                       static_cast<TXi*>(Base().XiRelationStageProfesseur()),
                       static_cast<TXi*>(Base().XiRelationSessionDeStageRessource())})
      table->AjouterHook(new THookTransactionsEssai(table, B.NetBase(), &EnTransaction));
    Premiere = Base().ParametresAnnee()->GetPremiereDate();
    Derniere = Base().ParametresAnnee()->GetDerniereDate();
    ASSERT_LT(Premiere, Derniere);
    Session = LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"Stage de 3e"; });
  }
  void TearDown() override {
    Maitres.reset();
    Professeurs.reset();
    Ressources.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Stage(uint32_t AEleve) {
    return LigneRemplie<TypeStage>(*Base().XiStage(), [&](auto& S) {
      S.NumeroEleve = AEleve;
      S.NumeroSessionDeStage = Session;
    });
  }
  void Dates(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    LigneRemplie<TypeDatesStage>(*Base().XiDatesStage(), [&](auto& D) {
      D.NumeroStage = AStage;
      D.DateDebut = ADebut;
      D.DateFin = AFin;
    });
  }
  uint32_t Maitre(const Chaine& ANom) {
    return LigneRemplie<TypeMaitreDeStage>(*Base().XiMaitreDeStage(), [&](auto& M) { M.Nom = ANom; });
  }
  uint32_t Professeur(const Chaine& ANom) {
    return LigneRemplie<TypeProfesseur>(*Base().XiProfesseur(), [&](auto& P) { P.Nom = ANom; });
  }
  uint32_t Classe(const Chaine& ANom) {
    return LigneRemplie<TypeClasse>(*Base().XiClasse(), [&](auto& C) { C.Nom = ANom; });
  }
  // A pupil of the resource for the whole school year.
  uint32_t EleveDe(const Chaine& ANom, G AGenre, uint32_t ARessource) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    LigneRemplie<TypeRelationRessourceEleve>(*Base().XiRelationRessourceEleve(), [&](auto& R) {
      R.GenreRessource = AGenre;
      R.NumeroRessource = ARessource;
      R.NumeroEleve = eleve;
      R.DateDebut = Premiere;
      R.DateFin = Derniere;
    });
    return eleve;
  }
  uint32_t Lien(uint32_t ASession, G AGenre, uint32_t ARessource) {
    return LigneRemplie<TypeRelationSessionDeStageRessource>(*Base().XiRelationSessionDeStageRessource(), [&](auto& R) {
      R.NumeroSessionDeStage = ASession;
      R.GenreRessource = AGenre;
      R.NumeroRessource = ARessource;
    });
  }
  std::string EtatStages() const {
    return TBaseServicesEssai::Etat(
        {Base().XiStage(), Base().XiDatesStage(), Base().XiRelationSessionDeStageRessource()});
  }
  // The ranks of the internship's supervisor links, by link number.
  VN RangsMaitres(uint32_t AStage) {
    VN rangs;
    for (const uint32_t lien : Base().XiRelationStageMaitreDeStage()->NumerosRelationsDeStage(AStage))
      rangs.push_back(static_cast<uint32_t>(Lire(*Base().XiRelationStageMaitreDeStage(), lien).OrdreHierarchique));
    return rangs;
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  std::vector<bool> EnTransaction;
  IPtr<IServiceRelationStageMaitreDeStage> Maitres;
  IPtr<IServiceRelationStageProfesseur> Professeurs;
  IPtr<IServiceRelationSessionDeStageRessource> Ressources;
  TDateTime Premiere = 0;
  TDateTime Derniere = 0;
  uint32_t Session = 0;
};

// ---- supervisors and teachers

// Each new supervisor ranks after the links the internship has, counted at
// its creation: a deletion leaves the others' ranks as they were, and the
// next one ranks by the count that remains.
TEST_F(RelationsStages, UnMaitreSeRangeApresCeuxDuStage) {
  const uint32_t stage = Stage(B.CreerEleve(u"DURAND", 0));
  const uint32_t autreStage = Stage(B.CreerEleve(u"MARTIN", 0));
  const uint32_t dupont = Maitre(u"DUPONT");
  const uint32_t leroy = Maitre(u"LEROY");
  const uint32_t petit = Maitre(u"PETIT");
  uint32_t premier = 0;
  uint32_t second = 0;
  Maitres->Creer(stage, dupont, premier);
  Maitres->Creer(stage, leroy, second);
  TypeRelationStageMaitreDeStage lien = Lire(*Base().XiRelationStageMaitreDeStage(), premier);
  EXPECT_EQ((VN{lien.NumeroStage, lien.NumeroMaitreDeStage}), (VN{stage, dupont}));
  EXPECT_EQ(lien.OrdreHierarchique, 1);
  EXPECT_EQ(Lire(*Base().XiRelationStageMaitreDeStage(), second).OrdreHierarchique, 2);
  // Another internship counts its own.
  uint32_t ailleurs = 0;
  Maitres->Creer(autreStage, dupont, ailleurs);
  EXPECT_EQ(Lire(*Base().XiRelationStageMaitreDeStage(), ailleurs).OrdreHierarchique, 1);

  Maitres->Supprimer(premier);
  EXPECT_FALSE(Base().XiRelationStageMaitreDeStage()->ArticleExiste(premier));
  EXPECT_EQ(Lire(*Base().XiRelationStageMaitreDeStage(), second).OrdreHierarchique, 2);
  uint32_t troisieme = 0;
  Maitres->Creer(stage, petit, troisieme);
  EXPECT_EQ(RangsMaitres(stage), (VN{2, 2}));
  // No change needed a transaction.
  EXPECT_EQ(EnTransaction, std::vector<bool>(5, false));
}

TEST_F(RelationsStages, UnProfesseurSeRangeApresCeuxDuStage) {
  const uint32_t stage = Stage(B.CreerEleve(u"DURAND", 0));
  const uint32_t martin = Professeur(u"MARTIN");
  const uint32_t moreau = Professeur(u"MOREAU");
  uint32_t premier = 0;
  uint32_t second = 0;
  Professeurs->Creer(stage, martin, premier);
  Professeurs->Creer(stage, moreau, second);
  TypeRelationStageProfesseur lien = Lire(*Base().XiRelationStageProfesseur(), premier);
  EXPECT_EQ((VN{lien.NumeroStage, lien.NumeroProfesseur}), (VN{stage, martin}));
  EXPECT_EQ(lien.OrdreHierarchique, 1);
  EXPECT_EQ(Lire(*Base().XiRelationStageProfesseur(), second).OrdreHierarchique, 2);
  Professeurs->Supprimer(premier);
  EXPECT_FALSE(Base().XiRelationStageProfesseur()->ArticleExiste(premier));
  EXPECT_EQ(Lire(*Base().XiRelationStageProfesseur(), second).OrdreHierarchique, 2);
}

// The internship and the person must exist (0 refused) before anything is
// made.
TEST_F(RelationsStages, CreerRefuseUnStageOuUnePersonneAbsents) {
  const uint32_t stage = Stage(B.CreerEleve(u"DURAND", 0));
  const uint32_t maitre = Maitre(u"DUPONT");
  const uint32_t professeur = Professeur(u"MARTIN");
  struct Cas {
    const char* nom;
    uint32_t stage;
    uint32_t personne;
  };
  const Cas cas[] = {
      {"no internship", 0, 1}, {"absent internship", 999, 1}, {"no person", 1, 0}, {"absent person", 1, 999}};
  for (const Cas& c : cas) {
    const uint32_t s = c.stage == 1 ? stage : c.stage;
    uint32_t cree = 77;
    EXPECT_THROW(Maitres->Creer(s, c.personne == 1 ? maitre : c.personne, cree), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(Professeurs->Creer(s, c.personne == 1 ? professeur : c.personne, cree), EExceptionArticleInexistant)
        << c.nom;
    EXPECT_EQ(cree, 77u) << c.nom;
  }
  EXPECT_EQ(Base().XiRelationStageMaitreDeStage()->NbArticles(), 0u);
  EXPECT_EQ(Base().XiRelationStageProfesseur()->NbArticles(), 0u);
  // The same person twice under one internship: the table's unique index
  // refuses the second.
  uint32_t cree = 0;
  Maitres->Creer(stage, maitre, cree);
  EXPECT_ANY_THROW(Maitres->Creer(stage, maitre, cree));
  Professeurs->Creer(stage, professeur, cree);
  EXPECT_ANY_THROW(Professeurs->Creer(stage, professeur, cree));
  EXPECT_EQ(Base().XiRelationStageMaitreDeStage()->NbArticles(), 1u);
  EXPECT_EQ(Base().XiRelationStageProfesseur()->NbArticles(), 1u);
}

// A supervisor link given whole keeps its values (its rank included).
TEST_F(RelationsStages, CreerSurModeleDUnMaitre) {
  TypeRelationStageMaitreDeStage modele{};
  modele.NumeroStage = Stage(B.CreerEleve(u"DURAND", 0));
  modele.NumeroMaitreDeStage = Maitre(u"DUPONT");
  modele.Appreciation = u"Sérieux";
  modele.OrdreHierarchique = 7;
  uint32_t cree = 0;
  Maitres->CreerSurModele(modele, cree);
  const TypeRelationStageMaitreDeStage lien = Lire(*Base().XiRelationStageMaitreDeStage(), cree);
  EXPECT_EQ(lien.Appreciation, u"Sérieux");
  EXPECT_EQ(lien.OrdreHierarchique, 7);
  EXPECT_EQ(lien.Ident, modele.Ident);
  EXPECT_NE(lien.Ident, 0u);
}

TEST_F(RelationsStages, AppreciationEtRangModifies) {
  const uint32_t stage = Stage(B.CreerEleve(u"DURAND", 0));
  uint32_t maitre = 0;
  uint32_t professeur = 0;
  Maitres->Creer(stage, Maitre(u"DUPONT"), maitre);
  Professeurs->Creer(stage, Professeur(u"MARTIN"), professeur);
  Maitres->ModifierAppreciation(maitre, u"Très investi");
  Maitres->ModifierOrdreHierarchique(maitre, 4);
  Professeurs->ModifierAppreciation(professeur, u"Suivi régulier");
  Professeurs->ModifierOrdreHierarchique(professeur, 3);
  const TypeRelationStageMaitreDeStage lienMaitre = Lire(*Base().XiRelationStageMaitreDeStage(), maitre);
  EXPECT_EQ(lienMaitre.Appreciation, u"Très investi");
  EXPECT_EQ(lienMaitre.OrdreHierarchique, 4);
  const TypeRelationStageProfesseur lienProfesseur = Lire(*Base().XiRelationStageProfesseur(), professeur);
  EXPECT_EQ(lienProfesseur.Appreciation, u"Suivi régulier");
  EXPECT_EQ(lienProfesseur.OrdreHierarchique, 3);
  // An absent link, or none.
  for (const uint32_t absent : {0u, 999u}) {
    EXPECT_THROW(Maitres->ModifierAppreciation(absent, u"x"), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Maitres->ModifierOrdreHierarchique(absent, 1), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Professeurs->ModifierAppreciation(absent, u"x"), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Professeurs->ModifierOrdreHierarchique(absent, 1), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Maitres->Supprimer(absent), EExceptionArticleInexistant) << absent;
    EXPECT_THROW(Professeurs->Supprimer(absent), EExceptionArticleInexistant) << absent;
  }
}

// The deletion arrays of the three services count the links deleted; the
// second of three cannot be (it is already gone, or its session still has
// internships of the year).
TEST_F(RelationsStages, SupprimerTableauCompteLesLiensSupprimes) {
  const uint32_t classe = Classe(u"3A");
  const uint32_t eleve = EleveDe(u"DURAND", G::Classe, classe);
  const uint32_t stage = Stage(eleve);
  Dates(stage, Premiere + 30, Premiere + 40);
  struct TCasService {
    const char* nom;
    TXiClientServeur_* table;
    std::function<VN()> trois;  // three links, the second undeletable
    std::function<IPtr<IResultat>(const VN&, TypeOptionOperationTableau)> supprimer;
  };
  int32_t rang = 0;
  const auto personne = [&](auto AFaire) {
    VN liens;
    for (int32_t i = 0; i < 3; ++i) {
      uint32_t lien = 0;
      AFaire(DepuisUtf8("P" + std::to_string(++rang)), lien);
      liens.push_back(lien);
    }
    return liens;
  };
  const TCasService services[] = {
      {"supervisors", Base().XiRelationStageMaitreDeStage(),
       [&] {
         VN liens = personne([&](const Chaine& N, uint32_t& L) { Maitres->Creer(stage, Maitre(N), L); });
         Maitres->Supprimer(liens[1]);
         return liens;
       },
       [&](const VN& L, TypeOptionOperationTableau O) { return Maitres->SupprimerTableau(L, O); }},
      {"teachers", Base().XiRelationStageProfesseur(),
       [&] {
         VN liens = personne([&](const Chaine& N, uint32_t& L) { Professeurs->Creer(stage, Professeur(N), L); });
         Professeurs->Supprimer(liens[1]);
         return liens;
       },
       [&](const VN& L, TypeOptionOperationTableau O) { return Professeurs->SupprimerTableau(L, O); }},
      {"session resources", Base().XiRelationSessionDeStageRessource(),
       [&] {
         const uint32_t autreSession =
             LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"Autre"; });
         const uint32_t libre = Classe(DepuisUtf8("L" + std::to_string(++rang)));
         return VN{Lien(autreSession, G::Classe, libre), Lien(Session, G::Classe, classe),
                   Lien(autreSession, G::Groupe,
                        LigneRemplie<TypeGroupe>(*Base().XiGroupe(), [&](auto& Gr) { Gr.NomQEL = u"G"; }))};
       },
       [&](const VN& L, TypeOptionOperationTableau O) { return Ressources->SupprimerTableau(L, O); }},
  };
  for (const TCasService& s : services) {
    // Under both continuing options the first and third go and the second
    // is listed as failed.
    for (const TypeOptionOperationTableau option : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
      const VN liens = s.trois();
      const IPtr<IResultatOperationTableau> partiel = Partiel(s.supprimer(liens, option));
      ASSERT_NE(partiel, nullptr) << s.nom;
      EXPECT_TRUE(partiel->EstErreur()) << s.nom;
      EXPECT_EQ(partiel->NombreReussites(), 2) << s.nom;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{liens[1]})) << s.nom;
      EXPECT_EQ(partiel->NombreErreurs(), 1) << s.nom;
      EXPECT_FALSE(s.table->ArticleExiste(liens[0])) << s.nom;
      EXPECT_FALSE(s.table->ArticleExiste(liens[2])) << s.nom;
      if (s.table == Base().XiRelationSessionDeStageRessource()) {
        EXPECT_TRUE(s.table->ArticleExiste(liens[1])) << s.nom;
        ASSERT_TRUE(s.table->Supprimer(liens[1]));
      }
    }
    // Stopping at the first error: the first went, the third was not tried.
    const VN liens = s.trois();
    try {
      s.supprimer(liens, OOT_AnnulerSiErreur);
      ADD_FAILURE() << s.nom << ": aucune exception";
    } catch (EResultat& e) {
      const IPtr<IResultatOperationTableau> partiel = Partiel(e.GetResultat());
      ASSERT_NE(partiel, nullptr) << s.nom;
      EXPECT_EQ(partiel->NombreReussites(), 1) << s.nom;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (VN{liens[1]})) << s.nom;
    }
    EXPECT_FALSE(s.table->ArticleExiste(liens[0])) << s.nom;
    EXPECT_TRUE(s.table->ArticleExiste(liens[2])) << s.nom;
    // Nothing to do: nil, nil, and an empty partial result.
    EXPECT_EQ(s.supprimer({}, OOT_AnnulerSiErreur), nullptr) << s.nom;
    EXPECT_EQ(s.supprimer({}, OOT_ContinuerSiErreur), nullptr) << s.nom;
    const IPtr<IResultatOperationTableau> vide = Partiel(s.supprimer({}, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_NE(vide, nullptr) << s.nom;
    EXPECT_EQ(vide->NombreReussites(), 0) << s.nom;
    EXPECT_FALSE(vide->EstErreur()) << s.nom;
    // All deleted: nil, or a partial result without error.
    EXPECT_EQ(s.supprimer({liens[2]}, OOT_ContinuerSiErreur), nullptr) << s.nom;
  }
}

// ---- session resources

TEST_F(RelationsStages, CreerEtCreerSurModeleDUneRessource) {
  const uint32_t classe = Classe(u"3A");
  const uint32_t groupe = LigneRemplie<TypeGroupe>(*Base().XiGroupe(), [](auto& Gr) { Gr.NomQEL = u"Latin"; });
  uint32_t cree = 0;
  Ressources->Creer(Session, G::Groupe, groupe, cree);
  TypeRelationSessionDeStageRessource lien = Lire(*Base().XiRelationSessionDeStageRessource(), cree);
  EXPECT_EQ((VN{lien.NumeroSessionDeStage, lien.NumeroRessource}), (VN{Session, groupe}));
  EXPECT_EQ(lien.GenreRessource, G::Groupe);
  TypeRelationSessionDeStageRessource modele{};
  modele.NumeroSessionDeStage = Session;
  modele.GenreRessource = G::Classe;
  modele.NumeroRessource = classe;
  Ressources->CreerSurModele(modele, cree);
  lien = Lire(*Base().XiRelationSessionDeStageRessource(), cree);
  EXPECT_EQ(lien.GenreRessource, G::Classe);
  EXPECT_EQ(lien.NumeroRessource, classe);
  EXPECT_EQ(lien.Ident, modele.Ident);
  // A class that does not exist is the table's refusal.
  EXPECT_ANY_THROW(Ressources->Creer(Session, G::Classe, 999, cree));
  EXPECT_EQ(Base().XiRelationSessionDeStageRessource()->NbArticles(), 2u);
}

// Every resource the table accepts is linked, in order; the others (absent,
// already linked) are skipped, and the answer is nil under every option.
TEST_F(RelationsStages, CreerTableauSauteCeQueLaTableRefuse) {
  const uint32_t a = Classe(u"3A");
  const uint32_t b = Classe(u"3B");
  const uint32_t c = Classe(u"3C");
  for (const TypeOptionOperationTableau option :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    for (const uint32_t lien : NumerosArticles(*Base().XiRelationSessionDeStageRessource()))
      ASSERT_TRUE(Base().XiRelationSessionDeStageRessource()->Supprimer(lien));
    EXPECT_EQ(Ressources->CreerTableau(Session, G::Classe, {a, 999, b, a, 0, c}, option), nullptr) << option;
    VN ressources;
    for (const uint32_t lien : NumerosArticles(*Base().XiRelationSessionDeStageRessource()))
      ressources.push_back(Lire(*Base().XiRelationSessionDeStageRessource(), lien).NumeroRessource);
    EXPECT_EQ(ressources, (VN{a, b, c})) << option;
  }
  EXPECT_EQ(Ressources->CreerTableau(Session, G::Classe, {}, OOT_ContinuerSiErreurRetourSucces), nullptr);
}

// An internship of the session for a pupil of the resource that meets the
// school year (bounds included) keeps the link: "Suppression impossible",
// nothing changed, the internship service not called.
TEST_F(RelationsStages, SupprimerRefuseSiUnStageEstDeLAnnee) {
  struct Cas {
    const char* nom;
    double debut;  // days from the first date of the year
    double fin;
  };
  const Cas cas[] = {
      {"inside the year", 30, 40},
      {"ends on the first day", -10, 0},
      {"straddles the start", -10, 5},
      {"begins on the last day", 0, 0},  // shifted to the last date below
  };
  const uint32_t classe = Classe(u"3A");
  int32_t rang = 0;
  for (const Cas& c : cas) {
    const uint32_t eleve = EleveDe(DepuisUtf8("ELEVE" + std::to_string(++rang)), G::Classe, classe);
    const uint32_t ancien = Stage(eleve);
    Dates(ancien, Premiere - 300, Premiere - 290);
    const uint32_t stage = Stage(eleve);
    if (std::string(c.nom) == "begins on the last day")
      Dates(stage, Derniere, Derniere + 10);
    else
      Dates(stage, Premiere + c.debut, Premiere + c.fin);
    const uint32_t lien = Lien(Session, G::Classe, classe);
    const std::string avant = EtatStages();
    try {
      Ressources->Supprimer(lien);
      ADD_FAILURE() << c.nom << ": aucune exception";
    } catch (EResultat& e) {
      EXPECT_NE(dynamic_cast<TResultatBaseSuppressionImpossible*>(e.GetResultat().get()), nullptr) << c.nom;
      EXPECT_EQ(e.Message(), u"Suppression impossible") << c.nom;
    }
    EXPECT_EQ(EtatStages(), avant) << c.nom;
    EXPECT_EQ(D.NombreAppels(), 0) << c.nom;
    // The next case starts without this one's rows.
    ASSERT_TRUE(Base().XiRelationSessionDeStageRessource()->Supprimer(lien));
    for (const uint32_t s : {ancien, stage}) {
      for (const uint32_t dates : Base().XiDatesStage()->NumerosDatesDeStage(s))
        ASSERT_TRUE(Base().XiDatesStage()->Supprimer(dates));
      ASSERT_TRUE(Base().XiStage()->Supprimer(s));
    }
  }
}

// With internships of earlier years only, those of the resource's pupils
// are handed to the internship service (continuing on error) and the link
// goes, all in one transaction; other pupils' internships, other sessions'
// and those without dates stay.
TEST_F(RelationsStages, SupprimerEmporteLesStagesDesAnneesPassees) {
  const uint32_t classe = Classe(u"3A");
  const uint32_t autreClasse = Classe(u"3B");
  const uint32_t eleve = EleveDe(u"DURAND", G::Classe, classe);
  const uint32_t autre = EleveDe(u"MARTIN", G::Classe, autreClasse);
  const uint32_t ancien1 = Stage(eleve);
  Dates(ancien1, Premiere - 300, Premiere - 290);
  Dates(ancien1, Premiere - 200, Premiere - 190);
  const uint32_t ancien2 = Stage(eleve);
  Dates(ancien2, Premiere - 20, Premiere - 1);
  const uint32_t sansDates = Stage(eleve);
  const uint32_t dAutreEleve = Stage(autre);
  Dates(dAutreEleve, Premiere - 300, Premiere - 290);
  const uint32_t autreSession =
      LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"Autre"; });
  const uint32_t dAutreSession = LigneRemplie<TypeStage>(*Base().XiStage(), [&](auto& S) {
    S.NumeroEleve = eleve;
    S.NumeroSessionDeStage = autreSession;
  });
  Dates(dAutreSession, Premiere + 10, Premiere + 20);
  const uint32_t lien = Lien(Session, G::Classe, classe);
  const uint32_t autreLien = Lien(Session, G::Classe, autreClasse);
  EnTransaction.clear();

  Ressources->Supprimer(lien);
  EXPECT_EQ(D.Journal(), (VS{"IServiceStage.SupprimerTableau(" + Liste({ancien1, ancien2}) + ",1)"}));
  EXPECT_FALSE(Base().XiRelationSessionDeStageRessource()->ArticleExiste(lien));
  EXPECT_TRUE(Base().XiRelationSessionDeStageRessource()->ArticleExiste(autreLien));
  for (const uint32_t parti : {ancien1, ancien2}) EXPECT_FALSE(Base().XiStage()->ArticleExiste(parti)) << parti;
  for (const uint32_t reste : {sansDates, dAutreEleve, dAutreSession})
    EXPECT_TRUE(Base().XiStage()->ArticleExiste(reste)) << reste;
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true}));

  // The other class's link takes its own pupil's old internship.
  Ressources->Supprimer(autreLien);
  EXPECT_EQ(D.Journal().back(), "IServiceStage.SupprimerTableau(" + Liste({dAutreEleve}) + ",1)");
  EXPECT_FALSE(Base().XiStage()->ArticleExiste(dAutreEleve));
  EXPECT_FALSE(Base().XiRelationSessionDeStageRessource()->ArticleExiste(autreLien));
  // Without any internship to take, the internship service is not called.
  const uint32_t sansStage = Lien(Session, G::Classe, Classe(u"3C"));
  Ressources->Supprimer(sansStage);
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_FALSE(Base().XiRelationSessionDeStageRessource()->ArticleExiste(sansStage));
}

// A failure of the internship service undoes the whole deletion.
TEST_F(RelationsStages, SupprimerAnnuleToutSiLeServiceDesStagesEchoue) {
  const uint32_t classe = Classe(u"3A");
  const uint32_t stage = Stage(EleveDe(u"DURAND", G::Classe, classe));
  Dates(stage, Premiere - 300, Premiere - 290);
  const uint32_t lien = Lien(Session, G::Classe, classe);
  const std::string avant = EtatStages();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Ressources->Supprimer(lien); }), u"refusé");
  EXPECT_EQ(EtatStages(), avant);
}

// A link that cannot be read is refused with the same result.
TEST_F(RelationsStages, SupprimerUnLienAbsent) {
  for (const uint32_t absent : {0u, 999u}) {
    try {
      Ressources->Supprimer(absent);
      ADD_FAILURE() << absent << ": aucune exception";
    } catch (EResultat& e) {
      EXPECT_NE(dynamic_cast<TResultatBaseSuppressionImpossible*>(e.GetResultat().get()), nullptr) << absent;
      EXPECT_EQ(e.Message(), u"Suppression impossible") << absent;
    }
  }
  EXPECT_EQ(D.NombreAppels(), 0);
}

}  // namespace ServicesRelationsStagesTest
