#include "pages/ChargeTAF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/VlmRelationTravailAFaireEleve.h"
#include "domain/VlmTravailAFaire.h"
#include "pages/tests/CahierDeTextesEssai.h"
#include "platform/DateHeure.h"
#include "queries/RequetesVisu_Professeur.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"

namespace ChargeTAFTest {

using CahierDeTextesEssai::TEcoleCahierDeTextes;

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t nombre = 0;
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + AMotif.size()))
    ++nombre;
  return nombre;
}

const TCallBackChiffrementUrl cChiffrement = [](const Chaine& AChemin, uint32_t ASession) {
  return u"s" + DepuisUtf8(std::to_string(ASession)) + u"/" + AChemin;
};

// Wednesday of week 8, the day of the Latin lesson after week 7's.
const TDateTime cMercredi8 = EncodeDate(2025, 10, 22);

// The group's course gives one load per class of the group's pupils, in the
// French order of their names ("Élan" before "Fleur", which byte order would
// reverse); homework reserved to a pupil of "Élan" leaves "Fleur" with the
// fixed sentence. The fragments are compared byte for byte.
TEST(ChargeTAF, UneChargeParClasseDuGroupeTriéesParNom) {
  TEcoleCahierDeTextes e;
  const uint32_t cahier = e.Entree(e.CoursLatin, 7, true);
  const uint32_t travail = e.Travail(cahier, cMercredi8 + 14.0 / 24, u"<p>Déclinaisons</p>");
  e.PourEleve(travail, e.EleveElan);
  std::vector<TypeResultChargeTravail> charges;
  TObjChargeTAF charge(e.B.Base);
  charge.ChargeTAFPourLaDate(e.CoursLatin, false, charges, cChiffrement, 7, cMercredi8);
  ASSERT_EQ(charges.size(), 2u);
  EXPECT_EQ(charges[0].NumeroClasse, e.Elan);
  EXPECT_EQ(charges[1].NumeroClasse, e.Fleur);
  const std::string professeur =
      VersUtf8(e.B->RequetesVisuProfesseur()->NomProfesseurDeNumero(e.Dupont, MNP_Civ_Nom));
  const std::string attendu =
      "<div class=\"Espace\"> <div class=\"Espace\"><ul style=\"margin: 0px; padding: 0px 0px 0px 20px;\">"
      "<li><table style=\"float: left; width: 100%;\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
      "<td class=\"Gras Insecable\">Latin&nbsp;-&nbsp;" +
      professeur +
      "</td><td class=\"EspaceGauche\" style=\"width: 100%\"><hr></td></tr></table><br/>"
      "<div><div class=\"Espace Gras Italique\">Donné le 15/10 [7 jours]</div>"
      "<table class=\"GrandEspaceGauche EspaceHaut\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">"
      "<tr class=\"AlignementHaut\"><td>&nbsp;-&nbsp;</td><td class=\"AlignementGauche Gras\">Latin\r\n</td></tr>"
      "<tr class=\"AlignementHaut\"><td></td><td class=\"AlignementGauche\"><p>Déclinaisons</p>\r\n</td></tr>"
      "<tr class=\"AlignementHaut\"><td></td><td></td></tr></table></div></li></ul></div></div>";
  EXPECT_EQ(VersUtf8(charges[0].StrChargeTravail), attendu);
  EXPECT_EQ(VersUtf8(charges[1].StrChargeTravail),
            "<div class=\"Espace\"> Cette classe n'a aucun travail à faire pour ce jour là </div>");
  // The class-level answers behind the choice.
  EXPECT_TRUE(TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(e.Elan, travail));
  EXPECT_FALSE(TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(e.Fleur, travail));
  EXPECT_FALSE(TTravailAFaire::EstPourTousLesEleves(travail));
  EXPECT_TRUE(TRelationTravailAFaireEleve::Existe(e.EleveElan, travail));
  EXPECT_FALSE(TRelationTravailAFaireEleve::Existe(e.EleveFleur, travail));
  EXPECT_TRUE(TRelationTravailAFaireEleve::ExisteListeDesEleves(travail));
  EXPECT_NE(TRelationTravailAFaireEleve::GetArticleNumero(e.EleveElan, travail), 0u);
  // Once for every pupil, "Fleur" has it too.
  e.PourEleve(travail, e.EleveFleur);
  charge.ChargeTAFPourLaDate(e.CoursLatin, false, charges, cChiffrement, 7, cMercredi8);
  ASSERT_EQ(charges.size(), 2u);
  EXPECT_EQ(Occurrences(VersUtf8(charges[1].StrChargeTravail), "Déclinaisons"), 1u);
}

