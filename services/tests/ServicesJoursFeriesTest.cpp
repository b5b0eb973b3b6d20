// The holidays' service on a small school base: creation with and without
// merging, the merge rules (a period starting by the day after a group's
// end joins it, one inside another is absorbed), which changes merge, the
// two fittings to the school year's dates, the deletions and their array
// form that counts no success.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_JourFerie.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/timetable/TableTrv_JourFerie.h"

namespace ServicesJoursFeriesTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

// A day of the winter around the new year: December of 2025, January of
// 2026 from 32 on.
TDateTime J(int AJour) { return AJour <= 31 ? EncodeDate(2025, 12, AJour) : EncodeDate(2026, 1, AJour - 31); }

std::string Jour(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return std::to_string(jour) + "/" + std::to_string(mois);
}

class JoursFeries : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceJourFerie>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceJourFerie>(B.Liste());
  }
  void TearDown() override { Service.reset(); }

  TXiJourFerie& Xi() const { return *B.Base().XiJourFerie(); }

  uint32_t Periode(TDateTime ADebut, TDateTime AFin, const Chaine& ALibelle) {
    TypeJourFerie jour{};
    jour.DateDebut = ADebut;
    jour.DateFin = AFin;
    jour.Libelle = ALibelle;
    const uint32_t numero = LigneBrute(Xi(), jour);
    EXPECT_NE(numero, 0u);
    return numero;
  }
  // Every period by first day: "number:label:first-last" ("label:first-last"
  // without ANumeros).
  std::vector<std::string> Periodes(bool ANumeros = true) const {
    std::vector<std::pair<TDateTime, std::string>> lignes;
    for (const uint32_t numero : Numeros(NumerosArticles(Xi()))) {
      const TypeJourFerie jour = Lire(Xi(), numero);
      lignes.emplace_back(jour.DateDebut, (ANumeros ? std::to_string(numero) + ":" : "") + VersUtf8(jour.Libelle) +
                                              ":" + Jour(jour.DateDebut) + "-" + Jour(jour.DateFin));
    }
    std::sort(lignes.begin(), lignes.end());
    std::vector<std::string> texte;
    for (const auto& ligne : lignes) texte.push_back(ligne.second);
    return texte;
  }

  TBaseServicesEssai B;
  IPtr<IServiceJourFerie> Service;
};

TEST_F(JoursFeries, CreationAvecRegroupementNommeeParLaTete) {
  const uint32_t noel = Periode(J(27), J(33), u"Noel");
  uint32_t cree = 0;
  Service->Creer(J(24), J(26), true, cree);
  // The new period starts first: it heads the group, takes its last day,
  // and the other goes.
  ASSERT_NE(cree, 0u);
  EXPECT_FALSE(Xi().ArticleExiste(noel));
  EXPECT_EQ(Periodes(), (std::vector<std::string>{std::to_string(cree) + "::24/12-2/1"}));

  // A day between them: two periods.
  Service->Supprimer(cree);
  const uint32_t vacances = Periode(J(27), J(33), u"Vacances");
  uint32_t veille = 0;
  Service->Creer(J(24), J(25), true, veille);
  EXPECT_EQ(Periodes(), (std::vector<std::string>{std::to_string(veille) + "::24/12-25/12",
                                                  std::to_string(vacances) + ":Vacances:27/12-2/1"}));

  // Without merging, periods that touch stay apart.
  uint32_t lendemain = 0;
  Service->Creer(J(34), J(35), false, lendemain);
  EXPECT_EQ(Periodes().size(), 3u);
}

TEST_F(JoursFeries, AbsorbeeParLaTeteSurModele) {
  const uint32_t noel = Periode(J(20), J(35), u"Noel");
  // Created inside the other: the head keeps its dates and label, the new
  // period goes and ANumeroCree names the head.
  TypeJourFerie modele{};
  modele.DateDebut = J(24);
  modele.DateFin = J(26);
  modele.Libelle = u"Reveillon";
  uint32_t cree = 0;
  Service->CreerSurModele(modele, true, cree);
  EXPECT_EQ(cree, noel);
  EXPECT_EQ(Periodes(), (std::vector<std::string>{std::to_string(noel) + ":Noel:20/12-4/1"}));

  // A period starting the day after the group's end joins it, its end
  // extends the head's.
  const uint32_t hiver = Periode(J(36), J(40), u"Hiver");
  Service->Regrouper();
  EXPECT_FALSE(Xi().ArticleExiste(hiver));
  EXPECT_EQ(Periodes(), (std::vector<std::string>{std::to_string(noel) + ":Noel:20/12-9/1"}));
}

