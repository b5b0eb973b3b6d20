#pragma once
// Stored form of the links between the base's teachers and the imported
// teachers (RELATIONPROFESSEURPROFESSEURGEP, in the base's main file): both
// teachers are required, the import's individual number copied. The
// timetable product below 20 kept the number in a short string (read only);
// a stored length above the capacity is reported in the row's errors and
// read as an empty text. Layouts and examples:
// storage/administrative-import/format-relations-import-administratif.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
struct TypeNetRelationProfesseurProfesseurGEP {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentProfesseurGEP;
  Chaine NumeroIndividuGEP;
};
MK_TYPEINFO_RECORD(TypeNetRelationProfesseurProfesseurGEP,
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEP, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEP, IdentProfesseurGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEP, NumeroIndividuGEP, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetRelationProfesseurProfesseurGEP) == 16);

#pragma pack(push, 1)
// Timetable product below 20, 36 bytes.
struct TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentProfesseurGEP;
  TypeChaineCourte10 NumeroIndividuGEP;
  uint8_t Remplissage[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik) == 36 &&
              offsetof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, IdentProfesseur) == 4 &&
              offsetof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, IdentProfesseurGEP) == 8 &&
              offsetof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, NumeroIndividuGEP) == 12 &&
              offsetof(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, Remplissage) == 34);
MK_TYPEINFO_RECORD(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik,
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, IdentProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, IdentProfesseurGEP,
                            &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, NumeroIndividuGEP,
                            &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, Remplissage,
                            &TypeInfo_Octets2));

class TNetRelationProfesseurProfesseurGEP
    : public TNetXiTrvType<TypeRelationProfesseurProfesseurGEP, TypeNetRelationProfesseurProfesseurGEP,
                           &TypeInfo_TypeNetRelationProfesseurProfesseurGEP> {
  MK_CLASSE(TNetRelationProfesseurProfesseurGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationProfesseurProfesseurGEP& ANet,
                          TypeRelationProfesseurProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationProfesseurProfesseurGEP& AArticle,
                        TypeNetRelationProfesseurProfesseurGEP& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

class TNetRelationProfesseurProfesseurGEPQELAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationProfesseurProfesseurGEP,
                                 TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik,
                                 &TypeInfo_TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik> {
  MK_CLASSE(TNetRelationProfesseurProfesseurGEPQELAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik& ANet,
                          TypeRelationProfesseurProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

class TInstanciateurRelationProfesseurProfesseurGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base and the grades product, in
  // every version of the timetable product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
