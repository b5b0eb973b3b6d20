#include "platform/TypeInfo.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Ensemble.h"
#include "platform/Exceptions.h"
#include "platform/TableauDynamique.h"

namespace TypeInfoTest {

namespace {

enum TypeJour : uint8_t { jLundi, jMardi, jMercredi };
MK_TYPEINFO_ENUMERATION(TypeJour, u"jLundi", u"jMardi", u"jMercredi");

using TypeJours = TEnsemble<TypeJour, jLundi, jMercredi>;
MK_TYPEINFO_ENSEMBLE(TypeJours, &TypeInfo_TypeJour);

using TypeVingt = TEnsemble<int, 0, 20>;
MK_TYPEINFO_ENSEMBLE(TypeVingt, nullptr);

using TypeListeEntiers = std::vector<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeListeEntiers, &TypeInfo_Integer);

using TypeTableauEntiers = TDynArray<int32_t>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeTableauEntiers, &TypeInfo_Integer);

using TypeHeuresParJour = std::array<uint16_t, 3>;
MK_TYPEINFO_TABLEAU_STATIQUE(TypeHeuresParJour, &TypeInfo_Word, &TypeInfo_TypeJour);

struct TypeCours {
  int32_t Numero;
  Chaine Libelle;
  TypeJour Jour;
  TypeHeuresParJour Heures;
  double Poids;
};
MK_TYPEINFO_RECORD(TypeCours, MK_CHAMP(TypeCours, Numero, &TypeInfo_Integer),
                   MK_CHAMP(TypeCours, Libelle, &TypeInfo_String), MK_CHAMP(TypeCours, Jour, &TypeInfo_TypeJour),
                   MK_CHAMP(TypeCours, Heures, &TypeInfo_TypeHeuresParJour), MK_CHAMP(TypeCours, Poids, nullptr));

MK_TYPEINFO_CLASSE(EReadError);
MK_TYPEINFO_REFERENCE_CLASSE(TExceptionClass, Exception);

static_assert(TypeInfo_TypeJour.Taille == 1 && TypeInfo_TypeJour.TypeOrdinal == otUByte);
static_assert(TypeInfo_TypeJours.Taille == 1 && TypeInfo_TypeVingt.Taille == 3);
static_assert(TypeInfo_TypeHeuresParJour.NombreElements == 3);
static_assert(TypeInfo_TypeCours.NombreChamps == 5);
static_assert(TypeInfo_Integer.Operations == nullptr);

TEST(TypeInfo, NomsDesGenres) {
  EXPECT_EQ(NomTypeKind(tkRecord), u"tkRecord");
  EXPECT_EQ(NomTypeKind(tkEnumeration), u"tkEnumeration");
  EXPECT_EQ(NomTypeKind(tkProcedure), u"tkProcedure");
  EXPECT_EQ(NomTypeKind(tkUnknown), u"tkUnknown");
}

TEST(TypeInfo, TypesPrimitifs) {
  struct Cas {
    const TTypeInfo& type;
    TTypeKind genre;
    int32_t taille;
    int64_t min, max;
  };
  const Cas cas[] = {
      {TypeInfo_Boolean, tkEnumeration, 1, 0, 1},
      {TypeInfo_ShortInt, tkInteger, 1, -128, 127},
      {TypeInfo_SmallInt, tkInteger, 2, -32768, 32767},
      {TypeInfo_Integer, tkInteger, 4, INT32_MIN, INT32_MAX},
      {TypeInfo_Byte, tkInteger, 1, 0, 255},
      {TypeInfo_Word, tkInteger, 2, 0, 65535},
      {TypeInfo_Cardinal, tkInteger, 4, 0, 4294967295LL},
      {TypeInfo_Char, tkWChar, 2, 0, 65535},
      {TypeInfo_Int64, tkInt64, 8, INT64_MIN, INT64_MAX},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.type.Kind, c.genre) << VersUtf8(c.type.Nom);
    EXPECT_EQ(c.type.Taille, c.taille) << VersUtf8(c.type.Nom);
    EXPECT_EQ(c.type.Min, c.min) << VersUtf8(c.type.Nom);
    EXPECT_EQ(c.type.Max, c.max) << VersUtf8(c.type.Nom);
  }
  EXPECT_EQ(TypeInfo_TDateTime.TypeFlottant, ftDouble);
  EXPECT_NE(&TypeInfo_TDateTime, &TypeInfo_Double);
  EXPECT_EQ(TypeInfo_Extended.TypeFlottant, ftExtended);
  EXPECT_EQ(ChaineVue(TypeInfo_Boolean.NomsValeurs[1]), u"True");
  EXPECT_EQ(TypeInfo_TObject.Classe(), TObject::StaticClass());
}