TEST_F(JoursFeries, SeulModifierDatesRegroupe) {
  const uint32_t a = Periode(J(1), J(5), u"A");
  const uint32_t b = Periode(J(10), J(12), u"B");
  Service->ModifierDateDebut(b, J(6));
  Service->ModifierDateFin(a, J(8));
  EXPECT_EQ(Periodes(),
            (std::vector<std::string>{std::to_string(a) + ":A:1/12-8/12", std::to_string(b) + ":B:6/12-12/12"}));
  Service->ModifierLibelle(b, u"Bis");
  TypeJourFerie remplacement = Lire(Xi(), b);
  remplacement.Ident += 100;
  remplacement.DateFin = J(13);
  Service->Modifier(b, remplacement);
  EXPECT_EQ(Lire(Xi(), b).Ident, remplacement.Ident);
  EXPECT_EQ(Periodes().size(), 2u);

  // Both dates changed: the merge follows, the earlier period heads.
  Service->ModifierDates(b, J(7), J(14));
  EXPECT_EQ(Periodes(), (std::vector<std::string>{std::to_string(a) + ":A:1/12-14/12"}));
  EXPECT_THROW(Service->ModifierDates(b, J(7), J(14)), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierLibelle(0, u"X"), EExceptionArticleInexistant);
}

TEST_F(JoursFeries, AjustementsALAnnee) {
  const TParametresAnnee& annee = *B.Base().ParametresAnnee();
  const TDateTime premiere = annee.GetPremiereDate();
  const TDateTime derniere = annee.GetDerniereDate();
  ASSERT_LT(premiere + 40, derniere);
  struct TCas {
    const char* nom;
    bool anneeEnCours;
    std::vector<std::string> attendu;
  };
  const std::string p = Jour(premiere);
  const std::string d = Jour(derniere);
  const std::string dedans = "Dedans:" + Jour(premiere + 10) + "-" + Jour(premiere + 12);
  const TCas cas[] = {
      // Over both bounds: the start alone moves.
      {"VerifierPourAnnee", false, {"Autour:" + p + "-" + Jour(derniere + 5), dedans}},
      // Both ends of the same period move.
      {"MettreAJourSurModificationAnneeScolaireEnCours", true, {"Autour:" + p + "-" + d, dedans}},
  };
  for (const TCas& c : cas) {
    for (const uint32_t numero : Numeros(NumerosArticles(Xi()))) Xi().Supprimer(numero);
    Periode(premiere - 20, premiere - 10, u"Avant");
    Periode(derniere + 10, derniere + 20, u"Apres");
    Periode(premiere - 5, derniere + 5, u"Autour");
    Periode(premiere + 10, premiere + 12, u"Dedans");
    if (c.anneeEnCours)
      Service->MettreAJourSurModificationAnneeScolaireEnCours(premiere, derniere);
    else
      Service->VerifierPourAnnee();
    // Those wholly outside the year are gone.
    EXPECT_EQ(Periodes(false), c.attendu) << c.nom;
  }
}

TEST_F(JoursFeries, SuppressionsSansCompterLesSucces) {
  const uint32_t a = Periode(J(1), J(2), u"A");
  const uint32_t b = Periode(J(5), J(6), u"B");
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau({a, 999, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_TRUE(Periodes().empty());

  Periode(J(1), J(2), u"A");
  Periode(J(5), J(6), u"B");
  const IPtr<IResultatOperationTableau> tous = Partiel(Service->SupprimerTous(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(tous);
  EXPECT_FALSE(tous->EstErreur());
  EXPECT_EQ(tous->NombreReussites(), 0);
  EXPECT_TRUE(Periodes().empty());
}

}  // namespace ServicesJoursFeriesTest
