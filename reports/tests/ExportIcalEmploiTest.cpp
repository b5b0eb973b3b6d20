#include "reports/ExportIcalEmploi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/tests/ServeurTraitementsEssai.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "shell/I_Journal.h"
#include "web/ServeurHttpViramel.h"
#include "web/tests/EcoleCalendrierEssai.h"
#include "web/tests/EcoleConnexionEssai.h"

namespace ExportIcalEmploiTest {

namespace fs = std::filesystem;

// One component of a file: its properties by name (parameters kept in
// "NAME;PARAM"), each value unescaped of nothing.
using TypeComposant = std::map<std::string, std::string>;

struct TypeFichier {
  std::vector<std::string> Lignes;  // unfolded
  std::vector<TypeComposant> Evenements;
  int Fuseaux = 0;
};

// Reads the file as a calendar program would, checking its form on the
// way: CR LF everywhere, no line over 75 octets, every folded line going
// on with one space.
TypeFichier Lire(const std::string& ATexte) {
  TypeFichier fichier;
  size_t debut = 0;
  while (debut < ATexte.size()) {
    const size_t fin = ATexte.find("\r\n", debut);
    EXPECT_NE(fin, std::string::npos) << "ligne sans CR LF";
    if (fin == std::string::npos) break;
    const std::string ligne = ATexte.substr(debut, fin - debut);
    EXPECT_LE(ligne.size(), 75u) << ligne;
    EXPECT_EQ(ligne.find('\n'), std::string::npos);
    if (!ligne.empty() && ligne[0] == ' ') {
      EXPECT_FALSE(fichier.Lignes.empty());
      if (!fichier.Lignes.empty()) fichier.Lignes.back() += ligne.substr(1);
    } else {
      fichier.Lignes.push_back(ligne);
    }
    debut = fin + 2;
  }
  TypeComposant* courant = nullptr;
  for (const std::string& ligne : fichier.Lignes) {
    if (ligne == "BEGIN:VEVENT") {
      fichier.Evenements.emplace_back();
      courant = &fichier.Evenements.back();
    } else if (ligne == "END:VEVENT") {
      courant = nullptr;
    } else if (ligne == "BEGIN:VTIMEZONE") {
      ++fichier.Fuseaux;
    } else if (courant != nullptr) {
      const size_t deuxPoints = ligne.find(':');
      (*courant)[ligne.substr(0, deuxPoints)] = ligne.substr(deuxPoints + 1);
    }
  }
  return fichier;
}

TypeDomaine Semaines(uint8_t APremiere, uint8_t ADerniere) {
  TypeDomaine domaine;
  for (uint8_t s = APremiere; s <= ADerniere; ++s) domaine.Inclure(s);
  return domaine;
}

// The small school with its timetable (clock at 2025-10-15, Paris time).
class ExportIcalEmploi : public ::testing::Test {
 protected:
  ExportIcalEmploi() : Calendrier(Ecole.B, Ecole.Professeur, Ecole.Eleve) {}

  std::string Exporter(TypeRessourceExportICal AGenre, uint32_t ARessource, const TypeDomaine& ADomaine,
                       bool AFuseau, const TRenduCoursTRV& ARendu = TRenduCoursTRV::Complet(),
                       bool AAnnules = true, uint8_t AFiltre = cFiltreCoursICalTous) {
    const IPtr<IFabriqueExportIcalEmploi> fabrique(
        static_cast<IFabriqueExportIcalEmploi*>(new TFabriqueExportIcalEmploi(u"Europe/Paris")));
    std::vector<Chaine> flux;
    fabrique->CreerExportIcalEmploi(ARendu, ADomaine, AAnnules, AFuseau, 0)
        ->GenererFluxICAL(AGenre, ARessource, AFiltre, flux);
    EXPECT_LE(flux.size(), 1u);
    return flux.empty() ? std::string() : VersUtf8(flux.front());
  }
  uint32_t Ident(uint32_t ACours) {
    TypeCours cours;
    Ecole.B->XiCours()->LireArticle(ACours, cours);
    return cours.Ident;
  }
  std::string Uid(uint32_t ACours, uint32_t ASemaine, const char* ADate) {
    return std::to_string(Ident(ACours)) + "-" + std::to_string(ASemaine) + "-" + ADate;
  }

