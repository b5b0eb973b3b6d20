#pragma once
// Stored form of the class council sessions (SESSIONCONSEIL, in the base's
// single file). The current record is written field by field; the timetable
// product below 20 kept a record with a short-string label and no
// teachers-required flag, read only. A session refers to its grading period
// (required) by IDENT. Layouts: storage/meetings/format-conseils-rencontres.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

class TNetBase;

// Current record, 57 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetSessionConseil(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)               \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                 \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie)         \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)           \
  CHAMP(uint32_t, PlaceRelativeAQeL, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, PlacesParSequence, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, DureeParJour, &TypeInfo_Cardinal, Copie)        \
  CHAMP(uint32_t, JoursDansSession, &TypeInfo_Cardinal, Copie)    \
  CHAMP(uint32_t, PlacesDansSession, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, DureeParDefaut, &TypeInfo_Cardinal, Copie)      \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, NbMaxConseils, &TypeInfo_Cardinal, Copie)       \
  CHAMP(Boolean, ProfsObligatoiresSurAjoutConseil, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSessionConseil, 57);

// Timetable product below 20, 94 bytes.
#define MK_CHAMPS_TypeNetSessionConseilQELAvantTarvik(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte20, Libelle, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(TDateTime, DateDebut, &TypeInfo_TDateTime, Copie)                \
  CHAMP(TDateTime, DateFin, &TypeInfo_TDateTime, Copie)                  \
  CHAMP(uint32_t, PlaceRelativeAQeL, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, PlacesParSequence, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, DureeParJour, &TypeInfo_Cardinal, Copie)               \
  CHAMP(uint32_t, JoursDansSession, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint32_t, PlacesDansSession, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, DureeParDefaut, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentPeriodeNotation, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, NbMaxConseils, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetSessionConseilQELAvantTarvik, 94);

class TNetSessionConseil
    : public TNetXiTrvType<TypeSessionConseil, TypeNetSessionConseil, &TypeInfo_TypeNetSessionConseil> {
  MK_CLASSE(TNetSessionConseil);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSessionConseil& ANet, TypeSessionConseil& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSessionConseil& AArticle, TypeNetSessionConseil& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetSessionConseilQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeSessionConseil, TypeNetSessionConseilQELAvantTarvik,
                                 &TypeInfo_TypeNetSessionConseilQELAvantTarvik> {
  MK_CLASSE(TNetSessionConseilQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetSessionConseilQELAvantTarvik& ANet, TypeSessionConseil& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurSessionConseil {
 public:
  // SESSIONCONSEIL in the single file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others;
  // the timetable product below 20 reads its older record.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
