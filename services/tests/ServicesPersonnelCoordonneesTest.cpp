// The staff service: a member's contact row, made on his first contact
// change and changed afterwards through the contact service; a contact row
// that another row holds refused; the consents' array forms, which count no
// success; and the president of a class council, replaced (by himself too)
// or removed. With the real contact and council convocation services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/PersonnelsEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"

namespace ServicesPersonnelCoordonneesTest {

using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;

class PersonnelCoordonnees : public TPersonnelsEssai {
 protected:
  uint32_t Pays(const Chaine& ACode) {
    TypePays pays{};
    pays.Code = ACode;
    pays.Nom = ACode;
    return LignesEssai::LigneBrute(*Base().XiPays(), pays);
  }
};

TEST_F(PersonnelCoordonnees, AvecSMSCreeLaLigneDeCoordonneesPuisLaModifie) {
  const uint32_t n = Creer(u"SMS");
  ASSERT_EQ(Personnel(n).NumeroCoordonnees, 0u);
  const int32_t lignes = Coordonnees().NbArticles();
  Service->ModifierAvecSMS(n, true);
  const uint32_t c = Personnel(n).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(c));
  EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
  EXPECT_TRUE(Coordonnee(c).SMSAutorise);
  EXPECT_TRUE(Coordonnee(c).CourrierPapierAutorise);
  EXPECT_FALSE(Coordonnee(c).EmailAutorise);

  Service->ModifierAvecSMS(n, false);
  EXPECT_EQ(Personnel(n).NumeroCoordonnees, c);
  EXPECT_EQ(Coordonnees().NbArticles(), lignes + 1);
  EXPECT_FALSE(Coordonnee(c).SMSAutorise);
  Service->ModifierAccepteEmail(n, true);
  Service->ModifierAccepteCourrier(n, false);
  EXPECT_TRUE(Coordonnee(c).EmailAutorise);
  EXPECT_FALSE(Coordonnee(c).CourrierPapierAutorise);
}

// Each consent and the country, on a member without contact row, through a
// recording double of the contact service: the new row holds that one
// field; on the row he then has, the contact service's modifier of it.
TEST_F(PersonnelCoordonnees, ChaqueChampCreeOuModifie) {
  const uint32_t france = Pays(u"FR");
  TDoublesServices doubles(B.Liste());
  uint32_t cree = 0;
  doubles.Simuler(DescriptionServiceCoordonnees, [&](int32_t ASlot, void* const* A) {
    if (!DoublesServicesEssai::Methode(DescriptionServiceCoordonnees, ASlot, u"CreerSurModele")) return;
    ArgumentService<uint32_t>(A, 1) = cree = Coordonnees().Creer(ArgumentService<TypeCoordonnees>(A, 0));
  });
  struct Cas {
    const char* Methode;
    std::function<void(uint32_t)> Appel;
    std::function<bool(const TypeCoordonnees&)> Nouveau;
  };
  const std::vector<Cas> cas = {
      {"ModifierSMSAutorise", [&](uint32_t N) { Service->ModifierAvecSMS(N, true); },
       [](const TypeCoordonnees& C) { return C.SMSAutorise && C.CourrierPapierAutorise; }},
      {"ModifierEmailAutorise", [&](uint32_t N) { Service->ModifierAccepteEmail(N, true); },
       [](const TypeCoordonnees& C) { return C.EmailAutorise && !C.SMSAutorise; }},
      {"ModifierCourrierPapierAutorise", [&](uint32_t N) { Service->ModifierAccepteCourrier(N, false); },
       [](const TypeCoordonnees& C) { return !C.CourrierPapierAutorise; }},
      {"ModifierNumeroPays", [&](uint32_t N) { Service->ModifierPays(N, france); },
       [&](const TypeCoordonnees& C) { return C.NumeroPays == france; }},
  };
  int32_t rang = 0;
  for (const Cas& c : cas) {
    const uint32_t n = Creer(u"CHAMP" + IntToStr(++rang));
    const size_t debut = doubles.Journal().size();
    c.Appel(n);
    ASSERT_EQ(doubles.Journal().size(), debut + 1) << c.Methode;
    EXPECT_EQ(doubles.Journal().back().rfind("IServiceCoordonnees.CreerSurModele(", 0), 0u) << c.Methode;
    EXPECT_EQ(Personnel(n).NumeroCoordonnees, cree) << c.Methode;
    EXPECT_TRUE(c.Nouveau(Coordonnee(cree))) << c.Methode;
    c.Appel(n);
    ASSERT_EQ(doubles.Journal().size(), debut + 2) << c.Methode;
    EXPECT_EQ(doubles.Journal().back().rfind(
                  "IServiceCoordonnees." + std::string(c.Methode) + "(" + std::to_string(cree) + ",", 0),
              0u)
        << doubles.Journal().back();
  }
  EXPECT_THROW(Service->ModifierAvecSMS(9999, true), EExceptionArticleInexistant);
}

