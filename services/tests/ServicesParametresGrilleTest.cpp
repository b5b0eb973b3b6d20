// The grid settings service on the small school base (week from Monday,
// Monday to Friday open), made the current base, with a grid of 10 places a
// day split at place 5: registration; every forwarding method reaching its
// setter; the free half-days deleting the courses that meet them (the course
// service a recording double whose action deletes the row); opening and
// closing a day moving the free half-days with their days; the first day of
// the week rotating the flags and moving the year (the year service a
// recording double); the bad values refused; and each change in one
// transaction: a failure part-way leaves the grid as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/BaseCourante.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_ParametresAnnee.h"
#include "services/structure/ImplServiceTrv_ParametresGrille.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace ServicesParametresGrilleTest {

using ResultatsServicesEssai::MessageDe;
using TDemi = TypeDemiJournee;

// The seven flags of a row as "1100100".
template <class TDrapeaux>
std::string Drapeaux(const TDrapeaux& ADrapeaux) {
  std::string texte;
  for (const auto drapeau : ADrapeaux) texte += drapeau ? '1' : '0';
  return texte;
}

class ParametresGrille : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    Essai.RecenserParametres();
    CreerService<TServiceParametresGrille>(Essai.Liste(), &Essai.Base(), Essai.NetBase());
    ServiceTrv_ParametresGrille::ServiceParametresGrille(Essai.Liste(), Service);
    // The courses are deleted on the current base: this one.
    FAnciennesBases = BaseXiVlm::BasesXiVlm();
    BaseXiVlm::BasesXiVlm().assign(1, &Essai.Base());
    FAncienneBase = Stockage::BaseCourante;
    Stockage::ChangerBaseCourante(0);
    TBaseXiTrv& x = Essai.Base();
    Doubles.Simuler(DescriptionServiceCours, [&x](int32_t ASlot, void* const* AArguments) {
      const TDescriptionMethode& methode = DescriptionServiceCours.Methodes[ASlot];
      if (Chaine(methode.Nom) != u"Supprimer" || methode.Resultat != &TypeInfo_TypeRefus) return;
      x.XiCours()->Supprimer(ArgumentService<uint32_t>(AArguments, 1));
    });
    Doubles.Simuler(DescriptionServiceParametresAnnee);
    Grille().SetPlacesParSequence(1);
    Grille().SetSequencesParJour(10);
    Grille().SetPlaceDemiJourneeAbsence(5);
    // No half-day free to start with.
    for (const TDemi demi : {TDemi::Matin, TDemi::ApresMidi})
      for (uint32_t jour = 0; jour < 7; ++jour) Grille().SetJourLibre(demi, jour, false);
  }
  void TearDown() override {
    Service.reset();
    Stockage::ChangerBaseCourante(FAncienneBase);
    BaseXiVlm::BasesXiVlm() = FAnciennesBases;
  }

  TParametresGrille& Grille() const { return *Essai.Base().ParametresGrille(); }
  TXiCours& Cours() const { return *Essai.Base().XiCours(); }
  uint32_t CreerCours(uint32_t APlace, uint32_t ADuree) {
    // A plain row: the course's references are not what is tested here.
    TypeCours cours{};
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Etat = TypeEtatCours::Pose;
    cours.Ident = Cours().NouvelIdent();
    return Cours().CreerArticle(cours);
  }
  // The live courses as "place+duration" in place order.
  std::vector<std::string> CoursRestants() const {
    TDynArray<uint32_t> numeros;
    Cours().GetNumerosArticles(numeros);
    std::vector<std::pair<uint32_t, uint32_t>> places;
    for (const uint32_t numero : numeros) {
      const TypeCours cours = LignesEssai::Lire(Cours(), numero);
      places.emplace_back(cours.Place, cours.Duree);
    }
    std::sort(places.begin(), places.end());
    std::vector<std::string> restants;
    for (const auto& [place, duree] : places) restants.push_back(std::to_string(place) + "+" + std::to_string(duree));
    return restants;
  }
  std::string Libres(TDemi ADemi) const { return Drapeaux(Grille().GetJoursLibres()[static_cast<size_t>(ADemi)]); }
  std::string Ouverts() const { return Drapeaux(Grille().GetJoursOuvres()); }
  static std::string Suppression(uint32_t ACours) {
    return "IServiceCours.Supprimer(" + std::to_string(ACours) + ",[0,1])";
  }

  TBaseServicesEssai Essai;
  TDoublesServices Doubles{Essai.Liste()};
  IPtr<IServiceParametresGrille> Service;

 private:
  std::vector<TBaseXiVlm*> FAnciennesBases;
  int32_t FAncienneBase = 0;
};

