// The coefficient sets and the general coefficients on a small school base:
// a coefficient's grading period as it is stored (the predefined periods and
// none kept on the first), the whole-row change that gives the caller's
// record the stored ident, the plain changes and deletions with no
// transaction; a set's creation checks, and its deletion that takes its
// pupils' links (through their service, a recording double that deletes the
// row it is given) and its own coefficients, not those of another set or of
// none, undone whole when one of them cannot go.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "datacore/NetBase.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoefficientGeneral.h"
#include "services/interfaces/ServiceTrv_JeuCoefficient.h"
#include "services/interfaces/ServiceTrv_RelationEleveJeuCoefficient.h"
#include "services/interfaces/TypesServices.h"
#include "services/marks/ImplServiceTrv_CoefficientGeneral.h"
#include "services/marks/ImplServiceTrv_JeuCoefficient.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/HookTransactionsEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"
#include "tables/marks/TableTrv_Simulation.h"

namespace ServicesCoefficientsTest {

using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

class Coefficients : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.CreerLignesRequisesClasse();
    CreerService<TServiceJeuCoefficient>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoefficientGeneral>(B.Liste(), &B.Base(), B.NetBase());
    Jeux = ServicesInvocables::Service<IServiceJeuCoefficient>(B.Liste());
    Coefs = ServicesInvocables::Service<IServiceCoefficientGeneral>(B.Liste());
    // The pupils' links: a double that deletes the link it is given, and
    // refuses the one a test picks.
    D.Simuler(DescriptionServiceRelationEleveJeuCoefficient, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceRelationEleveJeuCoefficient, ASlot, u"Supprimer")) return;
      const uint32_t lien = ArgumentService<uint32_t>(A, 0);
      if (lien == LienRefuse) throw Exception(u"lien refusé");
      Liens().Supprimer(lien);
    });
    Classe = UneClasse(u"6A");
    AutreClasse = UneClasse(u"6B");
    // Eight periods of the school's own: numbers 1 to 8.
    for (int32_t p = 1; p <= 8; ++p) {
      TypePeriodeNotation periode{};
      periode.Libelle = u"P" + Chaine(1, static_cast<char16_t>(u'0' + p));
      Periodes.push_back(LigneBrute(*Base().XiPeriodeNotation(), periode));
    }
    for (const char16_t* code : {u"MATH", u"FRAN", u"HIST", u"ANGL", u"SVT"}) {
      TypeMatiere matiere;
      Base().XiMatiere()->InitialiserArticle(matiere);
      matiere.Code = code;
      matiere.Libelle = code;
      Matieres.push_back(Base().XiMatiere()->Creer(matiere));
    }
    TypeSimulation simulation{};
    simulation.Libelle = u"Simulation";
    Simulation = LigneBrute(*Base().XiSimulation(), simulation);
    Base().XiCoefficientGeneral()->AjouterHook(
        new THookTransactionsEssai(Base().XiCoefficientGeneral(), B.NetBase(), &EnTransaction));
  }
  void TearDown() override {
    Jeux.reset();
    Coefs.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCoefficientGeneral& XiCoefs() const { return *Base().XiCoefficientGeneral(); }
  TXiJeuCoefficient& XiJeux() const { return *Base().XiJeuCoefficient(); }
  TXiRelationEleveJeuCoefficient& Liens() const { return *Base().XiRelationEleveJeuCoefficient(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&XiCoefs(), &XiJeux(), &Liens()}); }

  uint32_t UneClasse(const Chaine& ANom) {
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    return CreerLigne<TypeClasse>(*Base().XiClasse(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.NumeroContraintes = numeroContraintes;
    });
  }
  uint32_t Jeu(const Chaine& ALibelle, uint32_t APeriode) {
    uint32_t numero = 0;
    Jeux->Creer(Classe, ALibelle, APeriode, numero);
    return numero;
  }
  uint32_t Coef(uint32_t AMatiere, uint32_t AJeu, uint32_t APeriode, uint16_t ACoefficient = 0x0200) {
    uint32_t numero = 0;
    Coefs->Creer(AMatiere, 0, AJeu, Classe, ACoefficient, APeriode, numero);
    return numero;
  }
  uint32_t Lien(const Chaine& ANom, uint32_t AJeu, uint32_t APeriode) {
    TypeRelationEleveJeuCoefficient lien{};
    lien.NumeroEleve = B.CreerEleve(ANom, 0);
    lien.NumeroJeuCoefficient = AJeu;
    lien.NumeroPeriodeNotation = APeriode;
    return LigneBrute(Liens(), lien);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceJeuCoefficient> Jeux;
  IPtr<IServiceCoefficientGeneral> Coefs;
  uint32_t Classe = 0;
  uint32_t AutreClasse = 0;
  std::vector<uint32_t> Periodes;
  std::vector<uint32_t> Matieres;
  uint32_t Simulation = 0;
  uint32_t LienRefuse = 0;
  std::vector<bool> EnTransaction;
};

