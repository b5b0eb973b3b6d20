// The grid parameter block: its defaults and derived sizes, the day and place
// arithmetic, and its numbered operations (the setter protocol, the values
// each operation records, the replay by a peer, the "MP" commands of a
// transactional base and the recording switch).
#include "tables/settings/ParametresTrv_Grille.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "datacore/ComportementCS.h"
#include "datacore/PublisherBaseXi.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/ExceptionNet.h"
#include "foundation/PublisherParametresBase.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/reference/tests/ParametresTrv_GrilleEssai.h"

namespace ParametresTrv_GrilleTest {

namespace {

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

// A string as the binary formatter writes it: 32-bit byte count, UTF-8.
std::string HexChaine(const std::string& ATexte) {
  char tampon[9];
  std::snprintf(tampon, sizeof tampon, "%02X%02X%02X%02X", static_cast<unsigned>(ATexte.size() & 0xFF),
                static_cast<unsigned>((ATexte.size() >> 8) & 0xFF), static_cast<unsigned>((ATexte.size() >> 16) & 0xFF),
                static_cast<unsigned>(ATexte.size() >> 24));
  std::string hex = tampon;
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

std::string Reel17(double AValeur) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.17g", AValeur);
  return tampon;
}

IPtr<ICustomParametre> C(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> I(int32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreInteger(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> B(bool AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreBooleen(AValeur, ANom, p);
  return p;
}

TypeDrapeauxJours Jours(const char* ADrapeaux) {
  TypeDrapeauxJours jours{};
  for (size_t rang = 0; rang < 7; ++rang) jours[rang] = ADrapeaux[rang] == '1';
  return jours;
}

std::string Texte(const TypeDrapeauxJours& AJours) {
  std::string texte;
  for (Boolean jour : AJours) texte += jour ? '1' : '0';
  return texte;
}

// A block with the country's defaults.
class TGrilleDefaut : public TParametresGrille {
 public:
  TGrilleDefaut() { Initialiser(); }
};

// Monday 14 December 2026 and the days around it.
TDateTime Decembre(int AJour) { return EncodeDate(2026, 12, AJour); }

class TPublisherGrilleEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonneGrille {
  const TParametresGrille* Grille = nullptr;
  std::vector<std::string> Recus;
  std::vector<void*> Donnees;
  std::vector<int32_t> JoursOuvresVus;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string suffixe;
    for (const Chaine& partie : ASuffixe) suffixe += VersUtf8(partie) + "/";
    Recus.push_back(suffixe);
    Donnees.push_back(AData);
    if (Grille != nullptr) JoursOuvresVus.push_back(Grille->GetNombreJoursOuvres());
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonneGrille::Recevoir); }
};

}  // namespace

// ================================================================ defaults

TEST(ParametresGrille, ValeursParDefaut) {
  const TGrilleDefaut g;
  EXPECT_EQ(g.GetPlacesParSequence(), 2u);
  EXPECT_EQ(g.GetSequencesParJour(), 10u);
  EXPECT_DOUBLE_EQ(g.GetDureeSequence().FValeur, 1.0 / 24);
  EXPECT_EQ(g.GetPremierJourSemaine(), 2u);
  EXPECT_EQ(Texte(g.GetJoursOuvres()), "1111110");
  // Twenty places of 30 minutes; the canteen from place 8 to place 10.
  EXPECT_EQ(g.GetPlacesParJour(), 20u);
  EXPECT_EQ(g.GetDureePlaceEnMinutes(), 30);
  EXPECT_EQ(g.GetDemiPensionDebut(), 8u);
  EXPECT_EQ(g.GetDemiPensionFin(), 10u);
  for (uint32_t s = 0; s < 4; ++s) {
    EXPECT_EQ(g.GetServiceDemiPension(s).Debut, 8u) << s;
    EXPECT_EQ(g.GetServiceDemiPension(s).Fin, 9u) << s;
    EXPECT_EQ(g.GetServiceDemiPension(s).Effectif, 0u) << s;
    EXPECT_FALSE(g.GetServiceDemiPension(s).Actif) << s;
  }
  EXPECT_FALSE(g.GetDemiPensionActive());
  EXPECT_FALSE(g.GetActivationRepartition());
  EXPECT_EQ(g.GetPlaceDemiJourneeAbsence(), 10u);
  EXPECT_FALSE(g.GetJourneeContinue());
  EXPECT_EQ(Texte(g.GetJoursConcernesDemiPensionParRang()), "1111110");
  for (uint32_t n = 1; n <= 2; ++n) {
    EXPECT_FALSE(g.GetInterClasseActive(n));
    EXPECT_EQ(g.GetInterClassePlace(n), 255);
  }
  // The country's free half-days: afternoons of open days 2 and 5.
  EXPECT_EQ(Texte(g.GetJoursLibres()[0]), "0000000");
  EXPECT_EQ(Texte(g.GetJoursLibres()[1]), "0010010");
  EXPECT_FALSE(g.GetAvecHeuresPleinesApresMidi());
  EXPECT_FALSE(g.GetGrilleImposeeParQEL());
}

TEST(ParametresGrille, TaillesDerivees) {
  const TGrilleDefaut g;
  EXPECT_EQ(g.GetNombreJoursOuvres(), 6);
  EXPECT_EQ(g.GetDernierePlaceJour(), 19u);
  EXPECT_DOUBLE_EQ(g.GetDureePlace().FValeur, 1.0 / 48);
  EXPECT_EQ(g.GetDernierJourOuvre(), 5);
  EXPECT_EQ(g.GetPlacesParSemaine(), 120);
  EXPECT_EQ(g.GetDernierePlaceSemaine(), 119);
  EXPECT_EQ(g.GetDernierMotPlacesSemaine(), 3);
  EXPECT_EQ(g.GetNombreMotsPlacesSemaine(), 4);
  EXPECT_EQ(g.GetDureeSequenceEnMinutes(), 60);
  EXPECT_EQ(g.GetPlacesParSemaineComplete(), 140);
}

TEST(ParametresGrille, SansSequenceLesTaillesRestent) {
  TGrilleDefaut g;
  g.SetPlacesParSequence(0);
  EXPECT_EQ(g.GetPlacesParSequence(), 0u);
  EXPECT_EQ(g.GetPlacesParJour(), 20u);
  EXPECT_EQ(g.GetPlacesParSemaine(), 120);
  EXPECT_DOUBLE_EQ(g.GetDureePlace().FValeur, 1.0 / 48);
  // The open-day count is always brought up to date.
  g.SetJoursOuvres(Jours("1111100"));
  EXPECT_EQ(g.GetNombreJoursOuvres(), 5);
  EXPECT_EQ(g.GetPlacesParSemaine(), 120);
  g.SetPlacesParSequence(3);
  EXPECT_EQ(g.GetPlacesParJour(), 30u);
  EXPECT_EQ(g.GetPlacesParSemaine(), 150);
  EXPECT_EQ(g.GetNombreMotsPlacesSemaine(), 5);
  EXPECT_EQ(g.GetDureePlaceEnMinutes(), 20);
}

TEST(ParametresGrille, DebutDeDemiPension) {
  struct Cas {
    const char* nom;
    uint32_t placesParSequence, sequencesParJour;
    double duree;
    uint32_t debut, fin;
  };
  const Cas cas[] = {
      {"pays", 2, 10, 1.0 / 24, 8, 10},
      // Four hours fall past the day: the middle of the day.
      {"journée courte", 2, 3, 1.0 / 24, 2, 4},
      // Exactly the day's length; the end is cut to the last place.
      {"quatre heures", 1, 4, 1.0 / 24, 4, 3},
      {"places sans durée", 2, 10, 0, 9, 11},
      {"une seule place", 1, 1, 1.0 / 24, 0, 1},
  };
  for (const Cas& k : cas) {
    TypeValeursParDefautGrille valeurs;
    valeurs.JoursOuvres = Jours("1111100");
    valeurs.PremierJourSemaine = 2;
    valeurs.PlacesParSequence = k.placesParSequence;
    valeurs.SequencesParJour = k.sequencesParJour;
    valeurs.DureeSequence = TypeDuree::DepuisReel(k.duree);
    TParametresGrille g;
    g.AppliquerValeursParDefaut(valeurs);
    EXPECT_EQ(g.GetDemiPensionDebut(), k.debut) << k.nom;
    EXPECT_EQ(g.GetDemiPensionFin(), k.fin) << k.nom;
    EXPECT_EQ(g.GetServiceDemiPension(3).Debut, k.debut) << k.nom;
    EXPECT_EQ(g.GetServiceDemiPension(3).Fin, k.debut + 1) << k.nom;
    EXPECT_EQ(g.GetPlaceDemiJourneeAbsence(), k.fin) << k.nom;
    // Canteen days: the first open-day-count ranks.
    EXPECT_EQ(Texte(g.GetJoursConcernesDemiPensionParRang()), "1111100") << k.nom;
  }
}

TEST(ParametresGrille, ValeursParDefautRefusees) {
  TypeValeursParDefautGrille valeurs;
  InitialiserValeursParDefautGrille(valeurs);
  valeurs.PremierJourSemaine = 0;
  TParametresGrille g;
  try {
    g.AppliquerValeursParDefaut(valeurs);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(Message(e), "Premier jour de la semaine incorrect (0)");
  }
  valeurs.PremierJourSemaine = 2;
  valeurs.PlacesParSequence = 100000;
  valeurs.SequencesParJour = 100000;
  try {
    g.AppliquerValeursParDefaut(valeurs);
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(Message(e), "Grille trop grande : 100000 places par séquence, 100000 séquences par jour");
  }
  EXPECT_EQ(g.GetPlacesParSequence(), 0u);
}

// ================================================================ days

TEST(ParametresGrille, RangsEtJoursDeLaSemaine) {
  ASSERT_EQ(DayOfWeek(Decembre(14)), 2);  // a Monday
  TGrilleDefaut g;
  EXPECT_EQ(g.GetRangJourDansSemaine(2), 0);
  EXPECT_EQ(g.GetRangJourDansSemaine(1), 6);
  EXPECT_EQ(g.GetRangJourDansSemaine(7), 5);
  EXPECT_EQ(g.GetJourDeRang(0), 2);
  EXPECT_EQ(g.GetJourDeRang(6), 1);
  EXPECT_EQ(g.GetRangJourDeDate(Decembre(16)), 2);
  EXPECT_EQ(g.GetRangJourDepuisLundi(0), 0);
  EXPECT_EQ(g.GetRangJourDepuisLundi(6), 6);
  EXPECT_TRUE(g.EstJourOuvre(Decembre(19)));
  EXPECT_FALSE(g.EstJourOuvre(Decembre(20)));
  EXPECT_EQ(g.GetIndiceJourOuvreDeDate(Decembre(17)), 3);

  // The flags belong to ranks: with Sunday first, Sunday opens and Saturday
  // closes.
  g.SetPremierJourSemaine(1);
  EXPECT_TRUE(g.EstJourOuvre(Decembre(20)));
  EXPECT_FALSE(g.EstJourOuvre(Decembre(19)));
  EXPECT_EQ(g.GetJourDeRang(6), 7);
  EXPECT_EQ(g.GetRangJourDepuisLundi(0), 1);
  EXPECT_EQ(g.GetRangJourDepuisLundi(6), 0);
}

TEST(ParametresGrille, CalculsDeDates) {
  TGrilleDefaut g;
  const struct {
    const char* nom;
    std::function<TDateTime()> calcul;
    TDateTime attendu;
  } cas[] = {
      {"zéro jour ouvré", [&] { return g.AjouterJoursOuvres(0, Decembre(14)); }, Decembre(14)},
      {"nombre négatif", [&] { return g.AjouterJoursOuvres(-3, Decembre(14)); }, Decembre(14)},
      {"saute le dimanche", [&] { return g.AjouterJoursOuvres(1, Decembre(19)); }, Decembre(21)},
      {"six jours ouvrés", [&] { return g.AjouterJoursOuvres(6, Decembre(14)); }, Decembre(21)},
      {"début depuis dimanche", [&] { return g.PremierJourDeSemaine(Decembre(20)); }, Decembre(14)},
      {"début d'un lundi", [&] { return g.PremierJourDeSemaine(Decembre(14)); }, Decembre(14)},
      {"fin depuis lundi", [&] { return g.DernierJourDeSemaine(Decembre(14)); }, Decembre(20)},
      {"fin d'un dimanche", [&] { return g.DernierJourDeSemaine(Decembre(20)); }, Decembre(20)},
  };
  for (const auto& k : cas) EXPECT_EQ(k.calcul(), k.attendu) << k.nom;
  g.SetPremierJourSemaine(1);
  EXPECT_EQ(g.DernierJourDeSemaine(Decembre(14)), Decembre(19));
  EXPECT_EQ(g.PremierJourDeSemaine(Decembre(14)), Decembre(13));
}

TEST(ParametresGrille, JoursOuvresEntreDeuxDates) {
  const TGrilleDefaut g;
  const struct {
    const char* nom;
    TDateTime premiere, derniere;
    int32_t attendu;
  } cas[] = {
      {"quinze jours depuis un lundi", Decembre(14), Decembre(28), 13},
      {"première après la dernière", Decembre(14), Decembre(13), 0},
      {"un dimanche seul", Decembre(20), Decembre(20), 0},
      {"un lundi seul", Decembre(14), Decembre(14), 1},
      {"samedi à lundi", Decembre(19), Decembre(21), 2},
      {"heures différentes", Decembre(14) + 10.0 / 24, Decembre(28) + 8.0 / 24, 13},
  };
  for (const auto& k : cas) EXPECT_EQ(g.NombreJoursOuvresEntre(k.premiere, k.derniere), k.attendu) << k.nom;
}

TEST(ParametresGrille, PositionsDesJoursOuvres) {
  const struct {
    const char* ouverts;
    int32_t positions[7];      // GetNombreJoursOuvres(0..6)
    int32_t rangs[7];          // GetIndiceJourOuvre(0..6)
    int32_t dernier;           // DernierJourOuvre
  } cas[] = {
      {"1111110", {0, 1, 2, 3, 4, 5, 5}, {0, 1, 2, 3, 4, 5, 6}, 5},
      {"1111100", {0, 1, 2, 3, 4, 4, 4}, {0, 1, 2, 3, 4, 5, 6}, 4},
      {"1010110", {0, 0, 1, 1, 2, 3, 3}, {0, 2, 4, 5, 4, 5, 6}, 5},
      // Rank 0 is not counted among the closed days.
      {"0111111", {0, 1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 6}, 6},
      {"0000000", {0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6}, -1},
  };
  for (const auto& k : cas) {
    TGrilleDefaut g;
    g.SetJoursOuvres(Jours(k.ouverts));
    for (int32_t n = 0; n <= 6; ++n) {
      EXPECT_EQ(g.GetNombreJoursOuvres(n), k.positions[n]) << k.ouverts << " " << n;
      EXPECT_EQ(g.GetIndiceJourOuvre(n), k.rangs[n]) << k.ouverts << " " << n;
    }
    EXPECT_EQ(g.DernierJourOuvre(), k.dernier) << k.ouverts;
  }
}

TEST(ParametresGrille, PlacesEtDurees) {
  const TGrilleDefaut g;
  const struct {
    int32_t place;
    bool libre;
  } cas[] = {{0, false}, {49, false}, {50, true}, {119, true}, {109, false}, {139, false}};
  for (const auto& k : cas) EXPECT_EQ(g.EstPlaceLibre(k.place), k.libre) << k.place;
  for (int32_t place : {140, -1}) {
    try {
      g.EstPlaceLibre(place);
      ADD_FAILURE() << place;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), "Place hors de la semaine de la grille (" + std::to_string(place) + ")");
    }
  }
  EXPECT_EQ(g.DureeDePlaces(3).EnUnites(1440), 90);
  EXPECT_EQ(g.NombrePlacesDansDuree(TypeDuree::DepuisReel(1.0 / 24)), 2);
  EXPECT_EQ(g.NombrePlacesDansDuree(TypeDuree::DepuisUnites(59, 1440)), 1);
  TParametresGrille vide;
  EXPECT_EQ(vide.NombrePlacesDansDuree(TypeDuree::DepuisReel(1.0 / 24)), 2147483647);
}

