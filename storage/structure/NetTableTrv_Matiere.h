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
#include "storage/common/ChampsStockes.h"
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
#define MK_CHAMPS_TypeNetMatiere(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)               \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)           \
  CHAMP(int32_t, CouleurMatiere, &TypeInfo_Integer, Copie)      \
  CHAMP(uint32_t, EffectifParGroupe, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)    \
  CHAMP(Boolean, EstSpecialite, &TypeInfo_Boolean, Copie)       \
  CHAMP(Boolean, EstLVE, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetMatiere, 34);

// The timetable product 16 to below 20: 32 bytes as stored.
#define MK_CHAMPS_TypeNetMatiereQELAvant2000(CHAMP)             \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)             \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                  \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)               \
  CHAMP(Chaine, LibelleLong, &TypeInfo_String, Copie)           \
  CHAMP(int32_t, CouleurMatiere, &TypeInfo_Integer, Copie)      \
  CHAMP(uint32_t, EffectifParGroupe, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)   \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetMatiereQELAvant2000, 32);

// The timetable product below 16, 97 bytes.
#define MK_CHAMPS_TypeNetMatiereQELAvant1600(CHAMP)                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                      \
  CHAMP(TypeChaineCourte6, Code, &TypeInfo_TypeChaineCourte6, Main)      \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main) \
  CHAMP(int32_t, CouleurMatiere, &TypeInfo_Integer, Copie)               \
  CHAMP(uint32_t, MaxHeures, &TypeInfo_Cardinal, Main) /* not read */    \
  CHAMP(uint32_t, IdentDiscipline, &TypeInfo_Cardinal, Main)             \
  CHAMP(uint32_t, EffectifParGroupe, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Boolean, EstPonderee, &TypeInfo_Boolean, Main) /* not read */
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereQELAvant1600, 97);
// The grades product 11, 250 bytes.
#define MK_CHAMPS_TypeNetMatiereVLMAvant1200(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                          \
  CHAMP(TypeChaineCourte16, Code, &TypeInfo_TypeChaineCourte16, Main)        \
  CHAMP(TypeChaineCourte30, Libelle, &TypeInfo_TypeChaineCourte30, Main)     \
  CHAMP(TypeChaineCourte65, LibelleLong, &TypeInfo_TypeChaineCourte65, Main) \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)                \
  CHAMP(TypeChaineCourte6, CodeSconet, &TypeInfo_TypeChaineCourte6, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereVLMAvant1200, 250);
// The grades product 10.0.1 to below 11, an aligned record of 132 bytes
// read raw; the strings are a length byte and code page 1252 characters
// (capacities 16, 30, 65 in a 68-byte field, 6).
#define MK_CHAMPS_TypeNetMatiereVLMAvant11_0_0(CHAMP)         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)           \
  CHAMP(uint8_t[17], Code, &TypeInfo_Octets17, Main)          \
  CHAMP(uint8_t[31], Libelle, &TypeInfo_Octets31, Main)       \
  CHAMP(uint8_t[68], LibelleLong, &TypeInfo_Octets68, Main)   \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint8_t[7], CodeSconet, &TypeInfo_Octets7, Main)      \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereVLMAvant11_0_0, 132);
// The grades product below 10.0.1, 124 bytes read raw: the same without the
// SCONET code.
#define MK_CHAMPS_TypeNetMatiereVLMAvant10_0_1(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)         \
  CHAMP(uint8_t[17], Code, &TypeInfo_Octets17, Main)        \
  CHAMP(uint8_t[31], Libelle, &TypeInfo_Octets31, Main)     \
  CHAMP(uint8_t[68], LibelleLong, &TypeInfo_Octets68, Main) \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereVLMAvant10_0_1, 124);
// A teacher's grade book below 11, 128 bytes read raw.
#define MK_CHAMPS_TypeNetMatiereTessarinVLMAvant10_0_0(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                  \
  CHAMP(uint8_t[17], Code, &TypeInfo_Octets17, Main)                 \
  CHAMP(uint8_t[31], Libelle, &TypeInfo_Octets31, Main)              \
  CHAMP(uint8_t[66], LibelleLong, &TypeInfo_Octets66, Main)          \
  CHAMP(Boolean, EstExtrait, &TypeInfo_Boolean, Main) /* not read */ \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)                   \
  CHAMP(int32_t, ValeurTriMatiere, &TypeInfo_Integer, Copie)         \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetMatiereTessarinVLMAvant10_0_0, 128);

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
