// The links between class parts and the components of the groups, on a
// small school base, the group service being a recording double (so that
// its contract update can be seen and refused): the two directions of a
// link made or updated together in one transaction, and left alone for one
// part twice or parts of two classes; the refusals of absent parts before
// anything is written; the loop over several parts skipping the part
// itself and stopping at the first refusal; the group's update after each
// creation and deletion of a component, whose refusal undoes it; and the
// successes the array operations do not count.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_RelationGroupeComposante.h"
#include "services/interfaces/ServiceTrv_RelationPartiesDeClasse.h"
#include "services/structure/ImplServiceTrv_RelationGroupeComposante.h"
#include "services/structure/ImplServiceTrv_RelationPartiesDeClasse.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EnregistrementServicesEssai.h"
#include "services/tests/HookTransactionsEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationGroupeComposante.h"
#include "tables/structure/TableTrv_RelationPartiesDeClasse.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesRelationsPartiesEtComposantesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;
using S = std::vector<std::string>;

// Refuses to create the links whose first part is the given one.
class TRefusLienDePartie final : public THookXi {
 public:
  TRefusLienDePartie(TXi* AXi, uint32_t APartie) : THookXi(AXi), FPartie(APartie) {}
  bool AvantCreation(uint32_t, const void* ARecord) override {
    return static_cast<const TypeRelationPartiesDeClasse*>(ARecord)->NumeroPartie1 != FPartie;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FPartie;
};

class RelationsPartiesEtComposantes : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceRelationPartiesDeClasse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationGroupeComposante>(B.Liste(), &B.Base(), B.NetBase());
    Parties = ServicesInvocables::Service<IServiceRelationPartiesDeClasse>(B.Liste());
    Composantes = ServicesInvocables::Service<IServiceRelationGroupeComposante>(B.Liste());
    Doubles.Simuler(DescriptionServiceGroupe);

    ClasseA = Classe(u"6A");
    ClasseB = Classe(u"6B");
    A1 = Partie(u"A1", ClasseA);
    A2 = Partie(u"A2", ClasseA);
    A3 = Partie(u"A3", ClasseA);
    B1 = Partie(u"B1", ClasseB);
  }
  void TearDown() override {
    Parties.reset();
    Composantes.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRelationPartiesDeClasse& Liens() const { return *Base().XiRelationPartiesDeClasse(); }
  TXiRelationGroupeComposante& LiensGroupes() const { return *Base().XiRelationGroupeComposante(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Liens(), &LiensGroupes()}); }

  uint32_t Classe(const Chaine& ANom) {
    TypeClasse classe{};
    classe.Nom = ANom;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Partie(const Chaine& ANom, uint32_t AClasse) {
    TypePartieDeClasse partie{};
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    return LigneBrute(*Base().XiPartieDeClasse(), partie);
  }
  uint32_t Groupe(const Chaine& ANom) {
    TypeGroupe groupe{};
    groupe.NomQEL = ANom;
    return LigneBrute(*Base().XiGroupe(), groupe);
  }
  uint32_t Salle(const Chaine& ANom) {
    TypeSalle salle{};
    salle.Nom = ANom;
    return LigneBrute(*Base().XiSalle(), salle);
  }
  uint32_t Lien(uint32_t APartie1, uint32_t APartie2, bool AObligatoire, bool ACreationManuelle) {
    TypeRelationPartiesDeClasse lien{};
    lien.NumeroPartie1 = APartie1;
    lien.NumeroPartie2 = APartie2;
    lien.Obligatoire = Boolean(AObligatoire);
    lien.CreationManuelle = Boolean(ACreationManuelle);
    return LigneBrute(Liens(), lien);
  }
  // The link (APartie1, APartie2) as "obligatoire/manuelle" flags, "-" when
  // there is none.
  std::string Drapeaux(uint32_t APartie1, uint32_t APartie2) const {
    const uint32_t lien = Liens().NumeroRelation(APartie1, APartie2);
    if (lien == 0) return "-";
    const TypeRelationPartiesDeClasse lu = Lire(Liens(), lien);
    return std::string(lu.Obligatoire ? "O" : "o") + (lu.CreationManuelle ? "M" : "m");
  }
  uint32_t Composante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeRelationGroupeComposante composante{};
    composante.NumeroGroupe = AGroupe;
    composante.GenreComposante = AGenre;
    composante.NumeroComposante = ANumero;
    return LigneBrute(LiensGroupes(), composante);
  }
  static std::string MiseAJour(uint32_t AGroupe) {
    return "IServiceGroupe.MettreAJourContratSiNecessaire(" + std::to_string(AGroupe) + ")";
  }

  // Before the base, which outlives the hooks that write here.
  std::vector<bool> EnTransaction;
  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceRelationPartiesDeClasse> Parties;
  IPtr<IServiceRelationGroupeComposante> Composantes;
  uint32_t ClasseA = 0;
  uint32_t ClasseB = 0;
  uint32_t A1 = 0;
  uint32_t A2 = 0;
  uint32_t A3 = 0;
  uint32_t B1 = 0;
};

