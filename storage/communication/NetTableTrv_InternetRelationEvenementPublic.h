#pragma once
// Stored form of the audience of the agenda events
// (INTERNETRELATIONEVENEMENTPUBLIC, file ".IPE"): one row per addressee.
// The addressee lies in the table of its genre (classes, groups, teachers,
// inspectors, staff), a required reference; the stored form keeps no
// guardian, pupil or internship master (the services may address an event
// to them), and those genres, like any genre beyond the known ones, have no
// addressee (number and ident 0, no error) and keep their value; while a
// base is read, a second row of one event and such a genre is the first one
// again and is dropped. The grades product
// below 12 has the same layout, but its inspectors and staff were one old
// staff table whose idents are translated first.
// Layouts and examples: storage/communication/format-publication-internet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

class TNetBase;

#define MK_CHAMPS_TypeNetInternetRelationEvenementPublic(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)              \
  CHAMP(uint32_t, IdentInternetEvenement, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentPublic, &TypeInfo_Cardinal, Main)            \
  CHAMP(TypeGenreInternetPublic, GenrePublic, &TypeInfo_TypeGenreInternetPublic, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInternetRelationEvenementPublic, 13);

// Grades product below 12: the same layout.
using TypeNetInternetRelationEvenementPublicVLMAvant12_0_0 = TypeNetInternetRelationEvenementPublic;

class TNetInternetRelationEvenementPublic
    : public TNetXiTrvType<TypeInternetRelationEvenementPublic, TypeNetInternetRelationEvenementPublic,
                           &TypeInfo_TypeNetInternetRelationEvenementPublic> {
  MK_CLASSE(TNetInternetRelationEvenementPublic);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementPublic& ANet,
                          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInternetRelationEvenementPublic& AArticle,
                        TypeNetInternetRelationEvenementPublic& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// An inspector's ident goes through "AgentVlmEnInspecteurPedagogique", a
// staff member's through "AgentVlmEnPersonnel", before the lookup: an ident
// without translation becomes 0, reported as a missing addressee.
class TNetInternetRelationEvenementPublicVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationEvenementPublic,
                                 TypeNetInternetRelationEvenementPublicVLMAvant12_0_0,
                                 &TypeInfo_TypeNetInternetRelationEvenementPublic> {
  MK_CLASSE(TNetInternetRelationEvenementPublicVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementPublicVLMAvant12_0_0& ANet,
                          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurInternetRelationEvenementPublic {
 public:
  // Stored from 20.0.0.0 in the integrated base and the timetable product,
  // from 11.0.0.0 in the grades product (below 12 with the older class),
  // in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
