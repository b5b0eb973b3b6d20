#pragma once
// Stored form of the pupils' recruitment zones (ZONE, file ".ZON"). The
// current record is written field by field; every base below 20 kept a raw
// record with a short string; the grades product kept, below 12, a record
// without origin and, below 11, one with a single-byte label (with a display
// order in the teachers' grade book). The formats without origin give the
// predefined zones their origin from their label. The six predefined zones
// are found, adopted or created once the table is read. A deletion command
// carries no row data: no format converts anything for it.
// Layouts: storage/timetable/format-salles-sites-zones.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Zone.h"

class TNetBase;

// The single-byte label of the grades product below 11: a length byte and
// 23 characters of the system code page (24 bytes).
using TypeLibelleZoneVLM = TypeChaineCourteNAnsi<23>;
static_assert(sizeof(TypeLibelleZoneVLM) == 24);
inline constexpr TChampTypeInfo TypeLibelleZoneVLM_ChampsTypeInfo[] = {
    MK_CHAMP(TypeLibelleZoneVLM, FLongueur, &TypeInfo_Byte),
    MK_CHAMP(TypeLibelleZoneVLM, FCaracteres, &TypeInfo_CaracteresAnsi23)};
inline constexpr TTypeInfo TypeInfo_TypeLibelleZoneVLM =
    TypeInfoRecord<TypeLibelleZoneVLM>(u"TypeLibelleZoneVLM", TypeLibelleZoneVLM_ChampsTypeInfo);

// Current record, 9 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetZone(CHAMP)                                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                            \
  CHAMP(TypeOrigineCreationZone, OrigineCreation, &TypeInfo_TypeOrigineCreationZone, Ecriture) \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetZone, 9);

// Every product below 20, 47 bytes.
#define MK_CHAMPS_TypeNetZoneTrvAvant20_0_0(CHAMP)                                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                        \
  CHAMP(TypeOrigineCreationZone, OrigineCreation, &TypeInfo_TypeOrigineCreationZone, Main) \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetZoneTrvAvant20_0_0, 47);
// Grades product below 12, 46 bytes.
#define MK_CHAMPS_TypeNetZoneVLMAvant12_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetZoneVLMAvant12_0_0, 46);
// Grades product below 11 (aligned, read raw), 28 bytes.
#define MK_CHAMPS_TypeNetZoneVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main) \
  CHAMP(TypeLibelleZoneVLM, Libelle, &TypeInfo_TypeLibelleZoneVLM, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetZoneVLMAvant11_0_0, 28);
// Teachers' grade book below 11 (aligned, read raw), 32 bytes.
#define MK_CHAMPS_TypeNetZoneTessarinVLMAvant11_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)         \
  CHAMP(uint32_t, Ordre, &TypeInfo_Cardinal, Main)         \
  CHAMP(TypeLibelleZoneVLM, Libelle, &TypeInfo_TypeLibelleZoneVLM, Main)
MK_ENREGISTREMENT_STOCKE_BRUT(TypeNetZoneTessarinVLMAvant11_0_0, 32);
static_assert(sizeof(TypeNetZoneVLMAvant11_0_0) == 28 && offsetof(TypeNetZoneVLMAvant11_0_0, Libelle) == 4);
static_assert(sizeof(TypeNetZoneTessarinVLMAvant11_0_0) == 32 &&
              offsetof(TypeNetZoneTessarinVLMAvant11_0_0, Ordre) == 4 &&
              offsetof(TypeNetZoneTessarinVLMAvant11_0_0, Libelle) == 8);

namespace NetTableTrv_Zone {

// The origin an older stored label stands for, compared without regard to
// case with the fixed labels "PR Académie", "Étranger", "PU Académie", "PU
// Hors Académie", "PU Hors Secteur" and "PU Secteur"; OCZ_Utilisateur for
// any other label.
TypeOrigineCreationZone OrigineCreationDeLibelle(const Chaine& ALibelle);

}  // namespace NetTableTrv_Zone

// Ident, origin and label copied both ways; Ordre is not stored (0 when
// read). A stored origin the enumeration lacks reads as a user's zone, with
// an error.
class TNetZone : public TNetXiTrvType<TypeZone, TypeNetZone, &TypeInfo_TypeNetZone> {
  MK_CLASSE(TNetZone);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetZone& ANet, TypeZone& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeZone& AArticle, TypeNetZone& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// The origin and the label from its short string.
class TNetZoneTrvAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeZone, TypeNetZoneTrvAvant20_0_0, &TypeInfo_TypeNetZoneTrvAvant20_0_0> {
  MK_CLASSE(TNetZoneTrvAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetZoneTrvAvant20_0_0& ANet, TypeZone& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The three formats without origin: the label, and the origin it stands for.
class TNetZoneVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeZone, TypeNetZoneVLMAvant12_0_0, &TypeInfo_TypeNetZoneVLMAvant12_0_0> {
  MK_CLASSE(TNetZoneVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetZoneVLMAvant12_0_0& ANet, TypeZone& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TNetZoneVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeZone, TypeNetZoneVLMAvant11_0_0, &TypeInfo_TypeNetZoneVLMAvant11_0_0> {
  MK_CLASSE(TNetZoneVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetZoneVLMAvant11_0_0& ANet, TypeZone& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// The stored display order is read and not kept (0).
class TNetZoneTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeZone, TypeNetZoneTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetZoneTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetZoneTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetZoneTessarinVLMAvant11_0_0& ANet, TypeZone& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The six predefined zones, in this order: PR Académie, Étranger, PU
// Secteur, PU Hors Secteur, PU Académie, PU Hors Académie (translated
// labels). A zone of that origin is kept as it is; otherwise the zone of
// that label, or one created through the zones' service (outside
// server-copy mode, failures swallowed), is given the origin directly in
// the table, even in server-copy mode.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxZone);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesPredefinis(bool AServeur) override;

 private:
  void InitialiserZone(bool AServeur, const Chaine& ALibelle, TypeOrigineCreationZone AOrigine);
};

class TInstanciateurZone {
 public:
  // ZONE (".ZON"), stored from 20.0.0.0 in the integrated base, from
  // 16.0.0.0 in the timetable product and in every version of the others.
  // The grades product below 11 (grade book or not) and below 12, then
  // every base below 20, read their older records. Declares the default-row
  // manager whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