TEST_F(RelationsPartiesEtComposantes, EnregistrementsMasque10) {
  using EnregistrementServicesEssai::VerifierEnregistrement;
  VerifierEnregistrement<TServiceRelationPartiesDeClasse, IServiceRelationPartiesDeClasse>(*B.Liste());
  VerifierEnregistrement<TServiceRelationGroupeComposante, IServiceRelationGroupeComposante>(*B.Liste());
}

// ---- links between class parts

TEST_F(RelationsPartiesEtComposantes, LierLesPartiesCreeLesDeuxSensPuisLesMetAJour) {
  Liens().AjouterHook(new THookTransactionsEssai(&Liens(), B.NetBase(), &EnTransaction));
  Parties->LierLesParties(A1, A2, true, false);
  EXPECT_EQ(Liens().NbArticles(), 2);
  EXPECT_EQ(Drapeaux(A1, A2), "Om");
  EXPECT_EQ(Drapeaux(A2, A1), "Om");
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true, true}));

  const uint32_t direct = Liens().NumeroRelation(A1, A2);
  const uint32_t inverse = Liens().NumeroRelation(A2, A1);
  EnTransaction.clear();
  Parties->LierLesParties(A1, A2, false, true);
  EXPECT_EQ(Liens().NbArticles(), 2);
  EXPECT_EQ(Liens().NumeroRelation(A1, A2), direct);
  EXPECT_EQ(Liens().NumeroRelation(A2, A1), inverse);
  EXPECT_EQ(Drapeaux(A1, A2), "oM");
  EXPECT_EQ(Drapeaux(A2, A1), "oM");
  // Each link's two flags are written one after the other.
  EXPECT_EQ(EnTransaction, (std::vector<bool>(4, true)));
}

TEST_F(RelationsPartiesEtComposantes, LierLesPartiesCompleteUnSensManquant) {
  const uint32_t existant = Lien(A2, A1, false, false);
  Parties->LierLesParties(A1, A2, true, true);
  EXPECT_EQ(Liens().NbArticles(), 2);
  EXPECT_EQ(Liens().NumeroRelation(A2, A1), existant);
  EXPECT_EQ(Drapeaux(A1, A2), "OM");
  EXPECT_EQ(Drapeaux(A2, A1), "OM");
}

TEST_F(RelationsPartiesEtComposantes, LierLesPartiesSansEffetNiErreur) {
  Lien(A1, A3, false, false);
  const std::string avant = Etat();
  struct Cas {
    const char* nom;
    uint32_t partie1;
    uint32_t partie2;
  };
  const Cas cas[] = {
      {"deux classes", A1, B1},
      {"deux classes, sens inverse", B1, A2},
      {"la meme partie", A1, A1},
      {"la meme partie deja liee", A3, A3},
  };
  for (const Cas& c : cas) {
    EXPECT_NO_THROW(Parties->LierLesParties(c.partie1, c.partie2, true, true)) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
}

TEST_F(RelationsPartiesEtComposantes, LierLesPartiesRefuseUnePartieAbsente) {
  const std::string avant = Etat();
  struct Cas {
    const char* nom;
    uint32_t partie1;
    uint32_t partie2;
  };
  const Cas cas[] = {
      {"premiere nulle", 0, A1},     {"seconde nulle", A1, 0},     {"deux nulles", 0, 0},
      {"premiere absente", 999, A1}, {"seconde absente", A1, 999},
  };
  for (const Cas& c : cas) {
    EXPECT_THROW(Parties->LierLesParties(c.partie1, c.partie2, true, false), EExceptionArticleInexistant) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
}

// The second direction refused: the first, made or updated in the same
// transaction, is undone.
TEST_F(RelationsPartiesEtComposantes, LierLesPartiesRefuseeDefaitLePremierSens) {
  Liens().AjouterHook(new TRefusLienDePartie(&Liens(), A2));
  EXPECT_ANY_THROW(Parties->LierLesParties(A1, A2, true, true));
  EXPECT_EQ(Liens().NbArticles(), 0);

  Lien(A1, A2, false, false);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Parties->LierLesParties(A1, A2, true, true));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Drapeaux(A1, A2), "om");
}

