#pragma once
// Stored form of the links between a pupil and a guardian, with the kinship,
// the legal rank and what the guardian receives (RELATIONELEVERESPONSABLE,
// file ".REB"). Pupil and guardian are required references, the kinship an
// optional one. Grades bases below 20 stored an administrative-import number
// (not read) and no meeting mailing (new-row default); below 12 a single
// mail flag stood for the pupil's information and, through the guardians'
// service, for the guardian's general information, and whether the guardian
// accepts teachers' e-mail comes from the guardian's old record (translator
// "ResponsableAccepteEMailProf"); a link whose pupil went to the history
// gives that pupil's history its guardian and is dropped silently. In the
// old formats a second link of a pupil with the same legal rank loses its
// rank. Layouts: storage/people/format-relations-personnes.md. Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetXiTrv.h"
#include "storage/common/ChampsStockes.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"

class TNetBase;

#define MK_CHAMPS_TypeNetRelationEleveResponsable(CHAMP)                \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentResponsable, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentLienParente, &TypeInfo_Cardinal, Main)           \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, DestinataireInfosEleve, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, DestinataireInfosProfesseur, &TypeInfo_Boolean, Copie) \
  CHAMP(Boolean, DestinataireInfosRencontre, &TypeInfo_Boolean, Copie)  \
  CHAMP(uint32_t, ResponsableLegal, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Boolean, AccesEspaceParents, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveResponsable, 25);
#define MK_CHAMPS_TypeNetRelationEleveResponsableAvantTarvik(CHAMP)     \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)                     \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)                 \
  CHAMP(uint32_t, IdentResponsable, &TypeInfo_Cardinal, Main)           \
  CHAMP(uint32_t, IdentLienParente, &TypeInfo_Cardinal, Main)           \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Copie)        \
  CHAMP(Boolean, DestinataireInfosEleve, &TypeInfo_Boolean, Copie)      \
  CHAMP(Boolean, DestinataireInfosProfesseur, &TypeInfo_Boolean, Copie) \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Main)               \
  CHAMP(uint32_t, ResponsableLegal, &TypeInfo_Cardinal, Copie)          \
  CHAMP(Boolean, AccesEspaceParents, &TypeInfo_Boolean, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveResponsableAvantTarvik, 28);
#define MK_CHAMPS_TypeNetRelationEleveResponsableVlmAvant1200(CHAMP) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Main)                   \
  CHAMP(uint32_t, IdentEleve, &TypeInfo_Cardinal, Main)              \
  CHAMP(uint32_t, IdentResponsable, &TypeInfo_Cardinal, Main)        \
  CHAMP(uint32_t, IdentLienParente, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, DestinataireBulletin, &TypeInfo_Boolean, Main)      \
  CHAMP(Boolean, DestinataireCourrier, &TypeInfo_Boolean, Main)      \
  CHAMP(uint32_t, NumeroEREGEP, &TypeInfo_Cardinal, Main)            \
  CHAMP(uint32_t, ResponsableLegal, &TypeInfo_Cardinal, Main)        \
  CHAMP(Boolean, AccesEspaceParents, &TypeInfo_Boolean, Main)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRelationEleveResponsableVlmAvant1200, 27);

class TNetRelationEleveResponsable
    : public TNetXiTrvType<TypeRelationEleveResponsable, TypeNetRelationEleveResponsable,
                           &TypeInfo_TypeNetRelationEleveResponsable> {
  MK_CLASSE(TNetRelationEleveResponsable);

 public:
  using TNetXiTrvType::TNetXiTrvType;
  void ConvertirDepuisNet(const TypeNetRelationEleveResponsable& ANet, TypeRelationEleveResponsable& AArticle,
                          IPtr<IResultat>& AErreur, uint8_t AGenre) override;
  void ConvertirVersNet(const TypeRelationEleveResponsable& AArticle, TypeNetRelationEleveResponsable& ANet,
                        IPtr<IResultat>& AErreur, uint32_t ANumero, uint8_t AGenre) override;
};

class TNetRelationEleveResponsableAvantTarvik
    : public TNetXiTrvTypeAncien<TypeRelationEleveResponsable, TypeNetRelationEleveResponsableAvantTarvik,
                                 &TypeInfo_TypeNetRelationEleveResponsableAvantTarvik> {
  MK_CLASSE(TNetRelationEleveResponsableAvantTarvik);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveResponsableAvantTarvik& ANet,
                          TypeRelationEleveResponsable& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TNetRelationEleveResponsableVlmAvant1200
    : public TNetXiTrvTypeAncien<TypeRelationEleveResponsable, TypeNetRelationEleveResponsableVlmAvant1200,
                                 &TypeInfo_TypeNetRelationEleveResponsableVlmAvant1200> {
  MK_CLASSE(TNetRelationEleveResponsableVlmAvant1200);

 public:
  using TNetXiTrvTypeAncien::TNetXiTrvTypeAncien;
  void ConvertirDepuisNet(const TypeNetRelationEleveResponsableVlmAvant1200& ANet,
                          TypeRelationEleveResponsable& AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) override;
};

class TInstanciateurRelationEleveResponsable {
 public:
  // ".REB", stored from 20.0.0.0 in the integrated base and the timetable
  // product, from 11.0.0.0 in the grades product (its old forms below 12
  // and below 20), in every version of the others.
  static TNetXi* Instancier(TNetBase* ANetBase);
};