TEST_F(ParametresGrille, EnregistreSousSonGuidAvecLeMasque10) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(Essai.Liste()->Proxy(IServiceParametresGrille::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
  EXPECT_TRUE(dynamic_cast<TServiceParametresGrille*>(Service.get()));
}

// Each forwarding method, in turn on one base, reaches its setter with its
// arguments: the block's value read back is what the call gave.
TEST_F(ParametresGrille, ChaqueMethodeAtteintSonSetterAvecSesArguments) {
  TParametresGrille& g = Grille();
  const auto N = [](int64_t AValeur) { return std::to_string(AValeur); };
  const auto B = [](bool AValeur) { return std::string(AValeur ? "1" : "0"); };
  TypeRemplissage remplissage{};
  remplissage[3][2] = 17;
  remplissage[51][6] = 4;
  // The flags are set to the opposite of what the base has.
  const bool demiPension = !g.GetJoursConcernesDemiPensionParRang()[3];
  const bool activation = !g.GetDemiPensionActive();
  const bool repartition = !g.GetActivationRepartition();
  const bool continue_ = !g.GetJourneeContinue();
  const bool interClasse = !g.GetInterClasseActive(2);
  const bool heuresPleines = !g.GetAvecHeuresPleinesApresMidi();
  const bool imposee = !g.GetGrilleImposeeParQEL();
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
    std::function<std::string()> Valeur;
    std::string Attendue;
  };
  const TCas cas[] = {
      {"PlacesParSequence", [&] { Service->ModifierPlacesParSequence(2); },
       [&] { return N(g.GetPlacesParSequence()) + "," + N(g.GetPlacesParJour()); }, "2,20"},
      {"SequencesParJour", [&] { Service->ModifierSequencesParJour(8); },
       [&] { return N(g.GetSequencesParJour()) + "," + N(g.GetPlacesParJour()); }, "8,16"},
      {"DureeSequence", [&] { Service->ModifierDureeSequence(1.0 / 24); },
       [&] { return N(g.GetDureeSequenceEnMinutes()); }, "60"},
      {"JoursConcernesDemiPension", [&] { Service->ModifierJoursConcernesDemiPension(3, demiPension); },
       [&] { return B(g.GetJoursConcernesDemiPensionParRang()[3]); }, B(demiPension)},
      {"DemiPensionServiceRemplissage", [&] { Service->ModifierDemiPensionServiceRemplissage(2, remplissage); },
       [&] {
         const TypeRemplissage& r = g.GetServiceDemiPension(2).Remplissage;
         return N(r[3][2]) + "," + N(r[51][6]);
       },
       "17,4"},
      {"DemiPensionServiceActif", [&] { Service->ModifierDemiPensionServiceActif(3, true); },
       [&] { return B(g.GetServiceDemiPension(3).Actif); }, "1"},
      {"MettreDemiPensionServicesInactifFrom", [&] { Service->MettreDemiPensionServicesInactifFrom(2); },
       [&] { return B(g.GetServiceDemiPension(2).Actif) + B(g.GetServiceDemiPension(3).Actif); }, "00"},
      {"DemiPensionServiceEffectif", [&] { Service->ModifierDemiPensionServiceEffectif(1, 240); },
       [&] { return N(g.GetServiceDemiPension(1).Effectif); }, "240"},
      {"DemiPensionServiceDebutFin", [&] { Service->ModifierDemiPensionServiceDebutFin(0, 3, 6); },
       [&] { return N(g.GetServiceDemiPension(0).Debut) + "," + N(g.GetServiceDemiPension(0).Fin); }, "3,6"},
      {"DemiPensionDebutFin", [&] { Service->ModifierDemiPensionDebutFin(4, 7); },
       [&] { return N(g.GetDemiPensionDebut()) + "," + N(g.GetDemiPensionFin()); }, "4,7"},
      {"DemiPensionActivations", [&] { Service->ModifierDemiPensionActivations(activation, repartition); },
       [&] { return B(g.GetDemiPensionActive()) + B(g.GetActivationRepartition()); }, B(activation) + B(repartition)},
      {"JourneeContinue", [&] { Service->ModifierJourneeContinue(continue_); },
       [&] { return B(g.GetJourneeContinue()); }, B(continue_)},
      {"InterClasseActive", [&] { Service->ModifierInterClasseActive(2, interClasse); },
       [&] { return B(g.GetInterClasseActive(1)) + B(g.GetInterClasseActive(2)); },
       B(g.GetInterClasseActive(1)) + B(interClasse)},
      {"InterClassePlace", [&] { Service->ModifierInterClassePlace(1, 3); },
       [&] { return N(g.GetInterClassePlace(1)); }, "3"},
      {"AvecHeuresPleinesApresMidi", [&] { Service->ModifierAvecHeuresPleinesApresMidi(heuresPleines); },
       [&] { return B(g.GetAvecHeuresPleinesApresMidi()); }, B(heuresPleines)},
      {"GrilleImposeeparQEL", [&] { Service->ModifierGrilleImposeeparQEL(imposee); },
       [&] { return B(g.GetGrilleImposeeParQEL()); }, B(imposee)},
      {"PlaceDemiJourneeAbsence", [&] { Service->ModifierPlaceDemiJourneeAbsence(6); },
       [&] { return N(g.GetPlaceDemiJourneeAbsence()); }, "6"},
  };
  for (const TCas& c : cas) {
    c.Appel();
    EXPECT_EQ(c.Valeur(), c.Attendue) << c.Nom;
  }
  EXPECT_TRUE(Doubles.Journal().empty());
}