TEST(ParametresGrille, JoursConcernesDemiPension) {
  TGrilleDefaut g;
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g.GetJoursConcernesDemiPension()), 0x3Fu);
  // Rank 6 is past the open-day count.
  g.SetJourConcerneDemiPension(6, true);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g.GetJoursConcernesDemiPension()), 0x3Fu);
  g.SetJoursOuvres(Jours("1111111"));
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g.GetJoursConcernesDemiPension()), 0x7Fu);
  g.SetJourConcerneDemiPension(1, false);
  EXPECT_EQ(TMethodesJoursSemaine::EnsembleEnCardinal(g.GetJoursConcernesDemiPension()), 0x7Du);
}

TEST(ParametresGrille, SansJourOuvreNiPremierJour) {
  TGrilleDefaut g;
  g.SetJoursOuvres(Jours("0000000"));
  try {
    g.AjouterJoursOuvres(1, Decembre(14));
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(Message(e), "La grille n'a aucun jour ouvré");
  }
  TParametresGrille vide;
  for (const auto& calcul : std::vector<std::function<void()>>{
           [&] { vide.EstJourOuvre(Decembre(14)); }, [&] { vide.PremierJourDeSemaine(Decembre(14)); },
           [&] { vide.DernierJourDeSemaine(Decembre(14)); }}) {
    try {
      calcul();
      ADD_FAILURE();
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), "Premier jour de la semaine incorrect (0)");
    }
  }
}

