#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmPeriodeNotation.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "pages/ListeUtilitaires.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationClasse.h"
#include "web/VlmXmlDonnee.h"

// The report-card lines of the generated base's report-card fixture (the
// values computed by hand in tools/GenerateurBaseScolaire/BulletinsEssai.cpp):
// ESSAI.ELEVE and his brother in 6A, first trimester, on the pages' clock
// (12 November 2025).
namespace BulletinEtReleveEssaiTest {

using TBulletin = TUtilitaireHttpBulletinEtReleve;

struct TEleves {
  uint32_t Eleve = 0;
  uint32_t Frere = 0;
};

// ESSAI.ELEVE, and the other pupil of his guardian.
TEleves ElevesEssai() {
  TEleves eleves;
  PagesEssai::TSessionEssai eleve("eleve", Espace_Eleve);
  PagesEssai::TSessionEssai parent("parent", Espace_Parent);
  EXPECT_TRUE(eleve.Connectee() && parent.Connectee());
  eleves.Eleve = eleve.Utilisateur();
  PagesEssai::TBaseEssaiCourante courante;
  const TypeListeCardinal enfants = TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(
      parent.Utilisateur());
  for (int32_t i = 0; i < enfants.Count(); ++i)
    if (enfants.Element(i) != eleves.Eleve) eleves.Frere = enfants.Element(i);
  return eleves;
}

// The service lines of a pupil of 6A for the first trimester, with the
// fixture's report card and every value of a line asked for, as the space
// sees them.
class Lignes {
 public:
  Lignes(uint32_t AEleve, TypeGenreEspace AEspace)
      : Donnee(&PagesEssai::Base()), Liste(&PagesEssai::Base(), &Donnee, nullptr), Document(TDocumentXml::Creer()) {
    TBaseXiVlm& base = PagesEssai::Base();
    VlmPeriodeNotation::TGardeSelection garde;
    const uint32_t trimestre = base.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::ParPeriode, trimestre);
    const uint32_t classe = PagesEssai::NumeroClasse(u"6A");
    const uint32_t bulletin = base.XiRelationPeriodeNotationClasse()->NumeroBulletin(classe, trimestre);
    EXPECT_NE(bulletin, 0u);
    TBulletin::TypeParametresAffichageMaquette d;
    d.PourEleve = true;
    d.AvecBulletin_NombreDevoirs = true;
    d.AvecBulletin_ClassementEleve = true;
    d.AvecBulletin_NombrePointsEleve = true;
    d.AvecBulletin_NombreNotesEntre = true;
    d.AvecBulletin_MoyenneEleve = true;
    d.AvecBulletin_MoyenneClasse = true;
    d.AvecBulletin_MoyenneInfEtSup = true;
    d.AvecBulletin_ECTS = true;
    d.AvecDevoirs = true;
    d.AvecAppreciationBulletin = true;
    d.DebAppreciation = 1;
    d.FinAppreciation = 3;
    TBulletin::TypeParametresAffichageImpression tout{true, true, true, true, true, true, true, true, true, true};
    Racine = Document.CreerElement(u"ListeServices");
    Document.SetElementDocument(Racine);
    Liste.UtilitaireBulletinEtReleve()->AjouterServices(Racine, AEleve, {tout, tout}, d, AEspace, trimestre, 0, 0,
                                                        bulletin, classe);
  }
  // The texts of the values of that name in the line of that subject.
  std::string Valeurs(const char* AMatiere, const char* AValeur) const {
    std::string textes;
    for (const IXMLNode& noeud : Racine.SelectionnerNoeuds(DepuisUtf8(std::string("//Service[@L='") + AMatiere +
                                                                         "']/" + AValeur)))
      textes += (textes.empty() ? "" : ";") + VersUtf8(noeud.Texte());
    return textes;
  }
  // The labels L of the nodes of that path in the line, joined by ";".
  std::string Libelles(const char* AMatiere, const char* AChemin) const {
    std::string textes;
    for (const IXMLNode& noeud : Racine.SelectionnerNoeuds(DepuisUtf8(std::string("//Service[@L='") + AMatiere +
                                                                         "']/" + AChemin))) {
      Chaine texte;
      noeud.LireAttribut(u"L", texte);
      textes += (textes.empty() ? "" : ";") + VersUtf8(texte);
    }
    return textes;
  }