TEST_F(PersonnelCoordonnees, TableauxDeConsentementsSansComptage) {
  const uint32_t france = Pays(u"FR");
  const std::vector<uint32_t> deux{Creer(u"PAYSA"), Creer(u"PAYSB")};
  const IPtr<IResultat> r = Service->ModifierPaysTableau(deux, france, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_NE(Partiel(r), nullptr);
  EXPECT_EQ(Partiel(r)->NombreReussites(), 0);
  EXPECT_EQ(r->GetTousLesResultats().Length(), 0);
  EXPECT_FALSE(r->EstErreur());
  for (const uint32_t n : deux) EXPECT_EQ(Coordonnee(Personnel(n).NumeroCoordonnees).NumeroPays, france);

  const std::vector<uint32_t> avecAbsent{deux[0], 9999};
  for (const IPtr<IResultat>& partiel :
       {Service->ModifierAvecSMSTableau(avecAbsent, true, OOT_ContinuerSiErreurRetourSucces),
        Service->ModifierAccepteEmailTableau(avecAbsent, true, OOT_ContinuerSiErreurRetourSucces),
        Service->ModifierAccepteCourrierTableau(avecAbsent, true, OOT_ContinuerSiErreurRetourSucces)}) {
    ASSERT_NE(Partiel(partiel), nullptr);
    EXPECT_EQ(Partiel(partiel)->NombreReussites(), 0);
    EXPECT_EQ(ResultatsServicesEssai::Numeros(Partiel(partiel)->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  }
  EXPECT_TRUE(Coordonnee(Personnel(deux[0]).NumeroCoordonnees).SMSAutorise);
}

TEST_F(PersonnelCoordonnees, PortableEtIndicatif) {
  const uint32_t n = Creer(u"PORTABLE");
  Service->ModifierIndicatif(n, u"+33");
  const uint32_t c = Personnel(n).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(c));
  EXPECT_EQ(Coordonnee(c).TelephonePortable.Numero, u"");
  EXPECT_EQ(Coordonnee(c).TelephonePortable.Indicatif, u"+33");
  Service->ModifierTelephonePortable(n, u"0612345678");
  EXPECT_EQ(Coordonnee(c).TelephonePortable.Numero, u"0612345678");
  EXPECT_EQ(Coordonnee(c).TelephonePortable.Indicatif, u"+33");

  const uint32_t m = Creer(u"NUMERO");
  Service->ModifierTelephonePortable(m, u"0700000000");
  EXPECT_EQ(Coordonnee(Personnel(m).NumeroCoordonnees).TelephonePortable.Numero, u"0700000000");
}

TEST_F(PersonnelCoordonnees, EmailEtLigneEntiere) {
  const uint32_t n = Creer(u"EMAIL");
  Service->ModifierEmail(n, u"a@ecole.fr", true);
  const uint32_t c = Personnel(n).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(c));
  EXPECT_EQ(Coordonnee(c).Email, u"a@ecole.fr");

  TypeCoordonnees modele = Coordonnee(c);
  modele.Adresse1 = u"1 rue des Écoles";
  Service->ModifierCoordonnees(n, modele);
  EXPECT_EQ(Personnel(n).NumeroCoordonnees, c);
  EXPECT_EQ(Coordonnee(c).Adresse1, u"1 rue des Écoles");

  const uint32_t m = Creer(u"LIGNE");
  TypeCoordonnees nouvelle;
  Coordonnees().InitialiserArticle(nouvelle);
  nouvelle.Adresse1 = u"2 place";
  Service->ModifierCoordonnees(m, nouvelle);
  const uint32_t d = Personnel(m).NumeroCoordonnees;
  ASSERT_TRUE(Coordonnees().ArticleExiste(d));
  EXPECT_EQ(nouvelle.Ident, Coordonnee(d).Ident);
  EXPECT_EQ(Coordonnee(d).Adresse1, u"2 place");
}

TEST_F(PersonnelCoordonnees, ReferenceDeCoordonnees) {
  const uint32_t a = Creer(u"REFA");
  const uint32_t b = Creer(u"REFB");
  Service->ModifierEmail(a, u"a@ecole.fr", true);
  Service->ModifierEmail(b, u"b@ecole.fr", true);
  const uint32_t ca = Personnel(a).NumeroCoordonnees;
  const uint32_t cb = Personnel(b).NumeroCoordonnees;
  const std::string avant = B.EtatComplet();
  EXPECT_EQ(MessageDe([&] { Service->ModifierReferenceCoordonnees(a, cb, true); }), u"Modification impossible");
  EXPECT_EQ(B.EtatComplet(), avant);

  const uint32_t libre = B.CreerCoordonnees(u"libre@ecole.fr");
  Service->ModifierReferenceCoordonnees(a, libre, true);
  EXPECT_EQ(Personnel(a).NumeroCoordonnees, libre);
  EXPECT_FALSE(Coordonnees().ArticleExiste(ca));
  Service->ModifierReferenceCoordonnees(b, 0, false);
  EXPECT_EQ(Personnel(b).NumeroCoordonnees, 0u);
  EXPECT_TRUE(Coordonnees().ArticleExiste(cb));
}

// ---- Class-council presidents

class PersonnelPresidents : public TPersonnelsEssai {
 protected:
  void SetUp() override {
    TPersonnelsEssai::SetUp();
    TypeConseilDeClasse conseil{};
    Conseil = LignesEssai::LigneBrute(*Base().XiConseilDeClasse(), conseil);
    A = Creer(u"PRESIDENTA");
    Bp = Creer(u"PRESIDENTB");
    for (const uint32_t p : {A, Bp}) ChangerBrut(p, [](TypePersonnel& P) { P.PresidentConseil = true; });
  }
  TXiConvocationConseil& Convocations() const { return *Base().XiConvocationConseil(); }
  // The council's president convocations: (staff member, compulsory).
  std::vector<std::pair<uint32_t, bool>> Presidences() const {
    std::vector<std::pair<uint32_t, bool>> presidences;
    const TypeListeCardinal numeros = Convocations().NumerosConvocationsDeConseilEtGenre(Conseil, GCC_President);
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeConvocationConseil c = LignesEssai::Lire(Convocations(), numeros.Element(i));
      presidences.emplace_back(c.NumeroConvoque, bool(c.EstObligatoire));
    }
    return presidences;
  }
  uint32_t Conseil = 0, A = 0, Bp = 0;
};

