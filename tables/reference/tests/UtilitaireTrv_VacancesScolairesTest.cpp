// The holiday file reader: the reference year, the periods kept around it,
// the start and end of the school year, the default dates of a new year, and
// files that are missing or malformed.
#include "tables/settings/UtilitaireTrv_VacancesScolaires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresTrv_AnneeEssai.h"

namespace UtilitaireTrv_VacancesScolairesTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

std::string Plages(const TRecuperateurDatesAnneeScolaireZone& ARecuperateur) {
  std::string texte;
  for (const TypePlageVacances& plage : ARecuperateur.GetVacances())
    texte += TexteDate(plage.DateDebut) + ">" + TexteDate(plage.DateFin) + " ";
  return texte;
}

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

}  // namespace

TEST(UtilitaireTrv_VacancesScolaires, LibellesDesZones) {
  EXPECT_EQ(NomsZonesDeVacances.size(), 14u);
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZoneNulle)]), u"");
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZoneA)]), u"A");
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZoneReunion)]), u"Réunion");
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZoneCaledonie)]), u"Calédonie");
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZonePolynesie)]), u"Polynésie");
  EXPECT_EQ(Chaine(NomsZonesDeVacances[static_cast<size_t>(TypeZoneDeVacances::ZoneWallisFutuna)]),
            u"WallisFutuna");
  EXPECT_EQ(static_cast<int>(TypeZoneDeVacances::ZoneWallisFutuna), 13);
}

TEST(UtilitaireTrv_VacancesScolaires, AnneeDeReference) {
  const struct {
    const char* nom;
    TypeZoneDeVacances zone;
    TDateTime depart, limite;
    uint16_t annee;
  } cas[] = {
      {"zone A sans limite", TypeZoneDeVacances::ZoneA, D(2026, 9, 1), 0, 2026},
      {"zone A, limite après le 1er août", TypeZoneDeVacances::ZoneA, D(2026, 9, 1), D(2027, 8, 30), 2026},
      {"zone A, limite au 1er août", TypeZoneDeVacances::ZoneA, D(2026, 9, 1), D(2026, 8, 1), 2025},
      {"zone A, limite avant le 1er août", TypeZoneDeVacances::ZoneA, D(2026, 9, 1), D(2026, 3, 1), 2025},
      {"zone A, limite négative", TypeZoneDeVacances::ZoneA, D(2026, 9, 1), -5, 2026},
      // 12 days to the next 1 January against 353 from the last.
      {"Calédonie, 20 décembre", TypeZoneDeVacances::ZoneCaledonie, D(2026, 12, 20), 0, 2027},
      {"Calédonie, 2 juillet", TypeZoneDeVacances::ZoneCaledonie, D(2026, 7, 2), 0, 2026},
      {"Calédonie, 3 juillet", TypeZoneDeVacances::ZoneCaledonie, D(2026, 7, 3), 0, 2027},
      {"Calédonie ignore la limite", TypeZoneDeVacances::ZoneCaledonie, D(2026, 6, 1), D(2026, 3, 1), 2026},
      {"Wallis-et-Futuna, 20 décembre d'une année bissextile", TypeZoneDeVacances::ZoneWallisFutuna,
       D(2028, 12, 20) + 0.75, 0, 2029},
      {"Polynésie suit le mois d'août", TypeZoneDeVacances::ZonePolynesie, D(2026, 12, 20), D(2026, 3, 1), 2025},
  };
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  for (const auto& k : cas) {
    const TRecuperateurDatesAnneeScolaireZone r(k.zone, k.depart, k.limite);
    EXPECT_EQ(r.GetAnneePourCalcul(), k.annee) << k.nom;
    EXPECT_FALSE(r.LesVacancesScolairesSontDefinies()) << k.nom;
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), 0) << k.nom;
    EXPECT_EQ(r.GetDateFinAnneeScolaire(), 0) << k.nom;
  }
}

TEST(UtilitaireTrv_VacancesScolaires, ZoneAAutourDeLEte) {
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  environnement.CopierVacancesEssai();
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, D(2026, 9, 1), D(2027, 8, 30));
  ASSERT_TRUE(r.LesVacancesScolairesSontDefinies());
  // The summer of Y starts on 31 July, that of Y + 1 ends on 31 August; the
  // periods of 2027-2028 are past the window and the walk stops there.
  EXPECT_EQ(Plages(r),
            "2026-07-31>2026-09-04 2026-10-17>2026-11-02 2026-12-19>2027-01-04 2027-02-20>2027-03-08 "
            "2027-04-17>2027-05-03 2027-07-06>2027-08-31 ");
  EXPECT_EQ(TexteDate(r.GetDateDebutAnneeScolaire()), "2026-09-04");
  EXPECT_EQ(TexteDate(r.GetDateFinAnneeScolaire()), "2027-07-06");
}

