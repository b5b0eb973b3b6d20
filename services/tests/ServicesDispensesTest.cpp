// The pupils' exemptions on a small school base: the creation's checks of
// the pupil and the subject, the replacement of a whole row that leaves the
// caller's record alone, and the deletion that takes the incident-file
// elements naming the exemption (the files stay), undone whole when an
// element's deletion fails; the array form. The elements' service is a
// recording double that deletes the rows its array deletion names, and
// refuses the one a test picks, as the elements' service does under
// OOT_AnnulerSiErreur.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Dispense.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_Dispense.h"
#include "services/school-life/ImplServiceTrv_ElementDossier.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"

namespace ServicesDispensesTest {

using DoublesServicesEssai::Liste;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

TDateTime Mars(int AJour) { return EncodeDate(2026, 3, AJour); }

class Dispenses : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceDispense>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceDispense>(B.Liste());
    D.Simuler(DescriptionServiceElementDossier, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceElementDossier, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t element : DoublesServicesEssai::Tableau(A, 1)) {
        if (element == ElementRefuse) throw Exception(u"élément refusé");
        Elements().Supprimer(element);
      }
    });
    Eleve = B.CreerEleve(u"DUPONT", 0);
    TypeMatiere matiere;
    Base().XiMatiere()->InitialiserArticle(matiere);
    matiere.Code = u"EPS";
    matiere.Libelle = u"Education physique";
    Matiere = Base().XiMatiere()->Creer(matiere);
    TypeObjetDossier objet{};
    objet.Libelle = u"Certificat";
    Objet = LigneBrute(*Base().XiObjetDossier(), objet);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiDispense& Xi() const { return *Base().XiDispense(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), Base().XiDossier(), &Elements()}); }

  uint32_t Dispense(TDateTime ADebut, TDateTime AFin) {
    uint32_t numero = 0;
    S->Creer(Eleve, Matiere, ADebut, AFin, u"Certificat médical", numero);
    return numero;
  }
  // A file of the pupil holding the exemption as its element; the element.
  uint32_t DansUnDossier(uint32_t ADispense) {
    TypeDossier dossier{};
    dossier.NumeroEleve = Eleve;
    dossier.NumeroObjetDossier = Objet;
    const uint32_t numeroDossier = LigneBrute(*Base().XiDossier(), dossier);
    TypeElementDossier element{};
    element.NumeroDossier = numeroDossier;
    element.GenreElement = GE_Dispense;
    element.NumeroElement = ADispense;
    return LigneBrute(Elements(), element);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceDispense> S;
  uint32_t Eleve = 0;
  uint32_t Matiere = 0;
  uint32_t Objet = 0;
  uint32_t ElementRefuse = 0;
};

TEST_F(Dispenses, CreationAvecSesControles) {
  // The dates are stored as given, even the wrong way round.
  const uint32_t d = Dispense(Mars(20), Mars(2));
  ASSERT_NE(d, 0u);
  const TypeDispense dispense = Lire(Xi(), d);
  EXPECT_EQ(dispense.NumeroEleve, Eleve);
  EXPECT_EQ(dispense.NumeroMatiere, Matiere);
  EXPECT_EQ(dispense.DateDebut, Mars(20));
  EXPECT_EQ(dispense.DateFin, Mars(2));
  EXPECT_EQ(dispense.Commentaire, u"Certificat médical");
  EXPECT_NE(dispense.Ident, 0u);

  // A pupil or a subject 0, or of no row: nothing created.
  const std::string avant = Etat();
  struct TCas {
    uint32_t Eleve;
    uint32_t Matiere;
  };
  for (const TCas& c : {TCas{0, Matiere}, TCas{Eleve, 0}, TCas{Eleve + 50, Matiere}, TCas{Eleve, Matiere + 50}}) {
    uint32_t numero = 9;
    EXPECT_THROW(S->Creer(c.Eleve, c.Matiere, Mars(3), Mars(4), u"", numero), EExceptionArticleInexistant)
        << c.Eleve << " " << c.Matiere;
    EXPECT_EQ(numero, 9u);
  }
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { S->Creer(0, Matiere, Mars(3), Mars(4), u"", numero); }), u"Article inexistant");
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Dispenses, ModificationLaisseLIdentDeLAppelant) {
  const uint32_t d = Dispense(Mars(2), Mars(6));
  const uint32_t identStocke = Lire(Xi(), d).Ident;
  TypeDispense nouvelle = Lire(Xi(), d);
  nouvelle.Ident = identStocke + 100;
  nouvelle.DateFin = Mars(13);
  nouvelle.Commentaire = u"prolongée";
  S->Modifier(d, nouvelle);
  EXPECT_EQ(nouvelle.Ident, identStocke + 100);
  const TypeDispense stockee = Lire(Xi(), d);
  EXPECT_EQ(stockee.Ident, identStocke);
  EXPECT_EQ(stockee.DateFin, Mars(13));
  EXPECT_EQ(stockee.Commentaire, u"prolongée");

  EXPECT_THROW(S->Modifier(d + 1, nouvelle), EExceptionArticleInexistant);
  EXPECT_THROW(S->Modifier(0, nouvelle), EExceptionArticleInexistant);
}

