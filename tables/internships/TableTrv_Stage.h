#pragma once
// A pupil's internship in a company: its session, the offer it was taken
// from (optional), the host company, its subject, its state, whether the
// agreement is signed and when an interrupted internship stopped. Pupil,
// session, company and subject are required. No restriction.
// Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
class TXiSujetDeStage;

enum TypeEtatStage : uint8_t { ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine };
MK_TYPEINFO_ENUMERATION(TypeEtatStage, u"ST_AVenir", u"ST_EnCours", u"ST_Interrompu", u"ST_Termine");

struct TypeStage {
  uint32_t Ident;
  uint32_t NumeroEleve;
  uint32_t NumeroSessionDeStage;
  uint32_t NumeroOffreDeStage;  // 0 for none
  uint32_t NumeroEntreprise;
  uint32_t NumeroSujetDeStage;
  Chaine SujetDetaille;
  TypeEtatStage Etat;
  Boolean SignatureConvention;
  TDateTime DateInterruption;
};
MK_TYPEINFO_RECORD(TypeStage, MK_CHAMP(TypeStage, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, NumeroSessionDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, NumeroOffreDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, NumeroEntreprise, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, NumeroSujetDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStage, SujetDetaille, &TypeInfo_String),
                   MK_CHAMP(TypeStage, Etat, &TypeInfo_TypeEtatStage),
                   MK_CHAMP(TypeStage, SignatureConvention, &TypeInfo_Boolean),
                   MK_CHAMP(TypeStage, DateInterruption, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeStage);

class TXiStage_Base : public TXiClientServeur<TypeStage> {
  MK_CLASSE(TXiStage_Base);

 public:
  TXiStage_Base(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres, TXiSessionDeStage* ASessions,
                TXiSujetDeStage* ASujets);

  void DeclarerReferences() override;

  TCardinalDynArray NumerosStagesDEleve(uint32_t ANumeroEleve);
  TCardinalDynArray NumerosStagesDEntreprise(uint32_t ANumeroEntreprise);
  TCardinalDynArray NumerosStagesDOffre(uint32_t ANumeroOffreDeStage);
  TCardinalDynArray NumerosStagesDeSujet(uint32_t ANumeroSujetDeStage);
  // The internships of a session, by pupil number.
  TCardinalDynArray NumerosStagesDeSession(uint32_t ANumeroSessionDeStage);
  // 0 when the internship does not exist.
  uint32_t GetNumeroSessionDeStage(uint32_t ANumero);

  TXiEleve* FEleves;
  TXiEntreprise* FEntreprises;
  TXiOffreDeStage* FOffres;
  TXiSessionDeStage* FSessions;
  TXiSujetDeStage* FSujets;
  TIndexComparaison<TypeStage>* FIndexSessionEleve;
  TIndexComparaison<TypeStage>* FIndexEntreprise;
  TIndexComparaison<TypeStage>* FIndexOffre;
  TIndexComparaison<TypeStage>* FIndexEleve;
  TIndexComparaison<TypeStage>* FIndexSujet;
};

class TXiStage : public TXiStage_Base {
  MK_CLASSE(TXiStage);

 public:
  TXiStage(TXiEleve* AEleves, TXiEntreprise* AEntreprises, TXiOffreDeStage* AOffres, TXiSessionDeStage* ASessions,
           TXiSujetDeStage* ASujets);
};
