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
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/people/TableTrv_DossierMedical.h"

class TNetBase;

// Current record, 21 bytes as stored (each text counts 4).
struct TypeNetDossierMedical {
  uint32_t Ident;
  Chaine NomMedecin;
  Chaine TelephoneMedecin;
  Boolean HospitatlisationAutorise;
  Chaine Commentaire;
  Chaine CommentaireParent;
};
MK_TYPEINFO_RECORD(TypeNetDossierMedical, MK_CHAMP(TypeNetDossierMedical, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierMedical, NomMedecin, &TypeInfo_String),
                   MK_CHAMP(TypeNetDossierMedical, TelephoneMedecin, &TypeInfo_String),
                   MK_CHAMP(TypeNetDossierMedical, HospitatlisationAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierMedical, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeNetDossierMedical, CommentaireParent, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetDossierMedical) == 21);

#pragma pack(push, 1)
// Grades product below 12, 157 bytes.
struct TypeNetDossierMedicalVLMAvant12_0_0 {
  uint32_t Ident;
  TypeChaineCourte50 NomMedecin;
  TypeChaineCourte20 NoTelephoneMedecin;
  Boolean HospitatlisationAutorise;
  uint32_t IdentCommentaire;
  uint32_t IdentCommentaireParent;
};
// Grades product below 11 (read raw), 88 bytes, aligned as written.
struct TypeNetDossierMedicalVLMAvant11_0_0 {
  uint32_t Ident;
  TypeChaineCourte50Ansi NomMedecin;
  TypeChaineCourte20Ansi NoTelephoneMedecin;
  Boolean HospitatlisationAutorise;
  uint8_t Bourrage[3];
  uint32_t IdentCommentaire;
  uint32_t IdentCommentaireParent;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetDossierMedicalVLMAvant12_0_0) == 157 &&
              offsetof(TypeNetDossierMedicalVLMAvant12_0_0, NoTelephoneMedecin) == 106 &&
              offsetof(TypeNetDossierMedicalVLMAvant12_0_0, IdentCommentaire) == 149);
static_assert(sizeof(TypeNetDossierMedicalVLMAvant11_0_0) == 88 &&
              offsetof(TypeNetDossierMedicalVLMAvant11_0_0, NoTelephoneMedecin) == 55 &&
              offsetof(TypeNetDossierMedicalVLMAvant11_0_0, HospitatlisationAutorise) == 76 &&
              offsetof(TypeNetDossierMedicalVLMAvant11_0_0, IdentCommentaire) == 80);
MK_TYPEINFO_RECORD(TypeNetDossierMedicalVLMAvant12_0_0,
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, NomMedecin, &TypeInfo_TypeChaineCourte50),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, NoTelephoneMedecin, &TypeInfo_TypeChaineCourte20),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, HospitatlisationAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant12_0_0, IdentCommentaireParent, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetDossierMedicalVLMAvant11_0_0,
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, NomMedecin, &TypeInfo_TypeChaineCourte50Ansi),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, NoTelephoneMedecin, &TypeInfo_TypeChaineCourte20Ansi),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, HospitatlisationAutorise, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, Bourrage, &TypeInfo_Octets3),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, IdentCommentaire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetDossierMedicalVLMAvant11_0_0, IdentCommentaireParent, &TypeInfo_Cardinal));

// Every field copied.
class TNetDossierMedical
    : public TNetXiTrvType<TypeDossierMedical, TypeNetDossierMedical, &TypeInfo_TypeNetDossierMedical> {
  MK_CLASSE(TNetDossierMedical);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetDossierMedical& ANet, TypeDossierMedical& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeDossierMedical& AArticle, TypeNetDossierMedical& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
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
