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
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"

class TNetBase;

// Current record, 16 bytes as stored (the text counts 4).
#define MK_CHAMPS_TypeNetRelationProfesseurProfesseurGEP(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)    \
  CHAMP(uint32_t, IdentProfesseurGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(Chaine, NumeroIndividuGEP, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRelationProfesseurProfesseurGEP, 16);

// Timetable product below 20, 36 bytes.
#define MK_CHAMPS_TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                 \
  CHAMP(uint32_t, IdentProfesseur, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentProfesseurGEP, &TypeInfo_Cardinal, Main)                    \
  CHAMP(TypeChaineCourte10, NumeroIndividuGEP, &TypeInfo_TypeChaineCourte10, Main) \
  CHAMP(uint8_t[2], Remplissage, &TypeInfo_Octets2, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationProfesseurProfesseurGEPQELAvantTarvik, 36);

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