TEST_F(RelationsPartiesEtComposantes, LierLaPartieAuxPartiesSauteLaPartieElleMeme) {
  Parties->LierLaPartieAuxParties(A1, {A2, A1, A3, B1}, true, true);
  EXPECT_EQ(Liens().NbArticles(), 4);
  EXPECT_EQ(Drapeaux(A1, A2), "OM");
  EXPECT_EQ(Drapeaux(A2, A1), "OM");
  EXPECT_EQ(Drapeaux(A1, A3), "OM");
  EXPECT_EQ(Drapeaux(A3, A1), "OM");
  EXPECT_EQ(Drapeaux(A1, A1), "-");
  EXPECT_EQ(Drapeaux(A1, B1), "-");
  EXPECT_EQ(Drapeaux(B1, A1), "-");
}

TEST_F(RelationsPartiesEtComposantes, LierLaPartieAuxPartiesSArreteAuPremierRefus) {
  EXPECT_THROW(Parties->LierLaPartieAuxParties(A1, {A2, 999, A3}, false, true), EExceptionArticleInexistant);
  EXPECT_EQ(Drapeaux(A1, A2), "oM");
  EXPECT_EQ(Drapeaux(A2, A1), "oM");
  EXPECT_EQ(Drapeaux(A1, A3), "-");
  EXPECT_EQ(Liens().NbArticles(), 2);
  // An absent part is refused at the first element.
  EXPECT_THROW(Parties->LierLaPartieAuxParties(0, {A2}, false, true), EExceptionArticleInexistant);
  // No part: nothing.
  EXPECT_NO_THROW(Parties->LierLaPartieAuxParties(0, {}, false, true));
}

TEST_F(RelationsPartiesEtComposantes, CreerEtCreerSurModele) {
  uint32_t cree = 0;
  Parties->Creer(A1, A2, true, cree);
  ASSERT_NE(cree, 0u);
  const TypeRelationPartiesDeClasse lu = Lire(Liens(), cree);
  EXPECT_EQ(lu.NumeroPartie1, A1);
  EXPECT_EQ(lu.NumeroPartie2, A2);
  EXPECT_TRUE(lu.Obligatoire);
  EXPECT_FALSE(lu.CreationManuelle);
  // No check of the classes: the caller's pair is written as it is.
  uint32_t autre = 0;
  Parties->Creer(A1, B1, false, autre);
  EXPECT_EQ(Drapeaux(A1, B1), "om");

  TypeRelationPartiesDeClasse modele{};
  modele.NumeroPartie1 = A3;
  modele.NumeroPartie2 = A1;
  modele.CreationManuelle = true;
  uint32_t surModele = 0;
  Parties->CreerSurModele(modele, surModele);
  EXPECT_EQ(Liens().NumeroRelation(A3, A1), surModele);
  EXPECT_EQ(Drapeaux(A3, A1), "oM");
  // A part the table does not hold is refused by its reference check.
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Parties->Creer(A1, 999, false, cree));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(RelationsPartiesEtComposantes, ModificateursEtSuppressionsSansComptage) {
  const uint32_t l1 = Lien(A1, A2, false, false);
  const uint32_t l2 = Lien(A2, A1, false, false);
  Parties->ModifierObligatoire(l1, true);
  EXPECT_EQ(Drapeaux(A1, A2), "Om");
  Parties->ModifierCreationManuelle(l1, true);
  EXPECT_EQ(Drapeaux(A1, A2), "OM");
  EXPECT_THROW(Parties->ModifierObligatoire(999, true), EExceptionArticleInexistant);

  struct Cas {
    const char* nom;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>)> appel;
    std::string attendu;
  };
  const Cas cas[] = {
      {"obligatoire",
       [&](TOpenArray<uint32_t> T) { return Parties->ModifierObligatoireTableau(T, false, OOT_ContinuerSiErreur); },
       "oM"},
      {"creation manuelle",
       [&](TOpenArray<uint32_t> T) {
         return Parties->ModifierCreationManuelleTableau(T, false, OOT_ContinuerSiErreur);
       },
       "om"},
  };
  for (const Cas& c : cas) {
    const IPtr<IResultatOperationTableau> partiel = Partiel(c.appel({l1, 999, l2}));
    ASSERT_NE(partiel, nullptr) << c.nom;
    EXPECT_EQ(partiel->NombreReussites(), 0) << c.nom;
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{999}) << c.nom;
    EXPECT_EQ(Drapeaux(A1, A2), c.attendu) << c.nom;
    EXPECT_EQ(Drapeaux(A2, A1), "om") << c.nom;
  }

  // Every element succeeding: no success counted either.
  const IPtr<IResultatOperationTableau> tous =
      Partiel(Parties->ModifierObligatoireTableau({l1, l2}, true, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(tous, nullptr);
  EXPECT_EQ(tous->NombreReussites(), 0);
  EXPECT_EQ(tous->NombreErreurs(), 0);

  EXPECT_THROW(Parties->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> suppression =
      Partiel(Parties->SupprimerTableau({l1, 999, l2}, OOT_ContinuerSiErreur));
  ASSERT_NE(suppression, nullptr);
  EXPECT_EQ(suppression->NombreReussites(), 0);
  EXPECT_EQ(Numeros(suppression->NumerosEnErreur()), V{999});
  EXPECT_EQ(Liens().NbArticles(), 0);
}

// ---- group components

TEST_F(RelationsPartiesEtComposantes, CreerComposantePuisMiseAJourDuGroupe) {
  const uint32_t groupe = Groupe(u"G1");
  LiensGroupes().AjouterHook(new THookTransactionsEssai(&LiensGroupes(), B.NetBase(), &EnTransaction));
  uint32_t cree = 0;
  Composantes->Creer(groupe, A1, TypeGenreRessource::PartieDivision, cree);
  ASSERT_NE(cree, 0u);
  const TypeRelationGroupeComposante lu = Lire(LiensGroupes(), cree);
  EXPECT_EQ(lu.NumeroGroupe, groupe);
  EXPECT_EQ(lu.NumeroComposante, A1);
  EXPECT_EQ(lu.GenreComposante, TypeGenreRessource::PartieDivision);
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true}));
  EXPECT_EQ(Doubles.Journal(), (S{MiseAJour(groupe)}));
}

