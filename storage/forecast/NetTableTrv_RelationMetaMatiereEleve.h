#pragma once
// Stored form of the pupils' meta-subjects (RELATIONMETAMATIEREELEVE, file
// ".ZZX"), from 20 in the integrated base and the timetable product, from 11
// in the grades product, whose bases below 20 keep the same 16-byte record
// (read only, with the pupils' history rule). Grades bases older than 11
// had no such table: once such a base is read and converted, the grades
// product's base calls CreerRelationsMetaMatiereElevesDExamens.
// Layouts: storage/forecast/format-relations-eleves.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

class TBaseXiTrv;
class TNetBase;

// Current record, 16 bytes.
#define MK_CHAMPS_TypeNetRelationMetaMatiereEleve(CHAMP)      \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Ecriture)        \
  CHAMP(uint32_t, IdentMetaMatiere, &TypeInfo_Cardinal, Main) \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)       \
  CHAMP(uint32_t, IdentMatiere, &TypeInfo_Cardinal, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationMetaMatiereEleve, 16);
// The grades product below 20 kept the same record.
using TypeNetRelationMetaMatiereEleveVLMAvantTarvik = TypeNetRelationMetaMatiereEleve;

// Meta-subject and pupil required, subject optional.
class TNetRelationMetaMatiereEleve : public TNetXiTrvType<TypeRelationMetaMatiereEleve, TypeNetRelationMetaMatiereEleve,
                                                          &TypeInfo_TypeNetRelationMetaMatiereEleve> {
  MK_CLASSE(TNetRelationMetaMatiereEleve);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationMetaMatiereEleve& ANet, TypeRelationMetaMatiereEleve& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationMetaMatiereEleve& AArticle, TypeNetRelationMetaMatiereEleve& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

// As the current form, then the pupils' history rule when the pupil is not
// found.
class TNetRelationMetaMatiereEleveVLMAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationMetaMatiereEleve, TypeNetRelationMetaMatiereEleveVLMAvantTarvik,
                                 &TypeInfo_TypeNetRelationMetaMatiereEleve> {
  MK_CLASSE(TNetRelationMetaMatiereEleveVLMAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationMetaMatiereEleveVLMAvantTarvik& ANet,
                          TypeRelationMetaMatiereEleve& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationMetaMatiereEleve {
 public:
  static TNetXi* Instancier(TNetBase* ANetBase);
};

// For every subject of the base and every exam that has a paper of the
// subject's meta-subject (in the papers' order), links the pupils of that
// exam to the meta-subject through the subject, with the service of the
// pupils' meta-subject links, going on after a pupil's failure. Without a
// service the service getter's exception goes up.
void CreerRelationsMetaMatiereElevesDExamens(TBaseXiTrv* ABaseXi);
