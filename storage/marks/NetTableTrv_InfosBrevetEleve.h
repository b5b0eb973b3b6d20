#pragma once
// Stored form of the pupils' exam-certificate records (INFOSBREVETELEVE,
// file ".IBE"). The current record refers to the pupil and the level
// (required), the pillar validation, the head of establishment's opinion
// and the common-base acquisition level (optional).
//
// Every base below 21 kept the opinion as a value (favourable, must prove
// himself), not as a row: the readers of those forms record it in the
// converter "AvisBrevetTarvikAvant21", which sets the matching opinion row
// once the whole base is read. They give every record the level "P3"; a
// record whose pupil went to the pupils' history is dropped silently, one
// whose pupil is unknown is kept without pupil and without error. The
// grades forms of versions 11 to 19 also create, once their rows are read,
// the records that the pupils' pillar validations call for.
// Layouts and examples: storage/marks/format-brevet.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/ConvertisseurTypeEvaluationCompetenceAvantTarvik.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"

class TBaseXiTrv;
class TNetBase;

// The head of establishment's opinion of the bases below 21, one byte.
enum TypeAvisBrevet : uint8_t { Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves };
MK_TYPEINFO_ENUMERATION(TypeAvisBrevet, u"Avis_NonRempli", u"Avis_Favorable", u"Avis_Doit_Faire_Ses_Preuves");
// The A2 and computer-skills results of the grades bases below 11 (read,
// not kept).
enum TypeEvaluationA2BrevetAvant11_0_0 : uint8_t { A2_NonRempli, A2_Total, A2_Partiel, A2_Absent };
MK_TYPEINFO_ENUMERATION(TypeEvaluationA2BrevetAvant11_0_0, u"A2_NonRempli", u"A2_Total", u"A2_Partiel", u"A2_Absent");
enum TypeEvaluationB2IBrevetAvant11_0_0 : uint8_t { B2I_NonRempli, B2I_Total, B2I_Partiel, B2I_Absent, B2I_Non_Evalue };
MK_TYPEINFO_ENUMERATION(TypeEvaluationB2IBrevetAvant11_0_0, u"B2I_NonRempli", u"B2I_Total", u"B2I_Partiel",
                        u"B2I_Absent", u"B2I_Non_Evalue");

// Current record, 36 bytes.
#define MK_CHAMPS_TypeNetInfosBrevetEleve(CHAMP)                          \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main)                  \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, EvaluationA2LangueRegionale, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint32_t, IdentAvisChefDEtablissement, &TypeInfo_Cardinal, Main)  \
  CHAMP(uint32_t, IdentNiveauDAcquisitionSocle, &TypeInfo_Cardinal, Main) \
  CHAMP(TDateTime, DateAttestationSocle, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosBrevetEleve, 36);
// Every product below 21 (but the grades forms below), 33 bytes.
#define MK_CHAMPS_TypeNetInfosBrevetEleveVLMAvant21_0_0(CHAMP)                                  \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                              \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                         \
  CHAMP(uint32_t, IdentPalier, &TypeInfo_Cardinal, Main) /* not read: every record gets "P3" */ \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)                           \
  CHAMP(uint32_t, EvaluationA2LangueRegionale, &TypeInfo_Cardinal, Copie)                       \
  CHAMP(TypeAvisBrevet, AvisBrevet, &TypeInfo_TypeAvisBrevet, Main)                             \
  CHAMP(uint32_t, IdentNiveauDAcquisitionSocle, &TypeInfo_Cardinal, Main)                       \
  CHAMP(TDateTime, DateAttestationSocle, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosBrevetEleveVLMAvant21_0_0, 33);
// The grades product 12 to below 20, 26 bytes.
#define MK_CHAMPS_TypeNetInfosBrevetEleveVLMAvantTarvik(CHAMP)                                                      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                                  \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                             \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)                                               \
  CHAMP(uint32_t, EvaluationA2LangueRegionale, &TypeInfo_Cardinal, Copie)                                           \
  CHAMP(TypeAvisBrevet, AvisBrevet, &TypeInfo_TypeAvisBrevet, Main)                                                 \
  CHAMP(TypeEvaluationCompetenceAvantTarvik, AttestationSocleCommun, &TypeInfo_TypeEvaluationCompetenceAvantTarvik, \
        Main)                                                                                                       \
  CHAMP(TDateTime, DateAttestationSocle, &TypeInfo_TDateTime, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosBrevetEleveVLMAvantTarvik, 26);