TEST(TypeInfo, RecordDecrit) {
  const TTypeInfo& t = TypeInfo_TypeCours;
  EXPECT_EQ(t.Kind, tkRecord);
  EXPECT_EQ(ChaineVue(t.Nom), u"TypeCours");
  EXPECT_EQ(ChaineVue(t.Champs[1].Nom), u"Libelle");
  EXPECT_EQ(t.Champs[1].Offset, static_cast<int32_t>(offsetof(TypeCours, Libelle)));
  EXPECT_EQ(t.Champs[3].Type->TypeIndex, &TypeInfo_TypeJour);
  EXPECT_EQ(t.Champs[4].Type, nullptr);
  const TTypeInfo& g = TypeInfo_TGUID;
  ASSERT_EQ(g.NombreChamps, 4);
  EXPECT_EQ(g.Champs[3].Offset, 8);
  EXPECT_EQ(g.Champs[3].Type->NombreElements, 8);
}

TEST(TypeInfo, ValeursGerees) {
  alignas(TypeCours) unsigned char brut[sizeof(TypeCours)];
  InitialiserValeur(brut, TypeInfo_TypeCours);
  auto* cours = reinterpret_cast<TypeCours*>(brut);
  EXPECT_EQ(cours->Numero, 0);
  EXPECT_TRUE(cours->Libelle.empty());
  TypeCours source{7, u"Histoire", jMardi, {1, 2, 3}, 0.5};
  CopierValeur(&source, brut, TypeInfo_TypeCours);
  EXPECT_EQ(cours->Libelle, u"Histoire");
  EXPECT_EQ(cours->Heures[2], 3);
  FinaliserValeur(brut, TypeInfo_TypeCours);

  int32_t a = 5, b = 0;
  CopierValeur(&a, &b, TypeInfo_Integer);
  EXPECT_EQ(b, 5);
  InitialiserValeur(&b, TypeInfo_Integer);
  EXPECT_EQ(b, 0);
}

TEST(TypeInfo, TableauxDynamiques) {
  TypeListeEntiers v{1, 2};
  const auto* t = TypeInfo_TypeListeEntiers.Tableau;
  EXPECT_EQ(t->TailleElement, 4);
  EXPECT_EQ(t->Longueur(&v), 2);
  t->SetLongueur(&v, 3);
  static_cast<int32_t*>(t->Elements(&v))[2] = 9;
  EXPECT_EQ(v, (TypeListeEntiers{1, 2, 9}));

  TypeTableauEntiers d{4, 5};
  const TypeTableauEntiers partage = d;
  const auto* td = TypeInfo_TypeTableauEntiers.Tableau;
  EXPECT_EQ(td->Longueur(&d), 2);
  EXPECT_EQ(static_cast<const int32_t*>(td->ElementsLecture(&d))[1], 5);
  static_cast<int32_t*>(td->Elements(&d))[1] = 6;
  EXPECT_EQ(d[1], 6);
  EXPECT_EQ(partage[1], 5);
  td->SetLongueur(&d, 0);
  EXPECT_EQ(d.Length(), 0);
}

TEST(TypeInfo, Ordinaux) {
  const int8_t s = -3;
  EXPECT_EQ(LireOrdinal(&s, TypeInfo_ShortInt), -3);
  const uint32_t c = 4000000000u;
  EXPECT_EQ(LireOrdinal(&c, TypeInfo_Cardinal), 4000000000LL);
  TypeJour j = jLundi;
  EcrireOrdinal(&j, TypeInfo_TypeJour, 2);
  EXPECT_EQ(j, jMercredi);
}

TEST(TypeInfo, Classes) {
  EXPECT_EQ(TypeInfo_EReadError.Kind, tkClass);
  EXPECT_EQ(TypeInfo_EReadError.Classe(), EReadError::StaticClass());
  EXPECT_EQ(TypeInfo_TExceptionClass.Kind, tkClassRef);
  EXPECT_EQ(TypeInfo_TExceptionClass.Taille, static_cast<int32_t>(sizeof(TClass)));
}

}  // namespace

}  // namespace TypeInfoTest
