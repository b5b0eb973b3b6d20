#pragma once
// Stored form of the levels of the common base (PALIER, in the base's main
// file). Every field is stored as it is held; bases below 21 kept no
// external identifier (IdLPC), which then reads empty.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_Palier.h"

class TNetBase;

// 25 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPalier(CHAMP)                             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                     \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                  \
  CHAMP(Chaine, EquivalenceCadreEuropeen, &TypeInfo_String, Copie) \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)              \
  CHAMP(Chaine, IdLPC, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPalier, 25);

// Every base below 21: 21 bytes as stored.
#define MK_CHAMPS_TypeNetPalierAvant21(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                     \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                  \
  CHAMP(Chaine, EquivalenceCadreEuropeen, &TypeInfo_String, Copie) \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPalierAvant21, 21);

class TNetPalier : public TNetXiTrvCopie<TypePalier, TypeNetPalier, &TypeInfo_TypeNetPalier> {
  MK_CLASSE(TNetPalier);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// Read only; IdLPC empty.
class TNetPalierAvant21 : public TNetXiTrvTypeAncien<TypePalier, TypeNetPalierAvant21, &TypeInfo_TypeNetPalierAvant21> {
  MK_CLASSE(TNetPalierAvant21);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPalierAvant21& ANet, TypePalier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurPalier {
 public:
  // PALIER, in the main file, stored from 20.0.0.0 in the integrated base,
  // 16.0.0.0 in the timetable product, 12.0.0.0 in the grades product and
  // in every version of the others; the older record below 21 whatever the
  // product. Declares the levels' default-row manager (the levels of the
  // competence reference for a new base) whatever the registration gives.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