// The grades product 11, 17 bytes.
#define MK_CHAMPS_TypeNetInfosBrevetEleveVLMAvant12_0_0(CHAMP)            \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                        \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentRelationElevePilier, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, EvaluationA2LangueRegionale, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeAvisBrevet, AvisBrevet, &TypeInfo_TypeAvisBrevet, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosBrevetEleveVLMAvant12_0_0, 17);
// The grades product below 11, an aligned record of 20 bytes read raw.
#define MK_CHAMPS_TypeNetInfosBrevetEleveVLMAvant11_0_0(CHAMP)                                           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                                       \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                                                  \
  CHAMP(uint32_t, IdentMatiereA2, &TypeInfo_Cardinal, Main) /* not read */                               \
  CHAMP(uint32_t, EvaluationA2LangueRegionale, &TypeInfo_Cardinal, Copie)                                \
  CHAMP(TypeEvaluationA2BrevetAvant11_0_0, EvaluationA2, &TypeInfo_TypeEvaluationA2BrevetAvant11_0_0,    \
        Main) /* not read */                                                                             \
  CHAMP(TypeEvaluationB2IBrevetAvant11_0_0, EvaluationB2I, &TypeInfo_TypeEvaluationB2IBrevetAvant11_0_0, \
        Main) /* not read */                                                                             \
  CHAMP(TypeAvisBrevet, AvisBrevet, &TypeInfo_TypeAvisBrevet, Main)                                      \
  CHAMP(uint8_t, Bourrage, &TypeInfo_Byte, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetInfosBrevetEleveVLMAvant11_0_0, 20);

namespace NetTableTrv_InfosBrevetEleve {
inline constexpr char16_t cConvertisseurAvisBrevet[] = u"AvisBrevetTarvikAvant21";
}  // namespace NetTableTrv_InfosBrevetEleve

// The opinions of the records read from a base below 21, by record ident;
// once the base is read, each record still there gets, through the
// certificate service, the opinion row labelled "Favorable", "Doit faire
// ses preuves à l'examen" or (any other value) "Avis non rempli" (0 when
// the base has no such row). Service failures are ignored. Owned by the
// base's converter dictionary.
class TConvertisseurTypeAvisBrevetTarvikAvant21 : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurTypeAvisBrevetTarvikAvant21);

 public:
  explicit TConvertisseurTypeAvisBrevetTarvikAvant21(TBaseXiTrv* ABaseXi);
  // A second opinion for the same ident raises EListError "Doublons non
  // autorisés" and changes nothing.
  void AjouterAvis(uint32_t AIdent, TypeAvisBrevet AAvis);
  void TraiterPostLecture() override;
  const std::map<uint32_t, TypeAvisBrevet>& Avis() const { return FAvis; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
  std::map<uint32_t, TypeAvisBrevet> FAvis;
};

class TNetInfosBrevetEleve
    : public TNetXiTrvType<TypeInfosBrevetEleve, TypeNetInfosBrevetEleve, &TypeInfo_TypeNetInfosBrevetEleve> {
  MK_CLASSE(TNetInfosBrevetEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetInfosBrevetEleve& ANet, TypeInfosBrevetEleve& AArticle, IPtr<IResultat>& AErreur,
                          uint8_t AGenre) override;
  void ConvertirVersNet(const TypeInfosBrevetEleve& AArticle, TypeNetInfosBrevetEleve& ANet, IPtr<IResultat>& AErreur,
                        uint32_t ANumero, uint8_t AGenre) override;
};

class TNetInfosBrevetEleveVLMAvant21_0_0
    : public TNetXiTrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVLMAvant21_0_0,
                                 &TypeInfo_TypeNetInfosBrevetEleveVLMAvant21_0_0> {
  MK_CLASSE(TNetInfosBrevetEleveVLMAvant21_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant21_0_0& ANet, TypeInfosBrevetEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The common-base level from the old evaluation kind; the acquisition
// levels' built-in rows are put in place before the rows are read.
class TNetInfosBrevetEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetInfosBrevetEleveVLMAvantTarvik> {
  MK_CLASSE(TNetInfosBrevetEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvantTarvik& ANet, TypeInfosBrevetEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

class TNetInfosBrevetEleveVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVLMAvant12_0_0,
                                 &TypeInfo_TypeNetInfosBrevetEleveVLMAvant12_0_0> {
  MK_CLASSE(TNetInfosBrevetEleveVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant12_0_0& ANet, TypeInfosBrevetEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
};

class TNetInfosBrevetEleveVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeInfosBrevetEleve, TypeNetInfosBrevetEleveVLMAvant11_0_0,
                                 &TypeInfo_TypeNetInfosBrevetEleveVLMAvant11_0_0> {
  MK_CLASSE(TNetInfosBrevetEleveVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetInfosBrevetEleveVLMAvant11_0_0& ANet, TypeInfosBrevetEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurInfosBrevetEleve {
 public:
  // INFOSBREVETELEVE, file ".IBE", stored from 20.0.0.0 in the integrated
  // base and the timetable product, from 9.0.1.0 in the grades product, in
  // every version of the others. Below 21 the mapping gets the converter
  // "AvisBrevetTarvikAvant21".
  static TNetXi* Instancier(TNetBase* ANetBase);
};