// P = 10, split 5: the morning of position 0 is places 0 to 4, its
// afternoon 5 to 9; position 1 starts at 10.
TEST_F(ParametresGrille, LibererUneDemiJourneeSupprimeLesCoursQuiLaRencontrent) {
  const uint32_t matin = CreerCours(0, 2);
  const uint32_t chevauchant = CreerCours(4, 2);
  CreerCours(5, 1);   // the afternoon: kept
  CreerCours(10, 5);  // Tuesday morning: kept
  Service->ModifierJoursLibres(TDemi::Matin, 0, true);
  EXPECT_EQ(Libres(TDemi::Matin), "1000000");
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{Suppression(matin), Suppression(chevauchant)}));
  EXPECT_EQ(CoursRestants(), (std::vector<std::string>{"5+1", "10+5"}));

  // Un-freeing, a position at or beyond the five open days (Saturday and
  // Sunday are closed), or a half-day already free on which nothing lies,
  // delete nothing.
  CreerCours(0, 1);
  CreerCours(50, 5);
  CreerCours(60, 5);
  const size_t appels = Doubles.Journal().size();
  Service->ModifierJoursLibres(TDemi::Matin, 0, false);
  Service->ModifierJoursLibres(TDemi::Matin, 5, true);
  Service->ModifierJoursLibres(TDemi::Matin, 6, true);
  EXPECT_EQ(Libres(TDemi::Matin), "0000011");
  EXPECT_EQ(Doubles.Journal().size(), appels);
  EXPECT_EQ(CoursRestants(), (std::vector<std::string>{"0+1", "5+1", "10+5", "50+5", "60+5"}));
}

// The split at 0 (no morning) or at P (no afternoon): that half-day has no
// places, and a course across the day's boundary is not taken for it.
TEST_F(ParametresGrille, UneDemiJourneeSansPlaceNeSupprimeRien) {
  CreerCours(8, 4);  // places 8 to 11: Monday afternoon and Tuesday morning
  for (const uint32_t coupure : {0u, 10u}) {
    Grille().SetPlaceDemiJourneeAbsence(coupure);
    const TDemi vide = coupure == 0 ? TDemi::Matin : TDemi::ApresMidi;
    Service->ModifierJoursLibres(vide, coupure == 0 ? 1 : 0, true);
    EXPECT_TRUE(Doubles.Journal().empty()) << coupure;
  }
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"8+4"});
}

