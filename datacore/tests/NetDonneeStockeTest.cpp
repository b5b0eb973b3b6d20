// The serialiser of a stored record: stored records are packed, also when
// they hold texts and so cannot be packed in memory.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "datacore/NetDonnee.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/SerialisateurParametre.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "platform/TypeInfo.h"

namespace {

enum TypeGenreStockeEssai : uint8_t { GSE_Zero, GSE_Un, GSE_Deux };
MK_TYPEINFO_ENUMERATION(TypeGenreStockeEssai, u"GSE_Zero", u"GSE_Un", u"GSE_Deux");

// A byte, then a Cardinal and a text: in memory the byte is followed by
// three bytes of gap.
struct TypeStockeEssai {
  uint32_t Ident;
  TypeGenreStockeEssai Genre;
  uint32_t IdentCible;
  Chaine Libelle;
  Boolean Actif;
  uint16_t Rang;
};
MK_TYPEINFO_RECORD(TypeStockeEssai, MK_CHAMP(TypeStockeEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssai, Genre, &TypeInfo_TypeGenreStockeEssai),
                   MK_CHAMP(TypeStockeEssai, IdentCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssai, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeStockeEssai, Actif, &TypeInfo_Boolean),
                   MK_CHAMP(TypeStockeEssai, Rang, &TypeInfo_Word));

class TNetDonneeStockeEssai : public TCustomNetTable {
 public:
  static IPtr<ISerialisateurParametre> Serialisateur(bool ATypee) {
    TypeOptionsStockage options = OptionsStockageParDefaut;
    options.Type = ATypee;
    return SerialisateurStocke(&TypeInfo_TypeStockeEssai, options);
  }
};

std::vector<uint8_t> Ecrire(ISerialisateurParametre* ASerialisateur, const TypeStockeEssai& AStocke) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = ASerialisateur->CreerConteneur(&gestionnaire, u"Stocke");
  gestionnaire.Ajouter(nullptr, conteneur);
  *static_cast<TypeStockeEssai*>(conteneur->FAdresseValeur) = AStocke;
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  ASerialisateur->SerialiserValeur(conteneur, &formateur, false);
  return flux.Bytes();
}

TypeStockeEssai Lire(ISerialisateurParametre* ASerialisateur, const std::vector<uint8_t>& AOctets) {
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = ASerialisateur->CreerConteneur(&gestionnaire, u"Stocke");
  gestionnaire.Ajouter(nullptr, conteneur);
  TBytesStream flux(AOctets);
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  ASerialisateur->DeserialiserValeur(conteneur, &formateur, false);
  return *static_cast<TypeStockeEssai*>(conteneur->FAdresseValeur);
}

}  // namespace

TEST(NetDonneeStocke, ChaqueChampNePrendQueSaLargeur) {
  const IPtr<ISerialisateurParametre> serialisateur = TNetDonneeStockeEssai::Serialisateur(true);
  const TypeStockeEssai stocke{7, GSE_Deux, 0x01020304, u"", Boolean(true), 0x0506};
  const std::vector<uint8_t> octets = Ecrire(serialisateur.get(), stocke);
  // Ident, Genre (one byte, no gap), IdentCible, the empty text, Actif and
  // Rang. The text's own form is the formatter's; its bytes sit between
  // IdentCible and Actif.
  ASSERT_GE(octets.size(), 12u);
  const std::vector<uint8_t> debut(octets.begin(), octets.begin() + 9);
  EXPECT_EQ(debut, (std::vector<uint8_t>{0x07, 0, 0, 0, 0x02, 0x04, 0x03, 0x02, 0x01}));
  const std::vector<uint8_t> fin(octets.end() - 3, octets.end());
  EXPECT_EQ(fin, (std::vector<uint8_t>{0x01, 0x06, 0x05}));

  const TypeStockeEssai relu = Lire(serialisateur.get(), octets);
  EXPECT_EQ(relu.Ident, 7u);
  EXPECT_EQ(relu.Genre, GSE_Deux);
  EXPECT_EQ(relu.IdentCible, 0x01020304u);
  EXPECT_TRUE(relu.Actif);
  EXPECT_EQ(relu.Rang, 0x0506);
}

TEST(NetDonneeStocke, UnTexteVoyageEntreSesVoisins) {
  const IPtr<ISerialisateurParametre> serialisateur = TNetDonneeStockeEssai::Serialisateur(true);
  const TypeStockeEssai stocke{1, GSE_Un, 2, u"Salle B", Boolean(false), 3};
  const TypeStockeEssai relu = Lire(serialisateur.get(), Ecrire(serialisateur.get(), stocke));
  EXPECT_EQ(relu.Libelle, u"Salle B");
  EXPECT_EQ(relu.Genre, GSE_Un);
  EXPECT_EQ(relu.IdentCible, 2u);
  EXPECT_FALSE(relu.Actif);
  EXPECT_EQ(relu.Rang, 3);
}