TEST_F(Coefficients, LaPeriodeDUnCoefficientCree) {
  ASSERT_EQ(Periodes, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The predefined periods (1 to 6) and none share the first one; the
  // school's own are kept as they are.
  struct TCas {
    uint32_t Matiere;
    uint32_t Periode;
    uint32_t Stockee;
  };
  const TCas cas[] = {{Matieres[0], 3, 1}, {Matieres[1], 7, 7}, {Matieres[2], 0, 1},
                      {Matieres[3], 6, 1}, {Matieres[4], 8, 8}, {Matieres[0], 7, 7}};
  for (const TCas& c : cas) {
    uint32_t numero = 0;
    Coefs->Creer(c.Matiere, Simulation, 0, AutreClasse, 0x0350, c.Periode, numero);
    ASSERT_NE(numero, 0u) << c.Periode;
    const TypeCoefficientGeneral stocke = Lire(XiCoefs(), numero);
    EXPECT_EQ(stocke.NumeroPeriodeNotation, c.Stockee) << c.Periode;
    EXPECT_EQ(stocke.NumeroMatiere, c.Matiere);
    EXPECT_EQ(stocke.NumeroSimulation, Simulation);
    EXPECT_EQ(stocke.NumeroJeuCoefficient, 0u);
    EXPECT_EQ(stocke.NumeroClasse, AutreClasse);
    EXPECT_EQ(stocke.Coefficient, 0x0350);
    EXPECT_NE(stocke.Ident, 0u);
  }
  // No class and no simulation are allowed; a set is taken as given.
  const uint32_t jeu = Jeu(u"Renforcé", Periodes[6]);
  uint32_t numero = 0;
  Coefs->Creer(Matieres[0], 0, jeu, 0, 0x0100, 2, numero);
  EXPECT_EQ(Lire(XiCoefs(), numero).NumeroJeuCoefficient, jeu);
  EXPECT_EQ(Lire(XiCoefs(), numero).NumeroClasse, 0u);
  EXPECT_EQ(Lire(XiCoefs(), numero).NumeroPeriodeNotation, 1u);

  // Period 2 of the first case's key is period 1 again: the table refuses
  // it, as it refuses a subject of no row; nothing is written.
  const std::string avant = Etat();
  numero = 77;
  EXPECT_THROW(Coefs->Creer(Matieres[0], Simulation, 0, AutreClasse, 0x0100, 2, numero), EExceptionCreationImpossible);
  EXPECT_THROW(Coefs->Creer(Matieres[4] + 50, 0, 0, Classe, 0x0100, 7, numero), EExceptionReferencementInvalide);
  EXPECT_THROW(Coefs->Creer(0, 0, 0, Classe, 0x0100, 7, numero), EExceptionReferencementInvalide);
  EXPECT_EQ(numero, 77u);
  EXPECT_EQ(Etat(), avant);
  // None of them opened a transaction.
  EXPECT_EQ(EnTransaction, std::vector<bool>(7, false));
}

TEST_F(Coefficients, ModificationsDUnCoefficient) {
  const uint32_t c = Coef(Matieres[0], 0, Periodes[6]);
  const uint32_t autre = Coef(Matieres[1], 0, Periodes[6]);
  const uint32_t identStocke = Lire(XiCoefs(), c).Ident;

  // The whole row: the caller's record takes the stored ident.
  TypeCoefficientGeneral nouveau = Lire(XiCoefs(), c);
  nouveau.Ident = identStocke + 100;
  nouveau.Coefficient = 0x0480;
  nouveau.NumeroPeriodeNotation = Periodes[7];
  Coefs->Modifier(c, nouveau);
  EXPECT_EQ(nouveau.Ident, identStocke);
  TypeCoefficientGeneral stocke = Lire(XiCoefs(), c);
  EXPECT_EQ(stocke.Ident, identStocke);
  EXPECT_EQ(stocke.Coefficient, 0x0480);
  EXPECT_EQ(stocke.NumeroPeriodeNotation, Periodes[7]);

  // The value alone.
  Coefs->ModifierValeurCoefficient(c, 0x0050);
  stocke = Lire(XiCoefs(), c);
  EXPECT_EQ(stocke.Coefficient, 0x0050);
  EXPECT_EQ(stocke.NumeroMatiere, Matieres[0]);
  EXPECT_EQ(stocke.NumeroPeriodeNotation, Periodes[7]);

  // An absent row or 0, or the key of another row: refused, nothing written.
  const std::string avant = Etat();
  TypeCoefficientGeneral copie = Lire(XiCoefs(), autre);
  for (const uint32_t absent : {0u, autre + 10}) {
    EXPECT_EQ(MessageDe([&] { Coefs->Modifier(absent, copie); }), u"Article inexistant") << absent;
    EXPECT_EQ(MessageDe([&] { Coefs->ModifierValeurCoefficient(absent, 0x0100); }), u"Article inexistant") << absent;
  }
  TypeCoefficientGeneral double_ = Lire(XiCoefs(), c);
  double_.NumeroMatiere = Matieres[1];
  double_.NumeroPeriodeNotation = Periodes[6];
  EXPECT_THROW(Coefs->Modifier(c, double_), EExceptionModificationImpossible);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(EnTransaction, std::vector<bool>(4, false));
}

TEST_F(Coefficients, SuppressionDUnCoefficient) {
  const uint32_t c = Coef(Matieres[0], 0, Periodes[6]);
  const uint32_t garde = Coef(Matieres[1], 0, Periodes[6]);
  Coefs->Supprimer(c);
  EXPECT_FALSE(XiCoefs().ArticleExiste(c));
  EXPECT_TRUE(XiCoefs().ArticleExiste(garde));
  EXPECT_EQ(MessageDe([&] { Coefs->Supprimer(c); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { Coefs->Supprimer(0); }), u"Article inexistant");
  EXPECT_TRUE(XiCoefs().ArticleExiste(garde));
  EXPECT_EQ(EnTransaction, std::vector<bool>(3, false));
}

TEST_F(Coefficients, CreationEtLibelleDUnJeu) {
  const uint32_t jeu = Jeu(u"Renforcé", Periodes[2]);
  ASSERT_NE(jeu, 0u);
  TypeJeuCoefficient stocke = Lire(XiJeux(), jeu);
  EXPECT_EQ(stocke.NumeroClasse, Classe);
  EXPECT_EQ(stocke.NumeroPeriodeNotation, Periodes[2]);
  EXPECT_EQ(stocke.Libelle, u"Renforcé");
  EXPECT_NE(stocke.Ident, 0u);
  // The same label for another period, or another class: another set.
  const uint32_t autre = Jeu(u"Renforcé", Periodes[3]);
  uint32_t numero = 0;
  Jeux->Creer(AutreClasse, u"Renforcé", Periodes[2], numero);
  EXPECT_NE(autre, 0u);
  EXPECT_NE(numero, 0u);

  // A class or a period 0 or of no row: "Article inexistant" before
  // anything is written; the same label for the same class and period:
  // refused by the table.
  const std::string avant = Etat();
  struct TCas {
    uint32_t Classe;
    uint32_t Periode;
  };
  for (const TCas& c :
       {TCas{0, Periodes[2]}, TCas{Classe, 0}, TCas{AutreClasse + 10, Periodes[2]}, TCas{Classe, Periodes[7] + 10}}) {
    numero = 77;
    EXPECT_EQ(MessageDe([&] { Jeux->Creer(c.Classe, u"Allégé", c.Periode, numero); }), u"Article inexistant")
        << c.Classe << " " << c.Periode;
    EXPECT_EQ(numero, 77u);
  }
  EXPECT_THROW(Jeux->Creer(Classe, u"Renforcé", Periodes[2], numero), EExceptionCreationImpossible);
  EXPECT_EQ(Etat(), avant);

  Jeux->ModifierLibelle(jeu, u"Scientifique");
  stocke = Lire(XiJeux(), jeu);
  EXPECT_EQ(stocke.Libelle, u"Scientifique");
  EXPECT_EQ(stocke.NumeroPeriodeNotation, Periodes[2]);
  // An absent set, or the label of another set of the class and period:
  // refused, nothing written.
  const uint32_t allege = Jeu(u"Allégé", Periodes[2]);
  const std::string apres = Etat();
  EXPECT_EQ(MessageDe([&] { Jeux->ModifierLibelle(0, u"X"); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { Jeux->ModifierLibelle(allege + 10, u"X"); }), u"Article inexistant");
  EXPECT_THROW(Jeux->ModifierLibelle(allege, u"Scientifique"), EExceptionModificationImpossible);
  EXPECT_EQ(Etat(), apres);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Coefficients, SuppressionDUnJeuPrendSesLiensEtSesCoefficientsSeulement) {
  const uint32_t jeu = Jeu(u"Renforcé", Periodes[6]);
  const uint32_t autreJeu = Jeu(u"Allégé", Periodes[6]);
  const uint32_t c1 = Coef(Matieres[0], jeu, Periodes[6]);
  const uint32_t c2 = Coef(Matieres[1], jeu, Periodes[6]);
  const uint32_t cAutre = Coef(Matieres[0], autreJeu, Periodes[6]);
  const uint32_t cHors = Coef(Matieres[0], 0, Periodes[6]);
  const uint32_t l1 = Lien(u"DUPONT", jeu, Periodes[6]);
  const uint32_t l2 = Lien(u"MARTIN", jeu, Periodes[6]);
  const uint32_t lAutre = Lien(u"PETIT", autreJeu, Periodes[6]);
  EnTransaction.clear();

  Jeux->Supprimer(jeu);
  EXPECT_FALSE(XiJeux().ArticleExiste(jeu));
  EXPECT_FALSE(Liens().ArticleExiste(l1));
  EXPECT_FALSE(Liens().ArticleExiste(l2));
  EXPECT_FALSE(XiCoefs().ArticleExiste(c1));
  EXPECT_FALSE(XiCoefs().ArticleExiste(c2));
  EXPECT_TRUE(XiJeux().ArticleExiste(autreJeu));
  EXPECT_TRUE(Liens().ArticleExiste(lAutre));
  EXPECT_TRUE(XiCoefs().ArticleExiste(cAutre));
  EXPECT_TRUE(XiCoefs().ArticleExiste(cHors));
  // The links one by one through their service; the coefficients through
  // theirs, inside the set's transaction.
  EXPECT_EQ(D.Journal(), (std::vector<std::string>{"IServiceRelationEleveJeuCoefficient.Supprimer(" + N(l1) + ")",
                                                   "IServiceRelationEleveJeuCoefficient.Supprimer(" + N(l2) + ")"}));
  EXPECT_EQ(EnTransaction, (std::vector<bool>{true, true}));

  // A set without links or coefficients goes alone; 0 and an absent set
  // are refused before anything.
  const uint32_t vide = Jeu(u"Vide", Periodes[7]);
  Jeux->Supprimer(vide);
  EXPECT_FALSE(XiJeux().ArticleExiste(vide));
  EXPECT_EQ(D.NombreAppels(), 2);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Jeux->Supprimer(0); }), u"Article inexistant");
  EXPECT_EQ(MessageDe([&] { Jeux->Supprimer(jeu); }), u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);
}

