#pragma once
// Class-level operations over the levels of the current base: whether a
// level is one of the built-in levels by its exact default label, its label
// with its built-in rank, the built-in fourth- and third-year levels, and
// the walk over the levels. Never instantiated; main thread only.
#include <cstdint>

#include "domain/Type_EnumereLibelleNiveau.h"
#include "domain/VlmOutilsBase.h"
#include "platform/Texte.h"

class TNiveau {
 public:
  TNiveau() = delete;

  // The level exists and its label is exactly (case counts, no trimming) the
  // default label of ANiveauRecherche.
  static bool LeNiveauNumeroEstLeNiveau(uint32_t ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche);
  static bool LeNiveauNumeroEstLeNiveauPremiere(uint32_t ANumero);
  static bool LeNiveauNumeroEstLeNiveauTerminale(uint32_t ANumero);
  // The label; with AAvecNumeroNiveau followed, without a blank, by "(",
  // the built-in rank (0 for a level made by a user) and ")". An absent
  // level raises the table's missing-article exception.
  static Chaine StrLibelle(uint32_t ANumero, bool AAvecNumeroNiveau);
  // AGenre 0: the built-in fourth-year level, 1: the third-year one; 0
  // otherwise or when that level no longer exists.
  static uint32_t NumeroNiveauQuatriemeOuTroisieme(uint32_t AGenre);
  // Every level in creation order, each made current.
  static bool ParcourirNiveaux(const TypeFonctionParcours& AVisiteur);
};
