#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/BaseXiVlm.h"
#include "domain/VlmEleve.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

// The appreciation input pages of the teachers' space over the report-card
// fixture (tools/GenerateurBaseScolaire/README.md, "The report-card
// fixture"): ESSAI.PROF's services AP and THEA of 6A, first trimester.
namespace PagesAppreciationsTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TSessionEssai;

Chaine Nombre(uint32_t AValeur) { return DepuisUtf8(std::to_string(AValeur)); }

Chaine Noeud(ChaineVue ANom, uint32_t AIdent, int32_t AGenre) {
  return u"<" + Chaine(ANom) + u" N=\"" + Nombre(AIdent) + u"\" G=\"" + Nombre(static_cast<uint32_t>(AGenre)) +
         u"\"/>";
}

// The first service answering the test, its ident; 0 when none.
uint32_t IdentService(const std::function<bool(const TypeService&)>& ATest) {
  TXiService& services = *PagesEssai::Base().XiService();
  for (const uint32_t numero : services) {
    TypeService service;
    if (services.TryLireArticle(numero, service) && ATest(service)) return service.Ident;
  }
  return 0;
}

// The subject service of 6A (without group) of that subject code.
uint32_t IdentServiceDe6A(ChaineVue ACode) {
  const uint32_t classe = PagesEssai::NumeroClasse(u"6A");
  TBaseXiVlm& base = PagesEssai::Base();
  return IdentService([&](const TypeService& A) {
    TypeMatiere matiere;
    return A.NumeroClasse == classe && A.NumeroGroupe == 0 && TableTrv_Service::EstServiceMatiere(A) &&
           base.XiMatiere()->TryLireArticle(A.NumeroMatiere, matiere) && matiere.Code == ACode;
  });
}

// The first trimester with the choice of one period (G 4).
Chaine PremierTrimestre() {
  TBaseXiVlm& base = PagesEssai::Base();
  const uint32_t trimestre = base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
  return Noeud(u"Periode", base.XiPeriodeNotation()->GetIdentDeNumero(trimestre), 4);
}

Chaine Classe6A(ChaineVue ANom) { return Noeud(ANom, PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"6A")), 1); }

// The group of two classes of the fixture week, with its service.
Chaine GroupeSoutien() {
  const uint32_t groupe = PagesEssai::NumeroGroupe(u"6A-6B Soutien");
  EXPECT_NE(groupe, 0u);
  const uint32_t service = IdentService([&](const TypeService& A) {
    return A.NumeroGroupe == groupe && A.NumeroClasse == 0 && TableTrv_Service::EstServiceMatiere(A);
  });
  EXPECT_NE(service, 0u);
  return Noeud(u"Ressource", PagesEssai::Base().XiGroupe()->GetIdentDeNumero(groupe), 2) +
         Noeud(u"Service", service, -1);
}

// A service's report-card page for a class and for a group, its mark
// statement's page.
TEST(PagesAppreciations, AppreciationsDUnService) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  struct TCas {
    const char* Fichier;
    const char16_t* Fonction;
    uint32_t Onglet;
    std::function<Chaine()> Contenu;
  };
  const TCas cas[] = {
      {"PageAppreciationsBulletin_Classe", u"PageAppreciationsBulletin", Onglet_Saisie_AppreciationsBulletin,
       [] { return Classe6A(u"Ressource") + Noeud(u"Service", IdentServiceDe6A(u"AP"), -1); }},
      {"PageAppreciationsBulletin_Groupe", u"PageAppreciationsBulletin", Onglet_Saisie_AppreciationsBulletin,
       GroupeSoutien},
      {"PageAppreciationsReleve", u"PageAppreciationsReleve", Onglet_Saisie_AppreciationsReleve,
       [] { return Classe6A(u"Ressource") + Noeud(u"Service", IdentServiceDe6A(u"THEA"), -1); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Fichier);
    EXPECT_TRUE(ConformeAuFichier(professeur.Page(c.Fonction, c.Onglet, c.Contenu() + PremierTrimestre()), c.Fichier));
  }
}

TEST(PagesAppreciations, AssistantSaisieAppreciations) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"PageAssistantSaisieAppreciations", Onglet_Saisie_AppreciationsGenerales),
      "PageAssistantSaisieAppreciations"));
}

// 6A's section "Conseil de classe" (entries 0, 1, 2 and the mention), first
// trimester, for ESSAI.PROF, its principal teacher.
TEST(PagesAppreciations, AppreciationsGeneralesDeLaClasse) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"PageAppreciationsGenerales", Onglet_Saisie_AppreciationsGenerales,
                      PremierTrimestre() + Classe6A(u"Classe") +
                          u"<Appreciation G=\"1\"/><EstUneRubrique T=\"2\">true</EstUneRubrique>"),
      "PageAppreciationsGenerales"));
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
}

// The program-wide current teacher after each page, a success or a failure.
TEST(PagesAppreciations, ProfesseurCourantRenduSurTousLesChemins) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const uint32_t ap = IdentServiceDe6A(u"AP");
  const Chaine classe = Classe6A(u"Ressource") + Noeud(u"Service", ap, -1) + PremierTrimestre();
  const Chaine inconnue = u"<Ressource N=\"999999\" G=\"1\"/>" + PremierTrimestre();
  const Chaine generales = PremierTrimestre() + Classe6A(u"Classe") + u"<Appreciation G=\"1\"/>";
  // An entry beyond the eight of a report card fails once the page runs.
  const Chaine generalesEnErreur = PremierTrimestre() + Classe6A(u"Classe") + u"<Appreciation G=\"12\"/>";
  struct TCas {
    const char16_t* Fonction;
    uint32_t Onglet;
    const Chaine* Contenu;
  };
  const TCas cas[] = {
      {u"PageAppreciationsBulletin", Onglet_Saisie_AppreciationsBulletin, &classe},
      {u"PageAppreciationsBulletin", Onglet_Saisie_AppreciationsBulletin, &inconnue},
      {u"PageAppreciationsReleve", Onglet_Saisie_AppreciationsReleve, &classe},
      {u"PageAppreciationsReleve", Onglet_Saisie_AppreciationsReleve, &inconnue},
      {u"PageAppreciationsGenerales", Onglet_Saisie_AppreciationsGenerales, &generales},
      {u"PageAppreciationsGenerales", Onglet_Saisie_AppreciationsGenerales, &generalesEnErreur},
  };
  constexpr uint32_t kAutre = 3;
  for (const TCas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.Fonction));
    VlmEleve::SetNumeroProfesseurCourant(kAutre);
    professeur.Page(c.Fonction, c.Onglet, *c.Contenu);
    // The page's teacher never outlives it (the calls' frame gives the
    // program state back; the guard's own rule is tested below).
    EXPECT_NE(VlmEleve::GetNumeroProfesseurCourant(), professeur.Utilisateur());
  }
  VlmEleve::SetNumeroProfesseurCourant(0);
}

TEST(PagesAppreciations, GardeProfesseurCourantSurException) {
  VlmEleve::SetNumeroProfesseurCourant(5);
  try {
    const VlmEleve::TGardeProfesseurCourant garde(7, false);
    EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 7u);
    throw std::runtime_error("echec");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 0u);
  VlmEleve::SetNumeroProfesseurCourant(5);
  try {
    const VlmEleve::TGardeProfesseurCourant garde(7, true);
    throw std::runtime_error("echec");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(VlmEleve::GetNumeroProfesseurCourant(), 5u);
  VlmEleve::SetNumeroProfesseurCourant(0);
}

}  // namespace PagesAppreciationsTest
