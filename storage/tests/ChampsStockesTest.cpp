#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"

namespace ChampsStockesTest {

enum TypeGenreEssai : uint8_t { geUn, geDeux, geTrois };
MK_TYPEINFO_ENUMERATION(TypeGenreEssai, u"geUn", u"geDeux", u"geTrois");

// An aligned record written field by field: 4 + 4 + 1 + 4 + 8 bytes as
// stored (the text counts 4).
#define MK_CHAMPS_TypeNetEssai(CHAMP)                              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                      \
  CHAMP(TypeGenreEssai, Genre, &TypeInfo_TypeGenreEssai, Ecriture) \
  CHAMP(uint32_t, IdentLien, &TypeInfo_Cardinal, Main)             \
  CHAMP(TDateTime, Date, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEssai, 21);

// A packed record of an older product: a short string at an odd offset, a
// count widened when read, and padding: 1 + 42 + 2 + 3 bytes.
#define MK_CHAMPS_TypeNetEssaiAncien(CHAMP)                           \
  CHAMP(uint8_t, Version, &TypeInfo_Byte, Aucune)                     \
  CHAMP(TypeChaineCourte20, Nom, &TypeInfo_TypeChaineCourte20, Copie) \
  CHAMP(uint16_t, Effectif, &TypeInfo_Word, Copie)                    \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEssaiAncien, 48);

// A raw record of an older writer, 1 + 3 + 4 + 1 bytes, whose alignment
// bytes its type information never described: in the struct only.
#define MK_CHAMPS_TypeNetEssaiBrut(CHAMP)              \
  CHAMP(uint8_t, Version, &TypeInfo_Byte, Copie)       \
  CHAMP(uint8_t[3], Alignement, nullptr, NonDecrit)    \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint8_t, AlignementFin, nullptr, NonDecrit)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetEssaiBrut, 9);

// A link of 2 + 4 + 4 bytes as stored, held in line by the record after it:
// 4 + the link's 10 bytes.
#define MK_CHAMPS_TypeNetEssaiLien(CHAMP)        \
  CHAMP(uint16_t, Nature, &TypeInfo_Word, Main)  \
  CHAMP(Chaine, Adresse, &TypeInfo_String, Main) \
  CHAMP(uint32_t, IdentFichier, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetEssaiLien, 10);
#define MK_CHAMPS_TypeNetEssaiAvecLien(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeNetEssaiLien, Lien, nullptr, Aplati)
MK_ENREGISTREMENT_STOCKE(TypeNetEssaiAvecLien, 14);

// A later version that starts with the fields of the one before.
#define MK_CHAMPS_TypeNetEssaiSuivant(CHAMP) \
  MK_CHAMPS_TypeNetEssai(CHAMP) CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetEssaiSuivant, 25);

// The same aligned record written the way the mapping files did before: its
// type information is what the declaration must give.
struct TypeNetEssaiEcrit {
  uint32_t Ident;
  Chaine Nom;
  TypeGenreEssai Genre;
  uint32_t IdentLien;
  TDateTime Date;
};
MK_TYPEINFO_RECORD(TypeNetEssaiEcrit, MK_CHAMP(TypeNetEssaiEcrit, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEssaiEcrit, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetEssaiEcrit, Genre, &TypeInfo_TypeGenreEssai),
                   MK_CHAMP(TypeNetEssaiEcrit, IdentLien, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetEssaiEcrit, Date, &TypeInfo_TDateTime));

struct TypeArticleEssai {
  uint32_t Ident = 0;
  Chaine Nom;
  TypeGenreEssai Genre = geUn;
  uint32_t NumeroLien = 0;
  TDateTime Date = 0;
  uint32_t Effectif = 0;
  uint8_t Version = 0;
};

