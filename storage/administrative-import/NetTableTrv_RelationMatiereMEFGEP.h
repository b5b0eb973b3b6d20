#pragma once
// Stored form of the imported subjects taught in the imported MEFs
// (RELATIONMATIEREMEFGEP, file ".RMM" in grades bases below 11, the base's
// file otherwise): both imported references are required; the durations
// and the election mode are copied as stored.
//
// Grades bases below 20 stored links between the base's own subjects and
// MEFs instead. Those rows are not loaded: each one whose subject and MEF
// translate is collected by the converter registered as
// "TransformationRelationMatiereMEFVLMAvantTarvik" and dropped silently;
// once the whole base is read the converter turns every collected link into
// an imported link (creating the imported MEF when the MEF has none).
// A row that does not translate is reported and dropped. Layouts and
// examples: storage/administrative-import/format-relations-import-administratif.md.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datacore/NetXiTrv.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/common/ChampsStockes.h"
#include "storage/common/TypeInfoTableauxBruts.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"

class TBaseXiTrv;
class TNetBase;

#define MK_CHAMPS_TypeNetRelationMatiereMEFGEP(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)          \
  CHAMP(uint32_t, IdentMatiereGEP, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentMEFGEP, &TypeInfo_Cardinal, Main)     \
  CHAMP(uint32_t, DureeService, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, DureeMinimum, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, DureeMaximum, &TypeInfo_Cardinal, Copie)   \
  CHAMP(uint32_t, DureeDedoublee, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeModaliteDElection, ModaliteDElection, &TypeInfo_TypeModaliteDElection, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMEFGEP, 29);

// Grades product from 12 to 19 (and, with 3 padding bytes, below 11): a
// subject of the base in a MEF of the base.
#define MK_CHAMPS_TypeNetRelationMatiereMEFVLMAvantTarvik(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)            \
  CHAMP(TypeModaliteDElection, ModaliteDElection, &TypeInfo_TypeModaliteDElection, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMEFVLMAvantTarvik, 13);

#define MK_CHAMPS_TypeNetRelationMatiereMEFVLMAvant11_0_0(CHAMP)                         \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                                       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)                                \
  CHAMP(uint32_t, IdentMEF, &TypeInfo_Cardinal, Main)                                    \
  CHAMP(TypeModaliteDElection, ModaliteDElection, &TypeInfo_TypeModaliteDElection, Main) \
  CHAMP(uint8_t[3], Remplissage, &TypeInfo_Octets3, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMatiereMEFVLMAvant11_0_0, 16);
using TypeNetRelationMatiereMEFVLMAvant12_0_0 = TypeNetRelationMatiereMEFVLMAvantTarvik;

class TNetRelationMatiereMEFGEP : public TNetXiTrvType<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFGEP,
                                                       &TypeInfo_TypeNetRelationMatiereMEFGEP> {
  MK_CLASSE(TNetRelationMatiereMEFGEP);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEFGEP& ANet, TypeRelationMatiereMEFGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMatiereMEFGEP& AArticle, TypeNetRelationMatiereMEFGEP& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// Grades product 12 to 19: the MEF ident is translated directly.
class TNetRelationMatiereMEFVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationMatiereMEFVLMAvantTarvik> {
  MK_CLASSE(TNetRelationMatiereMEFVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvantTarvik& ANet, TypeRelationMatiereMEFGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades product 11: the MEF ident goes through "MEFVlmAvant12_GestionClePrimaire"
// first (the MEF kept for a merged one).
class TNetRelationMatiereMEFVLMAvant12_0_0
    : public TNetXiTrvTypeAncien<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFVLMAvant12_0_0,
                                 &TypeInfo_TypeNetRelationMatiereMEFVLMAvantTarvik> {
  MK_CLASSE(TNetRelationMatiereMEFVLMAvant12_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvant12_0_0& ANet, TypeRelationMatiereMEFGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// Grades product below 11: as 11, with 3 padding bytes.
class TNetRelationMatiereMEFVLMAvant11_0_0
    : public TNetXiTrvTypeAncien<TypeRelationMatiereMEFGEP, TypeNetRelationMatiereMEFVLMAvant11_0_0,
                                 &TypeInfo_TypeNetRelationMatiereMEFVLMAvant11_0_0> {
  MK_CLASSE(TNetRelationMatiereMEFVLMAvant11_0_0);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMatiereMEFVLMAvant11_0_0& ANet, TypeRelationMatiereMEFGEP& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

// One old subject-MEF link, as read.
struct TypeRelationLue {
  uint32_t NumeroMatiere;
  uint32_t NumeroMEF;
  TypeModaliteDElection ModaliteDElection;
};

// Collects the old links while the base is read, then turns each into an
// imported subject-MEF row, each in its own transaction: a link that fails
// is rolled back alone.
class TConvertisseurRelationMatiereMEFVLMAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurRelationMatiereMEFVLMAvantTarvik);

 public:
  explicit TConvertisseurRelationMatiereMEFVLMAvantTarvik(TBaseXiTrv* ABaseXi);
  void AjouterRelationLue(uint32_t ANumeroMatiere, uint32_t ANumeroMEF, TypeModaliteDElection AModaliteDElection);
  const std::vector<TypeRelationLue>& RelationsLues() const { return FRelationsLues; }
  void ExecuterPostLecture();
  void TraiterPostLecture() override { ExecuterPostLecture(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  // The steps of one link; a link that cannot be converted ends quietly.
  void ConvertirRelation(const TypeRelationLue& ARelation);
  TBaseXiTrv* FBaseXi;
  std::vector<TypeRelationLue> FRelationsLues;
};

class TInstanciateurRelationMatiereMEFGEP {
 public:
  // Stored from 20.0.0.0 in the integrated base, in every version of the
  // other products; grades bases below 20 read an old class and get the
  // converter of their links.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
