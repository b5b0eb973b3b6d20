#pragma once
// Stored form of the summons to class councils (CONVOCATIONCONSEIL, in the
// base's main file only), 14 packed bytes: the council is a required
// reference, and so is the person summoned, in the table of its kind (the
// pupils, the guardians, or the staff for the president and the other
// staff). Old timetable bases named the kinds of participants otherwise;
// their teachers and other participants became staff members, found through
// the converter "C_Cvt_AutreParticipantConseilQELAvantTarvik".
// Layouts and examples: storage/forecast/format-conseils-avis-communications.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "platform/Boolean.h"
#include "storage/common/ChampsStockes.h"
#include "storage/meetings/NetTableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"

class TNetBase;

#pragma pack(push, 1)
#define MK_CHAMPS_TypeNetConvocationConseil(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)        \
  CHAMP(uint32_t, IdentConseil, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint8_t, GenreConvoque, &TypeInfo_Byte, Main)      \
  CHAMP(uint32_t, IdentConvoque, &TypeInfo_Cardinal, Main) \
  CHAMP(Boolean, EstObligatoire, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetConvocationConseil, 14);
// Timetable product below 20, the same bytes: the kind is a
// TypeGenreParticipantConseilQELAvantTarvik.
#define MK_CHAMPS_TypeNetConvocationConseilAvantTarvik(CHAMP) MK_CHAMPS_TypeNetConvocationConseil(CHAMP)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetConvocationConseilAvantTarvik, 14);
#pragma pack(pop)

// An unknown kind is reported and read as GCC_President, without person.
class TNetConvocationConseil
    : public TNetXiTrvType<TypeConvocationConseil, TypeNetConvocationConseil, &TypeInfo_TypeNetConvocationConseil> {
  MK_CLASSE(TNetConvocationConseil);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetConvocationConseil& ANet, TypeConvocationConseil& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeConvocationConseil& AArticle, TypeNetConvocationConseil& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Pupils and parents keep their kinds; every other participant becomes
// other staff, the staff member the converter recorded (none without it).
class TNetConvocationConseilQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeConvocationConseil, TypeNetConvocationConseilAvantTarvik,
                                 &TypeInfo_TypeNetConvocationConseilAvantTarvik> {
  MK_CLASSE(TNetConvocationConseilQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetConvocationConseilAvantTarvik& ANet, TypeConvocationConseil& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurConvocationConseil {
 public:
  // Registered in the base's main file, stored from 20.0.0.0 in the
  // integrated base and the grades product, in every version of the others;
  // the timetable product below 20 reads its older kinds.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