TEST(ParametresGrille, IndicesRefuses) {
  TGrilleDefaut g;
  const std::string avant = EtatGrille(g);
  const struct {
    const char* message;
    std::function<void()> appel;
  } cas[] = {
      {"Service de demi-pension incorrect (4)", [&] { g.SetDemiPensionServiceActif(4, true); }},
      {"Service de demi-pension incorrect (4)", [&] { g.GetServiceDemiPension(4); }},
      {"Semaine incorrecte (53)", [&] { g.SetDemiPensionServiceRemplissageJour(0, 53, 1, 0); }},
      {"Jour de la grille incorrect (7)", [&] { g.SetDemiPensionServiceRemplissageJour(0, 1, 1, 7); }},
      {"Jour de la grille incorrect (7)", [&] { g.SetJourLibre(TypeDemiJournee::Matin, 7, true); }},
      {"Jour de la grille incorrect (7)", [&] { g.GetNombreJoursOuvres(7); }},
      {"Inter-cours incorrect (0)", [&] { g.SetInterClasseActive(0, true); }},
      {"Inter-cours incorrect (3)", [&] { g.GetInterClassePlace(3); }},
      {"Premier jour de la semaine incorrect (8)", [&] { g.SetPremierJourSemaine(8); }},
      {"Grille trop grande : 2 places par séquence, 200000000 séquences par jour",
       [&] { g.SetSequencesParJour(200000000); }},
  };
  for (const auto& k : cas) {
    try {
      k.appel();
      ADD_FAILURE() << k.message;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), k.message);
    }
  }
  EXPECT_EQ(EtatGrille(g), avant);
}

