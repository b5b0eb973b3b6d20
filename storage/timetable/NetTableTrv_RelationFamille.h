#pragma once
// Stored form of the memberships of elements (classes, pupils, subjects,
// teachers, groups, rooms, courses) in the users' families and sub-families
// (RELATIONFAMILLE, file ".RFM"). Family and sub-family are required
// references; the element is a required reference into the table of its
// kind, and a kind without a table gives no element and the error "Element
// famille référencé inexistant". The bases before 20 did not store the kind:
// it is taken from the family's kinds (one kind expected; several are
// reported and the second one is used); grades bases below 11 knew only
// teachers, classes and pupils. Layouts: storage/people/format-relations-personnes.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "tables/timetable/TableTrv_RelationFamille.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationFamille {
  uint32_t Ident;
  uint32_t IdentElement;
  uint32_t IdentFamille;
  uint32_t IdentSousFamille;
  uint8_t GenreFamilleElement;
};
struct TypeNetRelationFamilleAvantTarvik {
  uint32_t Ident;
  uint32_t IdentElement;
  uint32_t IdentFamille;
  uint32_t IdentSousFamille;
};
struct TypeNetRelationFamilleVLMAvant11_0_0 {
  uint32_t Ident;
  uint32_t IdentElement;
  uint32_t IdentFamille;
  uint32_t IdentSousFamille;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationFamille) == 17 && offsetof(TypeNetRelationFamille, IdentElement) == 4 &&
              offsetof(TypeNetRelationFamille, IdentFamille) == 8 &&
              offsetof(TypeNetRelationFamille, IdentSousFamille) == 12 &&
              offsetof(TypeNetRelationFamille, GenreFamilleElement) == 16);
static_assert(sizeof(TypeNetRelationFamilleAvantTarvik) == 16 &&
              offsetof(TypeNetRelationFamilleAvantTarvik, IdentSousFamille) == 12);
static_assert(sizeof(TypeNetRelationFamilleVLMAvant11_0_0) == 16 &&
              offsetof(TypeNetRelationFamilleVLMAvant11_0_0, IdentSousFamille) == 12);
MK_TYPEINFO_RECORD(TypeNetRelationFamille, MK_CHAMP(TypeNetRelationFamille, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamille, IdentElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamille, IdentFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamille, IdentSousFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamille, GenreFamilleElement, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetRelationFamilleAvantTarvik,
                   MK_CHAMP(TypeNetRelationFamilleAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleAvantTarvik, IdentElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleAvantTarvik, IdentFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleAvantTarvik, IdentSousFamille, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetRelationFamilleVLMAvant11_0_0,
                   MK_CHAMP(TypeNetRelationFamilleVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleVLMAvant11_0_0, IdentElement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleVLMAvant11_0_0, IdentFamille, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationFamilleVLMAvant11_0_0, IdentSousFamille, &TypeInfo_Cardinal));

class TNetRelationFamille
    : public TNetXiTrvType<TypeRelationFamille, TypeNetRelationFamille, &TypeInfo_TypeNetRelationFamille> {
  MK_CLASSE(TNetRelationFamille);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationFamille& ANet, TypeRelationFamille& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationFamille& AArticle, TypeNetRelationFamille& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationFamilleAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationFamille, TypeNetRelationFamilleAvantTarvik,
                                 &TypeInfo_TypeNetRelationFamilleAvantTarvik> {
  MK_CLASSE(TNetRelationFamilleAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationFamilleAvantTarvik& ANet, TypeRelationFamille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationFamilleVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationFamille, TypeNetRelationFamilleVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationFamilleVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationFamilleVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationFamilleVLMAvant11_0_0& ANet, TypeRelationFamille& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationFamille {
 public:
  // ".RFM", stored from 20.0.0.0 in the integrated base, in every version of
  // the other products (grades bases below 11 and every base below 20: the
  // old forms).
  static TNetXi* Instancier(TNetBase* ANetBase);
};