// A deletion that raises leaves its course and the others still go; the
// flag is set.
TEST_F(ParametresGrille, UneSuppressionQuiEchoueEstSautee) {
  const uint32_t premier = CreerCours(5, 1);
  const uint32_t second = CreerCours(7, 2);
  Doubles.EchouerAuAppel(1, [] { throw Exception(u"cours verrouillé"); });
  Service->ModifierJoursLibres(TDemi::ApresMidi, 0, true);
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{Suppression(premier), Suppression(second)}));
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"5+1"});
  EXPECT_EQ(Libres(TDemi::ApresMidi), "1000000");
}

// Any other failure after the flag undoes it: without a current base the
// courses cannot be looked for.
TEST_F(ParametresGrille, UneAutreErreurAnnuleLeDrapeau) {
  BaseXiVlm::BasesXiVlm().clear();
  CreerCours(0, 1);
  EXPECT_EQ(MessageDe([&] { Service->ModifierJoursLibres(TDemi::Matin, 0, true); }), u"Aucune base courante");
  EXPECT_EQ(Libres(TDemi::Matin), "0000000");
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"0+1"});
}

// Monday to Friday, Wednesday afternoon free (position 2). Closing Tuesday
// moves it to position 1 and deletes the courses of that afternoon
// (Wednesday's, now places 15 to 19); opening Tuesday again moves it back to
// position 2 (Tuesday not free) and deletes what lies in places 25 to 29.
TEST_F(ParametresGrille, OuvrirOuFermerUnJourGardeLesDemiJourneesLibresAvecLeurJour) {
  Grille().SetJourLibre(TDemi::ApresMidi, 2, true);
  Grille().SetJourLibre(TDemi::Matin, 4, true);  // Friday morning
  const uint32_t mardi = CreerCours(15, 2);      // Tuesday afternoon now
  CreerCours(35, 1);                             // Thursday afternoon now
  Service->ModifierJourOuvre(1, false);
  EXPECT_EQ(Ouverts(), "1011100");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "0100000");
  EXPECT_EQ(Libres(TDemi::Matin), "0001000");
  // The rows are written through the free half-days' own method, morning
  // row first: only the half-days now free on open days look for courses.
  EXPECT_EQ(Doubles.Journal(), std::vector<std::string>{Suppression(mardi)});
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"35+1"});

  const uint32_t mercredi = CreerCours(25, 3);
  Service->ModifierJourOuvre(1, true);
  EXPECT_EQ(Ouverts(), "1111100");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "0010000");
  EXPECT_EQ(Libres(TDemi::Matin), "0000100");
  EXPECT_EQ(Doubles.Journal(), (std::vector<std::string>{Suppression(mardi), Suppression(mercredi)}));
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"35+1"});

  // Opening a day already open changes nothing.
  Service->ModifierJourOuvre(0, true);
  EXPECT_EQ(Ouverts(), "1111100");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "0010000");
  EXPECT_EQ(Doubles.Journal().size(), 2u);
}

TEST_F(ParametresGrille, UnRangDeJourHorsDeLaSemaineEstRefuse) {
  EXPECT_NO_THROW({
    try {
      Service->ModifierJourOuvre(7, false);
      ADD_FAILURE() << "aucune exception";
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"Rang de jour invalide : 7 (0 à 6 attendu)");
    }
  });
  EXPECT_EQ(Ouverts(), "1111100");
}

// A failure while the free half-days are written undoes the day's change
// too: one transaction around the whole.
TEST_F(ParametresGrille, UneErreurEnOuvrantUnJourAnnuleTout) {
  Grille().SetJourLibre(TDemi::ApresMidi, 2, true);
  BaseXiVlm::BasesXiVlm().clear();
  EXPECT_EQ(MessageDe([&] { Service->ModifierJourOuvre(1, false); }), u"Aucune base courante");
  EXPECT_EQ(Ouverts(), "1111100");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "0010000");
}

