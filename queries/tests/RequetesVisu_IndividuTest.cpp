// The name forms of adults, pupils and former pupils, and the address parts
// of the display interface.
#include "queries/RequetesVisu_Individu.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace RequetesVisu_IndividuTest {

namespace {

using namespace RequetesVisu_Individu;

struct CasNom {
  TypeModeNomEtPrenom Mode;
  const char16_t* Attendu;
};

TEST(RequetesVisu_Individu, FormesAdulteAvecCivilite) {
  const CasNom cas[] = {
      {MNP_Nom, u"Dupont"},
      {MNP_Civ_Nom, u"M. Dupont"},
      {MNP_Prenom, u"Jean"},
      {MNP_Nom_Prenom, u"Dupont Jean"},
      {MNP_Civ_Nom_Prenom, u"M. Dupont Jean"},
      {MNP_Nom_IPrenom, u"Dupont J."},
      {MNP_Civ_Nom_IPrenom, u"M. Dupont J."},
      {MNP_INom_IPrenom, u"DJ"},
      {MNP_IPrenom_Nom, u"J. Dupont"},
      {MNP_Civ_IPrenom_Nom, u"M. J. Dupont"},
      {MNP_Prenom_Nom, u"Jean Dupont"},
      {MNP_Civ_Prenom_Nom, u"M. Jean Dupont"},
      {MNP_1er_Prenom, u"Jean"},
      {MNP_2eme_Prenom, u""},
      {MNP_3eme_Prenom, u""},
      {MNP_Prenoms, u"Jean"},
      {MNP_Nom_Prenoms, u"Dupont Jean"},
      {MNP_Civ_Nom_Prenoms, u"M. Dupont Jean"},
      {MNP_Nom_PremierPrenomFormatte, u"Dupont Jean"},
      {MNP_PremierPrenomFormatte_Nom, u"Jean Dupont"},
      {MNP_1er_PrenomFormatte, u"Jean"},
      {static_cast<TypeModeNomEtPrenom>(21), u""},
  };
  for (const CasNom& c : cas)
    EXPECT_EQ(VersUtf8(NomAdulteSelonMode(u"M.", u"Dupont", u"Jean", c.Mode)), VersUtf8(c.Attendu))
        << "forme " << static_cast<int>(c.Mode);
}

TEST(RequetesVisu_Individu, FormesAdulteSansCiviliteNiPrenom) {
  EXPECT_EQ(NomAdulteSelonMode(u"", u"Dupont", u"Jean", MNP_Civ_Nom), u"Dupont");
  EXPECT_EQ(NomAdulteSelonMode(u"", u"Dupont", u"", MNP_INom_IPrenom), u"D.");
  EXPECT_EQ(NomAdulteSelonMode(u"", u"Dupont", u"", MNP_IPrenom_Nom), u"Dupont");
  EXPECT_EQ(NomAdulteSelonMode(u"Mme", u"Dupont", u"", MNP_Civ_Nom_Prenom), u"Mme Dupont");
  // A civility form never doubles the space that an empty first name leaves.
  EXPECT_EQ(NomAdulteSelonMode(u"M.", u"Dupont", u"", MNP_Civ_IPrenom_Nom), u"M. Dupont");
  EXPECT_EQ(NomAdulteSelonMode(u"M.", u"Dupont", u"", MNP_Civ_Prenom_Nom), u"M. Dupont");
  EXPECT_EQ(NomAdulteSelonMode(u"M.", u"", u"Jean", MNP_Civ_Nom_Prenom), u"M. Jean");
  // The initial is upper-cased, accents included.
  EXPECT_EQ(NomAdulteSelonMode(u"", u"durand", u"élise", MNP_INom_IPrenom), u"DÉ");
  // The result is trimmed.
  EXPECT_EQ(NomAdulteSelonMode(u"", u" Dupont ", u"", MNP_Nom), u"Dupont");
}

TEST(RequetesVisu_Individu, FormesEleve) {
  const CasNom cas[] = {
      {MNP_Nom, u"Martin"},
      {MNP_Civ_Nom, u""},
      {MNP_Prenom, u"ANNE-MARIE LOUISE"},
      {MNP_Nom_Prenom, u"Martin ANNE-MARIE LOUISE"},
      {MNP_Civ_Nom_Prenom, u""},
      {MNP_Nom_IPrenom, u"Martin A."},
      {MNP_Civ_Nom_IPrenom, u""},
      {MNP_INom_IPrenom, u"MA"},
      {MNP_IPrenom_Nom, u"A. Martin"},
      {MNP_Civ_IPrenom_Nom, u""},
      {MNP_Prenom_Nom, u"ANNE-MARIE LOUISE Martin"},
      {MNP_Civ_Prenom_Nom, u""},
      {MNP_1er_Prenom, u"ANNE-MARIE LOUISE"},
      {MNP_2eme_Prenom, u"Claire"},
      {MNP_3eme_Prenom, u"Rose"},
      {MNP_Prenoms, u"ANNE-MARIE LOUISE Claire Rose"},
      {MNP_Nom_Prenoms, u"Martin ANNE-MARIE LOUISE Claire Rose"},
      {MNP_Civ_Nom_Prenoms, u""},
      {MNP_Nom_PremierPrenomFormatte, u"Martin Anne-Marie"},
      {MNP_PremierPrenomFormatte_Nom, u"Anne-Marie Martin"},
      {MNP_1er_PrenomFormatte, u"ANNE-MARIE"},
      {static_cast<TypeModeNomEtPrenom>(30), u""},
  };
  for (const CasNom& c : cas)
    EXPECT_EQ(VersUtf8(NomEleveSelonMode(u"Martin", u"ANNE-MARIE LOUISE", u"Claire", u"Rose", c.Mode)),
              VersUtf8(c.Attendu))
        << "forme " << static_cast<int>(c.Mode);
}

TEST(RequetesVisu_Individu, FormesEleveSansPrenomsSecondaires) {
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"Anne", u"", u"", MNP_Prenoms), u"Anne");
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"Anne", u"", u"", MNP_Nom_Prenoms), u"Martin Anne");
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"", u"", u"", MNP_IPrenom_Nom), u"Martin");
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"", u"", u"", MNP_INom_IPrenom), u"M.");
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"", u"", u"", MNP_Nom_PremierPrenomFormatte), u"Martin");
  EXPECT_EQ(NomEleveSelonMode(u"Martin", u"", u"", u"", MNP_PremierPrenomFormatte_Nom), u"Martin");
}

