#include <gtest/gtest.h>

#include <string>

#include "pages/tests/PagesEssai.h"
#include "platform/Texte.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/CryptageInternet.h"
#include "web/HttpRessource.h"

// The timetable and teaching-team pages over the generated base's fixture
// week, as the logged-in users of the login fixture call them.
namespace PagesEmploiDuTempsTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TSessionEssai;

Chaine Nombre(uint32_t AValeur) { return DepuisUtf8(std::to_string(AValeur)); }

// The calendar link's parameter is enciphered under the server's own key:
// it must name the resource, and is compared as the text "<numero>:<genre>".
PagesEssai::TReponse AvecIdentiteICalEnClair(PagesEssai::TReponse AReponse, uint32_t ANumero, uint8_t AGenre) {
  const IXMLNode noeud = AReponse.Racine() ? AReponse.Racine().SelectionnerNoeud(u"ParametreExportiCal") : IXMLNode();
  EXPECT_TRUE(noeud);
  if (!noeud) return AReponse;
  uint32_t numero = 0;
  uint8_t genre = 0;
  TCryptageInternet::DecrypterParametreICal(noeud.Texte(), numero, genre);
  EXPECT_EQ(numero, ANumero);
  EXPECT_EQ(genre, AGenre);
  noeud.SetTexte(Nombre(numero) + u":" + Nombre(genre));
  return AReponse;
}

// The fixture week asked by its number.
Chaine SemaineEssai() {
  return u"<NumeroSemaine T=\"1\">" + Nombre(PagesEssai::kSemaineEssai) + u"</NumeroSemaine>";
}

TEST(PagesEmploiDuTemps, EmploiDuTempsDuProfesseur) {
  TSessionEssai session("enseignant", Espace_Professeur);
  ASSERT_TRUE(session.Connectee());
  const Chaine ressource = u"<Ressource G=\"3\" N=\"" +
                           Nombre(PagesEssai::IdentProfesseur(session.Utilisateur())) + u"\"/>";
  EXPECT_TRUE(ConformeAuFichier(
      AvecIdentiteICalEnClair(session.Page(u"PageEmploiDuTemps", Onglet_EmploiDuTemps, ressource + SemaineEssai()),
                              session.Utilisateur(), HttpRessource_Enseignant),
      "PageEmploiDuTemps_Enseignant"));
}

TEST(PagesEmploiDuTemps, EmploiDuTempsDeLEleve) {
  TSessionEssai session("eleve", Espace_Eleve);
  ASSERT_TRUE(session.Connectee());
  const Chaine ressource =
      u"<Ressource G=\"4\" N=\"" + Nombre(PagesEssai::IdentEleve(session.Utilisateur())) + u"\"/>";
  EXPECT_TRUE(ConformeAuFichier(
      AvecIdentiteICalEnClair(session.Page(u"PageEmploiDuTemps", Onglet_EmploiDuTemps, ressource + SemaineEssai()),
                              session.Utilisateur(), HttpRessource_Eleve),
      "PageEmploiDuTemps_Eleve"));
}

TEST(PagesEmploiDuTemps, EmploiDuTempsDeLaClasse) {
  TSessionEssai session("enseignant", Espace_Professeur);
  ASSERT_TRUE(session.Connectee());
  const Chaine ressource = u"<Ressource G=\"1\" N=\"" +
                           Nombre(PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"6A"))) + u"\"/>";
  EXPECT_TRUE(ConformeAuFichier(
      AvecIdentiteICalEnClair(
          session.Page(u"PageEmploiDuTemps", Onglet_EmploiDuTempsClasse, ressource + SemaineEssai()),
          PagesEssai::NumeroClasse(u"6A"), HttpRessource_Classe),
      "PageEmploiDuTemps_Classe"));
}

TEST(PagesEmploiDuTemps, DomaineDePresenceAvecLesJoursDeStage) {
  TSessionEssai session("eleve", Espace_Eleve);
  ASSERT_TRUE(session.Connectee());
  EXPECT_TRUE(ConformeAuFichier(session.Page(u"PageEmploiDuTemps_DomainePresence", Onglet_EmploiDuTemps),
                                "PageEmploiDuTemps_DomainePresence"));
}

TEST(PagesEmploiDuTemps, EquipePedagogique) {
  // The guardian's first child is the fixture's pupil.
  uint32_t eleve = 0;
  {
    TSessionEssai session("eleve", Espace_Eleve);
    ASSERT_TRUE(session.Connectee());
    eleve = PagesEssai::IdentEleve(session.Utilisateur());
  }
  TSessionEssai session("parent", Espace_Parent);
  ASSERT_TRUE(session.Connectee());
  const Chaine requete = u"<PageEquipePedagogique><_Signature_><Onglet G=\"" + Nombre(Onglet_EquipePedagogique) +
                         u"\"/><Membre N=\"" + Nombre(eleve) + u"\" G=\"4\"/></_Signature_><Eleve N=\"" +
                         Nombre(eleve) + u"\" G=\"4\"/></PageEquipePedagogique>";
  EXPECT_TRUE(ConformeAuFichier(session.Appeler(u"PageEquipePedagogique", requete), "PageEquipePedagogique"));
}

}  // namespace PagesEmploiDuTempsTest
