#include "foundation/OutilDuree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "platform/Exceptions.h"

namespace OutilDureeTest {

namespace {

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TypeDuree Minutes(double AMinutes) { return TypeDuree::DepuisReel(AMinutes / 1440); }

// Puts the display mode back at 0 whatever the test did.
struct ModeAffichage {
  explicit ModeAffichage(uint8_t AMode) { TOutilDuree::SetModeAffichage(AMode); }
  ~ModeAffichage() { TOutilDuree::SetModeAffichage(0); }
};

TEST(OutilDuree, FormesDuProgramme) {
  EXPECT_EQ(TOutilDuree::ModeAffichage(), 0);
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(65))), "1h05");
  // The program's thousands separator: a no-break space.
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(1000000))), "16\u00A0666h40");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree::DepuisUnites(3907, 86400))),
            "1h 05mn 07s");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtCentiemes(Minutes(61))), "1,02");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(Minutes(90))), "1,5");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineDebug(TypeDuree{1.5})), "1.5 soit 1 jour 12 heures");
  TypeDuree duree;
  EXPECT_FALSE(TOutilDuree::ChaineHeuresEtMinutesEnDuree(u"1h30", duree));
  EXPECT_EQ(duree.EnUnites(1440), 90);
  EXPECT_FALSE(TOutilDuree::ChaineHeuresEtMinutesEnDuree(u"16\u00A0666h40", duree));
  EXPECT_EQ(duree.EnUnites(1440), 1000000);
  EXPECT_FALSE(TOutilDuree::ChaineHeuresEtCentiemesEnDuree(u"1,50", duree));
  EXPECT_EQ(duree.EnUnites(1440), 90);
}

TEST(OutilDuree, ModeDAffichage) {
  TypeDuree duree;
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaine(Minutes(90))), "1h30");
  EXPECT_FALSE(TOutilDuree::TryChaineEnDuree(u"1h30", duree));
  EXPECT_EQ(duree.EnUnites(1440), 90);
  {
    ModeAffichage centiemes(1);
    EXPECT_EQ(U8(TOutilDuree::DureeEnChaine(Minutes(90))), "1,50");
    EXPECT_EQ(U8(TOutilDuree::DureeMinutesEnChaine(61)), "1,02");
    EXPECT_EQ(U8(TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(61)), "1h01");
    EXPECT_FALSE(TOutilDuree::TryChaineEnDuree(u"1,02", duree));
    EXPECT_EQ(duree.EnUnites(1440), 61);
    EXPECT_TRUE(TOutilDuree::TryChaineEnDuree(u"1h30", duree));
  }
  {
    // An unknown mode is an error, never a success without a value.
    ModeAffichage inconnu(7);
    EXPECT_THROW(TOutilDuree::DureeEnChaine(Minutes(90)), EInvalidOperation);
    duree = Minutes(5);
    const IPtr<TErreurChaineEnDuree> erreur = TOutilDuree::TryChaineEnDuree(u"1h30", duree);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(U8(erreur->GetMessage()),
              "Impossible de convertir en durée la chaîne \"1h30\". Mode d'affichage des durées inconnu \"7\".");
    EXPECT_TRUE(duree.EstIndefinie());
    EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"1h30"), 0);
  }
}

TEST(OutilDuree, PlacesEtMinutes) {
  const TypeDuree demiHeure = Minutes(30);
  EXPECT_TRUE(TOutilDuree::NombrePlacesEnDuree(3, demiHeure) == Minutes(90));
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Minutes(225), demiHeure), 7);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(TypeDuree{7.5}, TypeDuree{1}), 7);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlaces(Minutes(90), TypeDuree{0}), 2147483647);
  EXPECT_TRUE(TOutilDuree::NombrePlacesSHEnDuree(3, 2) == Minutes(90));
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(90), 2), 3);
  EXPECT_EQ(TOutilDuree::DureeEnNombrePlacesSH(Minutes(100), 2), 3);
  EXPECT_EQ(U8(TOutilDuree::DureePlacesEnChaine(3, demiHeure)), "1h30");
  EXPECT_EQ(U8(TOutilDuree::DureePlacesSHEnChaine(3, 2)), "1h30");
  EXPECT_EQ(U8(TOutilDuree::DureeMinutesEnChaine(-90)), "- 1h30");
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"1h30"), 90);
  EXPECT_EQ(TOutilDuree::DureeChaineEnMinutes(u"2h75"), 0);
}

