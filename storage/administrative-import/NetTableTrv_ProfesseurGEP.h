#pragma once
// Stored form of the teachers of the administrative personnel import
// (PROFESSEURGEP, in the base's main file). The current record is written
// field by field; every product below 20 kept the texts in wide short
// strings, and the timetable product below 16 kept, in the same layout,
// the ident of one of its own establishments, which the integrated base
// replaced by a base establishment. Old formats are read only.
// Layouts and examples: storage/administrative-import/format-professeurs-administratifs.md.
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

class TNetBase;

// Current record, 38 bytes as stored (each text counts 4).
struct TypeNetProfesseurGEP {
  uint32_t Ident;
  Chaine NumeroIndividu;
  uint32_t IdentDiscipline;
  Chaine Nom;
  Chaine Prenom;
  Chaine Abreviation;
  uint32_t Sexe;
  Boolean Traite;
  uint32_t IdentEtablissement;
  TypeRessourceProfesseur TypeRessourceProf;
  Chaine Fonction;
};
MK_TYPEINFO_RECORD(TypeNetProfesseurGEP, MK_CHAMP(TypeNetProfesseurGEP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEP, NumeroIndividu, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurGEP, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEP, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurGEP, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurGEP, Abreviation, &TypeInfo_String),
                   MK_CHAMP(TypeNetProfesseurGEP, Sexe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEP, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurGEP, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEP, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur),
                   MK_CHAMP(TypeNetProfesseurGEP, Fonction, &TypeInfo_String));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetProfesseurGEP) == 38);

#pragma pack(push, 1)
// Every product below 20, 250 bytes.
struct TypeNetProfesseurGEPTRVAvant20_0_0 {
  uint32_t Ident;
  TypeChaineCourte10 NumeroIndividu;
  uint32_t IdentDiscipline;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 Abreviation;
  uint32_t Sexe;
  Boolean Traite;
  uint32_t IdentEtablissement;
  TypeRessourceProfesseur TypeRessourceProf;
  TypeChaineCourte50 Fonction;
};
// Timetable product below 16: the same layout, the establishment being one
// of the timetable product's.
struct TypeNetProfesseurGEPQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte10 NumeroIndividu;
  uint32_t IdentDiscipline;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 Abreviation;
  uint32_t Sexe;
  Boolean Traite;
  uint32_t IdentEtablissement;
  TypeRessourceProfesseur TypeRessourceProf;
  TypeChaineCourte50 Fonction;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetProfesseurGEPTRVAvant20_0_0) == 250 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, IdentDiscipline) == 26 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Nom) == 30 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Prenom) == 92 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Abreviation) == 126 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Sexe) == 138 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Traite) == 142 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, IdentEtablissement) == 143 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, TypeRessourceProf) == 147 &&
              offsetof(TypeNetProfesseurGEPTRVAvant20_0_0, Fonction) == 148);
static_assert(sizeof(TypeNetProfesseurGEPQELAvant1600) == 250 &&
              offsetof(TypeNetProfesseurGEPQELAvant1600, IdentEtablissement) == 143 &&
              offsetof(TypeNetProfesseurGEPQELAvant1600, Fonction) == 148);
MK_TYPEINFO_RECORD(TypeNetProfesseurGEPTRVAvant20_0_0,
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, NumeroIndividu, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Prenom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Abreviation, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Sexe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, TypeRessourceProf,
                            &TypeInfo_TypeRessourceProfesseur),
                   MK_CHAMP(TypeNetProfesseurGEPTRVAvant20_0_0, Fonction, &TypeInfo_TypeChaineCourte50));
MK_TYPEINFO_RECORD(TypeNetProfesseurGEPQELAvant1600,
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, NumeroIndividu, &TypeInfo_TypeChaineCourte10),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Nom, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Prenom, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Abreviation, &TypeInfo_TypeChaineCourte5),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Sexe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Traite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, IdentEtablissement, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, TypeRessourceProf, &TypeInfo_TypeRessourceProfesseur),
                   MK_CHAMP(TypeNetProfesseurGEPQELAvant1600, Fonction, &TypeInfo_TypeChaineCourte50));

// References: the discipline (optional) and the base establishment
// (required; a missing one is reported and leaves 0).
class TNetProfesseurGEP
    : public TNetXiTrvType<TypeProfesseurGEP, TypeNetProfesseurGEP, &TypeInfo_TypeNetProfesseurGEP> {
  MK_CLASSE(TNetProfesseurGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetProfesseurGEP& ANet, TypeProfesseurGEP& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeProfesseurGEP& AArticle, TypeNetProfesseurGEP& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetProfesseurGEPTRVAvant20_0_0
    : public TNetXiTrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPTRVAvant20_0_0,
                                 &TypeInfo_TypeNetProfesseurGEPTRVAvant20_0_0> {
  MK_CLASSE(TNetProfesseurGEPTRVAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurGEPTRVAvant20_0_0& ANet, TypeProfesseurGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The establishment ident goes through the translator
// "SuppressionEtablissementQELAvantTarvik" first (0 when it holds none).
class TNetProfesseurGEPQELAvant1600
    : public TNetXiTrvTypeAncien<TypeProfesseurGEP, TypeNetProfesseurGEPQELAvant1600,
                                 &TypeInfo_TypeNetProfesseurGEPQELAvant1600> {
  MK_CLASSE(TNetProfesseurGEPQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetProfesseurGEPQELAvant1600& ANet, TypeProfesseurGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurProfesseurGEP {
 public:
  // In the main file; stored from 20.0.0.0 in the integrated base, from
  // 12.0.0.0 in the grades product, in every version of the timetable
  // product.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
