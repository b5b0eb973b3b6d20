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
#include "tables/people/TableTrv_RelationEleveResponsable.h"

class TNetBase;

#pragma pack(push, 1)
struct TypeNetRelationEleveResponsable {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentResponsable;
  uint32_t IdentLienParente;
  Boolean DestinataireBulletin;
  Boolean DestinataireInfosEleve;
  Boolean DestinataireInfosProfesseur;
  Boolean DestinataireInfosRencontre;
  uint32_t ResponsableLegal;
  Boolean AccesEspaceParents;
};
struct TypeNetRelationEleveResponsableAvantTarvik {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentResponsable;
  uint32_t IdentLienParente;
  Boolean DestinataireBulletin;
  Boolean DestinataireInfosEleve;
  Boolean DestinataireInfosProfesseur;
  uint32_t NumeroEREGEP;
  uint32_t ResponsableLegal;
  Boolean AccesEspaceParents;
};
struct TypeNetRelationEleveResponsableVlmAvant1200 {
  uint32_t Ident;
  uint32_t IdentEleve;
  uint32_t IdentResponsable;
  uint32_t IdentLienParente;
  Boolean DestinataireBulletin;
  Boolean DestinataireCourrier;
  uint32_t NumeroEREGEP;
  uint32_t ResponsableLegal;
  Boolean AccesEspaceParents;
};
#pragma pack(pop)
static_assert(sizeof(TypeNetRelationEleveResponsable) == 25 &&
              offsetof(TypeNetRelationEleveResponsable, IdentLienParente) == 12 &&
              offsetof(TypeNetRelationEleveResponsable, DestinataireBulletin) == 16 &&
              offsetof(TypeNetRelationEleveResponsable, DestinataireInfosRencontre) == 19 &&
              offsetof(TypeNetRelationEleveResponsable, ResponsableLegal) == 20 &&
              offsetof(TypeNetRelationEleveResponsable, AccesEspaceParents) == 24);
static_assert(sizeof(TypeNetRelationEleveResponsableAvantTarvik) == 28 &&
              offsetof(TypeNetRelationEleveResponsableAvantTarvik, DestinataireInfosProfesseur) == 18 &&
              offsetof(TypeNetRelationEleveResponsableAvantTarvik, NumeroEREGEP) == 19 &&
              offsetof(TypeNetRelationEleveResponsableAvantTarvik, ResponsableLegal) == 23 &&
              offsetof(TypeNetRelationEleveResponsableAvantTarvik, AccesEspaceParents) == 27);
static_assert(sizeof(TypeNetRelationEleveResponsableVlmAvant1200) == 27 &&
              offsetof(TypeNetRelationEleveResponsableVlmAvant1200, DestinataireCourrier) == 17 &&
              offsetof(TypeNetRelationEleveResponsableVlmAvant1200, NumeroEREGEP) == 18 &&
              offsetof(TypeNetRelationEleveResponsableVlmAvant1200, ResponsableLegal) == 22 &&
              offsetof(TypeNetRelationEleveResponsableVlmAvant1200, AccesEspaceParents) == 26);
MK_TYPEINFO_RECORD(TypeNetRelationEleveResponsable,
                   MK_CHAMP(TypeNetRelationEleveResponsable, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsable, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsable, IdentResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsable, IdentLienParente, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsable, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsable, DestinataireInfosEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsable, DestinataireInfosProfesseur, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsable, DestinataireInfosRencontre, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsable, ResponsableLegal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsable, AccesEspaceParents, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRelationEleveResponsableAvantTarvik,
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, IdentResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, IdentLienParente, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, DestinataireInfosEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, DestinataireInfosProfesseur,
                            &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, ResponsableLegal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableAvantTarvik, AccesEspaceParents, &TypeInfo_Boolean));
MK_TYPEINFO_RECORD(TypeNetRelationEleveResponsableVlmAvant1200,
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, IdentEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, IdentResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, IdentLienParente, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, DestinataireBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, DestinataireCourrier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, NumeroEREGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, ResponsableLegal, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeNetRelationEleveResponsableVlmAvant1200, AccesEspaceParents, &TypeInfo_Boolean));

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