MK_COPIES_STOCKEES(TypeNetEssai, TypeArticleEssai);
MK_COPIES_STOCKEES(TypeNetEssaiAncien, TypeArticleEssai);
MK_COPIES_STOCKEES(TypeNetEssaiBrut, TypeArticleEssai);
MK_COPIES_STOCKEES(TypeNetEssaiAvecLien, TypeArticleEssai);

struct ChampAttendu {
  const char16_t* nom;
  const TTypeInfo* type;
  int32_t offset;
};

void VerifierChamps(const TTypeInfo& AType, std::initializer_list<ChampAttendu> AAttendus) {
  ASSERT_EQ(AType.Kind, tkRecord);
  ASSERT_EQ(AType.NombreChamps, static_cast<int32_t>(AAttendus.size()));
  int32_t i = 0;
  for (const ChampAttendu& attendu : AAttendus) {
    SCOPED_TRACE(std::to_string(i));
    EXPECT_EQ(Chaine(AType.Champs[i].Nom), Chaine(attendu.nom));
    EXPECT_EQ(AType.Champs[i].Type, attendu.type);
    EXPECT_EQ(AType.Champs[i].Offset, attendu.offset);
    ++i;
  }
}

TEST(ChampsStockes, EnregistrementAligneDonneLeTypeInfoEcritALaMain) {
  static_assert(sizeof(TypeNetEssai) == sizeof(TypeNetEssaiEcrit));
  static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetEssai) == 21);
  EXPECT_EQ(Chaine(TypeInfo_TypeNetEssai.Nom), u"TypeNetEssai");
  EXPECT_EQ(TypeInfo_TypeNetEssai.Taille, static_cast<int32_t>(sizeof(TypeNetEssai)));
  // Texts make the record need its value operations, as the hand-written one.
  EXPECT_NE(TypeInfo_TypeNetEssai.Operations, nullptr);
  EXPECT_EQ(TypeInfo_TypeNetEssai.Champs, TypeNetEssai_ChampsTypeInfo);
  VerifierChamps(TypeInfo_TypeNetEssai,
                 {{u"Ident", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiEcrit, Ident))},
                  {u"Nom", &TypeInfo_String, static_cast<int32_t>(offsetof(TypeNetEssaiEcrit, Nom))},
                  {u"Genre", &TypeInfo_TypeGenreEssai, static_cast<int32_t>(offsetof(TypeNetEssaiEcrit, Genre))},
                  {u"IdentLien", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiEcrit, IdentLien))},
                  {u"Date", &TypeInfo_TDateTime, static_cast<int32_t>(offsetof(TypeNetEssaiEcrit, Date))}});
  for (int32_t i = 0; i < TypeInfo_TypeNetEssaiEcrit.NombreChamps; ++i) {
    EXPECT_EQ(Chaine(TypeInfo_TypeNetEssai.Champs[i].Nom), Chaine(TypeInfo_TypeNetEssaiEcrit.Champs[i].Nom));
    EXPECT_EQ(TypeInfo_TypeNetEssai.Champs[i].Type, TypeInfo_TypeNetEssaiEcrit.Champs[i].Type);
    EXPECT_EQ(TypeInfo_TypeNetEssai.Champs[i].Offset, TypeInfo_TypeNetEssaiEcrit.Champs[i].Offset);
  }
}

TEST(ChampsStockes, EnregistrementCompactSansBourrage) {
  static_assert(sizeof(TypeNetEssaiAncien) == 48 && alignof(TypeNetEssaiAncien) == 1);
  static_assert(offsetof(TypeNetEssaiAncien, Nom) == 1 && offsetof(TypeNetEssaiAncien, Effectif) == 43 &&
                offsetof(TypeNetEssaiAncien, Bourrage) == 45);
  EXPECT_EQ(TypeInfo_TypeNetEssaiAncien.Taille, 48);
  // No text: copied as bytes, no value operations.
  EXPECT_EQ(TypeInfo_TypeNetEssaiAncien.Operations, nullptr);
  VerifierChamps(TypeInfo_TypeNetEssaiAncien, {{u"Version", &TypeInfo_Byte, 0},
                                               {u"Nom", &TypeInfo_TypeChaineCourte20, 1},
                                               {u"Effectif", &TypeInfo_Word, 43},
                                               {u"Bourrage", &TypeInfo_Octets3, 45}});
}

