#pragma once
// Stored form of the head offices of companies (SIEGESOCIAL, in the base's
// main file), stored from 20.0.0.0 in every product: one current record,
// written field by field, with two optional references (contact details,
// insurance company). Layouts and examples: storage/structure/format-etablissements.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/internships/TableTrv_SiegeSocial.h"

class TNetBase;

// 28 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetSiegeSocial(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)                        \
  CHAMP(uint32_t, IdentCoordonnees, &TypeInfo_Cardinal, Main)        \
  CHAMP(Chaine, NoSIRET, &TypeInfo_String, Copie)                    \
  CHAMP(Chaine, NoURSSAF, &TypeInfo_String, Copie)                   \
  CHAMP(uint32_t, IdentCompagnieAssurance, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, PoliceAssurance, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetSiegeSocial, 28);

class TNetSiegeSocial : public TNetXiTrvType<TypeSiegeSocial, TypeNetSiegeSocial, &TypeInfo_TypeNetSiegeSocial> {
  MK_CLASSE(TNetSiegeSocial);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetSiegeSocial& ANet, TypeSiegeSocial& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeSiegeSocial& AArticle, TypeNetSiegeSocial& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurSiegeSocial {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};