TEST(ChargeTAF, DeuxJoursDonnesSousUnSeulEnTete) {
  TEcoleCahierDeTextes e;
  // Given on the Mondays of weeks 6 and 7, both due Monday of week 8.
  const TDateTime lundi8 = EncodeDate(2025, 10, 20) + 8.0 / 24;
  e.Travail(e.Entree(e.CoursMaths, 7, true), lundi8, u"<p>Deux</p>");
  e.Travail(e.Entree(e.CoursMaths, 6, true), lundi8, u"");
  Chaine html;
  TObjChargeTAF charge(e.B.Base);
  charge.TAFCoursPourLaDate(e.CoursMaths, false, html, lundi8);
  const std::string texte = VersUtf8(html);
  EXPECT_EQ(Occurrences(texte, "<li>"), 1u);
  EXPECT_EQ(Occurrences(texte, "Donné le"), 2u);
  // The earlier lesson first.
  EXPECT_LT(texte.find("Donné le 06/10 [14 jours]"), texte.find("Donné le 13/10 [7 jours]"));
  // The homework without text nor document still has its table.
  EXPECT_EQ(Occurrences(texte, "<tr class=\"AlignementHaut\"><td>&nbsp;-&nbsp;</td><td></td></tr></table>"), 1u);
  // Another day: nothing at all.
  charge.TAFCoursPourLaDate(e.CoursMaths, false, html, lundi8 + 1);
  EXPECT_EQ(html, u"");
}

// Names and labels are escaped; the homework text, HTML from the teachers'
// editor, is kept as it is.
TEST(ChargeTAF, NomsEchappesTexteGarde) {
  TEcoleCahierDeTextes e;
  TypeMatiere matiere{};
  matiere.Libelle = u"Sciences & <Vie>";
  const uint32_t sciences = CreerLigne(*e.B->XiMatiere(), matiere);
  const uint32_t cours = e.Cours(sciences, 10, 1, AbsencesEssai::Semaines(1, 10));
  e.AbsencesEssai::TEcoleAbsences::Lien(cours, TypeGenreRessource::Classe, e.Elan);
  const TDateTime mardi8 = EncodeDate(2025, 10, 21) + 8.0 / 24;
  const uint32_t travail = e.Travail(e.Entree(cours, 7, true), mardi8, u"<b>Gras</b> & co");
  e.Joindre(e.Lien(e.Dupont, u"a<b>.html", u"https://exemple.fr/a?b=1&c=2"), tGECDT_TravailAFaire, travail);
  Chaine html;
  TObjChargeTAF charge(e.B.Base);
  charge.TAFCoursPourLaDate(cours, false, html, cChiffrement, 7, mardi8);
  const std::string texte = VersUtf8(html);
  EXPECT_NE(texte.find("<td class=\"Gras Insecable\">Sciences &amp; &lt;Vie&gt;</td>"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<b>Gras</b> & co\r\n"), std::string::npos) << texte;
  EXPECT_NE(texte.find(">a&lt;b&gt;.html</a><br/>"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("<Vie>"), std::string::npos);
}

// Numbered links open in the same window; the others go through the
// session's cipher to a new window.
TEST(ChargeTAF, LiensDesDocuments) {
  TEcoleCahierDeTextes e;
  const TDateTime lundi8 = EncodeDate(2025, 10, 20) + 8.0 / 24;
  const uint32_t travail = e.Travail(e.Entree(e.CoursMaths, 7, true), lundi8, u"");
  const uint32_t fichier = e.Fichier(e.Dupont, u"Fiche.pdf", u"Cours\\Fiche.PDF");
  e.Joindre(fichier, tGECDT_TravailAFaire, travail);
  TObjChargeTAF charge(e.B.Base);
  struct Cas {
    bool AvecNumeros;
    std::string Lien;
  };
  const Cas cas[] = {
      {true, "<a href=\"DocJoint/" + std::to_string(fichier) + "/Fiche.pdf\" target=\"_self\">Fiche.pdf</a><br/>"},
      {false, "<a href=\"s7/FichiersExternes/DocJoint/Cours/Fiche.PDF\" target=\"_blank\">Fiche.pdf</a><br/>"}};
  for (const Cas& c : cas) {
    Chaine html;
    charge.TAFCoursPourLaDate(e.CoursMaths, c.AvecNumeros, html, cChiffrement, 7, lundi8);
    EXPECT_NE(VersUtf8(html).find(c.Lien), std::string::npos) << VersUtf8(html);
  }
  // Without a cipher the file's link is empty, never the plain path.
  Chaine html;
  charge.TAFCoursPourLaDate(e.CoursMaths, false, html, lundi8);
  EXPECT_NE(VersUtf8(html).find("<a href=\"\" target=\"_blank\">Fiche.pdf</a>"), std::string::npos);
}

}  // namespace ChargeTAFTest