TEST_F(RelationsPartiesEtComposantes, CreerComposanteRefuseeParLeGroupeEstDefaite) {
  const uint32_t groupe = Groupe(u"G1");
  const std::string avant = Etat();
  Doubles.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  uint32_t cree = 0;
  EXPECT_EQ(
      ResultatsServicesEssai::MessageDe([&] { Composantes->Creer(groupe, ClasseA, TypeGenreRessource::Classe, cree); }),
      u"refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Doubles.Journal(), (S{MiseAJour(groupe)}));
  // A component the table refuses never reaches the group.
  Doubles.EchouerAuAppel(0, {});
  EXPECT_ANY_THROW(Composantes->Creer(groupe, 999, TypeGenreRessource::Classe, cree));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Doubles.NombreAppels(), 1);
}

TEST_F(RelationsPartiesEtComposantes, SupprimerComposantePuisMiseAJourDuGroupe) {
  const uint32_t g1 = Groupe(u"G1");
  const uint32_t lien = Composante(g1, TypeGenreRessource::Classe, ClasseA);
  LiensGroupes().AjouterHook(new THookTransactionsEssai(&LiensGroupes(), B.NetBase(), &EnTransaction));
  Composantes->Supprimer(lien);
  EXPECT_FALSE(LiensGroupes().ArticleExiste(lien));
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true}));
  EXPECT_EQ(Doubles.Journal(), (S{MiseAJour(g1)}));

  // Absent or zero: refused before anything, the group not asked.
  EXPECT_THROW(Composantes->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Composantes->Supprimer(lien), EExceptionArticleInexistant);
  EXPECT_EQ(Doubles.NombreAppels(), 1);
}

TEST_F(RelationsPartiesEtComposantes, SupprimerComposanteRefuseeParLeGroupeEstDefaite) {
  const uint32_t g1 = Groupe(u"G1");
  const uint32_t lien = Composante(g1, TypeGenreRessource::PartieDivision, A2);
  const std::string avant = Etat();
  Doubles.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_THROW(Composantes->Supprimer(lien), Exception);
  EXPECT_TRUE(LiensGroupes().ArticleExiste(lien));
  EXPECT_EQ(Etat(), avant);
  Doubles.EchouerAuAppel(0, {});
}