  TEcoleConnexionEssai Ecole;
  TEcoleCalendrierEssai Calendrier;
};

// The whole file of one week of the teacher, byte for byte: the Monday
// course and the Wednesday one, cancelled that week, in UTC (Paris is two
// hours ahead in September).
TEST_F(ExportIcalEmploi, SemaineDuProfesseurOctetParOctet) {
  const std::string attendu =
      "BEGIN:VCALENDAR\r\n"
      "VERSION:2.0\r\n"
      "PRODID:-//Morvane Kelsa//Emploi du temps//FR\r\n"
      "CALSCALE:GREGORIAN\r\n"
      "METHOD:PUBLISH\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:" + Uid(Calendrier.Lundi, 2, "20250908") + "\r\n"
      "DTSTAMP:20251014T220000Z\r\n"
      "DTSTART:20250908T060000Z\r\n"
      "DTEND:20250908T080000Z\r\n"
      "SUMMARY:Maths\r\n"
      "LOCATION:B12 - Annexe\r\n"
      "DESCRIPTION:Dupont\\n6A\r\n"
      "STATUS:CONFIRMED\r\n"
      "END:VEVENT\r\n"
      "BEGIN:VEVENT\r\n"
      "UID:" + Uid(Calendrier.Mercredi, 2, "20250910") + "\r\n"
      "DTSTAMP:20251014T220000Z\r\n"
      "DTSTART:20250910T080000Z\r\n"
      "DTEND:20250910T090000Z\r\n"
      "SUMMARY:Histoire\\, géo\\; arts\\\\plastiques\r\n"
      "DESCRIPTION:Dupont\\n6A\\nLatin\r\n"
      "STATUS:CANCELLED\r\n"
      "END:VEVENT\r\n"
      "END:VCALENDAR\r\n";
  EXPECT_EQ(Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(2, 2), false), attendu);
}

// Weeks 1 to 4: the Monday and Wednesday courses each week, the
// Wednesday one cancelled in week 2 only; neither the holiday's course nor
// the summer one, nor the other teacher's course of the class.
TEST_F(ExportIcalEmploi, QuatreSemainesDuProfesseur) {
  const TypeFichier fichier =
      Lire(Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(1, 4), false));
  ASSERT_EQ(fichier.Evenements.size(), 8u);
  std::map<std::string, std::string> statuts;
  for (const TypeComposant& e : fichier.Evenements) statuts[e.at("DTSTART")] = e.at("STATUS");
  const std::map<std::string, std::string> attendus = {
      {"20250901T060000Z", "CONFIRMED"}, {"20250903T080000Z", "CONFIRMED"},
      {"20250908T060000Z", "CONFIRMED"}, {"20250910T080000Z", "CANCELLED"},
      {"20250915T060000Z", "CONFIRMED"}, {"20250917T080000Z", "CONFIRMED"},
      {"20250922T060000Z", "CONFIRMED"}, {"20250924T080000Z", "CONFIRMED"},
  };
  EXPECT_EQ(statuts, attendus);
  EXPECT_EQ(fichier.Fuseaux, 0);
}

// Every week of the year: 12 Mondays, 44 Wednesdays, the summer course,
// and nothing on the holiday; in November Paris is one hour ahead.
TEST_F(ExportIcalEmploi, TouteLAnnee) {
  const TypeFichier fichier =
      Lire(Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, DomaineComplet, false));
  std::map<std::string, int> parCours;
  bool mardi = false, novembre = false;
  for (const TypeComposant& e : fichier.Evenements) {
    ++parCours[e.at("SUMMARY")];
    mardi = mardi || e.at("DTSTART").rfind("20251111", 0) == 0;
    novembre = novembre || e.at("DTSTART") == "20251110T070000Z";
  }
  EXPECT_EQ(parCours["Maths"], 12 + 1);
  EXPECT_EQ(parCours["Histoire\\, géo\\; arts\\\\plastiques"], 44);
  EXPECT_FALSE(mardi);
  EXPECT_TRUE(novembre);
  // One identifier per course and week.
  std::map<std::string, int> uids;
  for (const TypeComposant& e : fichier.Evenements) ++uids[e.at("UID")];
  EXPECT_EQ(uids.size(), fichier.Evenements.size());
}

