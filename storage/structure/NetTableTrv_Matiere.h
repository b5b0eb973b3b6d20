#pragma once
// Stored form of the subjects (MATIERE, file ".MAT") in every stored format
// a school base may hold, the default-row manager that keeps the substitute
// subject (empty code and label), and the two converters that repair the
// grades product's bases below 12 once they are read: the SCONET codes kept
// in their subject records become administrative-import subjects linked to
// the subjects ("GestionCodeSconetMatiereVLMAvantTarvik"), and every teacher
// gets the substitute subject once the subjects exist
// ("MatierePasEncoreLueVlmAvant12", registered by the teachers' table).
// Layouts and examples: storage/structure/format-matieres-sconet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/GestionnaireArticlesInitiauxTarvik.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/structure/TableTrv_Matiere.h"

class TBaseXiTrv;
class TNetBase;

namespace NetTableTrv_Matiere {
inline constexpr char16_t cConvertisseurCodeSconet[] = u"GestionCodeSconetMatiereVLMAvantTarvik";
inline constexpr char16_t cConvertisseurMatierePasEncoreLue[] = u"MatierePasEncoreLueVlmAvant12";
}  // namespace NetTableTrv_Matiere

// Current record, 34 bytes as stored (each text counts 4).
struct TypeNetMatiere {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  int32_t CouleurMatiere;
  uint32_t EffectifParGroupe;
  uint32_t IdentMetaMatiere;
  uint32_t IdentDiscipline;
  Boolean EstSpecialite;
  Boolean EstLVE;
};
MK_TYPEINFO_RECORD(TypeNetMatiere, MK_CHAMP(TypeNetMatiere, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiere, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiere, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiere, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiere, CouleurMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMatiere, EffectifParGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiere, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiere, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiere, EstSpecialite, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMatiere, EstLVE, &TypeInfo_Boolean));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMatiere) == 34);

// The timetable product 16 to below 20: 32 bytes as stored.
struct TypeNetMatiereQELAvant2000 {
  uint32_t Ident;
  Chaine Code;
  Chaine Libelle;
  Chaine LibelleLong;
  int32_t CouleurMatiere;
  uint32_t EffectifParGroupe;
  uint32_t IdentMetaMatiere;
  uint32_t IdentDiscipline;
};
MK_TYPEINFO_RECORD(TypeNetMatiereQELAvant2000, MK_CHAMP(TypeNetMatiereQELAvant2000, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, Code, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, LibelleLong, &TypeInfo_String),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, CouleurMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, EffectifParGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant2000, IdentDiscipline, &TypeInfo_Cardinal));
static_assert(TailleEnregistrementStocke(TypeInfo_TypeNetMatiereQELAvant2000) == 32);

#pragma pack(push, 1)
// The timetable product below 16, 97 bytes.
struct TypeNetMatiereQELAvant1600 {
  uint32_t Ident;
  TypeChaineCourte6 Code;
  TypeChaineCourte30 Libelle;
  int32_t CouleurMatiere;
  uint32_t MaxHeures;  // not read
  uint32_t IdentDiscipline;
  uint32_t EffectifParGroupe;
  Boolean EstPonderee;  // not read
};
// The grades product 11, 250 bytes.
struct TypeNetMatiereVLMAvant1200 {
  uint32_t Ident;
  TypeChaineCourte16 Code;
  TypeChaineCourte30 Libelle;
  TypeChaineCourte65 LibelleLong;
  uint32_t IdentMetaMatiere;
  TypeChaineCourte6 CodeSconet;
};
// The grades product 10.0.1 to below 11, an aligned record of 132 bytes
// read raw; the strings are a length byte and code page 1252 characters
// (capacities 16, 30, 65 in a 68-byte field, 6).
struct TypeNetMatiereVLMAvant11_0_0 {
  uint32_t Ident;
  uint8_t Code[17];
  uint8_t Libelle[31];
  uint8_t LibelleLong[68];
  uint32_t IdentMetaMatiere;
  uint8_t CodeSconet[7];
  uint8_t Bourrage;
};
// The grades product below 10.0.1, 124 bytes read raw: the same without the
// SCONET code.
struct TypeNetMatiereVLMAvant10_0_1 {
  uint32_t Ident;
  uint8_t Code[17];
  uint8_t Libelle[31];
  uint8_t LibelleLong[68];
  uint32_t IdentMetaMatiere;
};
// A teacher's grade book below 11, 128 bytes read raw.
struct TypeNetMatiereTessarinVLMAvant10_0_0 {
  uint32_t Ident;
  uint8_t Code[17];
  uint8_t Libelle[31];
  uint8_t LibelleLong[66];
  Boolean EstExtrait;  // not read
  uint8_t Bourrage;
  int32_t ValeurTriMatiere;
  uint32_t IdentMetaMatiere;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMatiereQELAvant1600) == 97 && offsetof(TypeNetMatiereQELAvant1600, CouleurMatiere) == 80 &&
              offsetof(TypeNetMatiereQELAvant1600, EstPonderee) == 96);
