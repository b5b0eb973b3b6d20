#include "tables/forecast/TableTrv_ModeleOrientation.h"

#include "platform/Chaines.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesEnseignement.h"

Chaine TitresColonnesOrientation(TypeColonneStatOrientationClasse AColonne) {
  static const TResourceString* const cTitres[cNbColonnesStatOrientationClasse] = {
      &rsColonneOrientationNiveau,     &rsColonneOrientationClasse,
      &rsColonneOrientationNature,     &rsColonneOrientationOrientation,
      &rsColonneOrientationSpecialite, &rsColonneOrientationEleve,
      &rsColonneOrientationSexe,       &rsColonneOrientationEtablissementOrigine,
      &rsColonneOrientationZone,       &rsColonneOrientationSecteurDActivite,
      &rsColonneOrientationCSP,        &rsColonneOrientationOptions,
      &rsColonneOrientationCycle,      &rsColonneOrientationEtablissement,
      &rsColonneOrientationOrigine};
  if (AColonne >= cNbColonnesStatOrientationClasse) return Chaine();
  return LoadResString(*cTitres[AColonne]);
}

MK_DEFINIR_CLASSE(TXiModeleOrientation_Base, TXiClientServeur<TypeModeleOrientation>, nullptr)
MK_DEFINIR_CLASSE(TXiModeleOrientation, TXiModeleOrientation_Base, nullptr)

TXiModeleOrientation_Base::TXiModeleOrientation_Base() {
  FIndexLibelle = DeclarerIndex(true, {u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiModeleOrientation_Base::FiltreIndexConditionnel>({u"OrigineCreation"});
}

TXiModeleOrientation::TXiModeleOrientation() = default;

TypeModeIndexation TXiModeleOrientation::FiltreIndexConditionnel(const TypeModeleOrientation& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMO_Pre_Standard, OCMO_Pre_Secteur);
}

void TXiModeleOrientation::InitialiserArticle(TypeModeleOrientation& AArticle) {
  TXiModeleOrientation_Base::InitialiserArticle(AArticle);
  AArticle.OrigineCreation = OCMO_Utilisateur;
  for (int32_t colonne = 0; colonne < cNbColonnesStatOrientationClasse; ++colonne) {
    AArticle.TabRangCol[colonne] = static_cast<uint32_t>(colonne) + 1;
    AArticle.TabVisibleCol[colonne] = true;
    AArticle.TabLargeurCol[colonne] = LargeursColonnesOrientationParDefaut[colonne];
  }
}

bool TXiModeleOrientation::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeModeleOrientation::OrigineCreation, OCMO_Utilisateur,
                                OCMO_Utilisateur);
}

bool TXiModeleOrientation::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeOrigineCreationModeleOrientation TXiModeleOrientation::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  static const struct {
    const TResourceString* Libelle;
    TypeOrigineCreationModeleOrientation Origine;
  } cLibelles[] = {{&rsModeleOrientationStandard, OCMO_Pre_Standard},
                   {&rsModeleOrientationCSP, OCMO_Pre_CSP},
                   {&rsModeleOrientationSecteur, OCMO_Pre_Secteur}};
  const Chaine libelle = Trim(ALibelle);
  for (const auto& l : cLibelles)
    if (AnsiSameText(libelle, LoadResString(*l.Libelle))) return l.Origine;
  return OCMO_Utilisateur;
}
