#pragma once
// Stored form of the pupils' medical files (DOSSIERMEDICAL, file ".DME").
// The current record is written field by field; the grades product below
// 12 kept the doctor in short strings and the two comments in its old
// texts table (below 11 in an aligned raw record with single-byte short
// strings), read only. Layouts:
// storage/school-life/format-dispenses-dossiers-medicaux-ects.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_DossierMedical.h"

class TNetBase;

// Current record, 21 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetDossierMedical(CHAMP)                       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(Chaine, NomMedecin, &TypeInfo_String, Copie)                 \
  CHAMP(Chaine, TelephoneMedecin, &TypeInfo_String, Copie)           \
  CHAMP(Boolean, HospitatlisationAutorise, &TypeInfo_Boolean, Copie) \
  CHAMP(Chaine, Commentaire, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, CommentaireParent, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetDossierMedical, 21);

// Grades product below 12, 157 bytes.
#define MK_CHAMPS_TypeNetDossierMedicalVLMAvant12_0_0(CHAMP)                        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                  \
  CHAMP(TypeChaineCourte50, NomMedecin, &TypeInfo_TypeChaineCourte50, Main)         \
  CHAMP(TypeChaineCourte20, NoTelephoneMedecin, &TypeInfo_TypeChaineCourte20, Main) \
  CHAMP(Boolean, HospitatlisationAutorise, &TypeInfo_Boolean, Main)                 \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)                       \
  CHAMP(uint32_t, IdentCommentaireParent, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDossierMedicalVLMAvant12_0_0, 157);
// Grades product below 11 (read raw), 88 bytes, aligned as written.
#define MK_CHAMPS_TypeNetDossierMedicalVLMAvant11_0_0(CHAMP)                                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                          \
  CHAMP(TypeChaineCourte50Ansi, NomMedecin, &TypeInfo_TypeChaineCourte50Ansi, Main)         \
  CHAMP(TypeChaineCourte20Ansi, NoTelephoneMedecin, &TypeInfo_TypeChaineCourte20Ansi, Main) \
  CHAMP(Boolean, HospitatlisationAutorise, &TypeInfo_Boolean, Main)                         \
  CHAMP(uint8_t[3], Bourrage, &TypeInfo_Octets3, Aucune)                                    \
  CHAMP(uint32_t, IdentCommentaire, &TypeInfo_Cardinal, Main)                               \
  CHAMP(uint32_t, IdentCommentaireParent, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetDossierMedicalVLMAvant11_0_0, 88);

// Every field copied.
class TNetDossierMedical
    : public TNetXiTrvCopie<TypeDossierMedical, TypeNetDossierMedical, &TypeInfo_TypeNetDossierMedical> {
  MK_CLASSE(TNetDossierMedical);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
};

// The comments from the old texts table.
class TNetDossierMedicalVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeDossierMedical, TypeNetDossierMedicalVLMAvant12_0_0,
                                 &TypeInfo_TypeNetDossierMedicalVLMAvant12_0_0> {
  MK_CLASSE(TNetDossierMedicalVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDossierMedicalVLMAvant12_0_0& ANet, TypeDossierMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetDossierMedicalVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeDossierMedical, TypeNetDossierMedicalVLMAvant11_0_0,
                                 &TypeInfo_TypeNetDossierMedicalVLMAvant11_0_0> {
  MK_CLASSE(TNetDossierMedicalVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetDossierMedicalVLMAvant11_0_0& ANet, TypeDossierMedical& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurDossierMedical {
 public:
  // ".DME", stored from 20.0.0.0 in the integrated base, from 16.0.0.0 in
  // the timetable product, from 10.0.0.0 in the grades product, in every
  // version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