  TXmlDonnee Donnee;
  TListeUtilitaires Liste;
  IXMLDocument Document;
  IXMLNode Racine;
};

const char* const kAP = "Accompagnement personnalisé";
const char* const kTheatre = "Atelier théâtre";

TEST(BulletinEtReleveEssai, LignesDeLEleveVuesParSesParents) {
  const TEleves eleves = ElevesEssai();
  PagesEssai::TBaseEssaiCourante courante;
  const Lignes lignes(eleves.Eleve, Espace_Parent);
  // AP: the class's averages 20.00, 12.00, 11.99, 8.00 and 7.99 fall 1, 2, 2
  // in the three bands; the class average 11.996 is 12.00; he is first.
  EXPECT_EQ(lignes.Valeurs(kAP, "MoyenneEleve"), "20,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "ClassementEleve"), "1");
  EXPECT_EQ(lignes.Valeurs(kAP, "NombrePointsEleve"), "20,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "MoyenneClasse"), "12,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "MoyenneInf"), "7,99");
  EXPECT_EQ(lignes.Valeurs(kAP, "MoyenneSup"), "20,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "NombreNotesEntre"), "1;2;2");
  // Its grouping of order 0 comes after every numbered one.
  EXPECT_EQ(lignes.Libelles(kAP, "SurMatiere"), "Accompagnement");
  EXPECT_EQ(lignes.Valeurs(kAP, "OrdreRegroupement"), "100");
  EXPECT_EQ(lignes.Valeurs(kAP, "OrdreDansRegroupement"), "0");
  EXPECT_EQ(lignes.Libelles(kAP, "Appreciation[@G='1']"), "Aide ses camarades avec patience.");

  // Theatre: 12.25 gives 12.5 points; "Scène jouée", published on 17/11/25,
  // is not shown to the family yet; 2.5 credits stored as 2,500.
  EXPECT_EQ(lignes.Valeurs(kTheatre, "MoyenneEleve"), "12,25");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "NombrePointsEleve"), "12,50");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "MoyenneClasse"), "12,25");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "Devoir/Note"), "12,25");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "Devoir/Date"), "13/10/2025");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "nbECTSService"), "2,5");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "ECTS"), "2,5");
  EXPECT_EQ(lignes.Libelles(kTheatre, "SurMatiere"), "Arts");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "OrdreRegroupement"), "2");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "OrdreDansRegroupement"), "1");
  EXPECT_EQ(lignes.Libelles(kTheatre, "Appreciation"), "Belle présence sur scène.;Travailler la diction.");
}

TEST(BulletinEtReleveEssai, LeProfesseurVoitLeDevoirPasEncorePublie) {
  const TEleves eleves = ElevesEssai();
  PagesEssai::TBaseEssaiCourante courante;
  const Lignes lignes(eleves.Eleve, Espace_Professeur);
  EXPECT_EQ(lignes.Valeurs(kTheatre, "Devoir/Date"), "13/10/2025;10/11/2025");
}

TEST(BulletinEtReleveEssai, LeFrereAUnDemiPointDeMoins) {
  const TEleves eleves = ElevesEssai();
  ASSERT_NE(eleves.Frere, 0u);
  PagesEssai::TBaseEssaiCourante courante;
  const Lignes lignes(eleves.Frere, Espace_Parent);
  // 12.24 gives 12.0 points; his AP mark 12.00 is second.
  EXPECT_EQ(lignes.Valeurs(kTheatre, "MoyenneEleve"), "12,24");
  EXPECT_EQ(lignes.Valeurs(kTheatre, "NombrePointsEleve"), "12,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "MoyenneEleve"), "12,00");
  EXPECT_EQ(lignes.Valeurs(kAP, "ClassementEleve"), "2");
}

}  // namespace BulletinEtReleveEssaiTest
