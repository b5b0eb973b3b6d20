#pragma once
// Stored form of the competence pillars (PILIERDECOMPETENCE, file ".PIL"),
// and how the competence reference reaches a base: as the default rows of a
// new base, or as the post-read converter "XMLCompetences" of a base of
// another program version. The grades product below 20 and the timetable
// product below 20 kept the origin in 32 bits; the grades product below 12
// kept the code and the label as short strings and no origin, and had the
// two computer-skills certificates as pillars of their own: the translator
// "PiliersAvantVlm12" gives, for every old pillar, the pillar and the level
// that replace it.
// Layouts and examples: storage/marks/format-competences.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <map>

#include "datacore/NetXiTrv.h"
#include "foundation/ChaineCourte.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TailleEnregistrementStocke.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"

class TBaseXiTrv;
class TNetBase;

namespace NetTableTrv_PilierDeCompetence {
inline constexpr char16_t cConvertisseurPiliers[] = u"PiliersAvantVlm12";
inline constexpr char16_t cConvertisseurXMLCompetences[] = u"XMLCompetences";
}  // namespace NetTableTrv_PilierDeCompetence

// Current record, 23 bytes as stored (each text counts 4).
#define MK_CHAMPS_TypeNetPilierDeCompetence(CHAMP)                                                 \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                                \
  CHAMP(TypeOrigineCreationPilier, OrigineCreation, &TypeInfo_TypeOrigineCreationPilier, Ecriture) \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                                                     \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                                                  \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)                                             \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                                                  \
  CHAMP(Boolean, SousItemAutorise, &TypeInfo_Boolean, Copie)                                       \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPilierDeCompetence, 23);

// Grades product 12 to 19, 26 bytes.
#define MK_CHAMPS_TypeNetPilierDeCompetenceVlmAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)     \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)           \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)                \
  CHAMP(Boolean, SousItemAutorise, &TypeInfo_Boolean, Copie)     \
  CHAMP(Boolean, DepuisXML, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPilierDeCompetenceVlmAvant20_0_0, 26);

// Timetable product below 20, 24 bytes.
#define MK_CHAMPS_TypeNetPilierDeCompetenceQELAvant20_0_0(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)              \
  CHAMP(uint32_t, OrigineCreation, &TypeInfo_Cardinal, Main)     \
  CHAMP(Chaine, Code, &TypeInfo_String, Copie)                   \
  CHAMP(Chaine, Libelle, &TypeInfo_String, Copie)                \
  CHAMP(Chaine, LibelleCourt, &TypeInfo_String, Copie)           \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetPilierDeCompetenceQELAvant20_0_0, 24);

// Grades product 11, 544 bytes read raw.
#define MK_CHAMPS_TypeNetPilierDeCompetenceVLMAvant12_0_0(CHAMP)           \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                        \
  CHAMP(TypeChaineCourte11, Code, &TypeInfo_TypeChaineCourte11, Main)      \
  CHAMP(TypeChaineCourte255, Libelle, &TypeInfo_TypeChaineCourte255, Main) \
  CHAMP(int32_t, Ordre, &TypeInfo_Integer, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPilierDeCompetenceVLMAvant12_0_0, 544);
// Grades product 10, 272 bytes read raw; the last byte carries nothing.
#define MK_CHAMPS_TypeNetPilierDeCompetenceVLMAvant11_0_0(CHAMP)                    \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                                 \
  CHAMP(TypeChaineCourte10Ansi, Code, &TypeInfo_TypeChaineCourte10Ansi, Copie)      \
  CHAMP(TypeChaineCourte255Ansi, Libelle, &TypeInfo_TypeChaineCourte255Ansi, Copie) \
  CHAMP(uint8_t[1], Bourrage, &TypeInfo_Octets1, Aucune)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetPilierDeCompetenceVLMAvant11_0_0, 272);

// The pillar and the level that replace an old pillar.
struct TNouvelleClePilPal {
  uint32_t IdentPilier = 0;
  uint32_t IdentPalier = 0;
};

// The old pillars of the grades bases below 12, filled once their table is
// read, looked up by the tables read after it. Owned by the base's converter
// dictionary.
class TConvertisseurPilier : public TObjetInterfacable {
  MK_CLASSE(TConvertisseurPilier);