static_assert(sizeof(TypeNetMatiereVLMAvant1200) == 250 && offsetof(TypeNetMatiereVLMAvant1200, Libelle) == 38 &&
              offsetof(TypeNetMatiereVLMAvant1200, LibelleLong) == 100 &&
              offsetof(TypeNetMatiereVLMAvant1200, IdentMetaMatiere) == 232 &&
              offsetof(TypeNetMatiereVLMAvant1200, CodeSconet) == 236);
static_assert(sizeof(TypeNetMatiereVLMAvant11_0_0) == 132 && offsetof(TypeNetMatiereVLMAvant11_0_0, Libelle) == 21 &&
              offsetof(TypeNetMatiereVLMAvant11_0_0, LibelleLong) == 52 &&
              offsetof(TypeNetMatiereVLMAvant11_0_0, IdentMetaMatiere) == 120 &&
              offsetof(TypeNetMatiereVLMAvant11_0_0, CodeSconet) == 124);
static_assert(sizeof(TypeNetMatiereVLMAvant10_0_1) == 124 &&
              offsetof(TypeNetMatiereVLMAvant10_0_1, IdentMetaMatiere) == 120);
static_assert(sizeof(TypeNetMatiereTessarinVLMAvant10_0_0) == 128 &&
              offsetof(TypeNetMatiereTessarinVLMAvant10_0_0, EstExtrait) == 118 &&
              offsetof(TypeNetMatiereTessarinVLMAvant10_0_0, ValeurTriMatiere) == 120 &&
              offsetof(TypeNetMatiereTessarinVLMAvant10_0_0, IdentMetaMatiere) == 124);
MK_TYPEINFO_RECORD(TypeNetMatiereQELAvant1600, MK_CHAMP(TypeNetMatiereQELAvant1600, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, Code, &TypeInfo_TypeChaineCourte6),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, Libelle, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, CouleurMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, MaxHeures, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, IdentDiscipline, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, EffectifParGroupe, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereQELAvant1600, EstPonderee, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetMatiereVLMAvant1200, MK_CHAMP(TypeNetMatiereVLMAvant1200, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereVLMAvant1200, Code, &TypeInfo_TypeChaineCourte16),
                   MK_CHAMP(TypeNetMatiereVLMAvant1200, Libelle, &TypeInfo_TypeChaineCourte30),
                   MK_CHAMP(TypeNetMatiereVLMAvant1200, LibelleLong, &TypeInfo_TypeChaineCourte65),
                   MK_CHAMP(TypeNetMatiereVLMAvant1200, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereVLMAvant1200, CodeSconet, &TypeInfo_TypeChaineCourte6));
MK_TYPEINFO_RECORD(TypeNetMatiereVLMAvant11_0_0, MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, Code, &TypeInfo_Octets17),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, Libelle, &TypeInfo_Octets31),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, LibelleLong, &TypeInfo_Octets68),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, IdentMetaMatiere, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, CodeSconet, &TypeInfo_Octets7),
                   MK_CHAMP(TypeNetMatiereVLMAvant11_0_0, Bourrage, &TypeInfo_Byte));
MK_TYPEINFO_RECORD(TypeNetMatiereVLMAvant10_0_1, MK_CHAMP(TypeNetMatiereVLMAvant10_0_1, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereVLMAvant10_0_1, Code, &TypeInfo_Octets17),
                   MK_CHAMP(TypeNetMatiereVLMAvant10_0_1, Libelle, &TypeInfo_Octets31),
                   MK_CHAMP(TypeNetMatiereVLMAvant10_0_1, LibelleLong, &TypeInfo_Octets68),
                   MK_CHAMP(TypeNetMatiereVLMAvant10_0_1, IdentMetaMatiere, &TypeInfo_Cardinal));
MK_TYPEINFO_RECORD(TypeNetMatiereTessarinVLMAvant10_0_0,
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, Code, &TypeInfo_Octets17),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, Libelle, &TypeInfo_Octets31),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, LibelleLong, &TypeInfo_Octets66),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, EstExtrait, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, Bourrage, &TypeInfo_Byte),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, ValeurTriMatiere, &TypeInfo_Integer),
                   MK_CHAMP(TypeNetMatiereTessarinVLMAvant10_0_0, IdentMetaMatiere, &TypeInfo_Cardinal));

// Meta-subject and discipline are optional references; EstExtraite and
// ValeurTriMatiere are not stored.
class TNetMatiere : public TNetXiTrvType<TypeMatiere, TypeNetMatiere, &TypeInfo_TypeNetMatiere> {
  MK_CLASSE(TNetMatiere);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetMatiere& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeMatiere& AArticle, TypeNetMatiere& ANet, IPtr<IResultat>& AErreur, uint32_t ANumero,
                        uint8_t AGenre) override;
};

