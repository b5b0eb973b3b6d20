#pragma once
// Stored form of the provenances of pupils (PROVENANCE, file ".PRV"). The
// current record is written field by field; bases below 20 kept a record of
// short strings, and the grades product below 11 one of single-byte
// strings, read only. No default rows.
// Layouts and examples: storage/people/format-regimes-provenances.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/Type_ChaineCourte1.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "tables/people/TableTrv_Provenance.h"

class TNetBase;

// Current record, 16 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetProvenance(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)    \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie) \
  CHAMP(Chaine, CodeSconet, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetProvenance, 16);

// Every product below 20 (but the grades product below 11), 112 bytes.
#define MK_CHAMPS_TypeNetProvenanceTrvAvant2000(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                            \
  CHAMP(TypeChaineCourte40, LibelleLong, &TypeInfo_TypeChaineCourte40, Copie)  \
  CHAMP(TypeChaineCourte10, LibelleCourt, &TypeInfo_TypeChaineCourte10, Copie) \
  CHAMP(TypeChaineCourte1, CodeSconet, &TypeInfo_TypeChaineCourte1, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProvenanceTrvAvant2000, 112);
// Grades product below 11 (read raw), 60 bytes.
#define MK_CHAMPS_TypeNetProvenanceAvantTarvik(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                    \
  CHAMP(TypeChaineCourte40Ansi, LibelleLong, &TypeInfo_TypeChaineCourte40Ansi, Copie)  \
  CHAMP(TypeChaineCourte10Ansi, LibelleCourt, &TypeInfo_TypeChaineCourte10Ansi, Copie) \
  CHAMP(TypeChaineCourte3Ansi, CodeGEP, &TypeInfo_TypeChaineCourte3Ansi, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetProvenanceAvantTarvik, 60);

class TNetProvenance : public TNetXiTrvCopie<TypeProvenance, TypeNetProvenance, &TypeInfo_TypeNetProvenance> {
  MK_CLASSE(TNetProvenance);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

class TNetProvenanceTrvAvant2000 : public TNetXiTrvCopieAncien<TypeProvenance, TypeNetProvenanceTrvAvant2000,
                                                               &TypeInfo_TypeNetProvenanceTrvAvant2000> {
  MK_CLASSE(TNetProvenanceTrvAvant2000);

 public:
  using TNetXiTrvCopieAncien::TNetXiTrvCopieAncien;
};

// CodeSconet from CodeGEP.
class TNetProvenanceAvantTarvik
    : public TNetXiTrvTypeAncien<TypeProvenance, TypeNetProvenanceAvantTarvik, &TypeInfo_TypeNetProvenanceAvantTarvik> {
  MK_CLASSE(TNetProvenanceAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProvenanceAvantTarvik& ANet, TypeProvenance& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProvenance {
 public:
  // PROVENANCE, stored from 20.0.0.0 in the integrated base, from 10.0.0.0
  // in the grades product and in every version of the others: the grades
  // product below 11 reads the single-byte record, any product below 20
  // the short-string one.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