// Monday (2) to Sunday (1): each open flag moves one rank up with its day
// (Monday from rank 0 to 1); with every day open the free half-days turn
// the same way among the seven positions, Sunday's wrapping to 0; no course
// goes. Back to Monday the shift is negative, the remainders positive.
TEST_F(ParametresGrille, LePremierJourDeLaSemaineFaitTournerLesDrapeaux) {
  Service->ModifierPremierJourSemaine(1, false);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 1u);
  EXPECT_EQ(Ouverts(), "0111110");
  Service->ModifierPremierJourSemaine(2, false);
  EXPECT_EQ(Ouverts(), "1111100");

  TypeDrapeauxJours tous{};
  tous.fill(true);
  Grille().SetJoursOuvres(tous);
  Grille().SetJourLibre(TDemi::Matin, 0, true);      // Monday morning
  Grille().SetJourLibre(TDemi::ApresMidi, 6, true);  // Sunday afternoon
  CreerCours(0, 10);
  Service->ModifierPremierJourSemaine(1, false);
  EXPECT_EQ(Ouverts(), "1111111");
  EXPECT_EQ(Libres(TDemi::Matin), "0100000");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "1000000");
  Service->ModifierPremierJourSemaine(2, false);
  EXPECT_EQ(Libres(TDemi::Matin), "1000000");
  EXPECT_EQ(Libres(TDemi::ApresMidi), "0000001");
  EXPECT_TRUE(Doubles.Journal().empty());
  EXPECT_EQ(CoursRestants(), std::vector<std::string>{"0+10"});
}

// With the base flag and a new week origin, the year is moved with
// AForcer; with the origin unchanged, it is not.
TEST_F(ParametresGrille, LaMiseAJourDeLaBaseDeplaceLAnnee) {
  const TParametresAnnee& annee = *Essai.Base().ParametresAnnee();
  const TDateTime date = annee.GetPremiereDate();
  const std::string premiere = TDoublesServices::Valeur(&date, &TypeInfo_TDateTime);
  Service->ModifierPremierJourSemaine(2, true);
  EXPECT_TRUE(Doubles.Journal().empty());
  // Sunday first: the origin becomes Sunday 2025-08-31; the end of the last
  // week, Saturday 2026-07-04, is before the origin + 364: the last date
  // stays.
  Service->ModifierPremierJourSemaine(1, true);
  EXPECT_EQ(Doubles.Journal(),
            std::vector<std::string>{"IServiceParametresAnnee.AffecterPremiereDate(" + premiere + ",0,0,0,1)"});
  // A year of 52 whole weeks from Monday: from the Sunday before, the last
  // week ends a week later and the last date follows.
  Service->ModifierPremierJourSemaine(2, false);
  Essai.Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 8, 30), true);
  Service->ModifierPremierJourSemaine(1, true);
  ASSERT_EQ(Doubles.Journal().size(), 2u);
  EXPECT_EQ(Doubles.Journal()[1], "IServiceParametresAnnee.AffecterPremiereDate(" + premiere + ",1,0,0,1)");
}

// The year's failure goes to the caller and undoes the grid's changes.
TEST_F(ParametresGrille, UneErreurDeLAnneeAnnuleLaGrille) {
  Grille().SetJourLibre(TDemi::Matin, 0, true);
  Doubles.EchouerAuAppel(1, [] { throw Exception(u"année refusée"); });
  EXPECT_EQ(MessageDe([&] { Service->ModifierPremierJourSemaine(1, true); }), u"année refusée");
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 2u);
  EXPECT_EQ(Ouverts(), "1111100");
  EXPECT_EQ(Libres(TDemi::Matin), "1000000");
}

// A first day outside 1..7 would make the moves to a week's start loop
// forever: refused, nothing changes.
TEST_F(ParametresGrille, UnPremierJourHorsDeUnASeptEstRefuse) {
  for (const uint32_t jour : {0u, 8u}) {
    try {
      Service->ModifierPremierJourSemaine(jour, true);
      ADD_FAILURE() << "aucune exception pour " << jour;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), u"Premier jour de la semaine invalide : " + UIntToStr(jour) + u" (1 à 7 attendu)");
    }
  }
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 2u);
  EXPECT_EQ(Ouverts(), "1111100");
  EXPECT_TRUE(Doubles.Journal().empty());
}

}  // namespace ServicesParametresGrilleTest
