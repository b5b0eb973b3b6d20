#pragma once
// Stored form of the former teachers (PROFESSEURHISTORIQUE, in the base's
// main file): one record for every product and version, written field by
// field. Layout and examples: storage/administrative-import/format-professeurs-administratifs.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

class TNetBase;

// 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProfesseurHistorique(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)  \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)        \
  CHAMP(Chaine, Prenom, &TypeInfo_String, Copie)     \
  CHAMP(uint32_t, IdentCivilite, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetProfesseurHistorique, 16);

// The civility is optional: 0 both ways without error.
class TNetProfesseurHistorique : public TNetXiTrvType<TypeProfesseurHistorique, TypeNetProfesseurHistorique,
                                                      &TypeInfo_TypeNetProfesseurHistorique> {
  MK_CLASSE(TNetProfesseurHistorique);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseurHistorique& ANet, TypeProfesseurHistorique& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseurHistorique& AArticle, TypeNetProfesseurHistorique& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TInstanciateurProfesseurHistorique {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 16.0.0.0 in the timetable product, from 12.0.0.0 in the grades product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