// The pupil's timetable: his class's courses, whoever teaches them.
TEST_F(ExportIcalEmploi, SemaineDeLEleve) {
  const TypeFichier fichier = Lire(Exporter(TypeRessourceExportICal::Eleve, Ecole.Eleve, Semaines(3, 3), false));
  ASSERT_EQ(fichier.Evenements.size(), 3u);
  std::map<std::string, std::string> matieres;
  for (const TypeComposant& e : fichier.Evenements) matieres[e.at("DTSTART")] = e.at("SUMMARY");
  EXPECT_EQ(matieres["20250915T060000Z"], "Maths");
  EXPECT_EQ(matieres["20250919T070000Z"], "SVT");
  EXPECT_EQ(fichier.Evenements[0].count("DESCRIPTION"), 1u);
}

// With the zone's handling: wall-clock times with the zone's identifier,
// and the zone described once.
TEST_F(ExportIcalEmploi, HeuresLocalesAvecLeFuseau) {
  const std::string texte = Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(1, 1), true);
  const TypeFichier fichier = Lire(texte);
  EXPECT_EQ(fichier.Fuseaux, 1);
  ASSERT_EQ(fichier.Evenements.size(), 2u);
  EXPECT_EQ(fichier.Evenements[0].at("DTSTART;TZID=Europe/Paris"), "20250901T080000");
  EXPECT_EQ(fichier.Evenements[0].at("DTEND;TZID=Europe/Paris"), "20250901T100000");
  EXPECT_LT(texte.find("END:VTIMEZONE"), texte.find("BEGIN:VEVENT"));
}

// What the rendering leaves out, the file leaves out; without the
// cancelled courses, the cancelled week goes; the filter keeps kinds.
TEST_F(ExportIcalEmploi, RenduAnnulesEtFiltre) {
  TRenduCoursTRV rendu;
  rendu.AvecMatiere = true;
  const TypeFichier sobre =
      Lire(Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(2, 2), false, rendu));
  ASSERT_EQ(sobre.Evenements.size(), 2u);
  EXPECT_EQ(sobre.Evenements[0].count("LOCATION"), 0u);
  EXPECT_EQ(sobre.Evenements[0].count("DESCRIPTION"), 0u);

  const TypeFichier sansAnnules = Lire(
      Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(2, 2), false,
               TRenduCoursTRV::Complet(), false));
  ASSERT_EQ(sansAnnules.Evenements.size(), 1u);
  EXPECT_EQ(sansAnnules.Evenements[0].at("STATUS"), "CONFIRMED");

  // Bit 4 (cancelled) alone: the cancelled occurrence alone.
  const TypeFichier annules = Lire(Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(1, 4),
                                            false, TRenduCoursTRV::Complet(), true, 1u << 4));
  ASSERT_EQ(annules.Evenements.size(), 1u);
  EXPECT_EQ(annules.Evenements[0].at("STATUS"), "CANCELLED");
}