// Read only: EstLVE from the meta-subject; EstSpecialite keeps its value.
class TNetMatiereQELAvant2000
    : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereQELAvant2000, &TypeInfo_TypeNetMatiereQELAvant2000> {
  MK_CLASSE(TNetMatiereQELAvant2000);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereQELAvant2000& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Read only: the discipline is required, and the discipline without a name
// leaves the subject's own; no long label, meta-subject nor flags.
class TNetMatiereQELAvant1600
    : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereQELAvant1600, &TypeInfo_TypeNetMatiereQELAvant1600> {
  MK_CLASSE(TNetMatiereQELAvant1600);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereQELAvant1600& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
};

// Read only: the SCONET code goes to "GestionCodeSconetMatiereVLMAvantTarvik";
// the meta-subject is required but for the substitute subject and for a
// row read or created; EstLVE from the meta-subject. Once read, every
// teacher gets the substitute subject ("MatierePasEncoreLueVlmAvant12").
class TNetMatiereVLMAvant1200
    : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereVLMAvant1200, &TypeInfo_TypeNetMatiereVLMAvant1200> {
  MK_CLASSE(TNetMatiereVLMAvant1200);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereVLMAvant1200& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

// As the form of version 11 with single-byte strings; the meta-subject is
// required for every subject but the substitute one.
class TNetMatiereVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereVLMAvant11_0_0, &TypeInfo_TypeNetMatiereVLMAvant11_0_0> {
  MK_CLASSE(TNetMatiereVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereVLMAvant11_0_0& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

// As below 11 without SCONET code; the long label is not read (empty).
class TNetMatiereVLMAvant10_0_1
    : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereVLMAvant10_0_1, &TypeInfo_TypeNetMatiereVLMAvant10_0_1> {
  MK_CLASSE(TNetMatiereVLMAvant10_0_1);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereVLMAvant10_0_1& ANet, TypeMatiere& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

// A teacher's grade book below 11: the sort value kept, the extract flag
// dropped; a deletion command converts nothing.
class TNetMatiereTessarinVLMAvant10_0_0 : public TNetXiTrvTypeAncien<TypeMatiere, TypeNetMatiereTessarinVLMAvant10_0_0,
                                                                     &TypeInfo_TypeNetMatiereTessarinVLMAvant10_0_0> {
  MK_CLASSE(TNetMatiereTessarinVLMAvant10_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetMatiereTessarinVLMAvant10_0_0& ANet, TypeMatiere& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

// The substitute subject: found by its empty label and code, else (outside
// the server's copy) created through the subject service (grey, no
// meta-subject); its number (0 when none) is kept by the table. The
// service's failures are left to the caller of the managers.
class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiauxTarvik {
  MK_CLASSE(TGestionnaireArticlesInitiauxMatiere);

 public:
  using TGestionnaireArticlesInitiauxTarvik::TGestionnaireArticlesInitiauxTarvik;
  void InitialiserArticlesSpeciaux(bool AServeur) override;
};

// The SCONET codes of the old subjects, by subject ident; once the base is
// read, each subject with a code gets an administrative-import subject of
// the main establishment (found by that code as matricule, else created
// with a free code: the first six characters of the subject's code, then
// its first four followed by 0 to 97) and a link to it, each subject in a
// transaction of its own; a failure abandons that subject only. Owned by
// the base's converter dictionary.
class TConvertisseurMatiereVLMAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurMatiereVLMAvantTarvik);

 public:
  explicit TConvertisseurMatiereVLMAvantTarvik(TBaseXiTrv* ABaseXi);
  // Nothing for an empty code; a later code of the same ident replaces it.
  void AjouterCodeSconet(uint32_t AIdent, const Chaine& ACode);
  // Empty when none.
  Chaine GetCodeSconet(uint32_t AIdent) const;
  void TraiterPostLecture() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
  std::map<uint32_t, Chaine> FCodesSconet;
};

// Teachers of the grades bases below 12 are read before the subject they
// prefer exists: while this converter lives, the teachers' table tolerates
// zero references; NettoyerMatiereSubstitut gives every teacher the
// substitute subject and, outside a teacher's grade book, ends the
// tolerance (a failing check of the references is ignored and leaves it
// on). Owned by the base's converter dictionary.
class TConvertisseurMatierePasEncoreLueVlmAvant12 : public TObject {
  MK_CLASSE(TConvertisseurMatierePasEncoreLueVlmAvant12);

 public:
  TConvertisseurMatierePasEncoreLueVlmAvant12(TBaseXiTrv* ABaseXiTrv, bool AEstBaseTessarin);
  void NettoyerMatiereSubstitut();

 private:
  TBaseXiTrv* FBaseXiTrv;  // not owned
  bool FEstBaseTessarin;
};

class TInstanciateurMatiere {
 public:
  // MATIERE, file ".MAT", stored from 20.0.0.0 in the integrated base and in
  // every version of the others. Declares the default-row manager whatever
  // the registration gives; a grades base below 12 read with a converter
  // dictionary gets "GestionCodeSconetMatiereVLMAvantTarvik".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