// The bytes left undescribed keep their place in the struct, and the type
// information is that of the described fields alone, at their offsets.
TEST(ChampsStockes, OctetsNonDecritsHorsDuTypeInfo) {
  static_assert(sizeof(TypeNetEssaiBrut) == 9 && offsetof(TypeNetEssaiBrut, Alignement) == 1 &&
                offsetof(TypeNetEssaiBrut, Effectif) == 4 && offsetof(TypeNetEssaiBrut, AlignementFin) == 8);
  EXPECT_EQ(TypeInfo_TypeNetEssaiBrut.Taille, 9);
  EXPECT_EQ(TypeInfo_TypeNetEssaiBrut.Operations, nullptr);
  VerifierChamps(TypeInfo_TypeNetEssaiBrut, {{u"Version", &TypeInfo_Byte, 0}, {u"Effectif", &TypeInfo_Cardinal, 4}});
  EXPECT_FALSE(TypeNetEssaiBrut_Champs::kToutDecrit);
  EXPECT_TRUE(TypeNetEssaiAncien_Champs::kToutDecrit);

  TypeNetEssaiBrut net{};
  net.Version = 3;
  net.Effectif = 28;
  std::memset(net.Alignement, 0xAA, sizeof(net.Alignement));
  net.AlignementFin = 0xBB;
  TypeArticleEssai article;
  CopierChampsDepuisNet(net, article);
  EXPECT_EQ(article.Version, 3);
  EXPECT_EQ(article.Effectif, 28u);

  article.Version = 5;
  article.Effectif = 30;
  CopierChampsVersNet(article, net);
  EXPECT_EQ(net.Version, 5);
  EXPECT_EQ(net.Effectif, 30u);
  EXPECT_EQ(net.Alignement[0], 0xAA) << "not converted";
  EXPECT_EQ(net.AlignementFin, 0xBB) << "not converted";
}

// The held record's fields are the record's own in its type information, at
// their place in the struct; the held record keeps its own type information.
TEST(ChampsStockes, EnregistrementAplatiDecritEnLigne) {
  const auto lien = static_cast<int32_t>(offsetof(TypeNetEssaiAvecLien, Lien));
  VerifierChamps(
      TypeInfo_TypeNetEssaiAvecLien,
      {{u"Ident", &TypeInfo_Cardinal, 0},
       {u"Nature", &TypeInfo_Word, lien + static_cast<int32_t>(offsetof(TypeNetEssaiLien, Nature))},
       {u"Adresse", &TypeInfo_String, lien + static_cast<int32_t>(offsetof(TypeNetEssaiLien, Adresse))},
       {u"IdentFichier", &TypeInfo_Cardinal, lien + static_cast<int32_t>(offsetof(TypeNetEssaiLien, IdentFichier))}});
  EXPECT_EQ(TypeInfo_TypeNetEssaiAvecLien.Taille, static_cast<int32_t>(sizeof(TypeNetEssaiAvecLien)));
  EXPECT_NE(TypeInfo_TypeNetEssaiAvecLien.Operations, nullptr);
  VerifierChamps(
      TypeInfo_TypeNetEssaiLien,
      {{u"Nature", &TypeInfo_Word, 0},
       {u"Adresse", &TypeInfo_String, static_cast<int32_t>(offsetof(TypeNetEssaiLien, Adresse))},
       {u"IdentFichier", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiLien, IdentFichier))}});

  // Converted by hand: the copies leave the held record as it is.
  TypeNetEssaiAvecLien net{};
  net.Ident = 12;
  net.Lien.Adresse = u"menu.pdf";
  TypeArticleEssai article;
  article.Nom = u"gardé";
  CopierChampsDepuisNet(net, article);
  EXPECT_EQ(article.Ident, 12u);
  EXPECT_EQ(article.Nom, u"gardé");
  article.Ident = 13;
  CopierChampsVersNet(article, net);
  EXPECT_EQ(net.Ident, 13u);
  EXPECT_EQ(net.Lien.Adresse, u"menu.pdf");
}

