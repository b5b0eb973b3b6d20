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
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

class TNetBase;

// Current record, 57 bytes as stored (the text counts 4).
struct TypeNetSessionConseil {
  uint32_t Ident;
  Chaine Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAQeL;
  uint32_t PlacesParSequence;
  uint32_t DureeParJour;
  uint32_t JoursDansSession;
  uint32_t PlacesDansSession;
  uint32_t DureeParDefaut;
  uint32_t IdentPeriodeNotation;
  uint32_t NbMaxConseils;
  Boolean ProfsObligatoiresSurAjoutConseil;
};
MK_TYPEINFO_RECORD(TypeNetSessionConseil, MK_CHAMP(TypeNetSessionConseil, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetSessionConseil, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionConseil, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionConseil, PlaceRelativeAQeL, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, PlacesParSequence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, DureeParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, JoursDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, PlacesDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, DureeParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, NbMaxConseils, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseil, ProfsObligatoiresSurAjoutConseil, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetSessionConseil) == 57);

#pragma pack(push, 1)
// Timetable product below 20, 94 bytes.
struct TypeNetSessionConseilQELAvantTarvik {
  uint32_t Ident;
  TypeChaineCourte20 Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAQeL;
  uint32_t PlacesParSequence;
  uint32_t DureeParJour;
  uint32_t JoursDansSession;
  uint32_t PlacesDansSession;
  uint32_t DureeParDefaut;
  uint32_t IdentPeriodeNotation;
  uint32_t NbMaxConseils;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetSessionConseilQELAvantTarvik) == 94 &&
              offsetof(TypeNetSessionConseilQELAvantTarvik, DateDebut) == 46 &&
              offsetof(TypeNetSessionConseilQELAvantTarvik, NbMaxConseils) == 90);
MK_TYPEINFO_RECORD(TypeNetSessionConseilQELAvantTarvik,
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, Libelle, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, DateDebut, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, DateFin, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, PlaceRelativeAQeL, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, PlacesParSequence, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, DureeParJour, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, JoursDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, PlacesDansSession, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, DureeParDefaut, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, IdentPeriodeNotation, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetSessionConseilQELAvantTarvik, NbMaxConseils, &TypeInfo_Cardinal));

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
