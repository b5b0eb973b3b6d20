#pragma once
// Stored form of the teaching services (SERVICE, file ".SER"): a subject
// service refers to a subject, a sub-service to a sub-subject and to its
// parent service by ident. The current record is 69 packed bytes; the
// grades product below 20 kept no "from co-teaching" flag (worked out while
// reading), and below 11 wrote aligned records, with a grade-book variant
// that keeps the visibility and reports the rows the grade book deleted.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/marks/TableTrv_Service.h"

class TBaseXiTrv;
class TNetBase;

#pragma pack(push, 1)
// The twelve display flags, in the order of the in-memory record.
struct TypeNetServiceAffichage {
  Boolean AfficherSurMatiere;
  Boolean AfficherSousMatiere;
  Boolean AfficherMoyenneSousMatiere;
  Boolean AfficherProfResponsable;
  Boolean AfficherProfSousMatiere;
  Boolean AfficherToutProfSurLigneResponsable;
  Boolean AfficherMatiereProfSurMemeLigne;
  Boolean AfficherMatiereSousService;
  Boolean AvecMoyenneMatiere;
  Boolean AfficherMoyenneRegroupement;
  Boolean AppreciationParSousService;
  Boolean Facultatif;
};
// The Cardinal fields shared by every format, from IdentServicePere on.
#define MK_CHAMPS_TypeNetServiceIdents(CHAMP)                           \
  CHAMP(uint32_t, IdentServicePere, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentServiceRattachement, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentSurMatiere, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentRelationMatiereMEFGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, OrdreRegroupement, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, OrdreDansRegroupement, &TypeInfo_Cardinal, Main)      \
  CHAMP(uint32_t, OrdreDansReleve, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, VolumeHoraire, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceIdents, 48);
// Current, 69 bytes.
struct TypeNetService {
  uint32_t Ident;
  Boolean EstService;
  TypeNetServiceAffichage Affichage;
  Boolean EstPersonnalise;
  TypeNetServiceIdents Idents;
  Boolean EstEnCoEnseignement;
  Boolean EstIssuDeCoEnseignement;
  Boolean VisibleDansReleve;
};
// Grades product 11 to 19, 68 bytes.
struct TypeNetServiceVLMAvantTarvik {
  uint32_t Ident;
  Boolean EstService;
  TypeNetServiceAffichage Affichage;
  Boolean EstPersonnalise;
  TypeNetServiceIdents Idents;
  Boolean EstEnCoEnseignement;
  Boolean VisibleDansReleve;
};
// Grades product below 11, an aligned record of 72 bytes read raw.
struct TypeNetServiceVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean EstService;
  Boolean SuppressionClient;
  TypeNetServiceAffichage Affichage;
  Boolean EstPersonnalise;
  uint8_t Bourrage1;
  TypeNetServiceIdents Idents;
  Boolean EstEnCoEnseignement;
  Boolean VisibleDansReleve;
  uint8_t Bourrage2[2];
};
// Grade-book bases below 11, an aligned record of 76 bytes read raw.
struct TypeNetServiceTessarinVLMAvant11_0_0 {
  uint32_t Ident;
  Boolean EstService;
  Boolean SuppressionClient;
  TypeNetServiceAffichage Affichage;
  Boolean Visible;
  Boolean EstPersonnalise;
  TypeNetServiceIdents Idents;
  uint32_t IdentCoEnseignant;
  Boolean EstEnCoEnseignement;
  Boolean VisibleDansReleve;
  uint8_t Bourrage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetServiceAffichage) == 12 && sizeof(TypeNetServiceIdents) == 48);
static_assert(sizeof(TypeNetService) == 69 && offsetof(TypeNetService, EstPersonnalise) == 17 &&
              offsetof(TypeNetService, Idents) == 18 && offsetof(TypeNetService, EstEnCoEnseignement) == 66);
static_assert(sizeof(TypeNetServiceVLMAvantTarvik) == 68 &&
              offsetof(TypeNetServiceVLMAvantTarvik, VisibleDansReleve) == 67);
static_assert(sizeof(TypeNetServiceVLMAvant11_0_0) == 72 &&
              offsetof(TypeNetServiceVLMAvant11_0_0, Affichage) == 6 &&
              offsetof(TypeNetServiceVLMAvant11_0_0, EstPersonnalise) == 18 &&
              offsetof(TypeNetServiceVLMAvant11_0_0, Idents) == 20 &&
              offsetof(TypeNetServiceVLMAvant11_0_0, EstEnCoEnseignement) == 68);
static_assert(sizeof(TypeNetServiceTessarinVLMAvant11_0_0) == 76 &&
              offsetof(TypeNetServiceTessarinVLMAvant11_0_0, Visible) == 18 &&
              offsetof(TypeNetServiceTessarinVLMAvant11_0_0, Idents) == 20 &&
              offsetof(TypeNetServiceTessarinVLMAvant11_0_0, IdentCoEnseignant) == 68 &&
              offsetof(TypeNetServiceTessarinVLMAvant11_0_0, EstEnCoEnseignement) == 72);

