#include "tables/lesson-book/TableTrv_CategorieCahierDeTexte.h"

#include "platform/Chaines.h"

MK_DEFINIR_CLASSE(TXiCategorieCahierDeTexte_Base, TXiClientServeur<TypeCategorieCahierDeTexte>, nullptr)
MK_DEFINIR_CLASSE(TXiCategorieCahierDeTexte, TXiCategorieCahierDeTexte_Base, nullptr)

TXiCategorieCahierDeTexte_Base::TXiCategorieCahierDeTexte_Base() {
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiCategorieCahierDeTexte_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
}

TXiCategorieCahierDeTexte::TXiCategorieCahierDeTexte() {}

bool TXiCategorieCahierDeTexte::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeCategorieCahierDeTexte::OrigineCreation, OCCCDT_Utilisateur,
                                OCCCDT_Utilisateur);
}

bool TXiCategorieCahierDeTexte::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiCategorieCahierDeTexte::ModeIndexationOrigineCreation(
    const TypeCategorieCahierDeTexte& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCCCDT_Pre_Cours, OCCCDT_Pre_TP);
}

TypeOrigineCreationCategorieCahierDeTexte TXiCategorieCahierDeTexte::OrigineCreationDeLibelle(
    const Chaine& ALibelle) {
  struct TLibelleOrigine {
    const char16_t* Libelle;
    TypeOrigineCreationCategorieCahierDeTexte Origine;
  };
  static constexpr TLibelleOrigine kLibelles[] = {
      {u"Cours", OCCCDT_Pre_Cours},
      {u"Correction", OCCCDT_Pre_Correction},
      {u"Devoir sur Table", OCCCDT_Pre_Devoir},
      {u"Interrogation orale", OCCCDT_Pre_Interro},
      {u"Travaux dirig\u00e9s", OCCCDT_Pre_TD},
      {u"Travaux pratiques", OCCCDT_Pre_TP},
  };
  // Accents count: only the case is folded, letters with accents included.
  const Chaine libelle = AnsiUpperCase(Trim(ALibelle));
  for (const TLibelleOrigine& l : kLibelles)
    if (libelle == AnsiUpperCase(l.Libelle)) return l.Origine;
  return OCCCDT_Utilisateur;
}