TEST_F(Dispenses, SuppressionAvecSesElementsLesDossiersRestent) {
  const uint32_t d = Dispense(Mars(2), Mars(6));
  const uint32_t autre = Dispense(Mars(9), Mars(13));
  const uint32_t e1 = DansUnDossier(d);
  const uint32_t e2 = DansUnDossier(d);
  const uint32_t e3 = DansUnDossier(autre);
  ASSERT_EQ(Base().XiDossier()->NbArticles(), 3u);

  S->Supprimer(d);
  EXPECT_FALSE(Xi().ArticleExiste(d));
  EXPECT_FALSE(Elements().ArticleExiste(e1));
  EXPECT_FALSE(Elements().ArticleExiste(e2));
  EXPECT_TRUE(Elements().ArticleExiste(e3));
  EXPECT_EQ(Base().XiDossier()->NbArticles(), 3u);
  EXPECT_EQ(D.Journal(),
            std::vector<std::string>{"IServiceElementDossier.SupprimerTableau(" + Liste({e1, e2}) + ",0)"});

  // Without element the elements' service is called all the same.
  const uint32_t seule = Dispense(Mars(16), Mars(20));
  S->Supprimer(seule);
  EXPECT_EQ(D.Journal().back(), "IServiceElementDossier.SupprimerTableau([],0)");
  EXPECT_FALSE(Xi().ArticleExiste(seule));

  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(d), EExceptionArticleInexistant);
}

TEST_F(Dispenses, SuppressionParLeServiceDesElements) {
  CreerService<TServiceElementDossier>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t d = Dispense(Mars(2), Mars(6));
  const uint32_t autre = Dispense(Mars(9), Mars(13));
  DansUnDossier(d);
  DansUnDossier(d);
  const uint32_t garde = DansUnDossier(autre);
  S->Supprimer(d);
  EXPECT_FALSE(Xi().ArticleExiste(d));
  EXPECT_EQ(Numeros(Elements().NumerosElementsDElement(d, GE_Dispense)), std::vector<uint32_t>{});
  EXPECT_EQ(Elements().NbArticles(), 1u);
  EXPECT_TRUE(Elements().ArticleExiste(garde));
  EXPECT_EQ(Base().XiDossier()->NbArticles(), 3u);
  EXPECT_EQ(D.NombreAppels(), 0);
}

TEST_F(Dispenses, UnElementRefuseDefaitToutLaSuppression) {
  const uint32_t d = Dispense(Mars(2), Mars(6));
  DansUnDossier(d);
  ElementRefuse = DansUnDossier(d);
  const std::string avant = Etat();
  // The first element goes, the second is refused: both stay, and so does
  // the exemption.
  EXPECT_EQ(MessageDe([&] { S->Supprimer(d); }), u"élément refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Dispenses, SuppressionDUnTableau) {
  const uint32_t a = Dispense(Mars(2), Mars(6));
  const uint32_t b = Dispense(Mars(9), Mars(13));
  ElementRefuse = DansUnDossier(b);
  const uint32_t c = Dispense(Mars(16), Mars(20));
  const IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerTableau({a, b, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b});
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(Xi().ArticleExiste(b));
  EXPECT_FALSE(Xi().ArticleExiste(c));
  EXPECT_TRUE(Elements().ArticleExiste(ElementRefuse));
  EXPECT_EQ(S->SupprimerTableau({}, OOT_AnnulerSiErreur), nullptr);
}

}  // namespace ServicesDispensesTest