#define MK_NETSERVICE_AFFICHAGE(T)                                                  \
  MK_CHAMP(T, AfficherSurMatiere, &TypeInfo_Boolean),                               \
      MK_CHAMP(T, AfficherSousMatiere, &TypeInfo_Boolean),                          \
      MK_CHAMP(T, AfficherMoyenneSousMatiere, &TypeInfo_Boolean),                   \
      MK_CHAMP(T, AfficherProfResponsable, &TypeInfo_Boolean),                      \
      MK_CHAMP(T, AfficherProfSousMatiere, &TypeInfo_Boolean),                      \
      MK_CHAMP(T, AfficherToutProfSurLigneResponsable, &TypeInfo_Boolean),          \
      MK_CHAMP(T, AfficherMatiereProfSurMemeLigne, &TypeInfo_Boolean),              \
      MK_CHAMP(T, AfficherMatiereSousService, &TypeInfo_Boolean),                   \
      MK_CHAMP(T, AvecMoyenneMatiere, &TypeInfo_Boolean),                           \
      MK_CHAMP(T, AfficherMoyenneRegroupement, &TypeInfo_Boolean),                  \
      MK_CHAMP(T, AppreciationParSousService, &TypeInfo_Boolean), MK_CHAMP(T, Facultatif, &TypeInfo_Boolean)
MK_TYPEINFO_RECORD(TypeNetServiceAffichage, MK_NETSERVICE_AFFICHAGE(TypeNetServiceAffichage));
#undef MK_NETSERVICE_AFFICHAGE
MK_TYPEINFO_RECORD(TypeNetService, MK_CHAMP(TypeNetService, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetService, EstService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetService, Affichage, &TypeInfo_TypeNetServiceAffichage),
                   MK_CHAMP(TypeNetService, EstPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetService, Idents, &TypeInfo_TypeNetServiceIdents),
                   MK_CHAMP(TypeNetService, EstEnCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetService, EstIssuDeCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetService, VisibleDansReleve, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetServiceVLMAvantTarvik, MK_CHAMP(TypeNetServiceVLMAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, EstService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, Affichage, &TypeInfo_TypeNetServiceAffichage),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, EstPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, Idents, &TypeInfo_TypeNetServiceIdents),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, EstEnCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvantTarvik, VisibleDansReleve, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetServiceVLMAvant11_0_0, MK_CHAMP(TypeNetServiceVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, EstService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, Affichage, &TypeInfo_TypeNetServiceAffichage),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, EstPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, Bourrage1, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, Idents, &TypeInfo_TypeNetServiceIdents),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, EstEnCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, VisibleDansReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceVLMAvant11_0_0, Bourrage2, &TypeInfo_Octets2));
MK_TYPEINFO_RECORD(TypeNetServiceTessarinVLMAvant11_0_0,
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, EstService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, SuppressionClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, Affichage, &TypeInfo_TypeNetServiceAffichage),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, Visible, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, EstPersonnalise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, Idents, &TypeInfo_TypeNetServiceIdents),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, IdentCoEnseignant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, EstEnCoEnseignement, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, VisibleDansReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetServiceTessarinVLMAvant11_0_0, Bourrage, &TypeInfo_Octets2));

namespace NetTableTrv_Service {
// Whether a service read from an older record comes from co-teaching: never
// for a subject service; for a sub-service, when its parent (by ident) is
// co-taught and the sub-subject bears exactly the label (case counts) of
// the parent's subject. A parent, sub-subject or subject that is absent
// gives false: the row is still loaded.
bool EstIssuDeCoEnseignement(const TypeService& AService, TBaseXiTrv* ABase);
}  // namespace NetTableTrv_Service

// References: the subject grouping (optional), the subject (required; a
// sub-subject for a sub-service), the teacher (required), the class and the
// group (each required when the other is 0). The parent and attachment
// services stay idents. A deletion command converts nothing, either way.
class TNetService : public TNetXiTrvType<TypeService, TypeNetService, &TypeInfo_TypeNetService> {
  MK_CLASSE(TNetService);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetService& ANet, TypeService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeService& AArticle, TypeNetService& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetServiceVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeService, TypeNetServiceVLMAvantTarvik, &TypeInfo_TypeNetServiceVLMAvantTarvik> {
  MK_CLASSE(TNetServiceVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetServiceVLMAvantTarvik& ANet, TypeService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// SuppressionClient is ignored by a plain grades base.
class TNetServiceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeService, TypeNetServiceVLMAvant11_0_0, &TypeInfo_TypeNetServiceVLMAvant11_0_0> {
  MK_CLASSE(TNetServiceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetServiceVLMAvant11_0_0& ANet, TypeService& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Keeps the stored visibility; a row the grade book deleted is reported to
// the base's grade-book deletions once read.
class TNetServiceTessarinVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeService, TypeNetServiceTessarinVLMAvant11_0_0,
                                 &TypeInfo_TypeNetServiceTessarinVLMAvant11_0_0> {
  MK_CLASSE(TNetServiceTessarinVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetServiceTessarinVLMAvant11_0_0& ANet, TypeService& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

class TInstanciateurService {
 public:
  // SERVICE, file ".SER", stored in every version of every product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