// ================================================================ operations

namespace {

struct CasOperation {
  const char* nom;
  std::function<void(TParametresGrille&)> preparer;  // may be empty
  std::function<void(TParametresGrille&)> changer;
  std::string enregistre;
};

const std::vector<CasOperation>& CasOperations() {
  static const std::vector<CasOperation> cas = {
      {"0 places par séquence", nullptr, [](auto& g) { g.SetPlacesParSequence(3); }, "avant ? op0[=c3] "},
      {"1 séquences par jour", nullptr, [](auto& g) { g.SetSequencesParJour(8); }, "avant ? op1[=c8] "},
      {"2 durée de séquence", nullptr, [](auto& g) { g.SetDureeSequence(TypeDuree::DepuisUnites(55, 1440)); },
       "avant ? op2[=r" + Reel17(55.0 / 1440) + "] "},
      {"4 premier jour", nullptr, [](auto& g) { g.SetPremierJourSemaine(1); }, "avant ? op4[=c1] "},
      {"9 une case de remplissage", nullptr, [](auto& g) { g.SetDemiPensionServiceRemplissageJour(1, 3, 25, 4); },
       "avant ? op9[NS=c1,SE=c3,JO=c4,VA=c25] "},
      {"10 service actif", nullptr, [](auto& g) { g.SetDemiPensionServiceActif(2, true); },
       "avant ? op10[NS=c2,SA=b1] "},
      {"11 services inactifs", [](auto& g) { g.SetDemiPensionServiceActif(3, true); },
       [](auto& g) { g.MettreDemiPensionServicesInactifFrom(1); }, "avant ? op11[NF=c1] "},
      {"12 effectif", nullptr, [](auto& g) { g.SetDemiPensionServiceEffectif(0, 120); },
       "avant ? op12[NS=c0,EF=c120] "},
      {"13 début et fin d'un service", nullptr, [](auto& g) { g.SetDemiPensionServiceDebutFin(3, 8, 11); },
       "avant ? op13[NS=c3,DE=c8,FI=c11] "},
      {"14 période de demi-pension", nullptr, [](auto& g) { g.SetDemiPensionDebutFin(8, 12); },
       "avant ? op14[DB=c8,FN=c12] "},
      {"15 activations", nullptr, [](auto& g) { g.SetDemiPensionActivations(false, true); },
       "avant ? op15[AC=b0,AR=b1] "},
      {"16 journée continue", nullptr, [](auto& g) { g.SetJourneeContinue(true); }, "avant ? op16[=b1] "},
      {"16 fin de journée continue", [](auto& g) { g.SetJourneeContinue(true); },
       [](auto& g) { g.SetJourneeContinue(false); }, "avant ? op16[=b0] "},
      {"17 jour de demi-pension", nullptr, [](auto& g) { g.SetJourConcerneDemiPension(6, true); },
       "avant ? op17[JO=c6,VA=b1] "},
      {"18 inter-cours actif", nullptr, [](auto& g) { g.SetInterClasseActive(2, true); },
       "avant ? op18[IN=c2,AC=b1] "},
      {"19 place d'inter-cours", nullptr, [](auto& g) { g.SetInterClassePlace(1, 5); },
       "avant ? op19[IN=c1,PL=i5] "},
      {"20 après-midi libre", nullptr, [](auto& g) { g.SetJourLibre(TypeDemiJournee::ApresMidi, 2, false); },
       "avant ? op20[ND=c1,NJ=c2,VA=b0] "},
      {"20 matin libre", nullptr, [](auto& g) { g.SetJourLibre(TypeDemiJournee::Matin, 6, true); },
       "avant ? op20[ND=c0,NJ=c6,VA=b1] "},
      {"21 heures pleines", nullptr, [](auto& g) { g.SetAvecHeuresPleinesApresMidi(true); }, "avant ? op21[=b1] "},
      {"22 grille imposée", nullptr, [](auto& g) { g.SetGrilleImposeeParQEL(true); }, "avant ? op22[=b1] "},
      {"23 jours ouvrés", nullptr, [](auto& g) { g.SetJoursOuvres(Jours("1011111")); },
       "avant ? op23[JO1=b0,JO6=b1] "},
      {"24 demi-journée d'absence", nullptr, [](auto& g) { g.SetPlaceDemiJourneeAbsence(12); },
       "avant ? op24[=c12] "},
  };
  return cas;
}

}  // namespace

