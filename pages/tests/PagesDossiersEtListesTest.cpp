// The golden answers of the school-life file pages and of the simple list
// requests over the generated base's fixtures (tools/GenerateurBaseScolaire/
// README.md, "The report-card fixture" and "School-life files and lists"),
// Wednesday 12 November 2025, 14:30.
#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tables/forecast/TableTrv_Orientation.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tables/forecast/TableTrv_Specialite.h"

namespace PagesDossiersEtListesTest {

using PagesEssai::ConformeAuFichier;
using PagesEssai::TSessionEssai;

Chaine NombreListes(uint32_t AValeur) { return UIntToStr(AValeur); }

Chaine ArticleListes(const char16_t* ANom, uint32_t AIdent, int32_t AGenre = -1) {
  Chaine noeud = Chaine(u"<") + ANom + u" N=\"" + NombreListes(AIdent) + u"\"";
  if (AGenre >= 0) noeud += u" G=\"" + NombreListes(static_cast<uint32_t>(AGenre)) + u"\"";
  return noeud + u"/>";
}

// The ident of the fixture's pupil ESSAI.ELEVE.
uint32_t IdentEleveEssai() {
  TSessionEssai session("eleve", Espace_Eleve);
  EXPECT_TRUE(session.Connectee());
  return PagesEssai::IdentEleve(session.Utilisateur());
}

// The whole request of a parent about his child: the signature naming the
// child as member, then AContenu.
Chaine RequeteParent(const char16_t* AFonction, uint32_t AOnglet, uint32_t AEleve, const Chaine& AContenu) {
  return Chaine(u"<") + AFonction + u"><_Signature_><Onglet G=\"" + NombreListes(AOnglet) + u"\"/>" +
         ArticleListes(u"Membre", AEleve, 4) + u"</_Signature_>" + AContenu + u"</" + AFonction + u">";
}

// The ident of the first row of the table for which ATest holds.
template <class T, class TTable, class F>
uint32_t IdentDeLigne(TTable& ATable, F ATest) {
  PagesEssai::TBaseEssaiCourante courante;
  for (const uint32_t numero : ATable) {
    T ligne;
    if (ATable.TryLireArticle(numero, ligne) && ATest(ligne)) return ATable.GetIdentDeNumero(numero);
  }
  ADD_FAILURE() << "ligne absente de la base d'essai";
  return 0;
}

TEST(PagesDossiers, DossiersDeLEleve) {
  const uint32_t eleve = IdentEleveEssai();
  {
    TSessionEssai professeur("enseignant", Espace_Professeur);
    ASSERT_TRUE(professeur.Connectee());
    EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"PageDossiers", Onglet_Dossier,
                                                  ArticleListes(u"Eleve", eleve, 4) + ArticleListes(u"Periode", 0, 1)),
                                  "PageDossiers_Enseignant"));
    EXPECT_TRUE(
        ConformeAuFichier(professeur.Page(u"PageDossiers_Fenetre", Onglet_Dossier, ArticleListes(u"Eleve", eleve, 4)),
                          "PageDossiers_Fenetre"));
  }
  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  const Chaine requete = RequeteParent(u"PageDossiers", Onglet_Dossier, eleve, ArticleListes(u"Eleve", eleve, 4));
  EXPECT_TRUE(ConformeAuFichier(parent.Appeler(u"PageDossiers", requete), "PageDossiers_Parent"));
}

