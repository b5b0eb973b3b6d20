#pragma once
// The class-council presidents of old timetable bases
// (PRESIDENTCONSEILQELAVANTTARVIK, in the base's main file), below 20 only.
// The table has no in-memory table any more: each stored president becomes
// a staff member through the converter "C_Cvt_PresidentConseilQELAvantTarvik"
// (storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h), which also
// convokes him, once the base is read, to the councils of the old courses
// that named him. Nothing is inserted and nothing is ever written.
// Layouts: storage/meetings/format-participants-conseils.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "storage/common/ChampsStockes.h"
#include "storage/meetings/NetTableTrv_AutreParticipantConseil.h"

// Timetable product from 16 to below 20 (each text counts 4): the
// participants' layout.
#define MK_CHAMPS_TypeNetPresidentConseilQELAvantTARVIK(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)            \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)     \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                   \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                \
  CHAMP(Chaine, Fonction, &TypeInfo_String, Main)              \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetPresidentConseilQELAvantTARVIK, 24);

// Timetable product below 16, 603 bytes: the participants' record without
// the function.
#define MK_CHAMPS_TypeNetPresidentConseilQELAvant1600(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)               \
  CHAMP(TypeChaineCourte30, Prenom, &TypeInfo_TypeChaineCourte30, Main)            \
  CHAMP(TypeChaineCourte32, Adresse1, &TypeInfo_TypeChaineCourte32, Main)          \
  CHAMP(TypeChaineCourte32, Adresse2, &TypeInfo_TypeChaineCourte32, Main)          \
  CHAMP(TypeChaineCourte32, Adresse3, &TypeInfo_TypeChaineCourte32, Main)          \
  CHAMP(TypeChaineCourte32, Adresse4, &TypeInfo_TypeChaineCourte32, Main)          \
  CHAMP(TypeChaineCourte5, CodePostal, &TypeInfo_TypeChaineCourte5, Main)          \
  CHAMP(uint32_t, IdentVille, &TypeInfo_Cardinal, Main)                            \
  CHAMP(uint32_t, IdentPays, &TypeInfo_Cardinal, Main)                             \
  CHAMP(TypeChaineCourte50, EMail, &TypeInfo_TypeChaineCourte50, Main)             \
  CHAMP(TypeChaineCourte20, Telephone, &TypeInfo_TypeChaineCourte20, Main)         \
  CHAMP(TypeChaineCourte20, TelephonePortable, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(Boolean, AvecSMS, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPresidentConseilQELAvant1600, 603);

// Below 16: as the participants' format, without function, and a refusal
// of the coordinates service propagates (the reading of the base stops).
class TNetPresidentConseilQELAvant1600
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetPresidentConseilQELAvant1600,
                                 &TypeInfo_TypeNetPresidentConseilQELAvant1600> {
  MK_CLASSE(TNetPresidentConseilQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPresidentConseilQELAvant1600& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 16 to below 20: the civility and the coordinates translated (not
// required), then the president converted with his stored function.
class TNetPresidentConseilQELAvantTARVIK
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetPresidentConseilQELAvantTARVIK,
                                 &TypeInfo_TypeNetPresidentConseilQELAvantTARVIK> {
  MK_CLASSE(TNetPresidentConseilQELAvantTARVIK);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPresidentConseilQELAvantTARVIK& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurPresidentConseilQELAvantTarvik {
 public:
  // Timetable bases below 20 only (below 16, below 20), in the base's main
  // file, with the converter registered (post-read step included) unless
  // the dictionary holds it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