TEST(OperationsParametresGrille, ProtocoleEtRejeu) {
  for (const CasOperation& k : CasOperations()) {
    TGrilleSuivie a;
    TGrilleDefaut b;
    if (k.preparer) {
      k.preparer(a.Grille);
      k.preparer(b);
    }
    a.Persistance->FJournal.clear();
    a.Persistance->FOperations.clear();
    const std::string avant = EtatGrille(a.Grille);
    k.changer(a.Grille);
    EXPECT_EQ(a.Persistance->FJournal, k.enregistre) << k.nom;
    EXPECT_NE(EtatGrille(a.Grille), avant) << k.nom;
    // The peer's copy, given the recorded values by name, ends equal.
    for (const auto& operation : a.Persistance->FOperations) {
      TDictionnaireParametres valeurs;
      RemplirDictionnaire(operation.Valeurs, valeurs);
      b.ExecuterOperation(operation.Numero, valeurs);
    }
    EXPECT_EQ(EtatGrille(b), EtatGrille(a.Grille)) << k.nom;
    // The same change again is no change: nothing is announced or recorded.
    a.Persistance->FJournal.clear();
    k.changer(a.Grille);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(OperationsParametresGrille, LesTaillesSuiventLesReglages) {
  TGrilleSuivie a;
  a.Grille.SetSequencesParJour(8);
  EXPECT_EQ(a.Grille.GetPlacesParJour(), 16u);
  a.Grille.SetDureeSequence(TypeDuree::DepuisUnites(50, 1440));
  EXPECT_EQ(a.Grille.GetDureePlaceEnMinutes(), 25);
  EXPECT_EQ(a.Grille.GetDureeSequenceEnMinutes(), 50);
  a.Grille.SetJoursOuvres(Jours("1111111"));
  EXPECT_EQ(a.Grille.GetPlacesParSemaine(), 112);
  // Within the tolerance of durations, a duration is unchanged.
  a.Persistance->FJournal.clear();
  a.Grille.SetDureeSequence(TypeDuree::DepuisReel(50.0 / 1440 + 1e-14));
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(OperationsParametresGrille, JourneeContinueInitialiseLaDemiPension) {
  TGrilleSuivie a;
  a.Grille.SetDemiPensionActivations(true, true);
  a.Grille.SetDemiPensionServiceEffectif(1, 40);
  a.Grille.SetJourneeContinue(true);
  EXPECT_EQ(a.Grille.GetDemiPensionDebut(), 20u);
  EXPECT_EQ(a.Grille.GetDemiPensionFin(), 20u);
  EXPECT_EQ(a.Grille.GetServiceDemiPension(1).Debut, 20u);
  EXPECT_EQ(a.Grille.GetServiceDemiPension(1).Fin, 21u);
  EXPECT_EQ(a.Grille.GetServiceDemiPension(1).Effectif, 0u);
  EXPECT_FALSE(a.Grille.GetDemiPensionActive());
  // Leaving the continuous day keeps the canteen as it is.
  a.Grille.SetJourneeContinue(false);
  EXPECT_EQ(a.Grille.GetDemiPensionDebut(), 20u);
}

TEST(OperationsParametresGrille, RemplissageCaseParCase) {
  TGrilleSuivie a;
  TypeRemplissage remplissage{};
  remplissage[0][6] = 12;   // week 1, rank 6
  remplissage[51][0] = 30;  // week 52, rank 0
  remplissage[2][3] = 7;    // week 3, rank 3
  a.Persistance->FJournal.clear();
  a.Grille.SetDemiPensionServiceRemplissage(2, remplissage);
  EXPECT_EQ(a.Persistance->FJournal,
            "avant ? op9[NS=c2,SE=c1,JO=c6,VA=c12] op9[NS=c2,SE=c3,JO=c3,VA=c7] op9[NS=c2,SE=c52,JO=c0,VA=c30] ");
  EXPECT_EQ(a.Grille.GetServiceDemiPension(2).Remplissage, remplissage);
  TGrilleDefaut b;
  for (const auto& operation : a.Persistance->FOperations) {
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(operation.Valeurs, valeurs);
    b.ExecuterOperation(operation.Numero, valeurs);
  }
  EXPECT_EQ(EtatGrille(b), EtatGrille(a.Grille));
  // The same table: nothing.
  a.Persistance->FJournal.clear();
  a.Grille.SetDemiPensionServiceRemplissage(2, remplissage);
  EXPECT_EQ(a.Persistance->FJournal, "");
  // Recording off: the table is copied at once.
  a.Persistance->FSansEnregistrement = true;
  remplissage[10][1] = 5;
  remplissage[0][6] = 0;
  a.Grille.SetDemiPensionServiceRemplissage(2, remplissage);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? ");
  EXPECT_EQ(a.Grille.GetServiceDemiPension(2).Remplissage, remplissage);
}

TEST(OperationsParametresGrille, ServicesDejaInactifs) {
  TGrilleSuivie a;
  a.Grille.SetDemiPensionServiceActif(0, true);
  a.Grille.SetDemiPensionServiceActif(1, true);
  a.Persistance->FJournal.clear();
  a.Grille.MettreDemiPensionServicesInactifFrom(2);
  a.Grille.MettreDemiPensionServicesInactifFrom(9);
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_TRUE(a.Grille.GetServiceDemiPension(0).Actif);
  EXPECT_TRUE(a.Grille.GetServiceDemiPension(1).Actif);
  a.Grille.MettreDemiPensionServicesInactifFrom(1);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op11[NF=c1] ");
  EXPECT_TRUE(a.Grille.GetServiceDemiPension(0).Actif);
  EXPECT_FALSE(a.Grille.GetServiceDemiPension(1).Actif);
}

TEST(OperationsParametresGrille, JoursOuvresSeulsLesChangesVoyagent) {
  TGrilleSuivie a;
  TGrilleDefaut b;
  // The peer's other days differ and stay as they are.
  b.SetJoursOuvres(Jours("0011110"));
  a.Persistance->FJournal.clear();
  a.Grille.SetJoursOuvres(Jours("1101111"));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op23[JO2=b0,JO6=b1] ");
  TDictionnaireParametres valeurs;
  RemplirDictionnaire(a.Persistance->FOperations.at(0).Valeurs, valeurs);
  b.ExecuterOperation(TParametresGrille::cOperationJoursOuvres, valeurs);
  EXPECT_EQ(Texte(b.GetJoursOuvres()), "0001111");
  EXPECT_EQ(b.GetNombreJoursOuvres(), 4);

  // Only rank 6 named: rank 6 alone changes.
  TGrilleDefaut c;
  TDictionnaireParametres seul;
  seul.Add(u"JO6", B(true, u"JO6"));
  c.ExecuterOperation(TParametresGrille::cOperationJoursOuvres, seul);
  EXPECT_EQ(Texte(c.GetJoursOuvres()), "1111111");
}

TEST(OperationsParametresGrille, NotificationJoursOuvres) {
  TPublisherGrilleEssai publisher;
  TGrilleSuivie a;
  a.Grille.SetPublisher(&publisher);
  TAbonneGrille reglage, bloc;
  reglage.Grille = &a.Grille;
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, reglage.Callback(), &a.Grille, u"JOURSOUVRES",
                                                       cNotifApresModification));
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, bloc.Callback(), &a.Grille, u"", cNotifGenerique));
  a.Grille.SetJoursOuvres(Jours("1111100"));
  ASSERT_EQ(reglage.Recus.size(), 1u);
  EXPECT_EQ(reglage.Recus[0], "");
  EXPECT_EQ(reglage.Donnees[0], &a.Grille.GetJoursOuvres());
  // The sizes already match the new days.
  EXPECT_EQ(reglage.JoursOuvresVus[0], 5);
  ASSERT_EQ(bloc.Recus.size(), 1u);
  EXPECT_EQ(bloc.Recus[0], "ApresModification/JOURSOUVRES/");
  // No change: no notification; other setters do not publish.
  a.Grille.SetJoursOuvres(Jours("1111100"));
  a.Grille.SetPlacesParSequence(3);
  a.Grille.SetJourLibre(TypeDemiJournee::Matin, 1, true);
  EXPECT_EQ(bloc.Recus.size(), 1u);
  // Recording off: still published.
  a.Persistance->FSansEnregistrement = true;
  a.Persistance->FJournal.clear();
  a.Grille.SetJoursOuvres(Jours("1111110"));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? ");
  EXPECT_EQ(reglage.Recus.size(), 2u);
  EXPECT_EQ(Texte(a.Grille.GetJoursOuvres()), "1111110");
}

