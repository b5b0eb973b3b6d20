#include "storage/tests/SerialisateurStockeEssai.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace SerialisateurStockeCompactTest {

namespace {

// A byte, a text, a Boolean: in memory the text is aligned.
struct TypeCompactEssai {
  uint32_t Ident;
  uint8_t Genre;
  Chaine Nom;
  Boolean Actif;
};
MK_TYPEINFO_RECORD(TypeCompactEssai, MK_CHAMP(TypeCompactEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCompactEssai, Genre, &TypeInfo_Byte), MK_CHAMP(TypeCompactEssai, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeCompactEssai, Actif, &TypeInfo_Boolean));

std::string CompactEssaiEcrire(ISerialisateurParametre* ASerialisateur, TypeCompactEssai& AValeur) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = ASerialisateur->CreerConteneur(&gestionnaire, u"E");
  gestionnaire.Ajouter(nullptr, conteneur);
  ASerialisateur->CopierValeur(&AValeur, conteneur->FAdresseValeur, false);
  TBytesStream flux;
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  ASerialisateur->SerialiserValeur(conteneur, &f, false);
  return ChaineCourteEssai::Hexa(flux.Bytes());
}

TypeCompactEssai CompactEssaiLire(ISerialisateurParametre* ASerialisateur, const std::string& AHexa) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = ASerialisateur->CreerConteneur(&gestionnaire, u"E");
  gestionnaire.Ajouter(nullptr, conteneur);
  TBytesStream flux(ChaineCourteEssai::Octets(AHexa));
  TBinaryFormatter f(TEncoding::UTF8(), true, &flux, false, nullptr);
  ASerialisateur->DeserialiserValeur(conteneur, &f, false);
  TypeCompactEssai valeur{};
  ASerialisateur->CopierValeur(conteneur->FAdresseValeur, &valeur, false);
  return valeur;
}

}  // namespace

TEST(SerialisateurStockeCompact, ChampsSansEcart) {
  TypeOptionsStockage options = OptionsStockageParDefaut;
  options.Type = true;
  IPtr<ISerialisateurParametre> serialisateur = SerialisateurStockeEssai(&TypeInfo_TypeCompactEssai, options);
  TypeCompactEssai valeur{};
  valeur.Ident = 2;
  valeur.Genre = 6;
  valeur.Nom = u"AB";
  valeur.Actif = true;
  const std::string hexa = "02000000" "06" "02000000" "4142" "01";
  EXPECT_EQ(CompactEssaiEcrire(serialisateur.get(), valeur), hexa);
  const TypeCompactEssai lu = CompactEssaiLire(serialisateur.get(), hexa);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Genre, 6);
  EXPECT_EQ(lu.Nom, u"AB");
  EXPECT_TRUE(lu.Actif);
  // Raw storage: the record's own bytes.
  options.Type = false;
  EXPECT_EQ(SerialisateurStockeEssai(&TypeInfo_TypeCompactEssai, options)->GetTaille(),
            static_cast<int32_t>(sizeof(TypeCompactEssai)));
}

}  // namespace SerialisateurStockeCompactTest
