// The type information of the permission records: the fields a stored
// table finds by name, at the packed offsets the stored forms use.
#include <gtest/gtest.h>

#include "platform/Texte.h"
#include "tables/people/Type_AutorisationModeEnseignant.h"

namespace Type_AutorisationModeEnseignantTest {

namespace {
int32_t OffsetDe(const TTypeInfo& AType, const char* ANom) {
  for (int32_t i = 0; i < AType.NombreChamps; ++i)
    if (VersUtf8(AType.Champs[i].Nom) == ANom) return AType.Champs[i].Offset;
  return -1;
}
}  // namespace

TEST(Type_AutorisationModeEnseignant, ChampsEtPositions) {
  const struct {
    const TTypeInfo* type;
    int32_t nombreChamps;
    int32_t taille;
  } cas[] = {
      {&TypeInfo_TypeAutorisationModeEnseignant, 44, 119}, {&TypeInfo_TypeAutorisationAbsence, 13, 22},
      {&TypeInfo_TypeAutorisationPunition, 4, 4},          {&TypeInfo_TypeAutorisationSanction, 3, 3},
      {&TypeInfo_TypeAutorisationCahierDeTexte, 4, 7},     {&TypeInfo_TypeAutorisationNet, 4, 4},
      {&TypeInfo_TypeAutorisationCompetence, 18, 18},      {&TypeInfo_TypeAutorisationStage, 18, 18},
      {&TypeInfo_TypeAutorisationTessarin, 9, 15},         {&TypeInfo_TypeAutorisationProfPrincipal, 7, 7},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.type->NombreChamps, c.nombreChamps) << VersUtf8(c.type->Nom);
    EXPECT_EQ(static_cast<int32_t>(c.type->Taille), c.taille) << VersUtf8(c.type->Nom);
  }
  const TTypeInfo& m = TypeInfo_TypeAutorisationModeEnseignant;
  EXPECT_EQ(OffsetDe(m, "AutAbsence"), 23);
  EXPECT_EQ(OffsetDe(m, "AutNet"), 70);
  EXPECT_EQ(OffsetDe(m, "AutCompetence"), 80);
  EXPECT_EQ(OffsetDe(m, "AutStage"), 98);
  EXPECT_EQ(OffsetDe(m, "AccesSimulation"), 118);
  EXPECT_EQ(OffsetDe(TypeInfo_TypeAutorisationCahierDeTexte, "TailleMaxDocJoint"), 3);
}

}  // namespace Type_AutorisationModeEnseignantTest