TEST(OperationsParametresGrille, SansPersistance) {
  TPublisherGrilleEssai publisher;
  TGrilleDefaut g;
  g.SetPublisher(&publisher);
  TAbonneGrille abonne;
  publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &g, u"", cNotifGenerique);
  g.SetPlacesParSequence(4);
  g.SetJoursOuvres(Jours("1111111"));
  EXPECT_EQ(g.GetPlacesParJour(), 40u);
  EXPECT_EQ(g.GetPlacesParSemaine(), 280);
  EXPECT_EQ(abonne.Recus.size(), 1u);
}

TEST(OperationsParametresGrille, NumerosInconnusIgnores) {
  TGrilleSuivie a;
  const std::string avant = EtatGrille(a.Grille);
  for (uint32_t numero : {3u, 5u, 6u, 7u, 8u, 25u, 1000u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(1, u""));
    a.Grille.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(EtatGrille(a.Grille), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(OperationsParametresGrille, RejeuIncomplet) {
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
  } cas[] = {
      {"valeur seule absente", TParametresGrille::cOperationPlacesParSequence, {}},
      {"clé d'une autre opération", TParametresGrille::cOperationJourneeContinue, {B(true, u"AC")}},
      {"case sans valeur", TParametresGrille::cOperationRemplissageJour,
       {C(0, u"NS"), C(2, u"SE"), C(1, u"JO")}},
      {"demi-journée sans drapeau", TParametresGrille::cOperationJourLibre, {C(0, u"ND"), C(1, u"NJ")}},
      {"activations à moitié", TParametresGrille::cOperationDemiPensionActivations, {B(true, u"AC")}},
  };
  for (const auto& k : cas) {
    TGrilleSuivie a;
    const std::string avant = EtatGrille(a.Grille);
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    try {
      a.Grille.ExecuterOperation(k.operation, valeurs);
      ADD_FAILURE() << k.nom;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(Message(e), "Nom de paramètres inconnu") << k.nom;
    }
    EXPECT_EQ(EtatGrille(a.Grille), avant) << k.nom;
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(OperationsParametresGrille, RejeuDeValeursInvalides) {
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
    const char* message;
  } cas[] = {
      {"service", TParametresGrille::cOperationRemplissageJour,
       {C(4, u"NS"), C(2, u"SE"), C(1, u"JO"), C(9, u"VA")}, "Service de demi-pension incorrect (4)"},
      {"semaine", TParametresGrille::cOperationRemplissageJour,
       {C(0, u"NS"), C(0, u"SE"), C(1, u"JO"), C(9, u"VA")}, "Semaine incorrecte (0)"},
      {"jour", TParametresGrille::cOperationRemplissageJour, {C(0, u"NS"), C(2, u"SE"), C(7, u"JO"), C(9, u"VA")},
       "Jour de la grille incorrect (7)"},
      {"jour de demi-pension", TParametresGrille::cOperationJourConcerneDemiPension, {C(9, u"JO"), B(true, u"VA")},
       "Jour de la grille incorrect (9)"},
      {"premier jour", TParametresGrille::cOperationPremierJourSemaine, {C(8, u"")},
       "Premier jour de la semaine incorrect (8)"},
      {"inter-cours", TParametresGrille::cOperationInterClasseActive, {C(3, u"IN"), B(true, u"AC")},
       "Inter-cours incorrect (3)"},
      {"place d'inter-cours", TParametresGrille::cOperationInterClassePlace, {C(1, u"IN"), I(256, u"PL")},
       "Place d'inter-cours incorrecte (256)"},
      {"place négative", TParametresGrille::cOperationInterClassePlace, {C(1, u"IN"), I(-1, u"PL")},
       "Place d'inter-cours incorrecte (-1)"},
      {"demi-journée", TParametresGrille::cOperationJourLibre, {C(2, u"ND"), C(1, u"NJ"), B(true, u"VA")},
       "Demi-journée incorrecte (2)"},
      {"grille trop grande", TParametresGrille::cOperationPlacesParSequence, {C(1000000000, u"")},
       "Grille trop grande : 1000000000 places par séquence, 10 séquences par jour"},
  };
  for (const auto& k : cas) {
    TGrilleSuivie a;
    const std::string avant = EtatGrille(a.Grille);
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    try {
      a.Grille.ExecuterOperation(k.operation, valeurs);
      ADD_FAILURE() << k.nom;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
    EXPECT_EQ(EtatGrille(a.Grille), avant) << k.nom;
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
  // A value of another class than the operation's.
  TGrilleSuivie a;
  const std::string avant = EtatGrille(a.Grille);
  TDictionnaireParametres valeurs;
  valeurs.Add(u"", C(1, u""));
  EXPECT_THROW(a.Grille.ExecuterOperation(TParametresGrille::cOperationDureeSequence, valeurs), EInvalidCast);
  EXPECT_EQ(EtatGrille(a.Grille), avant);
}

// ================================================================ in a base

TEST(OperationsParametresGrille, CommandesMPEnClientServeur) {
  TContexteGrille c;
  c.Base->SetModeClientServeur(true);
  c.Grille->SetPlacesParSequence(3);
  c.Grille->SetDemiPensionServiceDebutFin(1, 9, 12);
  c.Grille->SetPlacesParSequence(3);
  c.Grille->SetDemiPensionActivations(true, false);
  c.Grille->SetDureeSequence(TypeDuree::DepuisReel(0.5));
  c.Grille->SetInterClassePlace(1, 7);
  const std::string entete = HexChaine("PARAMBASE") + HexChaine("GRL");
  ASSERT_EQ(c.Base->FCommandes.size(), 5u);
  EXPECT_EQ(c.Base->FCommandes[0],
            entete + "00000000" + "01000000" + HexChaine("") + HexChaine("TPARAMETRECARDINAL") + "03000000");
  EXPECT_EQ(c.Base->FCommandes[1], entete + "0D000000" + "03000000" + HexChaine("NS") +
                                       HexChaine("TPARAMETRECARDINAL") + "01000000" + HexChaine("DE") +
                                       HexChaine("TPARAMETRECARDINAL") + "09000000" + HexChaine("FI") +
                                       HexChaine("TPARAMETRECARDINAL") + "0C000000");
  // A Boolean is one byte, a real the 8 bytes of a double, a signed number 4.
  EXPECT_EQ(c.Base->FCommandes[2], entete + "0F000000" + "02000000" + HexChaine("AC") +
                                       HexChaine("TPARAMETREBOOLEEN") + "01" + HexChaine("AR") +
                                       HexChaine("TPARAMETREBOOLEEN") + "00");
  EXPECT_EQ(c.Base->FCommandes[3],
            entete + "02000000" + "01000000" + HexChaine("") + HexChaine("TPARAMETREREAL") + "000000000000E03F");
  EXPECT_EQ(c.Base->FCommandes[4], entete + "13000000" + "02000000" + HexChaine("IN") +
                                       HexChaine("TPARAMETRECARDINAL") + "01000000" + HexChaine("PL") +
                                       HexChaine("TPARAMETREINTEGER") + "07000000");
}

TEST(OperationsParametresGrille, CommandesMPRejoueesParUnPair) {
  TContexteGrille c;
  c.Base->SetModeClientServeur(true);
  c.Grille->SetDureeSequence(TypeDuree::DepuisUnites(55, 1440));
  c.Grille->SetJoursOuvres(Jours("1111101"));
  c.Grille->SetJourLibre(TypeDemiJournee::Matin, 3, true);
  c.Grille->SetDemiPensionServiceRemplissageJour(3, 52, 18, 6);
  c.Grille->SetInterClassePlace(2, 14);
  c.Grille->SetDemiPensionActivations(true, true);
  c.Grille->SetJourneeContinue(true);
  ASSERT_EQ(c.Base->FCommandes.size(), 7u);

  // The peer journals its commands too: it records the same commands again.
  TContexteGrille pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) {
    std::unique_ptr<TCommandeModificationParametreBase> commande(pair.LireCommande(hex));
    IPtr<IResultat> erreur;
    commande->Envoyer(TComportementLocal::Classe(), 0, erreur);
    EXPECT_FALSE(erreur);
  }
  EXPECT_EQ(EtatGrille(*pair.Grille), EtatGrille(*c.Grille));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);

  // A command for a block without stored group does nothing.
  TCommandeModificationParametreBase autre(pair.Base->GetNetDonneeParNom(cNomNetDonneeParametresBase), u"ANNEE",
                                           TParametresGrille::cOperationPlacesParSequence, {C(5, u"")});
  IPtr<IResultat> erreur;
  autre.Envoyer(TComportementLocal::Classe(), 0, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(pair.Grille->GetPlacesParSequence(), 2u);
}

TEST(OperationsParametresGrille, JournalDeCommandesCoupe) {
  TContexteGrille c;
  c.Base->DebuterOperation(onb_Chargee);
  TAbonneGrille abonne;
  c.BaseXi->Publisher()->GestionAbonnementParametreBase(true, abonne.Callback(), c.Grille, u"JOURSOUVRES",
                                                        cNotifApresModification);
  c.Grille->SetPlacesParSequence(3);
  c.Grille->SetJoursOuvres(Jours("1111100"));
  EXPECT_EQ(c.Grille->GetPlacesParJour(), 30u);
  EXPECT_TRUE(c.Base->FCommandes.empty());
  EXPECT_EQ(abonne.Recus.size(), 1u);
  // The work session knows the base changed, once.
  EXPECT_TRUE(c.Session()->EstModifiee());
  EXPECT_EQ(c.Session()->FChangements, 1);
}

TEST(OperationsParametresGrille, SauvegardeDansLesTransactionsOuvertes) {
  TContexteGrille c;
  IPtr<ITransactionNetBase> transaction;
  c.Base->CreerTransaction(false, transaction);
  auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(
      transaction->GetInfosSupplementaires(cNomInfosTransParametresBase));
  ASSERT_NE(infos, nullptr);
  // The value it already has: no copy of the group.
  c.Grille->SetPlacesParSequence(2);
  c.Grille->SetJoursOuvres(Jours("1111110"));
  EXPECT_FALSE(infos->EstSauvegarde(u"GRL"));
  c.Grille->SetPlacesParSequence(3);
  EXPECT_TRUE(infos->EstSauvegarde(u"GRL"));
  transaction->Annuler();
}

}  // namespace ParametresTrv_GrilleTest
