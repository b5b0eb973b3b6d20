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

// The twelve display flags, in the order of the in-memory record.
#define MK_CHAMPS_TypeNetServiceAffichage(CHAMP)                                \
  CHAMP(Boolean, AfficherSurMatiere, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherSousMatiere, &TypeInfo_Boolean, Copie)                 \
  CHAMP(Boolean, AfficherMoyenneSousMatiere, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, AfficherProfResponsable, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficherProfSousMatiere, &TypeInfo_Boolean, Copie)             \
  CHAMP(Boolean, AfficherToutProfSurLigneResponsable, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, AfficherMatiereProfSurMemeLigne, &TypeInfo_Boolean, Copie)     \
  CHAMP(Boolean, AfficherMatiereSousService, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, AvecMoyenneMatiere, &TypeInfo_Boolean, Copie)                  \
  CHAMP(Boolean, AfficherMoyenneRegroupement, &TypeInfo_Boolean, Copie)         \
  CHAMP(Boolean, AppreciationParSousService, &TypeInfo_Boolean, Copie)          \
  CHAMP(Boolean, Facultatif, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceAffichage, 12);
// The Cardinal fields shared by every format, from IdentServicePere on; the
// link to the administrative subject is no longer kept.
#define MK_CHAMPS_TypeNetServiceIdents(CHAMP)                           \
  CHAMP(uint32_t, IdentServicePere, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentServiceRattachement, &TypeInfo_Cardinal, Copie)  \
  CHAMP(uint32_t, IdentSurMatiere, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, IdentClasse, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentGroupe, &TypeInfo_Cardinal, Main)                \
  CHAMP(uint32_t, IdentRelationMatiereMEFGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, OrdreRegroupement, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint32_t, OrdreDansRegroupement, &TypeInfo_Cardinal, Copie)     \
  CHAMP(uint32_t, OrdreDansReleve, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, VolumeHoraire, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceIdents, 48);
// The fields of the records from 11 on, up to the co-teaching flag.
#define MK_CHAMPS_NET_SERVICE_DEBUT(CHAMP)                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                  \
  CHAMP(Boolean, EstService, &TypeInfo_Boolean, Main)                                \
  CHAMP(TypeNetServiceAffichage, Affichage, &TypeInfo_TypeNetServiceAffichage, Main) \
  CHAMP(Boolean, EstPersonnalise, &TypeInfo_Boolean, Copie)                          \
  CHAMP(TypeNetServiceIdents, Idents, &TypeInfo_TypeNetServiceIdents, Main)          \
  CHAMP(Boolean, EstEnCoEnseignement, &TypeInfo_Boolean, Copie)
// Grades product 11 to 19, 68 bytes.
#define MK_CHAMPS_TypeNetServiceVLMAvantTarvik(CHAMP) \
  MK_CHAMPS_NET_SERVICE_DEBUT(CHAMP)                  \
  CHAMP(Boolean, VisibleDansReleve, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceVLMAvantTarvik, 68);
// Current, 69 bytes.
#define MK_CHAMPS_TypeNetService(CHAMP)                             \
  MK_CHAMPS_NET_SERVICE_DEBUT(CHAMP)                                \
  CHAMP(Boolean, EstIssuDeCoEnseignement, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, VisibleDansReleve, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetService, 69);
// Grades product below 11, an aligned record of 72 bytes read raw; the
// grade book's deletion flag means nothing to a plain grades base.
#define MK_CHAMPS_TypeNetServiceVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                  \
  CHAMP(Boolean, EstService, &TypeInfo_Boolean, Main)                                \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Aucune)                       \
  CHAMP(TypeNetServiceAffichage, Affichage, &TypeInfo_TypeNetServiceAffichage, Main) \
  CHAMP(Boolean, EstPersonnalise, &TypeInfo_Boolean, Copie)                          \
  CHAMP(uint8_t, Bourrage1, &TypeInfo_Byte, Aucune)                                  \
  CHAMP(TypeNetServiceIdents, Idents, &TypeInfo_TypeNetServiceIdents, Main)          \
  CHAMP(Boolean, EstEnCoEnseignement, &TypeInfo_Boolean, Copie)                      \
  CHAMP(Boolean, VisibleDansReleve, &TypeInfo_Boolean, Copie)                        \
  CHAMP(uint8_t[2], Bourrage2, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceVLMAvant11_0_0, 72);
// Grade-book bases below 11, an aligned record of 76 bytes read raw; the
// co-teacher is not read.
#define MK_CHAMPS_TypeNetServiceTessarinVLMAvant11_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                  \
  CHAMP(Boolean, EstService, &TypeInfo_Boolean, Main)                                \
  CHAMP(Boolean, SuppressionClient, &TypeInfo_Boolean, Main)                         \
  CHAMP(TypeNetServiceAffichage, Affichage, &TypeInfo_TypeNetServiceAffichage, Main) \
  CHAMP(Boolean, Visible, &TypeInfo_Boolean, Copie)                                  \
  CHAMP(Boolean, EstPersonnalise, &TypeInfo_Boolean, Copie)                          \
  CHAMP(TypeNetServiceIdents, Idents, &TypeInfo_TypeNetServiceIdents, Main)          \
  CHAMP(uint32_t, IdentCoEnseignant, &TypeInfo_Cardinal, Aucune)                     \
  CHAMP(Boolean, EstEnCoEnseignement, &TypeInfo_Boolean, Copie)                      \
  CHAMP(Boolean, VisibleDansReleve, &TypeInfo_Boolean, Copie)                        \
  CHAMP(uint8_t[2], Bourrage, &TypeInfo_Octets2, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServiceTessarinVLMAvant11_0_0, 76);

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
  void ConvertirVersNet(const TypeService& AArticle, TypeNetService& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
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
class TNetServiceTessarinVLMAvant11_0_0 : public TNetXiTrvTypeAncien<TypeService, TypeNetServiceTessarinVLMAvant11_0_0,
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