TEST(ChampsStockes, VersionSuivanteReprendLesChampsDeLaPrecedente) {
  VerifierChamps(TypeInfo_TypeNetEssaiSuivant,
                 {{u"Ident", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, Ident))},
                  {u"Nom", &TypeInfo_String, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, Nom))},
                  {u"Genre", &TypeInfo_TypeGenreEssai, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, Genre))},
                  {u"IdentLien", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, IdentLien))},
                  {u"Date", &TypeInfo_TDateTime, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, Date))},
                  {u"Effectif", &TypeInfo_Cardinal, static_cast<int32_t>(offsetof(TypeNetEssaiSuivant, Effectif))}});
}

// Each conversion kind, both ways: the article's fields that the kind leaves
// to the hand keep their values.
TEST(ChampsStockes, CopiesDesConversions) {
  TypeNetEssai net{};
  net.Ident = 7;
  net.Nom = u"Martin";
  net.Genre = geTrois;
  net.IdentLien = 99;
  net.Date = 45000.5;
  TypeArticleEssai article;
  article.Genre = geDeux;
  article.NumeroLien = 3;
  CopierChampsDepuisNet(net, article);
  EXPECT_EQ(article.Ident, 7u);
  EXPECT_EQ(article.Nom, u"Martin");
  EXPECT_EQ(article.Date, 45000.5);
  EXPECT_EQ(article.Genre, geDeux) << "read by hand";
  EXPECT_EQ(article.NumeroLien, 3u) << "read by hand";

  TypeNetEssai ecrit{};
  ecrit.IdentLien = 5;
  CopierChampsVersNet(article, ecrit);
  EXPECT_EQ(ecrit.Ident, 7u);
  EXPECT_EQ(ecrit.Nom, u"Martin");
  EXPECT_EQ(ecrit.Date, 45000.5);
  EXPECT_EQ(ecrit.Genre, geDeux) << "written as a copy";
  EXPECT_EQ(ecrit.IdentLien, 5u) << "written by hand";
}

TEST(ChampsStockes, CopiesDUnEnregistrementCompact) {
  TypeNetEssaiAncien net{};
  net.Version = 4;
  const TypeChaineCourte20 nom(u"Seconde A");
  std::memcpy(reinterpret_cast<uint8_t*>(&net) + offsetof(TypeNetEssaiAncien, Nom), &nom, sizeof(nom));
  net.Effectif = 0xFFFE;
  TypeArticleEssai article;
  article.Version = 9;
  CopierChampsDepuisNet(net, article);
  EXPECT_EQ(article.Nom, u"Seconde A") << "short string read as text";
  EXPECT_EQ(article.Effectif, 0xFFFEu) << "widened";
  EXPECT_EQ(article.Version, 9) << "not converted";

  article.Nom = u"Terminale";
  article.Effectif = 31;
  TypeNetEssaiAncien ecrit{};
  CopierChampsVersNet(article, ecrit);
  TypeChaineCourte20 relu;
  std::memcpy(&relu, reinterpret_cast<const uint8_t*>(&ecrit) + offsetof(TypeNetEssaiAncien, Nom), sizeof(relu));
  EXPECT_EQ(relu.EnChaine(), u"Terminale");
  EXPECT_EQ(ecrit.Effectif, 31);
  EXPECT_EQ(ecrit.Version, 0);
}

}  // namespace ChampsStockesTest