TEST_F(ExportIcalEmploi, RessourceInexistante) {
  EXPECT_EQ(Exporter(TypeRessourceExportICal::Professeur, 9999, DomaineComplet, false), "");
  EXPECT_EQ(Exporter(TypeRessourceExportICal::Eleve, 0, DomaineComplet, false), "");
  // A teacher without a course: a calendar without events.
  const TypeFichier vide = Lire(Exporter(TypeRessourceExportICal::Professeur, Ecole.ProfesseurSansWeb,
                                         DomaineComplet, false));
  EXPECT_TRUE(vide.Evenements.empty());
  EXPECT_EQ(vide.Lignes.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(vide.Lignes.back(), "END:VCALENDAR");
}

// The calendar files of the space server with the export registered, as
// the program registers it: the link of the teacher's timetable answers his
// courses.
class FichierCalendrier : public ExportIcalEmploi {
 protected:
  void SetUp() override {
    Dossier = fs::temp_directory_path() / ("ExportIcalEmploiTest_" + std::to_string(::getpid()));
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    TypeContexteServeurHttpViramel contexte;
    contexte.Repertoire = DepuisUtf8(Dossier.string() + "/");
    Serveur.reset(new TServeurHttpViramel(contexte));
    Serveur->Adresse = u"127.0.0.1";
    Serveur->Port = u"0";
    Serveur->Demarrer();
    EnregistrerExportIcalEmploi(u"Europe/Paris");
  }
  void TearDown() override {
    RetirerExportIcalEmploi();
    Serveur.reset();
    fs::remove_all(Dossier);
  }
  // The answer's head and body.
  void Obtenir(const std::string& ACible, std::string& AEntete, std::string& ACorps) {
    TClientHttpEssai client(Serveur->PortEcoute());
    client.Envoyer("GET " + ACible + " HTTP/1.1\r\nHost: x\r\n\r\n");
    const std::string reponse = client.Reponse();
    const size_t fin = reponse.find("\r\n\r\n");
    AEntete = reponse.substr(0, fin + 2);
    ACorps = fin == std::string::npos ? std::string() : reponse.substr(fin + 4);
  }
  std::string Lien(uint32_t ANumero, uint8_t AGenre) {
    return "/ical/edt.ics?icalsecurise=" + VersUtf8(ChiffrerIdentiteICal(ANumero, AGenre));
  }

  fs::path Dossier;
  std::unique_ptr<TServeurHttpViramel> Serveur;
};

TEST_F(FichierCalendrier, LienDuProfesseur) {
  std::string entete, corps;
  Obtenir(Lien(Ecole.Professeur, HttpRessource_Enseignant) + "&d=%5B1..4%5D", entete, corps);
  EXPECT_EQ(entete.substr(0, 13), "HTTP/1.1 200 ");
  EXPECT_NE(entete.find("\r\nContent-Type: application/octet-stream"), std::string::npos) << entete;
  const TypeFichier fichier = Lire(corps);
  EXPECT_EQ(fichier.Evenements.size(), 8u);
  EXPECT_EQ(fichier.Fuseaux, 0);
  // The same as the export gives (every text shown).
  EXPECT_EQ(corps, Exporter(TypeRessourceExportICal::Professeur, Ecole.Professeur, Semaines(1, 4), false));

  // Without "d", every week; "fh=1": the zone's rules and wall-clock times.
  Obtenir(Lien(Ecole.Professeur, HttpRessource_Enseignant) + "&fh=1", entete, corps);
  const TypeFichier annee = Lire(corps);
  EXPECT_EQ(annee.Evenements.size(), 12u + 1u + 44u);
  EXPECT_EQ(annee.Fuseaux, 1);
  // Weeks outside 1 to 52 only: every week.
  Obtenir(Lien(Ecole.Professeur, HttpRessource_Enseignant) + "&d=%5B53..55%5D", entete, corps);
  EXPECT_EQ(Lire(corps).Evenements.size(), 12u + 1u + 44u);
}

TEST_F(FichierCalendrier, LienDeLEleve) {
  std::string entete, corps;
  Obtenir(Lien(Ecole.Eleve, HttpRessource_Eleve) + "&d=%5B1..2%5D", entete, corps);
  EXPECT_EQ(entete.substr(0, 13), "HTTP/1.1 200 ");
  EXPECT_EQ(Lire(corps).Evenements.size(), 6u);
  Calendrier.PublierICAL(false);
  Obtenir(Lien(Ecole.Eleve, HttpRessource_Eleve) + "&d=%5B1..2%5D", entete, corps);
  EXPECT_EQ(entete.substr(0, 13), "HTTP/1.1 404 ");
  EXPECT_EQ(corps, "");
}

}  // namespace ExportIcalEmploiTest
