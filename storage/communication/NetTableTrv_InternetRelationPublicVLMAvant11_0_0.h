#pragma once
// The publics of the web news and events in bases below 11, which kept
// them in five relation tables of their own:
//   INTERNETRELATIONCLASSEINFOSDIVERSES ".IRC" and
//   INTERNETRELATIONGROUPEINFOSDIVERSES ".IRG" (any product kind): the
//   classes and groups a news item is published to;
//   INTERNETRELATIONEVENEMENTCLASSEVLMAVANTTARVIK ".IEC",
//   INTERNETRELATIONEVENEMENTGROUPEVLMAVANTTARVIK ".IEG" and
//   INTERNETRELATIONEVENEMENTPROFESSEURVLMAVANTTARVIK ".IEP" (grades product
//   only): the classes, groups and teachers an event is published to.
// Each row read becomes a public added through the web publication
// services; the tables have no in-memory table and are never written.
// Layouts: storage/structure/format-relations-anciennes-vlm.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/communication/TableTrv_InternetRelationActualitePublic.h"
#include "tables/communication/TableTrv_InternetRelationEvenementPublic.h"

class TNetBase;

// Aligned records of 12 bytes read raw.
#define MK_CHAMPS_TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentInternetInfosDiverses, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0, 12);
#define MK_CHAMPS_TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                          \
  CHAMP(uint32_t, IdentInternetInfosDiverses, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0, 12);
#define MK_CHAMPS_TypeNetInternetRelationEvenementClasseVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentInternetEvenement, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetInternetRelationEvenementClasseVLMAvant11_0_0, 12);
#define MK_CHAMPS_TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentInternetEvenement, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0, 12);
#define MK_CHAMPS_TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentInternetEvenement, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0, 12);
static_assert(sizeof(TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0, IdentClasse) == 8);
static_assert(sizeof(TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0, IdentInternetInfosDiverses) == 8);
static_assert(sizeof(TypeNetInternetRelationEvenementClasseVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetInternetRelationEvenementClasseVLMAvant11_0_0, IdentClasse) == 8);
static_assert(sizeof(TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0, IdentGroupe) == 8);
static_assert(sizeof(TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0) == 12 &&
              offsetof(TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0, IdentProfesseur) == 8);

// Both references are required (reported, 0 when missing). The news-item
// forms add the public only when both are known; the event forms always
// call the service. The service's errors are swallowed for the news items
// and the classes of events, and end the reading of the base file for the
// groups and teachers of events. The scratch row is never inserted.
class TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationActualitePublic,
                                 TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRelationClasseInfosDiversesVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationClasseInfosDiversesVLMAvant11_0_0& ANet,
                          TypeInternetRelationActualitePublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationActualitePublic,
                                 TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationGroupeInfosDiversesVLMAvant11_0_0& ANet,
                          TypeInternetRelationActualitePublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetInternetRelationEvenementClasseVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationEvenementPublic,
                                 TypeNetInternetRelationEvenementClasseVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationEvenementClasseVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRelationEvenementClasseVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementClasseVLMAvant11_0_0& ANet,
                          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetInternetRelationEvenementGroupeVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationEvenementPublic,
                                 TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRelationEvenementGroupeVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementGroupeVLMAvant11_0_0& ANet,
                          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetInternetRelationEvenementProfesseurVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInternetRelationEvenementPublic,
                                 TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0> {
  MK_CLASSE(TNetInternetRelationEvenementProfesseurVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInternetRelationEvenementProfesseurVLMAvant11_0_0& ANet,
                          TypeInternetRelationEvenementPublic& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Any product kind below 11.
class TInstanciateurInternetRelationClasseInfosDiversesVLMAvant11_0_0 {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurInternetRelationGroupeInfosDiversesVLMAvant11_0_0 {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
// The grades product below 11.
class TInstanciateurInternetRelationEvenementClasseVlmAvantTarvik {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurInternetRelationEvenementGroupeVlmAvantTarvik {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
class TInstanciateurInternetRelationEvenementProfesseurVlmAvantTarvik {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
