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
#include "storage/common/ChampsStockes.h"
#include "tables/timetable/TableTrv_RelationFamille.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationFamille(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentSousFamille, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t, GenreFamilleElement, &TypeInfo_Byte, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationFamille, 17);
#define MK_CHAMPS_TypeNetRelationFamilleAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentSousFamille, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationFamilleAvantTarvik, 16);
#define MK_CHAMPS_TypeNetRelationFamilleVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, IdentElement, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentFamille, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, IdentSousFamille, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationFamilleVLMAvant11_0_0, 16);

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
