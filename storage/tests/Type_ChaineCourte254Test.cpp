#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte254.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte254Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte254, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte254), 510u);
  TypeChaineCourte254 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(256), 254);
  EXPECT_EQ(chaine.FLongueur, 254);
  EXPECT_EQ(Type_ChaineCourte254::EnChaine(chaine), essai::Motif(254));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte254::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte254, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte254 chaine{};
  chaine.FLongueur = 255;
  try {
    Type_ChaineCourte254::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 255 ne peut être traitée en tant que TypeChaineCourte254");
  }
}

TEST(Type_ChaineCourte254, TexteDepuisUneAdresse) {
  TypeChaineCourte254 chaine(essai::Motif(254));
  const void* adresse = &chaine;
  EXPECT_EQ(Type_ChaineCourte254::EnChaine(adresse), essai::Motif(254));
  chaine.FLongueur = 0xFFFF;
  EXPECT_THROW(Type_ChaineCourte254::EnChaine(adresse), Exception);
}

TEST(Type_ChaineCourte254, SerialiseurEtFormeTexte) {
  Type_ChaineCourte254::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte254::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte254 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte254 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(255))), 259);
  EXPECT_EQ(Type_ChaineCourte254::EnChaine(lu), essai::Motif(254));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 255;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte254::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(257)));
  EXPECT_EQ(lu.FLongueur, 254);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(254));
}

}  // namespace Type_ChaineCourte254Test