TEST_F(RelationsPartiesEtComposantes, SupprimerTableauMetAJourLeGroupeUneFoisParLien) {
  const uint32_t g1 = Groupe(u"G1");
  const uint32_t g2 = Groupe(u"G2");
  const uint32_t l1 = Composante(g1, TypeGenreRessource::Classe, ClasseA);
  const uint32_t l2 = Composante(g1, TypeGenreRessource::PartieDivision, B1);
  const uint32_t l3 = Composante(g2, TypeGenreRessource::Classe, ClasseA);

  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Composantes->SupprimerTableau({l1, l2, l3}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_EQ(LiensGroupes().NbArticles(), 0);
  EXPECT_EQ(Doubles.Journal(), (S{MiseAJour(g1), MiseAJour(g1), MiseAJour(g2)}));
}

// The second link's group refuses: that link stays, the others go (each in
// its own transaction); under OOT_AnnulerSiErreur the third is not tried.
TEST_F(RelationsPartiesEtComposantes, SupprimerTableauAvecUnRefusDuGroupe) {
  const uint32_t g1 = Groupe(u"G1");
  const uint32_t g2 = Groupe(u"G2");
  struct Cas {
    TypeOptionOperationTableau option;
    bool troisiemeSupprime;
  };
  for (const Cas c : {Cas{OOT_ContinuerSiErreur, true}, Cas{OOT_AnnulerSiErreur, false}}) {
    const uint32_t l1 = Composante(g1, TypeGenreRessource::Classe, ClasseA);
    const uint32_t l2 = Composante(g2, TypeGenreRessource::Classe, ClasseB);
    const uint32_t l3 = Composante(g2, TypeGenreRessource::PartieDivision, A3);
    Doubles.EchouerAuAppel(Doubles.NombreAppels() + 2, [] { throw Exception(u"refusé"); });
    IPtr<IResultatOperationTableau> partiel;
    if (c.option == OOT_AnnulerSiErreur) {
      try {
        Composantes->SupprimerTableau({l1, l2, l3}, c.option);
        ADD_FAILURE() << "EResultat attendu";
      } catch (EResultat& e) {
        partiel = Partiel(e.GetResultat());
      }
    } else {
      partiel = Partiel(Composantes->SupprimerTableau({l1, l2, l3}, c.option));
    }
    ASSERT_NE(partiel, nullptr) << static_cast<int>(c.option);
    EXPECT_EQ(partiel->NombreReussites(), 0);
    EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{l2});
    EXPECT_FALSE(LiensGroupes().ArticleExiste(l1));
    EXPECT_TRUE(LiensGroupes().ArticleExiste(l2));
    EXPECT_EQ(LiensGroupes().ArticleExiste(l3), !c.troisiemeSupprime);
    Doubles.EchouerAuAppel(0, {});
    LiensGroupes().Supprimer(l2);
    if (!c.troisiemeSupprime) LiensGroupes().Supprimer(l3);
  }
}

TEST_F(RelationsPartiesEtComposantes, ModifierNumeroComposanteSansMiseAJourDuGroupe) {
  const uint32_t groupe = Groupe(u"G1");
  const uint32_t salle = Salle(u"S1");
  const uint32_t lien = Composante(groupe, TypeGenreRessource::Classe, ClasseA);

  Composantes->ModifierNumeroComposante(lien, salle, TypeGenreRessource::Salle);
  TypeRelationGroupeComposante lu = Lire(LiensGroupes(), lien);
  EXPECT_EQ(lu.NumeroComposante, salle);
  EXPECT_EQ(lu.GenreComposante, TypeGenreRessource::Salle);
  // Number 0 passes the service's check, but the table holds a component
  // to a row of its kind and refuses it: nothing changes.
  std::string avant = Etat();
  EXPECT_THROW(Composantes->ModifierNumeroComposante(lien, 0, TypeGenreRessource::PartieDivision),
               EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
  Composantes->ModifierNumeroComposante(lien, A1, TypeGenreRessource::PartieDivision);
  lu = Lire(LiensGroupes(), lien);
  EXPECT_EQ(lu.NumeroComposante, A1);
  EXPECT_EQ(lu.GenreComposante, TypeGenreRessource::PartieDivision);

  // A number absent from the new kind's table, or an absent link, changes
  // nothing.
  avant = Etat();
  EXPECT_THROW(Composantes->ModifierNumeroComposante(lien, salle + 50, TypeGenreRessource::Salle),
               EExceptionArticleInexistant);
  EXPECT_THROW(Composantes->ModifierNumeroComposante(999, ClasseA, TypeGenreRessource::Classe),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Doubles.Journal().empty());
}

}  // namespace ServicesRelationsPartiesEtComposantesTest