TEST_F(Coefficients, UnLienOuUnCoefficientRefuseLaisseLeJeuEntier) {
  const uint32_t jeu = Jeu(u"Renforcé", Periodes[6]);
  Coef(Matieres[0], jeu, Periodes[6]);
  Coef(Matieres[1], jeu, Periodes[6]);
  Lien(u"DUPONT", jeu, Periodes[6]);
  LienRefuse = Lien(u"MARTIN", jeu, Periodes[6]);
  const std::string avant = Etat();
  // The second link refused: the first comes back, nothing else went.
  EXPECT_EQ(MessageDe([&] { Jeux->Supprimer(jeu); }), u"lien refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 2);

  // Both links go, then the second coefficient is refused by a double of
  // the coefficients' service, whose first call deleted nothing: the links
  // come back.
  LienRefuse = 0;
  D.Simuler(DescriptionServiceCoefficientGeneral);
  D.EchouerAuAppel(6, [] { throw Exception(u"coefficient refusé"); });
  EXPECT_EQ(MessageDe([&] { Jeux->Supprimer(jeu); }), u"coefficient refusé");
  EXPECT_EQ(Etat(), avant);
  const std::vector<std::string>& journal = D.Journal();
  ASSERT_EQ(journal.size(), 6u);
  EXPECT_EQ(journal[4].rfind("IServiceCoefficientGeneral.Supprimer(", 0), 0u) << journal[4];
  EXPECT_EQ(journal[5].rfind("IServiceCoefficientGeneral.Supprimer(", 0), 0u) << journal[5];
}

}  // namespace ServicesCoefficientsTest
