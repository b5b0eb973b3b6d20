// The common letter templates: the enumeration conversions, the unique name
// per recipient kind, the references (document required, next template by
// ident), the protected templates and the reminder chains.
#include "tables/communication/TableCP_LettreType.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/communication/Type_OrigineCreationLettreType.h"
#include "tables/teaching/tests/MessagesEssai.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableCP_LettreTypeTest {

TEST(TableCP_LettreType, OrdinalEnumere) {
  const struct {
    uint8_t octet;
    const TTypeInfo* type;
    int32_t attendu;  // -1: ERangeError
  } cas[] = {
      {0, &TypeInfo_TypeCategorieMessage, 0},
      {22, &TypeInfo_TypeCategorieMessage, 22},
      {23, &TypeInfo_TypeCategorieMessage, -1},
      {6, &TypeInfo_TypeGenreIndividuMessage, 6},
      {7, &TypeInfo_TypeGenreIndividuMessage, -1},
      {35, &TypeInfo_TypeOrigineCreationLettreType, 35},
      {36, &TypeInfo_TypeOrigineCreationLettreType, -1},
      {255, &TypeInfo_TypeCategorieMessage, -1},
  };
  for (const auto& c : cas) {
    int32_t entier = -7;
    if (c.attendu < 0) {
      EXPECT_THROW(TableCP_LettreType::OrdinalEnumere(entier, &c.octet, c.type), ERangeError) << int(c.octet);
      continue;
    }
    TableCP_LettreType::OrdinalEnumere(entier, &c.octet, c.type);
    EXPECT_EQ(entier, c.attendu) << int(c.octet);
  }
  int32_t entier = 0;
  const uint32_t valeur = 3;
  try {
    TableCP_LettreType::OrdinalEnumere(entier, &valeur, &TypeInfo_Cardinal);
    FAIL() << "un entier n'est pas un énuméré";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), u"AValeur doit être un énuméré ou un ensemble");
  }
  const int32_t negatif = -12;
  EXPECT_EQ(TableCP_LettreType::EntierDe(&negatif), -12);
}

TEST(TableCP_LettreType, LibelleUniqueParGenreDestinataire) {
  TMessagesEssai essai;
  essai.CreerLettreType(u"Convocation", GIM_Responsable);
  EXPECT_THROW(essai.CreerLettreType(u"Convocation", GIM_Responsable), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerLettreType(u"Convocation", GIM_Professeur), 0u);
}

TEST(TableCP_LettreType, References) {
  TMessagesEssai essai;
  TypeLettreTypeCP lettre = essai.NouvelleLettreType(u"Sans document", GIM_Responsable);
  lettre.NumeroFichierExterne = 0;
  EXPECT_THROW(essai.LettresTypes->Creer(lettre), EExceptionReferencementInvalide);
  const uint32_t premiere = essai.CreerLettreType(u"Premier envoi", GIM_Responsable);
  const uint32_t ident = essai.LettresTypes->GetIdentDeNumero(premiere);
  lettre = essai.NouvelleLettreType(u"Rappel", GIM_Responsable);
  lettre.IdentLettreTypeSuivante = ident + 100;
  EXPECT_THROW(essai.LettresTypes->Creer(lettre), EExceptionReferencementInvalide);
  lettre.IdentLettreTypeSuivante = ident;
  const uint32_t rappel = essai.LettresTypes->Creer(lettre);
  lettre = essai.NouvelleLettreType(u"Autre rappel", GIM_Responsable);
  lettre.IdentLettreTypeSuivante = ident;
  const uint32_t autre = essai.LettresTypes->Creer(lettre);
  lettre = essai.NouvelleLettreType(u"Entête inconnu", GIM_Responsable);
  lettre.NumeroEntete = 5;
  EXPECT_THROW(essai.LettresTypes->Creer(lettre), EExceptionReferencementInvalide);
  EXPECT_EQ(Vecteur(essai.LettresTypes->NumerosLettresTypesDeSuivante(ident)), (std::vector<uint32_t>{rappel, autre}));
  EXPECT_EQ(Vecteur(essai.LettresTypes->NumerosLettresTypesDeSuivante(0)), (std::vector<uint32_t>{premiere}));
  // The template that the chain names cannot go while it is named.
  EXPECT_THROW(essai.LettresTypes->Supprimer(premiere), EExceptionReferencementArticleSurSuppression);
}

TEST(TableCP_LettreType, LettresTypesProtegees) {
  TMessagesEssai essai;
  const uint32_t protegee = essai.CreerLettreType(u"Absence", GIM_Responsable);
  const uint32_t libre = essai.CreerLettreType(u"Libre", GIM_Responsable);
  EXPECT_TRUE(essai.LettresTypes->AjouterLettreTypeProtegee(protegee));
  EXPECT_FALSE(essai.LettresTypes->AjouterLettreTypeProtegee(protegee));
  EXPECT_FALSE(essai.LettresTypes->EstSupprimable(protegee));
  EXPECT_TRUE(essai.LettresTypes->EstModifiable(protegee));
  EXPECT_TRUE(essai.LettresTypes->EstSupprimable(libre));
  essai.LettresTypes->Vider();
  EXPECT_EQ(essai.LettresTypes->FLettresTypesProtegees->Count(), 0);
  EXPECT_TRUE(essai.LettresTypes->EstSupprimable(protegee));
}

TEST(TableCP_LettreType, NomFichierLettre) {
  Chaine nom;
  TXiLettreTypeCP::NomFichierLettre(u"Lettre 1.rtf", nom);
  EXPECT_EQ(nom, u"Lettre 1.rtf");
}

}  // namespace TableCP_LettreTypeTest
