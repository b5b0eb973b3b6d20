#pragma once
// Stored form of the forecast services (SERVICEPREVISIONNEL, in the base's
// main file). Forecast services form a two-level tree: a parent points to
// itself, a child to its parent. While a whole base is read every service
// is loaded as a parent of itself (the timetable product below 16: on every
// creation read); the after-read step then points each parent to its own
// row. The timetable product below 16 stored "no discipline" as the
// discipline with an empty name.
// Layouts and examples: storage/marks/format-services.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

class TNetBase;

// Current, 65 bytes.
#define MK_CHAMPS_TypeNetServicePrevisionnel(CHAMP)                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)              \
  CHAMP(Boolean, EstPere, &TypeInfo_Boolean, Ecriture)              \
  CHAMP(Boolean, EstRegroupement, &TypeInfo_Boolean, Ecriture)      \
  CHAMP(Boolean, Desactive, &TypeInfo_Boolean, Ecriture)            \
  CHAMP(uint32_t, NombreDeFils, &TypeInfo_Cardinal, Ecriture)       \
  CHAMP(uint32_t, IdentAlignementMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentClassePrev, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentServicePere, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Ecriture)           \
  CHAMP(TypeDuree, DureeClasse, &TypeInfo_TypeDuree, Main)          \
  CHAMP(TypeDuree, DureeDedoublee, &TypeInfo_TypeDuree, Main)       \
  CHAMP(TypeDuree, DureeReduite, &TypeInfo_TypeDuree, Main)         \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)           \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Ecriture)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServicePrevisionnel, 65);
// Timetable product below 16, 73 bytes.
#define MK_CHAMPS_TypeNetServicePrevisionnelQELAvant1600(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                  \
  CHAMP(Boolean, EstPere, &TypeInfo_Boolean, Main)                  \
  CHAMP(Boolean, EstRegroupement, &TypeInfo_Boolean, Main)          \
  CHAMP(Boolean, Desactive, &TypeInfo_Boolean, Main)                \
  CHAMP(uint32_t, NombreDeFils, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentAlignementMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, NombreDeGroupes, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentClassePrev, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentModalite, &TypeInfo_Cardinal, Main)          \
  CHAMP(uint32_t, IdentServicePere, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, Effectif, &TypeInfo_Cardinal, Main)               \
  CHAMP(TypeDuree, DureeClasse, &TypeInfo_TypeDuree, Main)          \
  CHAMP(TypeDuree, DureeDedoublee, &TypeInfo_TypeDuree, Main)       \
  CHAMP(TypeDuree, DureeReduite, &TypeInfo_TypeDuree, Main)         \
  CHAMP(uint32_t, IdentPonderation, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint8_t, ModaliteDElection, &TypeInfo_Byte, Main)           \
  CHAMP(Boolean, CreationManuelle, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetServicePrevisionnelQELAvant1600, 73);

// What both forecast-service formats share: after a parent is read it is
// made to point to its own row (the table's modify operation).
// TParent is the current (read-write) or older (read-only) generic mapping.
template <class TParent>
class TNetServicePrevisionnel_Base : public TParent {
 public:
  using TParent::TParent;
  bool LitArticleParArticle() const override { return true; }
  void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle) override;
};

// References: alignment subject, discipline, weighting and parent optional;
// forecast class and subject required. An unknown election modality is
// reported and read as SansModalite.
class TNetServicePrevisionnel
    : public TNetServicePrevisionnel_Base<TNetXiTrvType<TypeServicePrevisionnel, TypeNetServicePrevisionnel,
                                                        &TypeInfo_TypeNetServicePrevisionnel>> {
  MK_CLASSE(TNetServicePrevisionnel);

 public:
  using TNetServicePrevisionnel_Base::TNetServicePrevisionnel_Base;
  void ConvertirDepuisNet(const TypeNetServicePrevisionnel& ANet, TypeServicePrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeServicePrevisionnel& AArticle, TypeNetServicePrevisionnel& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Read only: the discipline is required, and the discipline with an empty
// name reads as none; NombreDeGroupes and IdentModalite are dropped.
class TNetServicePrevisionnelQELAvant1600
    : public TNetServicePrevisionnel_Base<TNetXiTrvTypeAncien<TypeServicePrevisionnel,
                                                              TypeNetServicePrevisionnelQELAvant1600,
                                                              &TypeInfo_TypeNetServicePrevisionnelQELAvant1600>> {
  MK_CLASSE(TNetServicePrevisionnelQELAvant1600);

 public:
  using TNetServicePrevisionnel_Base::TNetServicePrevisionnel_Base;
  void ConvertirDepuisNet(const TypeNetServicePrevisionnelQELAvant1600& ANet, TypeServicePrevisionnel& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurServicePrevisionnel {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base and the
  // grades product, in every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
