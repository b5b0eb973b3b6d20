#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::ModifierExamenScolaire(uint32_t, uint32_t) { NonConstruit(u"ModifierExamenScolaire"); }

IPtr<IResultat> TServiceEleve::ModifierExamenScolaireTableau(TOpenArray<uint32_t>, uint32_t,
                                                             TypeOptionOperationTableau) {
  NonConstruit(u"ModifierExamenScolaireTableau");
}

void TServiceEleve::ModifierOptionHistoireDesArts(uint32_t, bool) { NonConstruit(u"ModifierOptionHistoireDesArts"); }

IPtr<IResultat> TServiceEleve::ModifierOptionHistoireDesArtsTableau(TOpenArray<uint32_t>, bool,
                                                                    TypeOptionOperationTableau) {
  NonConstruit(u"ModifierOptionHistoireDesArtsTableau");
}

void TServiceEleve::ModifierOptionLangueRegionaleA2(uint32_t, bool) {
  NonConstruit(u"ModifierOptionLangueRegionaleA2");
}

IPtr<IResultat> TServiceEleve::ModifierOptionLangueRegionaleA2Tableau(TOpenArray<uint32_t>, bool,
                                                                      TypeOptionOperationTableau) {
  NonConstruit(u"ModifierOptionLangueRegionaleA2Tableau");
}

void TServiceEleve::ModifierEvaluationA2LangueRegionale(uint32_t, uint32_t) {
  NonConstruit(u"ModifierEvaluationA2LangueRegionale");
}

IPtr<IResultat> TServiceEleve::ModifierEvaluationA2LangueRegionaleTableau(TOpenArray<uint32_t>, uint32_t,
                                                                          TypeOptionOperationTableau) {
  NonConstruit(u"ModifierEvaluationA2LangueRegionaleTableau");
}

void TServiceEleve::ModifierAvisChefDEtablissement(uint32_t, uint32_t) {
  NonConstruit(u"ModifierAvisChefDEtablissement");
}

IPtr<IResultat> TServiceEleve::ModifierAvisChefDEtablissementTableau(TOpenArray<uint32_t>, uint32_t,
                                                                     TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAvisChefDEtablissementTableau");
}

void TServiceEleve::ModifierAPER(uint32_t, TypeEtatAttestation) { NonConstruit(u"ModifierAPER"); }

IPtr<IResultat> TServiceEleve::ModifierAPERTableau(TOpenArray<uint32_t>, TypeEtatAttestation,
                                                   TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAPERTableau");
}

void TServiceEleve::ModifierASSR1(uint32_t, TypeEtatAttestation) { NonConstruit(u"ModifierASSR1"); }

IPtr<IResultat> TServiceEleve::ModifierASSR1Tableau(TOpenArray<uint32_t>, TypeEtatAttestation,
                                                    TypeOptionOperationTableau) {
  NonConstruit(u"ModifierASSR1Tableau");
}

void TServiceEleve::ModifierASSR2(uint32_t, TypeEtatAttestation) { NonConstruit(u"ModifierASSR2"); }

IPtr<IResultat> TServiceEleve::ModifierASSR2Tableau(TOpenArray<uint32_t>, TypeEtatAttestation,
                                                    TypeOptionOperationTableau) {
  NonConstruit(u"ModifierASSR2Tableau");
}

void TServiceEleve::ModifierAPS(uint32_t, TypeEtatAttestation) { NonConstruit(u"ModifierAPS"); }

IPtr<IResultat> TServiceEleve::ModifierAPSTableau(TOpenArray<uint32_t>, TypeEtatAttestation,
                                                  TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAPSTableau");
}

void TServiceEleve::ModifierPSC1(uint32_t, TypeEtatAttestation) { NonConstruit(u"ModifierPSC1"); }

IPtr<IResultat> TServiceEleve::ModifierPSC1Tableau(TOpenArray<uint32_t>, TypeEtatAttestation,
                                                   TypeOptionOperationTableau) {
  NonConstruit(u"ModifierPSC1Tableau");
}

void TServiceEleve::ModifierDateAPER(uint32_t, TDateTime) { NonConstruit(u"ModifierDateAPER"); }

IPtr<IResultat> TServiceEleve::ModifierDateAPERTableau(TOpenArray<uint32_t>, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateAPERTableau");
}

void TServiceEleve::ModifierDateASSR1(uint32_t, TDateTime) { NonConstruit(u"ModifierDateASSR1"); }

IPtr<IResultat> TServiceEleve::ModifierDateASSR1Tableau(TOpenArray<uint32_t>, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateASSR1Tableau");
}

void TServiceEleve::ModifierDateASSR2(uint32_t, TDateTime) { NonConstruit(u"ModifierDateASSR2"); }

IPtr<IResultat> TServiceEleve::ModifierDateASSR2Tableau(TOpenArray<uint32_t>, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateASSR2Tableau");
}

void TServiceEleve::ModifierDateAPS(uint32_t, TDateTime) { NonConstruit(u"ModifierDateAPS"); }

IPtr<IResultat> TServiceEleve::ModifierDateAPSTableau(TOpenArray<uint32_t>, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateAPSTableau");
}

void TServiceEleve::ModifierDatePSC1(uint32_t, TDateTime) { NonConstruit(u"ModifierDatePSC1"); }

IPtr<IResultat> TServiceEleve::ModifierDatePSC1Tableau(TOpenArray<uint32_t>, TDateTime, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDatePSC1Tableau");
}

void TServiceEleve::ModifierNiveauASSR(uint32_t, TypeNiveauASSR) { NonConstruit(u"ModifierNiveauASSR"); }

IPtr<IResultat> TServiceEleve::ModifierNiveauASSRTableau(TOpenArray<uint32_t>, TypeNiveauASSR,
                                                         TypeOptionOperationTableau) {
  NonConstruit(u"ModifierNiveauASSRTableau");
}