TEST_F(PersonnelPresidents, RemplacerLePresident) {
  Service->RemplacerPresidentDuConseilDeClassePar(Conseil, A);
  EXPECT_EQ(Presidences(), (std::vector<std::pair<uint32_t, bool>>{{A, true}}));
  Service->RemplacerPresidentDuConseilDeClassePar(Conseil, Bp);
  EXPECT_EQ(Presidences(), (std::vector<std::pair<uint32_t, bool>>{{Bp, true}}));
  // Himself in his own place: one compulsory president convocation still.
  Service->RemplacerPresidentDuConseilDeClassePar(Conseil, Bp);
  EXPECT_EQ(Presidences(), (std::vector<std::pair<uint32_t, bool>>{{Bp, true}}));

  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Service->RemplacerPresidentDuConseilDeClassePar(Conseil, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->RemplacerPresidentDuConseilDeClassePar(Conseil, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(PersonnelPresidents, EnleverLePresident) {
  Service->RemplacerPresidentDuConseilDeClassePar(Conseil, A);
  const std::string avant = B.EtatComplet();
  Service->EnleverPresidentDuConseilDeClasse(Conseil, Bp);
  EXPECT_EQ(B.EtatComplet(), avant);
  Service->EnleverPresidentDuConseilDeClasse(Conseil, A);
  EXPECT_TRUE(Presidences().empty());
}

}  // namespace ServicesPersonnelCoordonneesTest
