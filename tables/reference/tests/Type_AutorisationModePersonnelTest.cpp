// The staff rubrics of rights: their raw layouts, the defaults of each mode,
// and the conversion of the older stored forms, which never grants a right
// that the older form did not have.
#include "tables/people/Type_AutorisationModePersonnel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/Exceptions.h"

namespace Type_AutorisationModePersonnelTest {

namespace {

// The rubric's bytes, one per right, in field order.
std::string Octets(const TypeRubriqueAutorisation& ARubrique) {
  std::string texte;
  const auto* octets = reinterpret_cast<const uint8_t*>(&ARubrique);
  for (size_t i = 0; i < sizeof(ARubrique); ++i) texte += static_cast<char>('0' + octets[i]);
  return texte;
}

TypeRubriqueAutorisation RubriqueRemplie(uint8_t AOctet) {
  TypeRubriqueAutorisation rubrique;
  std::memset(static_cast<void*>(&rubrique), AOctet, sizeof(rubrique));
  return rubrique;
}

}  // namespace

TEST(Type_AutorisationModePersonnel, DispositionDesRubriques) {
  EXPECT_EQ(TypeInfo_TypeRubriqueAutorisation.Taille, 37);
  EXPECT_EQ(TypeInfo_TypeModeAutorisationPersonnel.Taille, 74);
  EXPECT_EQ(TypeInfo_TypeModeAutorisationPersonnel.NombreElements, 2);
  EXPECT_EQ(TypeInfo_TypeNetModeAutorisationPersonnelAvant21.Taille, 48);
  EXPECT_EQ(TypeInfo_TypeNetModeAutorisationPersonnelAvantTarvik.Taille, 24);
}

TEST(Type_AutorisationModePersonnel, InitialiserRubriqueParMode) {
  // Bytes: SaisieAutorisee | 14 absence | punishment | 6 school life |
  // 12 competence | 3 information.
  const struct {
    const char* nom;
    TypeModeConnectionPersonnel mode;
    const char* attendu;
  } cas[] = {
      {"client", MCP_Viramel, "2" "10100010000000" "2" "100000" "000000000000" "222"},
      {"espace web", MCP_Net, "2" "00000010000000" "2" "100000" "000000000000" "222"},
  };
  for (const auto& c : cas) {
    TypeModeAutorisationPersonnel rubriques;
    rubriques[MCP_Viramel] = RubriqueRemplie(2);
    rubriques[MCP_Net] = RubriqueRemplie(2);
    InitialiserRubrique(rubriques, c.mode);
    EXPECT_EQ(Octets(rubriques[c.mode]), c.attendu) << c.nom;
    // The other mode is left alone.
    const auto autre = c.mode == MCP_Viramel ? MCP_Net : MCP_Viramel;
    EXPECT_EQ(Octets(rubriques[autre]), Octets(RubriqueRemplie(2))) << c.nom;
  }
  TypeModeAutorisationPersonnel rubriques{};
  EXPECT_THROW(InitialiserRubrique(rubriques, static_cast<TypeModeConnectionPersonnel>(2)), ERangeError);
}

TEST(Type_AutorisationModePersonnel, ConversionAvant21) {
  TypeNETRubriqueAutorisationAvant21 ancienne;
  std::memset(static_cast<void*>(&ancienne), 1, sizeof(ancienne));
  TypeRubriqueAutorisation rubrique = RubriqueRemplie(1);
  ConvertirRubriqueAvant21(ancienne, rubrique);
  // The old absence rights keep their names; the new ones, punishment,
  // school-life entry and information are refused; competences are copied.
  EXPECT_EQ(Octets(rubrique), "1" "11110011110000" "0" "101001" "111111111111" "000");

  ancienne = {};
  ancienne.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  ancienne.AutVieEtablissement.ConsulterMenus = true;
  ancienne.AutCompetence.ValiderItems = true;
  ConvertirRubriqueAvant21(ancienne, rubrique);
  EXPECT_EQ(Octets(rubrique), "0" "00000010000000" "0" "000001" "000000000010" "000");
}

TEST(Type_AutorisationModePersonnel, ConversionAvantTarvik) {
  TypeNetRubriqueAutorisationAvantTarvik ancienne;
  std::memset(static_cast<void*>(&ancienne), 1, sizeof(ancienne));
  TypeRubriqueAutorisation rubrique = RubriqueRemplie(1);
  ConvertirRubriqueAvantTarvik(ancienne, rubrique);
  // No competence right in that form.
  EXPECT_EQ(Octets(rubrique), "1" "11110011110000" "0" "101001" "000000000000" "000");

  ancienne = {};
  ancienne.AutAbsence.AutoriserEnvoi_SMS = true;
  ancienne.AutVieEtablissement.ConsulterAgenda = true;
  ConvertirRubriqueAvantTarvik(ancienne, rubrique);
  EXPECT_EQ(Octets(rubrique), "0" "00000000010000" "0" "001000" "000000000000" "000");
}

TEST(Type_AutorisationModePersonnel, OctetsDUnNouveauProfil) {
  TypeModeAutorisationPersonnel rubriques{};
  rubriques[MCP_Viramel].SaisieAutorisee = true;
  rubriques[MCP_Net].SaisieAutorisee = true;
  InitialiserRubrique(rubriques, MCP_Viramel);
  InitialiserRubrique(rubriques, MCP_Net);
  std::string hex;
  const auto* octets = reinterpret_cast<const uint8_t*>(&rubriques);
  for (size_t i = 0; i < sizeof(rubriques); ++i) {
    static const char kChiffres[] = "0123456789ABCDEF";
    hex += kChiffres[octets[i] >> 4];
    hex += kChiffres[octets[i] & 15];
  }
  EXPECT_EQ(hex,
            "01010001000000010000000000000000010000000000000000000000000000000000000000"
            "01000000000000010000000000000000010000000000000000000000000000000000000000");
}

}  // namespace Type_AutorisationModePersonnelTest
