#pragma once
// The infirmary visits of the current base: a pupil's visits over a period
// and their display strings. A visit without return time is still open: the
// pupil is at the infirmary, and the visit belongs to every period that
// ends after its departure. Never instantiated; main thread only; absent
// visits give empty texts.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Individu.h"
#include "tables/school-life/TableTrv_PassageInfirmerie.h"

class TPassageInfirmerie {
 public:
  TPassageInfirmerie() = delete;

  // The pupil's visits, by return then departure, that left on or before
  // ADateFin and came back after ADateDebut or have not come back.
  static TypeListeCardinal ListePassagesInfirmerieDEleve(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  static int32_t NombreDePassageInfirmerieDeLEleveSurLaPeriode(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                               TDateTime ADateFin);
};

class TChainePassageInfirmerie : public TPassageInfirmerie {
 public:
  static Chaine StrEleve(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom);
  static Chaine StrEleve(const TypePassageInfirmerie& AArticle, TypeModeNomEtPrenom AModeNomEtPrenom);
  static Chaine StrAccompagnateur(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom);
  static Chaine StrAccompagnateur(const TypePassageInfirmerie& AArticle, TypeModeNomEtPrenom AModeNomEtPrenom);
  // The pupil's class whose membership ends last between departure and
  // return.
  static Chaine StrClasse(uint32_t ANumero);
  static Chaine StrClasse(const TypePassageInfirmerie& AArticle);
  // "Le 12/03 de 10h15 à 11h40"; "Le 12/03 à 10h15" without return.
  static Chaine StrDate(uint32_t ANumero);
  static Chaine StrDate(const TypePassageInfirmerie& AArticle);
  // "1h25", "40min"; "?" without return.
  static Chaine StrDuree(uint32_t ANumero);
  static Chaine StrDuree(const TypePassageInfirmerie& AArticle);
  static Chaine StrSymptome(uint32_t ANumero);
  static Chaine StrSymptome(const TypePassageInfirmerie& AArticle);
  static Chaine StrActe(uint32_t ANumero);
  static Chaine StrActe(const TypePassageInfirmerie& AArticle);
  static Chaine StrType(uint32_t ANumero);
  static Chaine StrType(const TypePassageInfirmerie& AArticle);
  static Chaine StrIssue(uint32_t ANumero);
  static Chaine StrIssue(const TypePassageInfirmerie& AArticle);
  // Without AAvecRetourChariot each CR LF pair becomes a blank.
  static Chaine StrCommentaire(uint32_t ANumero, bool AAvecRetourChariot);
  static Chaine StrCommentaire(const TypePassageInfirmerie& AArticle, bool AAvecRetourChariot);
};

namespace VlmPassageInfirmerie {
// Empty for TII_Aucun and III_Aucun.
Chaine StrTypeIntervention(TypeTypeInterventionInfirmerie AType);
Chaine StrIssueIntervention(TypeIssueInterventionInfirmerie AIssue);
}  // namespace VlmPassageInfirmerie
