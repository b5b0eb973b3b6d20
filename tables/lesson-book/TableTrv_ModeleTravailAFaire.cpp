#include "tables/lesson-book/TableTrv_ModeleTravailAFaire.h"

#include "foundation/TypeEnsemble.h"
#include "platform/Chaines.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiModeleTravailAFaire_Base, TXiClientServeur<TypeModeleTravailAFaire>, nullptr)
MK_DEFINIR_CLASSE(TXiModeleTravailAFaire, TXiModeleTravailAFaire_Base, nullptr)

TXiModeleTravailAFaire_Base::TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexProfesseurLibelle = DeclarerIndex(true, {u"NumeroProfesseur", u"Libelle"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiModeleTravailAFaire_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
}

void TXiModeleTravailAFaire_Base::DeclarerReferences() {
  TXiClientServeur<TypeModeleTravailAFaire>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

TXiModeleTravailAFaire::TXiModeleTravailAFaire(TXiProfesseur* AProfesseurs)
    : TXiModeleTravailAFaire_Base(AProfesseurs) {}

bool TXiModeleTravailAFaire::EstModifiable(uint32_t ANumero) {
  return EstOrigineCreationDans(*this, ANumero, &TypeModeleTravailAFaire::OrigineCreation, OCMTAF_Utilisateur,
                                OCMTAF_Utilisateur);
}

bool TXiModeleTravailAFaire::EstSupprimable(uint32_t ANumero) { return EstModifiable(ANumero); }

TypeModeIndexation TXiModeleTravailAFaire::ModeIndexationOrigineCreation(const TypeModeleTravailAFaire& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Redaction);
}

TCardinalDynArray TXiModeleTravailAFaire::NumerosModelesDeProfesseur(uint32_t ANumeroProfesseur) {
  return TableauNumerosDeCle(FIndexProfesseurLibelle, {ANumeroProfesseur});
}

TCardinalDynArray TXiModeleTravailAFaire::NumerosModelesDeProfesseurEtCommuns(uint32_t ANumeroProfesseur) {
  TypeEnsembleCardinal modeles;
  modeles.UnionTableau(NumerosModelesDeProfesseur(0));
  modeles.UnionTableau(NumerosModelesDeProfesseur(ANumeroProfesseur));
  return modeles.VersTableau();
}

TypeOrigineCreationModeleTravailAFaire TXiModeleTravailAFaire::OrigineCreationDeLibelle(const Chaine& ALibelle) {
  struct TLibelleOrigine {
    const char16_t* Libelle;
    TypeOrigineCreationModeleTravailAFaire Origine;
  };
  static constexpr TLibelleOrigine kLibelles[] = {
      {u"Le\u00e7on du jour", OCMTAF_Pre_LeconDuJour},
      {u"R\u00e9visions", OCMTAF_Pre_Revision},
      {u"Chapitre", OCMTAF_Pre_Chapitre},
      {u"Exercices n\u00b0", OCMTAF_Pre_Exercices},
      {u"R\u00e9daction", OCMTAF_Pre_Redaction},
  };
  // Unlike the other built-in labels, these are not trimmed: a label with a
  // blank around it is a model of the users.
  for (const TLibelleOrigine& l : kLibelles)
    if (AnsiSameText(ALibelle, l.Libelle)) return l.Origine;
  return OCMTAF_Utilisateur;
}
