#pragma once
// Stored form of the audience of the news items
// (INTERNETRELATIONACTUALITEPUBLIC, file ".IPA"): one row per addressee,
// with its read mark. The addressee lies in the table of its genre (classes,
// groups, teachers, guardians, pupils, internship masters, inspectors,
// staff), a required reference; a genre beyond these has no addressee
// (number and ident 0, no error) and keeps its value. The grades product
// below 12 has the same layout, but its inspectors and staff were one old
// staff table whose idents are translated first.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"

class TNetBase;

#define MK_CHAMPS_TypeNetInternetRelationActualitePublic(CHAMP)                            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)                                     \
  CHAMP(uint32_t, IdentInternetActualite, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentPublic, &TypeInfo_Cardinal, Main)                                   \
  CHAMP(TypeGenreInternetPublic, GenrePublic, &TypeInfo_TypeGenreInternetPublic, Ecriture) \
  CHAMP(Boolean, ActualiteLu, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRelationActualitePublic, 14);

// Grades product below 12: the same layout.
using TypeNetInternetRelationActualitePublicVLMAvant12_0_0 = TypeNetInternetRelationActualitePublic;

class TNetInternetRelationActualitePublic
    : public TNetXiTrvType<TypeInternetRelationActualitePublic, TypeNetInternetRelationActualitePublic,
                           &TypeInfo_TypeNetInternetRelationActualitePublic> {
  MK_CLASSE(TNetInternetRelationActualitePublic);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRelationActualitePublic& ANet,
                          TypeInternetRelationActualitePublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRelationActualitePublic& AArticle,
                        TypeNetInternetRelationActualitePublic& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// An inspector's ident goes through "AgentVlmEnInspecteurPedagogique", a
// staff member's through "AgentVlmEnPersonnel", before the lookup: an ident
// without translation becomes 0, reported as a missing addressee.
class TNetInternetRelationActualitePublicVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationActualitePublic,
                                 TypeNetInternetRelationActualitePublicVLMAvant12_0_0,
                                 &TypeInfo_TypeNetInternetRelationActualitePublic> {
  MK_CLASSE(TNetInternetRelationActualitePublicVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationActualitePublicVLMAvant12_0_0& ANet,
                          TypeInternetRelationActualitePublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurInternetRelationActualitePublic {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // from 11.0.0.0 in the grades product (below 12 with the older class),
  // in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