TEST(UtilitaireTrv_VacancesScolaires, SansEteSuivant) {
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  environnement.CopierVacancesEssai();
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, D(2027, 9, 1), 0);
  EXPECT_EQ(Plages(r), "2027-07-31>2027-09-03 2027-10-23>2027-11-08 2027-12-18>2028-01-03 ");
  EXPECT_EQ(TexteDate(r.GetDateDebutAnneeScolaire()), "2027-09-03");
  EXPECT_EQ(r.GetDateFinAnneeScolaire(), 0);
}

TEST(UtilitaireTrv_VacancesScolaires, CalendrierAustral) {
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  environnement.CopierVacancesEssai();
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneCaledonie, D(2026, 12, 20), 0);
  ASSERT_EQ(r.GetAnneePourCalcul(), 2027);
  // The first period ends in February: the window runs from 1 December 2026
  // to 31 January 2028 for every period, the one ending in July included.
  EXPECT_EQ(Plages(r),
            "2026-12-01>2027-02-15 2027-04-10>2027-04-25 2027-06-26>2027-07-11 2027-12-18>2028-01-31 ");
  EXPECT_EQ(TexteDate(r.GetDateDebutAnneeScolaire()), "2027-02-15");
  EXPECT_EQ(TexteDate(r.GetDateFinAnneeScolaire()), "2027-12-18");
}

TEST(UtilitaireTrv_VacancesScolaires, ZonesSansPeriodes) {
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  environnement.CopierVacancesEssai();
  const struct {
    const char* nom;
    TypeZoneDeVacances zone;
  } cas[] = {
      {"exactement deux périodes", TypeZoneDeVacances::ZoneB},
      {"zone absente du fichier", TypeZoneDeVacances::ZoneMayotte},
      {"zone nulle", TypeZoneDeVacances::ZoneNulle},
  };
  for (const auto& k : cas) {
    const TRecuperateurDatesAnneeScolaireZone r(k.zone, D(2026, 9, 1), D(2027, 8, 30));
    EXPECT_FALSE(r.LesVacancesScolairesSontDefinies()) << k.nom;
    EXPECT_EQ(r.GetVacances().Length(), 0) << k.nom;
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), 0) << k.nom;
  }
  // Three periods but no summer: defined, with no start of year.
  const TRecuperateurDatesAnneeScolaireZone c(TypeZoneDeVacances::ZoneC, D(2026, 9, 1), D(2027, 8, 30));
  EXPECT_TRUE(c.LesVacancesScolairesSontDefinies());
  EXPECT_EQ(c.GetDateDebutAnneeScolaire(), 0);
  EXPECT_EQ(c.GetDateFinAnneeScolaire(), 0);
}

TEST(UtilitaireTrv_VacancesScolaires, FichiersIncorrects) {
  const std::string entete = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><v><calendrier><zone libelle=\"A\">";
  const std::string fin = "</zone></calendrier></v>";
  const struct {
    const char* nom;
    std::string contenu;
    const char* message;  // null: an XML parse error
  } cas[] = {
      {"année non entière", entete + "<vacances debut=\"2026-10-17\" fin=\"20x6-11-02\"/>" + fin,
       "'20x6' n'est pas une valeur entière valide"},
      {"jour non entier au début",
       entete + "<vacances debut=\"2026-07-0x\" fin=\"2026-09-04\"/>" + fin,
       "'0x' n'est pas une valeur entière valide"},
      {"attribut absent", entete + "<vacances debut=\"2026-07-05\"/>" + fin, "'' n'est pas une valeur entière valide"},
      {"date trop courte", entete + "<vacances debut=\"2026-07-05\" fin=\"2026-09\"/>" + fin,
       "'' n'est pas une valeur entière valide"},
      {"date impossible", entete + "<vacances debut=\"2026-07-05\" fin=\"2026-09-31\"/>" + fin,
       "Argument de date incorrect"},
      {"XML mal formé", entete + "<vacances debut=\"2026-07-05\" fin=\"2026-09-04\">" + fin, nullptr},
      {"fichier vide", "", nullptr},
      {"entité externe",
       "<?xml version=\"1.0\"?><!DOCTYPE v [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><v><calendrier>"
       "<zone libelle=\"A\"><vacances debut=\"&x;\" fin=\"2026-09-04\"/></zone></calendrier></v>",
       nullptr},
  };
  for (const auto& k : cas) {
    TEnvironnementAnnee environnement(D(2026, 12, 14));
    environnement.EcrireVacances(k.contenu);
    try {
      TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, D(2026, 9, 1), 0);
      ADD_FAILURE() << k.nom;
    } catch (const EDOMParseError& e) {
      EXPECT_EQ(k.message, nullptr) << k.nom << ": " << Message(e);
      EXPECT_FALSE(e.Message().empty()) << k.nom;
    } catch (const EConvertError& e) {
      ASSERT_NE(k.message, nullptr) << k.nom << ": " << Message(e);
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
    // The default dates do not hide the error.
    TDateTime premiere, derniere;
    bool depuisVacances;
    EXPECT_ANY_THROW(DatesAnneeScolaireParDefaut(premiere, derniere, depuisVacances)) << k.nom;
    // Without a zone the file is not read at all.
    const TRecuperateurDatesAnneeScolaireZone nulle(TypeZoneDeVacances::ZoneNulle, D(2026, 9, 1), 0);
    EXPECT_FALSE(nulle.LesVacancesScolairesSontDefinies()) << k.nom;
  }
}

