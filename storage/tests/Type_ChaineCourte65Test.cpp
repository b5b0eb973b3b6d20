#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte65.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte65Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte65, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte65), 132u);
  TypeChaineCourte65 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(67), 65);
  EXPECT_EQ(chaine.FLongueur, 65);
  EXPECT_EQ(Type_ChaineCourte65::EnChaine(chaine), essai::Motif(65));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte65::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte65, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte65 chaine{};
  chaine.FLongueur = 66;
  try {
    Type_ChaineCourte65::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 66 ne peut être traitée en tant que TypeChaineCourte65");
  }
}

TEST(Type_ChaineCourte65, TexteDepuisUneAdresse) {
  TypeChaineCourte65 chaine(essai::Motif(65));
  const void* adresse = &chaine;
  EXPECT_EQ(Type_ChaineCourte65::EnChaine(adresse), essai::Motif(65));
  chaine.FLongueur = 0xFFFF;
  EXPECT_THROW(Type_ChaineCourte65::EnChaine(adresse), Exception);
}

TEST(Type_ChaineCourte65, SerialiseurEtFormeTexte) {
  Type_ChaineCourte65::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte65::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte65 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte65 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(66))), 70);
  EXPECT_EQ(Type_ChaineCourte65::EnChaine(lu), essai::Motif(65));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 66;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte65::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(68)));
  EXPECT_EQ(lu.FLongueur, 65);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(65));
}

}  // namespace Type_ChaineCourte65Test
