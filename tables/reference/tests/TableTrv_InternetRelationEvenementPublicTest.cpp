// The audience of agenda events: one row per event and member, the member by
// its kind of public, and the finders.
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetRelationEvenementPublicTest {

TEST(TableTrv_InternetRelationEvenementPublic, PublicEtRecherches) {
  TInternetEssai essai;
  const uint32_t ev1 = essai.CreerEvenement(u"Conseil", 45000);
  const uint32_t ev2 = essai.CreerEvenement(u"Fête", 45001);
  const uint32_t classe = TInternetEssai::CreerMembre(*essai.Classes, u"6A");
  const uint32_t groupe = TInternetEssai::CreerMembre(*essai.Groupes, u"Latin");
  const uint32_t prof = TInternetEssai::CreerMembre(*essai.Professeurs, u"DUPONT");
  const uint32_t r1 = essai.CreerPublicEvenement(ev2, InternetPublic_Classe, classe);
  const uint32_t r2 = essai.CreerPublicEvenement(ev1, InternetPublic_Professeur, prof);
  const uint32_t r3 = essai.CreerPublicEvenement(ev1, InternetPublic_Classe, classe);
  const uint32_t r4 = essai.CreerPublicEvenement(ev1, InternetPublic_Groupe, groupe);
  EXPECT_THROW(essai.CreerPublicEvenement(ev1, InternetPublic_Classe, classe), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPublicEvenement(ev1, InternetPublic_Classe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPublicEvenement(ev1, InternetPublic_Groupe, groupe + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerPublicEvenement(0, InternetPublic_Classe, classe), EExceptionReferencementInvalide);

  TXiInternetRelationEvenementPublic& publics = *essai.EvenementsPublics;
  EXPECT_EQ(TexteNumerosEssai(publics.NumerosRelationsDePublic(classe, InternetPublic_Classe)),
            TexteNumerosEssai({r3, r1}));
  EXPECT_EQ(TexteNumerosEssai(publics.NumerosRelationsDEvenement(ev1)), TexteNumerosEssai({r3, r4, r2}));
  const TDynArray<uint32_t> evenements = publics.NumerosEvenementsDePublic(classe, InternetPublic_Classe);
  ASSERT_EQ(evenements.Length(), 2);
  EXPECT_EQ(evenements[0], ev1);
  EXPECT_EQ(evenements[1], ev2);
  EXPECT_EQ(publics.NumerosEvenementsDePublic(classe + 1, InternetPublic_Classe).Length(), 0);
  EXPECT_THROW(essai.Groupes->Supprimer(groupe), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetRelationEvenementPublicTest
