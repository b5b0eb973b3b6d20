#pragma once
// The other participants of class councils of old timetable bases
// (AUTREPARTICIPANTCONSEIL, in the base's main file), below 20 only. The
// table has no in-memory table any more: each stored participant becomes a
// staff member through the converter "C_Cvt_AutreParticipantConseilQELAvantTarvik"
// (storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h), which the old
// formats of later tables read. Nothing is inserted and nothing is ever
// written. Layouts: storage/meetings/format-participants-conseils.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/ConvertisseurPersonnelConseilsQELAvantTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"

class TNetBase;

// What a participant's conversion works on: the record has no in-memory
// table, so its conversion fills nothing.
struct TypeParticipantConseilQELLu {
  uint32_t Ident;
};

// Timetable product from 16 to below 20 (each text counts 4).
#define MK_CHAMPS_TypeNetAutreParticipantConseilQELAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                    \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)            \
  CHAMP(Chaine, Nom, &TypeInfo_String, Main)                          \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Main)                       \
  CHAMP(Chaine, Fonction, &TypeInfo_String, Main)                     \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetAutreParticipantConseilQELAvantTarvik, 24);

// Timetable product below 16, 637 bytes.
#define MK_CHAMPS_TypeNetAutreParticipantConseilQELAvant16(CHAMP)                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)                         \
  CHAMP(TypeChaineCourte30, Nom, &TypeInfo_TypeChaineCourte30, Main)               \
  CHAMP(TypeChaineCourte30, Prenom, &TypeInfo_TypeChaineCourte30, Main)            \
  CHAMP(TypeChaineCourte16, Fonction, &TypeInfo_TypeChaineCourte16, Main)          \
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
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetAutreParticipantConseilQELAvant16, 637);

// Below 16: the civility (kept only when named), the town and the country
// translated; a coordinates row created unless the address is empty (a
// refusal of the coordinates service is swallowed); then the participant
// converted.
class TNetAutreParticipantConseilQELAvant1600
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetAutreParticipantConseilQELAvant16,
                                 &TypeInfo_TypeNetAutreParticipantConseilQELAvant16> {
  MK_CLASSE(TNetAutreParticipantConseilQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutreParticipantConseilQELAvant16& ANet, TypeParticipantConseilQELLu& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// From 16 to below 20: the civility and the coordinates translated (not
// required), then the participant converted.
class TNetAutreParticipantConseilQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeParticipantConseilQELLu, TypeNetAutreParticipantConseilQELAvantTarvik,
                                 &TypeInfo_TypeNetAutreParticipantConseilQELAvantTarvik> {
  MK_CLASSE(TNetAutreParticipantConseilQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetAutreParticipantConseilQELAvantTarvik& ANet,
                          TypeParticipantConseilQELLu& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurAutreParticipantConseilAvantTarvik {
 public:
  // Timetable bases below 20 only (below 16, below 20), in the base's main
  // file, with the converter registered unless the dictionary holds it.
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// The address of a participant's or a president's record below 16: both
// records keep the same address fields.
template <class TNet>
ConvertisseurPersonnelConseilsQELAvantTarvik::TypeAdresseParticipant AdresseParticipantQELAvant16(
    TBaseXiTrv* ABaseXiTrv, const TNet& ANet, IPtr<IResultat>& AErreur, TXiClientServeur_* ATableProprietaire) {
  ConvertisseurPersonnelConseilsQELAvantTarvik::TypeAdresseParticipant adresse =
      ConvertisseurPersonnelConseilsQELAvantTarvik::AdresseVilleEtPays(ABaseXiTrv, ANet.IdentVille, ANet.IdentPays,
                                                                       AErreur, ATableProprietaire);
  adresse.Adresse1 = TypeChaineCourte32(ANet.Adresse1).EnChaine();
  adresse.Adresse2 = TypeChaineCourte32(ANet.Adresse2).EnChaine();
  adresse.Adresse3 = TypeChaineCourte32(ANet.Adresse3).EnChaine();
  adresse.Adresse4 = TypeChaineCourte32(ANet.Adresse4).EnChaine();
  adresse.CodePostal = TypeChaineCourte5(ANet.CodePostal).EnChaine();
  adresse.EMail = TypeChaineCourte50(ANet.EMail).EnChaine();
  adresse.Telephone = TypeChaineCourte20(ANet.Telephone).EnChaine();
  adresse.TelephonePortable = TypeChaineCourte20(ANet.TelephonePortable).EnChaine();
  adresse.AvecSMS = ANet.AvecSMS;
  return adresse;
}