TEST(OutilDuree, ArrondiSelonPasHoraire) {
  const TypeDuree pas = Minutes(30);
  struct Cas {
    double minutes;
    TypeArrondisSelonPasHoraire types;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {90, {asph_Exces}, 3},
      {100, {asph_Defaut}, 3},
      {100, {asph_Exces}, 4},
      {80, {asph_Defaut}, 2},
      {80, {asph_Exces}, 3},
      {10, {asph_Defaut}, 0},
      {10, {asph_Defaut, asph_ExcesSiInferieurPasHoraire}, 1},
      {40, {asph_Defaut, asph_ExcesSiInferieurPasHoraire}, 1},
      {50, {asph_PlusProche}, 1},
      {50, {}, 1},
      {0, {asph_ExcesSiInferieurPasHoraire}, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(c.minutes), pas, c.types), c.attendu)
        << c.minutes << " " << int(c.types.FBits);
    EXPECT_TRUE(TOutilDuree::DureeArrondieSelonPasHoraire(Minutes(c.minutes), pas, c.types) ==
                Minutes(30.0 * c.attendu));
  }
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, pas, Minutes(20), {asph_Defaut}), 4);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(3, pas, Minutes(20), {asph_Exces}), 5);
  EXPECT_EQ(TOutilDuree::NombrePlacesArrondieSelonPasHoraire(4, pas, Minutes(20), {asph_Exces}), 6);
  EXPECT_THROW(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(-50), pas, {asph_Defaut}),
               ERangeError);
  // A zero step is the caller's error; it raises rather than answering a count.
  EXPECT_THROW(TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(Minutes(50), TypeDuree{0}, {asph_Defaut}),
               Exception);
  const TypeArrondisSelonPasHoraire types{asph_Defaut, asph_ExcesSiInferieurPasHoraire};
  EXPECT_EQ(types.FBits, 0x09);
}

TEST(OutilDuree, Finalisation) {
  const auto compter = [] {
    const auto liste = ListeFinalisations();
    return std::count(liste.begin(), liste.end(), TypeClasseFinalisable{&TOutilDuree::Finaliser});
  };
  TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(1));
  TOutilDuree::Finaliser();
  const auto avant = compter();
  // A use after the finaliser creates the formatters again and registers
  // the finaliser once more.
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(90))), "1h30");
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineDebug(TypeDuree{0})), "0");
  EXPECT_EQ(compter(), avant + 1);
  TOutilDuree::Finaliser();
  TOutilDuree::Finaliser();
  EXPECT_EQ(U8(TOutilDuree::DureeEnChaineHeuresEtCentiemes(Minutes(90))), "1,50");
}

// Pages built on several request threads write their first durations at
// once: the formatters are made once, and every thread writes the same
// texts; the finaliser is registered once.
TEST(OutilDuree, PremieresDureesEcritesParPlusieursFilsALaFois) {
  const auto compter = [] {
    const auto liste = ListeFinalisations();
    return std::count(liste.begin(), liste.end(), TypeClasseFinalisable{&TOutilDuree::Finaliser});
  };
  for (int essai = 0; essai < 10; ++essai) {
    TOutilDuree::Finaliser();
    const auto avant = compter();
    constexpr int kFils = 6;
    std::barrier depart(kFils);
    std::vector<std::string> vus(kFils);
    std::vector<std::thread> fils;
    for (int i = 0; i < kFils; ++i)
      fils.emplace_back([&, i] {
        depart.arrive_and_wait();
        vus[i] = U8(TOutilDuree::DureeEnChaineHeuresEtMinutes(Minutes(90))) + " " +
                 U8(TOutilDuree::DureeEnChaineHeuresEtCentiemes(Minutes(90)));
      });
    for (std::thread& f : fils) f.join();
    for (int i = 0; i < kFils; ++i) EXPECT_EQ(vus[i], "1h30 1,50") << essai << " " << i;
    EXPECT_EQ(compter(), avant + 1) << essai;
  }
}

}  // namespace

}  // namespace OutilDureeTest