TEST(PagesListes, ListesDesParents) {
  const uint32_t eleve = IdentEleveEssai();
  TSessionEssai parent("parent", Espace_Parent);
  ASSERT_TRUE(parent.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      parent.Appeler(u"ListeNiveaux", RequeteParent(u"ListeNiveaux", Onglet_Orientation, eleve, u"")), "ListeNiveaux"));

  TBaseXiVlm& base = PagesEssai::Base();
  const uint32_t troisieme =
      IdentDeLigne<TypeNiveau>(*base.XiNiveau(), [](const TypeNiveau& A) { return A.Libelle == u"3ème"; });
  const uint32_t cap = IdentDeLigne<TypeOrientation>(
      *base.XiOrientation(), [](const TypeOrientation& A) { return A.Libelle == u"1re année de CAP"; });
  const uint32_t cuisine = IdentDeLigne<TypeSpecialite>(
      *base.XiSpecialite(), [](const TypeSpecialite& A) { return A.Libelle == u"Cuisine"; });
  const uint32_t menuiserie = IdentDeLigne<TypeSpecialite>(
      *base.XiSpecialite(), [](const TypeSpecialite& A) { return A.Libelle == u"Menuiserie"; });
  const uint32_t generale = IdentDeLigne<TypeOrientation>(
      *base.XiOrientation(), [](const TypeOrientation& A) { return A.Libelle == u"2nde générale et technologique"; });
  const uint32_t patisserie = IdentDeLigne<TypeRelationSpecialiteOption>(
      *base.XiRelationSpecialiteOption(), [](const TypeRelationSpecialiteOption&) { return true; });
  const struct {
    const char* Cas;
    int32_t Genre;
    uint32_t Ident;
  } etapes[] = {{"Niveau", 6, troisieme},
                {"Orientation", 7, cap},
                {"Etablissements", 7, generale},
                {"Specialite", 8, cuisine},
                {"SpecialiteSansOption", 8, menuiserie},
                {"Options", 9, patisserie}};
  for (const auto& e : etapes)
    EXPECT_TRUE(ConformeAuFichier(
        parent.Appeler(u"PageListeOrientations", RequeteParent(u"PageListeOrientations", Onglet_Orientation, eleve,
                                                               ArticleListes(u"Ressource", e.Ident, e.Genre))),
        std::string("PageListeOrientations_") + e.Cas));
  EXPECT_TRUE(ConformeAuFichier(parent.Appeler(u"ListeEmails", RequeteParent(u"ListeEmails", Onglet_Orientation, eleve,
                                                                             ArticleListes(u"Ressource", 0, 3))),
                                "ListeEmails_Parent"));
}

TEST(PagesListes, ListesDesEnseignants) {
  TSessionEssai professeur("enseignant", Espace_Professeur);
  ASSERT_TRUE(professeur.Connectee());
  const Chaine classe = ArticleListes(u"Ressource", PagesEssai::IdentClasse(PagesEssai::NumeroClasse(u"6A")), 1);
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"ListeEleves", Onglet_Dossier, classe), "ListeEleves"));
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"ListeMatieres", Onglet_CahierDeTexte, classe), "ListeMatieres"));
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"ListeServices", Onglet_Saisie_Notes,
                      ArticleListes(u"Professeur", PagesEssai::IdentProfesseur(professeur.Utilisateur()), 3) + classe +
                          ArticleListes(u"Periode", 0, 0) + ArticleListes(u"Onglet", 0, Onglet_Saisie_Notes)),
      "ListeServices"));
  EXPECT_TRUE(ConformeAuFichier(professeur.Page(u"ListeMois", Onglet_CahierDeTexte), "ListeMois"));
  EXPECT_TRUE(
      ConformeAuFichier(professeur.Page(u"ListeEmails", Onglet_Dossier, classe + ArticleListes(u"OngletEmail", 0, 4)),
                        "ListeEmails_Enseignant"));
  uint32_t trimestre1 = 0;
  {
    PagesEssai::TBaseEssaiCourante courante;
    trimestre1 = PagesEssai::Base().XiPeriodeNotation()->GetIdentDeNumero(1);
  }
  EXPECT_TRUE(ConformeAuFichier(
      professeur.Page(u"ListeAprrecioations", Onglet_Dossier, classe + ArticleListes(u"Periode", trimestre1, 2)),
      "ListeAprrecioations"));
}

TEST(PagesListes, DispensesDeLaVieScolaire) {
  TSessionEssai personnel("personnel", Espace_Etablissement);
  ASSERT_TRUE(personnel.Connectee());
  EXPECT_TRUE(ConformeAuFichier(
      personnel.Page(u"PageDispenses", Onglet_Dispenses,
                     u"<DateDebut T=\"7\">10/11/2025</DateDebut><DateFin T=\"7\">16/11/2025</DateFin>"),
      "PageDispenses"));
}

}  // namespace PagesDossiersEtListesTest
