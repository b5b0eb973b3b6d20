#include "platform/Attribut.h"

#include <gtest/gtest.h>

#include "platform/TypeInfo.h"

namespace AttributTest {

class TAttributTestA : public TCustomAttribute {
  MK_CLASSE(TAttributTestA);
};
class TAttributTestFilsA : public TAttributTestA {
  MK_CLASSE(TAttributTestFilsA);
};
class TAttributTestB : public TCustomAttribute {
  MK_CLASSE(TAttributTestB);
};

MK_DEFINIR_CLASSE(TAttributTestA, TCustomAttribute, nullptr)
MK_DEFINIR_CLASSE(TAttributTestFilsA, TAttributTestA, nullptr)
MK_DEFINIR_CLASSE(TAttributTestB, TCustomAttribute, nullptr)

namespace {

const int kUn = 1;
const int kDeux = 2;
const int kTrois = 3;

inline constexpr TAttributType kAttributs[] = {{&TAttributTestB::StaticClass, &kUn},
                                               {&TAttributTestFilsA::StaticClass, &kDeux},
                                               {&TAttributTestA::StaticClass, &kTrois}};
inline constexpr TTypeInfo TypeInfo_AvecAttributs{
    .Kind = tkInteger, .Nom = u"AvecAttributs", .Taille = 4, .Attributs = kAttributs, .NombreAttributs = 3};

TEST(Attribut, ChercherAttribut) {
  // The first of the class or of a descendant, in declaration order.
  EXPECT_EQ(ChercherAttribut(&TypeInfo_AvecAttributs, TAttributTestA::StaticClass())->Valeur, &kDeux);
  EXPECT_EQ(ChercherAttribut(&TypeInfo_AvecAttributs, TAttributTestFilsA::StaticClass())->Valeur, &kDeux);
  EXPECT_EQ(ChercherAttribut(&TypeInfo_AvecAttributs, TAttributTestB::StaticClass())->Valeur, &kUn);
  EXPECT_EQ(ChercherAttribut(&TypeInfo_AvecAttributs, TCustomAttribute::StaticClass())->Valeur, &kUn);
  EXPECT_EQ(ChercherAttribut(&TypeInfo_Integer, TAttributTestA::StaticClass()), nullptr);
  EXPECT_EQ(ChercherAttribut(nullptr, TAttributTestA::StaticClass()), nullptr);
}

}  // namespace

}  // namespace AttributTest
