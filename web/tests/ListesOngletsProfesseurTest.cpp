// What a teacher's login offered him bounds his later requests: a class, a
// group or a pupil that the list of the request's tab (or the general list,
// for a tab without lists of its own) did not show is refused.
#include "web/ListesOngletsProfesseur.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/common/Type_GenreRessource.h"
#include "web/VlmXmlDonnee.h"

namespace ListesOngletsProfesseurTest {

namespace {

IXMLNode Lire(IXMLDocument& ADocument, const std::string& AXml) {
  ADocument = TDocumentXml::Creer();
  ADocument.ChargerXml(DepuisUtf8(AXml));
  return ADocument.ElementDocument();
}

}  // namespace

TEST(ListesOngletsProfesseur, RequetesBorneesParLesListes) {
  TBaseCouranteEssai b(0);
  const uint32_t c1 = b.Classe(u"6A");
  const uint32_t c2 = b.Classe(u"6B");
  const uint32_t g1 = b.Groupe(u"Latin");
  const uint32_t g2 = b.Groupe(u"Grec");
  const uint32_t e1 = b.Eleve(u"Dans6A");
  const uint32_t e2 = b.Eleve(u"DansLatin");
  const uint32_t e3 = b.Eleve(u"Ailleurs");
  const TDateTime debut = EncodeDate(2025, 9, 1);
  const TDateTime fin = EncodeDate(2026, 7, 3);
  b.Appartenance(TypeGenreRessource::Classe, c1, e1, debut, fin);
  b.Appartenance(TypeGenreRessource::Groupe, g1, e2, debut, fin);
  b.Appartenance(TypeGenreRessource::Classe, c2, e3, debut, fin);
  TXmlDonnee xml(b.Base);
  const auto ident = [](auto* ATable, uint32_t ANumero) { return std::to_string(ATable->GetIdentDeNumero(ANumero)); };
  const std::string classe1 = ident(b->XiClasse(), c1), classe2 = ident(b->XiClasse(), c2);
  const std::string groupe1 = ident(b->XiGroupe(), g1), groupe2 = ident(b->XiGroupe(), g2);
  const std::string eleve1 = ident(b->XiEleve(), e1), eleve2 = ident(b->XiEleve(), e2),
                    eleve3 = ident(b->XiEleve(), e3);

  // The general list holds both classes; the marks tab only 6A and Latin;
  // the competence tab holds 6B under a pillar.
  IXMLDocument lu;
  TListesOngletsProfesseur listes;
  listes.Lire(Lire(lu, "<Ressource><Classe G=\"1\" N=\"" + classe1 + "\"/><Classe G=\"1\" N=\"" + classe2 +
                           "\"/><Onglet G=\"23\"><Classe G=\"1\" N=\"" + classe1 + "\"/><Classe G=\"2\" N=\"" +
                           groupe1 + "\"/></Onglet><Onglet G=\"45\"><Pilier N=\"7\"><Classe G=\"1\" N=\"" + classe2 +
                           "\"/></Pilier></Onglet></Ressource>"),
              xml);
  EXPECT_TRUE(listes.OngletAvecListes(Onglet_Saisie_Notes));
  EXPECT_FALSE(listes.OngletAvecListes(Onglet_Bulletin));
  const std::optional<TypeGenreOngletInternet> sansOnglet;
  const struct {
    const char* Cas;
    std::optional<TypeGenreOngletInternet> Onglet;
    std::string Requete;
    bool Attendu;
  } cas[] = {
      {"notes, sa classe", Onglet_Saisie_Notes, "<Classe G=\"1\" N=\"" + classe1 + "\"/>", true},
      {"notes, une autre classe", Onglet_Saisie_Notes, "<Classe G=\"1\" N=\"" + classe2 + "\"/>", false},
      {"notes, son groupe", Onglet_Saisie_Notes, "<Classe G=\"2\" N=\"" + groupe1 + "\"/>", true},
      {"notes, un autre groupe", Onglet_Saisie_Notes, "<Groupe N=\"" + groupe2 + "\"/>", false},
      {"notes, élève de sa classe", Onglet_Saisie_Notes, "<Eleve N=\"" + eleve1 + "\"/>", true},
      {"notes, élève de son groupe", Onglet_Saisie_Notes, "<Eleve N=\"" + eleve2 + "\"/>", true},
      {"notes, élève d'ailleurs", Onglet_Saisie_Notes, "<Eleve N=\"" + eleve3 + "\"/>", false},
      {"notes, classe inconnue", Onglet_Saisie_Notes, "<Classe G=\"1\" N=\"999999\"/>", false},
      {"général, l'autre classe", Onglet_General_Racine, "<Classe G=\"1\" N=\"" + classe2 + "\"/>", true},
      {"compétences, classe du pilier", Onglet_Competences_Releve, "<Classe N=\"" + classe2 + "\"/>", true},
      {"compétences, élève hors pilier", Onglet_Competences_Releve, "<Eleve N=\"" + eleve1 + "\"/>", false},
      // A tab without lists of its own is bounded by the general list.
      {"onglet sans listes, classe inconnue", Onglet_Bulletin, "<Classe G=\"1\" N=\"999999\"/>", false},
      {"onglet sans listes, classe de la liste générale", Onglet_Bulletin, "<Classe N=\"" + classe2 + "\"/>", true},
      {"onglet sans listes, élève d'ailleurs", Onglet_EmploiDuTemps, "<Ressource G=\"4\" N=\"" + eleve3 + "\"/>",
       true},
      {"onglet sans listes, élève hors de la liste générale", Onglet_EmploiDuTemps,
       "<Ressource G=\"4\" N=\"" + eleve2 + "\"/>", false},
      {"sans classe ni élève", Onglet_Saisie_Notes, "<Periode N=\"3\"/>", true},
      // "Ressource" by its G.
      {"notes, sa classe en ressource", Onglet_Saisie_Notes, "<Ressource G=\"1\" N=\"" + classe1 + "\"/>", true},
      {"notes, une autre classe en ressource", Onglet_Saisie_Notes, "<Ressource G=\"1\" N=\"" + classe2 + "\"/>",
       false},
      {"notes, un autre groupe en ressource", Onglet_Saisie_Notes, "<Ressource G=\"2\" N=\"" + groupe2 + "\"/>",
       false},
      {"notes, élève d'ailleurs en ressource", Onglet_Saisie_Notes, "<Ressource G=\"4\" N=\"" + eleve3 + "\"/>",
       false},
      {"notes, professeur en ressource", Onglet_Saisie_Notes, "<Ressource G=\"3\" N=\"5\"/>", true},
      {"notes, genre sans ligne", Onglet_Saisie_Notes, "<Ressource G=\"1\" N=\"0\"/>", true},
      // "Classe" is read as a class by the handlers, whatever its G.
      {"compétences, groupe nommé Classe", Onglet_Competences_Releve, "<Classe G=\"2\" N=\"" + groupe1 + "\"/>",
       groupe1 == classe2},
      // The pupils of a selection.
      {"notes, sélection d'un élève d'ailleurs", Onglet_Saisie_Notes,
       "<Eleve><Eleve N=\"" + eleve1 + "\"/><Eleve N=\"" + eleve3 + "\"/></Eleve>", false},
      {"notes, sélection de ses élèves", Onglet_Saisie_Notes,
       "<Eleve><Eleve N=\"" + eleve1 + "\"/><Eleve N=\"" + eleve2 + "\"/></Eleve>", true},
      // No tab the session may use: no row can be named.
      {"sans onglet, sa classe", sansOnglet, "<Classe G=\"1\" N=\"" + classe1 + "\"/>", false},
      {"sans onglet, sans ligne", sansOnglet, "<Periode N=\"3\"/>", true},
  };
  for (const auto& c : cas) {
    IXMLDocument requete;
    EXPECT_EQ(listes.Autorise(Lire(requete, "<R>" + c.Requete + "</R>"), c.Onglet, xml, *b.Base), c.Attendu)
        << c.Cas;
  }
  // Only the rows named make the tab matter.
  for (const auto& [requete, attendu] : std::initializer_list<std::pair<std::string, bool>>{
           {"<Periode N=\"3\"/><Ressource G=\"3\" N=\"5\"/>", false},
           {"<Classe N=\"0\"/><Ressource G=\"7\" N=\"2\"/>", false},
           {"<Ressource G=\"2\" N=\"" + groupe1 + "\"/>", true},
           {"<Eleve><Eleve N=\"" + eleve1 + "\"/></Eleve>", true},
           {"<Classe N=\"999999\"/>", true}}) {
    IXMLDocument document;
    EXPECT_EQ(TListesOngletsProfesseur::NommeDesLignes(Lire(document, "<R>" + requete + "</R>"), xml), attendu)
        << requete;
  }
}

}  // namespace ListesOngletsProfesseurTest
