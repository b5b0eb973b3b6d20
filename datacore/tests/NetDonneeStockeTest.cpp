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

namespace NetDonneeStockeTest {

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

// A record holding a record that holds a text: the inner byte takes one
// byte too.
struct TypeInterneEssai {
  uint8_t Niveau;
  uint32_t Valeur;
  Chaine Nom;
};
MK_TYPEINFO_RECORD(TypeInterneEssai, MK_CHAMP(TypeInterneEssai, Niveau, &TypeInfo_Byte),
                   MK_CHAMP(TypeInterneEssai, Valeur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInterneEssai, Nom, &TypeInfo_String));
struct TypeExterneEssai {
  uint32_t Ident;
  TypeInterneEssai Interne;
};
MK_TYPEINFO_RECORD(TypeExterneEssai, MK_CHAMP(TypeExterneEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeExterneEssai, Interne, &TypeInfo_TypeInterneEssai));

class TNetDonneeStockeEssai : public TCustomNetTable {
 public:
  static IPtr<ISerialisateurParametre> Serialisateur(bool ATypee, const TTypeInfo* AType = &TypeInfo_TypeStockeEssai) {
    TypeOptionsStockage options = OptionsStockageParDefaut;
    options.Type = ATypee;
    return SerialisateurStocke(AType, options);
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

TEST(NetDonneeStocke, LesEnregistrementsContenusSontCompactsAussi) {
  const IPtr<ISerialisateurParametre> serialisateur =
      TNetDonneeStockeEssai::Serialisateur(true, &TypeInfo_TypeExterneEssai);
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* conteneur = serialisateur->CreerConteneur(&gestionnaire, u"Stocke");
  gestionnaire.Ajouter(nullptr, conteneur);
  auto& valeur = *static_cast<TypeExterneEssai*>(conteneur->FAdresseValeur);
  valeur.Ident = 9;
  valeur.Interne.Niveau = 3;
  valeur.Interne.Valeur = 0x0A0B0C0D;
  TBytesStream flux;
  TBinaryFormatter formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  serialisateur->SerialiserValeur(conteneur, &formateur, false);
  const std::vector<uint8_t> octets = flux.Bytes();
  ASSERT_GE(octets.size(), 9u);
  EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.begin() + 9),
            (std::vector<uint8_t>{0x09, 0, 0, 0, 0x03, 0x0D, 0x0C, 0x0B, 0x0A}));
}

}  // namespace NetDonneeStockeTest