TEST(UtilitaireTrv_VacancesScolaires, PeriodeHorsFenetreNonLue) {
  // A period that ends before the window is skipped before its start is
  // read; one that starts after it stops the walk.
  TEnvironnementAnnee environnement(D(2026, 12, 14));
  environnement.EcrireVacances(
      "<v><calendrier><zone libelle=\"A\">"
      "<vacances debut=\"n'importe\" fin=\"2025-09-01\"/>"
      "<vacances debut=\"2026-07-04\" fin=\"2026-09-01\"/>"
      "<vacances debut=\"2026-10-17\" fin=\"2026-11-02\"/>"
      "<vacances debut=\"2027-07-03\" fin=\"2027-09-01\"/>"
      "<vacances debut=\"2027-10-23\" fin=\"2027-11-08\"/>"
      "<vacances debut=\"2027-12-18\" fin=\"rien\"/>"
      "</zone></calendrier></v>");
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, D(2026, 9, 1), 0);
  EXPECT_EQ(Plages(r), "2026-07-31>2026-09-01 2026-10-17>2026-11-02 2027-07-03>2027-08-31 ");
}

TEST(UtilitaireTrv_VacancesScolaires, DatesParDefaut) {
  const struct {
    const char* nom;
    const char* fichier;  // "essai": the fixture; null: none
    const char* premiere;
    const char* derniere;
    bool depuisVacances;
  } cas[] = {
      {"sans fichier", nullptr, "2026-09-01", "2027-08-30", false},
      {"zone A du fichier", "essai", "2026-09-04", "2027-07-06", true},
      {"deux périodes seulement",
       "<v><calendrier><zone libelle=\"A\"><vacances debut=\"2026-07-04\" fin=\"2026-09-01\"/>"
       "<vacances debut=\"2027-07-03\" fin=\"2027-09-01\"/></zone></calendrier></v>",
       "2026-09-01", "2027-08-30", false},
      // No summer around 1 August: the year would start in 1899; the default
      // dates stay.
      {"sans été",
       "<v><calendrier><zone libelle=\"A\"><vacances debut=\"2026-10-17\" fin=\"2026-11-02\"/>"
       "<vacances debut=\"2026-12-19\" fin=\"2027-01-04\"/><vacances debut=\"2027-07-03\" fin=\"2027-09-01\"/>"
       "</zone></calendrier></v>",
       "2026-09-01", "2027-08-30", false},
      {"sans été suivant",
       "<v><calendrier><zone libelle=\"A\"><vacances debut=\"2026-07-04\" fin=\"2026-09-01\"/>"
       "<vacances debut=\"2026-10-17\" fin=\"2026-11-02\"/><vacances debut=\"2026-12-19\" fin=\"2027-01-04\"/>"
       "</zone></calendrier></v>",
       "2026-09-01", "2027-08-30", false},
  };
  for (const auto& k : cas) {
    // Any day of 2026 gives the year that starts in September 2026.
    TEnvironnementAnnee environnement(D(2026, 3, 10) + 0.5);
    if (k.fichier != nullptr) {
      if (std::string(k.fichier) == "essai")
        environnement.CopierVacancesEssai();
      else
        environnement.EcrireVacances(k.fichier);
    }
    TDateTime premiere = -1, derniere = -1;
    bool depuisVacances = !k.depuisVacances;
    DatesAnneeScolaireParDefaut(premiere, derniere, depuisVacances);
    EXPECT_EQ(TexteDate(premiere), k.premiere) << k.nom;
    EXPECT_EQ(TexteDate(derniere), k.derniere) << k.nom;
    EXPECT_EQ(depuisVacances, k.depuisVacances) << k.nom;
    EXPECT_EQ(premiere, static_cast<int64_t>(premiere)) << k.nom;
  }
}

}  // namespace UtilitaireTrv_VacancesScolairesTest
