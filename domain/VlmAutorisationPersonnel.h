#pragma once
// The permission profiles of the establishment's staff on the current base:
// whether a profile is in use or may be deleted, its label, and one test
// per permission the staff space checks. Every test reads the web-spaces
// block of the member's profile: what the client application allows does
// not open the web. A member without profile has no permission. Never
// instantiated; main thread only; nothing raises.
#include <cstdint>

#include "platform/Texte.h"

class TAutorisationPersonnel {
 public:
  TAutorisationPersonnel() = delete;

  // False for an absent profile; True when a staff member points to it.
  static bool ArticleReference(uint32_t ANumero);
  // The table refuses the deletion (built-in profile) or a member uses it.
  static bool SuppressionArticleImpossible(uint32_t ANumero);
  // Empty for an absent profile.
  static Chaine StrLibelle(uint32_t ANumero);

  static bool LaPersonneEstAutoriseeASaisirGrilleAbsence(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierMotifs(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierAbsencesRepas(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierAbsencesInternat(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAEnvoyerCourrier(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAEnvoyerSMS(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirFeuilleAppel(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterLesAbsences(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirLesSuivis(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterLesDispenses(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirDecompteRepas(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirAbsenceDemiPension(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterLesPunitions(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterActualites(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirDesActualites(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterAgenda(uint32_t ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterMenus(uint32_t ANumeroPersonnel);
};