 public:
  explicit TConvertisseurPilier(TBaseXiTrv* ABaseXi);
  // A second entry for the same old pillar raises EListError "Doublons non
  // autorisés".
  void AjouterNouvelleCle(uint32_t AAncienIdentPilier, uint32_t AIdentPilier, uint32_t AIdentPalier);
  // False when the old pillar is unknown.
  bool GetNouvelleCle(uint32_t AAncienIdentPilier, TNouvelleClePilPal& ACle) const;
  TBaseXiTrv* GetBaseXiTrv() const { return FBaseXi; }

 private:
  TBaseXiTrv* FBaseXi;  // not owned
  std::map<uint32_t, TNouvelleClePilPal> FCles;
};

// The eight fields, one to one; an origin beyond the enumeration is
// reported and read as a user's pillar.
class TNetPilierDeCompetence
    : public TNetXiTrvCopie<TypePilierDeCompetence, TypeNetPilierDeCompetence, &TypeInfo_TypeNetPilierDeCompetence> {
  MK_CLASSE(TNetPilierDeCompetence);

 public:
  using TNetXiTrvCopie::TNetXiTrvCopie;
  void ConvertirDepuisNet(const TypeNetPilierDeCompetence& ANet, TypePilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin is the low byte of the stored field.
class TNetPilierDeCompetenceVlmAvant20_0_0
    : public TNetXiTrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceVlmAvant20_0_0,
                                 &TypeInfo_TypeNetPilierDeCompetenceVlmAvant20_0_0> {
  MK_CLASSE(TNetPilierDeCompetenceVlmAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPilierDeCompetenceVlmAvant20_0_0& ANet, TypePilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The origin is the low byte of the stored field; the sub-item and
// reference flags keep a new row's values.
class TNetPilierDeCompetenceQELAvant20_0_0
    : public TNetXiTrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceQELAvant20_0_0,
                                 &TypeInfo_TypeNetPilierDeCompetenceQELAvant20_0_0> {
  MK_CLASSE(TNetPilierDeCompetenceQELAvant20_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetPilierDeCompetenceQELAvant20_0_0& ANet, TypePilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The two oldest grades forms. Before their records, the levels of the
// reference are imported (so that "P3" and "P4" exist); after them, the
// translator "PiliersAvantVlm12" is filled (a failure, such as a missing
// level, is reported with the table's read errors).
class TNetPilierDeCompetenceVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceVLMAvant12_0_0,
                                 &TypeInfo_TypeNetPilierDeCompetenceVLMAvant12_0_0> {
  MK_CLASSE(TNetPilierDeCompetenceVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetPilierDeCompetenceVLMAvant12_0_0& ANet, TypePilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// The former computer-skills certificates are recognised by their code
// (trimmed, case and accents ignored) and renamed "B2I Collège" (order -2)
// and "B2I Lycée" (order -1); the second modern language is given order 2.
class TNetPilierDeCompetenceVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypePilierDeCompetence, TypeNetPilierDeCompetenceVLMAvant11_0_0,
                                 &TypeInfo_TypeNetPilierDeCompetenceVLMAvant11_0_0> {
  MK_CLASSE(TNetPilierDeCompetenceVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void AvantLecture(IPtr<IResultat>& AErreur) override;
  void ApresLecture(IPtr<IResultat>& AErreur) override;
  void ConvertirDepuisNet(const TypeNetPilierDeCompetenceVLMAvant11_0_0& ANet, TypePilierDeCompetence& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

namespace NetTableTrv_PilierDeCompetence {
// Fills the translator of the mapping ANetXi from the pillars read (below
// 11, a placeholder computer-skills pillar is created first through the
// pillars' service). Nothing without the translator or without that pillar;
// a missing level "P3" or "P4" raises.
void RemplirConvertisseurPiliers(TNetXiTrv* ANetXi, bool AAvant11);
}  // namespace NetTableTrv_PilierDeCompetence

class TInstanciateurPilierDeCompetence {
 public:
  // PILIERDECOMPETENCE, file ".PIL", stored from 20.0.0.0 in the integrated
  // base, 16.0.0.0 in the timetable product and 10.0.0.0 in the grades
  // product. A grades base below 12 gets the translator "PiliersAvantVlm12".
  // A base whose major and minor version differ from the program's gets the
  // reference import as the post-read converter "XMLCompetences" (when the
  // reference file can be read) and no default-row manager; otherwise the
  // manager that imports the reference into a new base is declared.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
