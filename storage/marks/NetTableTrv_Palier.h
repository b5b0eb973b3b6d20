#pragma once
// Stored form of the levels of the common base (PALIER, in the base's main
// file). Every field is stored as it is held; bases below 21 kept no
// external identifier (IdLPC), which then reads empty.
// Layouts and examples: storage/marks/format-evaluations-competences.md.
// Main thread only.
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/marks/TableTrv_Palier.h"

class TNetBase;

// 25 bytes as stored (each text counts 4).
struct TypeNetPalier {
  uint32_t Ident;
  Chaine Libelle;
  Chaine Code;
  int32_t Ordre;
  Chaine EquivalenceCadreEuropeen;
  Boolean DepuisXML;
  Chaine IdLPC;
};
MK_TYPEINFO_RECORD(TypeNetPalier, MK_CHAMP(TypeNetPalier, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPalier, Libelle, &TypeInfo_String), MK_CHAMP(TypeNetPalier, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetPalier, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPalier, EquivalenceCadreEuropeen, &TypeInfo_String),
                   MK_CHAMP(TypeNetPalier, DepuisXML, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetPalier, IdLPC, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPalier) == 25);

// Every base below 21: 21 bytes as stored.
struct TypeNetPalierAvant21 {
  uint32_t Ident;
  Chaine Libelle;
  Chaine Code;
  int32_t Ordre;
  Chaine EquivalenceCadreEuropeen;
  Boolean DepuisXML;
};
MK_TYPEINFO_RECORD(TypeNetPalierAvant21, MK_CHAMP(TypeNetPalierAvant21, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetPalierAvant21, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetPalierAvant21, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetPalierAvant21, Ordre, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetPalierAvant21, EquivalenceCadreEuropeen, &TypeInfo_String),
                   MK_CHAMP(TypeNetPalierAvant21, DepuisXML, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetPalierAvant21) == 21);

class TNetPalier : public TNetXiTrvType<TypePalier, TypeNetPalier, &TypeInfo_TypeNetPalier> {
  MK_CLASSE(TNetPalier);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetPalier& ANet, TypePalier& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypePalier& AArticle, TypeNetPalier& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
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
