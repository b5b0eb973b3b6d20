#pragma once
// The teacher details of the grades product's bases below 12
// (INFOSPROFESSEUR): credentials, contact details and web settings that
// today's base keeps in the teacher's own row. The table exists only in
// such bases: its rows go to a temporary in-memory table, never written,
// which the older forms of the teachers look up by ident.
// Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Professeur.h"

// The temporary row.
struct TypeInfosProfesseurVlmAvantTarvik {
  uint32_t Ident;
  uint32_t NumeroAuthentifiant;
  uint32_t NumeroAuthentifiantENT;
  uint32_t NumeroAuthentifiantCAS;
  uint32_t NumeroCoordonnees;
  Chaine NUMEN;
  Chaine ParametresInternet;
  Boolean DestinataireInfosGenerales;
  Boolean DestinataireInfosParents;
  Boolean ConsultationCDTAutorisee;
  Chaine CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec;
};
MK_TYPEINFO_RECORD(TypeInfosProfesseurVlmAvantTarvik,
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, NumeroAuthentifiant, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, NumeroAuthentifiantENT, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, NumeroAuthentifiantCAS, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, NUMEN, &TypeInfo_String),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, ParametresInternet, &TypeInfo_String),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, DestinataireInfosGenerales, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, DestinataireInfosParents, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, ConsultationCDTAutorisee, &TypeInfo_Boolean),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, CodeProfesseur, &TypeInfo_String),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, DateDerniereTentativeAuthentification,
                            &TypeInfo_TDateTime),
                   MK_CHAMP(TypeInfosProfesseurVlmAvantTarvik, TentativeConnexionCompteAvecEchec,
                            &TypeInfo_TypeTableauTentativeConnexionCompte));
MK_DECLARER_ARTICLE(TypeInfosProfesseurVlmAvantTarvik);

// The temporary table: its ident index only.
class TXiInfosProfesseurVlmAvantTarvik : public TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik> {
  MK_CLASSE(TXiInfosProfesseurVlmAvantTarvik);

 public:
  TXiInfosProfesseurVlmAvantTarvik() = default;

  // All zeros but the last failed attempt, now (local time).
  void InitialiserArticle(TypeInfosProfesseurVlmAvantTarvik& AArticle) override;
  using TXiClientServeur<TypeInfosProfesseurVlmAvantTarvik>::InitialiserArticle;
};