TEST(RequetesVisu_Individu, PrenomFormatte) {
  EXPECT_EQ(PrenomFormatte(u"JEAN-PIERRE MARC"), u"Jean-Pierre");
  // A space within the first three characters stays part of the name.
  EXPECT_EQ(PrenomFormatte(u"AL BERT"), u"Al bert");
  // The first letter is kept as written.
  EXPECT_EQ(PrenomFormatte(u"éMILE"), u"émile");
  EXPECT_EQ(PrenomFormatte(u""), u"");
}

TEST(RequetesVisu_Individu, FormesEleveHistorique) {
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"Paul Henri", MNP_Nom_Prenom), u"Durand Paul Henri");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"Paul Henri", MNP_1er_Prenom), u"Paul");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"Paul Henri", MNP_PremierPrenomFormatte_Nom), u"Paul Henri Durand");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"", MNP_Nom_Prenoms), u"Durand");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"", MNP_INom_IPrenom), u"D.");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"Paul", MNP_Civ_Nom), u"");
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand", u"Paul", MNP_2eme_Prenom), u"");
  // Not trimmed.
  EXPECT_EQ(NomEleveHistoriqueSelonMode(u"Durand ", u"", MNP_Nom), u"Durand ");
}

}  // namespace

}  // namespace RequetesVisu_IndividuTest
