#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::ModifierAppel(uint32_t, bool) { NonConstruit(u"ModifierAppel"); }

IPtr<IResultat> TServiceEleve::ModifierAppelTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAppelTableau");
}

void TServiceEleve::ModifierCivilite(uint32_t, uint32_t) { NonConstruit(u"ModifierCivilite"); }

void TServiceEleve::ModifierNomClasseScolaritePrecedente(uint32_t, const Chaine&) {
  NonConstruit(u"ModifierNomClasseScolaritePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierNomClasseScolaritePrecedenteTableau(TOpenArray<uint32_t>, const Chaine&,
                                                                           TypeOptionOperationTableau) {
  NonConstruit(u"ModifierNomClasseScolaritePrecedenteTableau");
}

void TServiceEleve::ModifierCodePostal(uint32_t, const Chaine&) { NonConstruit(u"ModifierCodePostal"); }

void TServiceEleve::ModifierCoordonnees(uint32_t, uint32_t, bool) { NonConstruit(u"ModifierCoordonnees"); }

void TServiceEleve::ModifierDernierEtablissement(uint32_t, uint32_t) { NonConstruit(u"ModifierDernierEtablissement"); }

IPtr<IResultat> TServiceEleve::ModifierDernierEtablissementTableau(TOpenArray<uint32_t>, uint32_t,
                                                                   TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDernierEtablissementTableau");
}

void TServiceEleve::ModifierDossierMedical(uint32_t, uint32_t) { NonConstruit(u"ModifierDossierMedical"); }

void TServiceEleve::ModifierEleveGEP(uint32_t, uint32_t) { NonConstruit(u"ModifierEleveGEP"); }

IPtr<IResultat> TServiceEleve::ModifierEleveGEPTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierEleveGEPTableau");
}

void TServiceEleve::ModifierEmailAutorise(uint32_t, bool) { NonConstruit(u"ModifierEmailAutorise"); }

IPtr<IResultat> TServiceEleve::ModifierEmailAutoriseTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierEmailAutoriseTableau");
}

void TServiceEleve::ModifierEmail(uint32_t, const Chaine&, bool) { NonConstruit(u"ModifierEmail"); }

void TServiceEleve::ModifierEtablissementAnneePrecedente(uint32_t, uint32_t) {
  NonConstruit(u"ModifierEtablissementAnneePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t>, uint32_t,
                                                                           TypeOptionOperationTableau) {
  NonConstruit(u"ModifierEtablissementAnneePrecedenteTableau");
}

void TServiceEleve::ModifierMEFScolariteActive(uint32_t, uint32_t) { NonConstruit(u"ModifierMEFScolariteActive"); }

IPtr<IResultat> TServiceEleve::ModifierMEFScolariteActiveTableau(TOpenArray<uint32_t>, uint32_t,
                                                                 TypeOptionOperationTableau) {
  NonConstruit(u"ModifierMEFScolariteActiveTableau");
}

void TServiceEleve::ModifierMEFScolaritePrecedente(uint32_t, uint32_t) {
  NonConstruit(u"ModifierMEFScolaritePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierMEFScolaritePrecedenteTableau(TOpenArray<uint32_t>, uint32_t,
                                                                     TypeOptionOperationTableau) {
  NonConstruit(u"ModifierMEFScolaritePrecedenteTableau");
}

void TServiceEleve::ModifierMotifDeSortie(uint32_t, uint32_t) { NonConstruit(u"ModifierMotifDeSortie"); }

IPtr<IResultat> TServiceEleve::ModifierMotifDeSortieTableau(TOpenArray<uint32_t>, uint32_t,
                                                            TypeOptionOperationTableau) {
  NonConstruit(u"ModifierMotifDeSortieTableau");
}

void TServiceEleve::ModifierCompagnieAssurance(uint32_t, uint32_t) { NonConstruit(u"ModifierCompagnieAssurance"); }

IPtr<IResultat> TServiceEleve::ModifierCompagnieAssuranceTableau(TOpenArray<uint32_t>, uint32_t,
                                                                 TypeOptionOperationTableau) {
  NonConstruit(u"ModifierCompagnieAssuranceTableau");
}

void TServiceEleve::ModifierPoliceAssurance(uint32_t, const Chaine&) { NonConstruit(u"ModifierPoliceAssurance"); }

void TServiceEleve::ModifierNomDivisionGEP(uint32_t, const Chaine&) { NonConstruit(u"ModifierNomDivisionGEP"); }

IPtr<IResultat> TServiceEleve::ModifierNomDivisionGEPTableau(TOpenArray<uint32_t>, const Chaine&,
                                                             TypeOptionOperationTableau) {
  NonConstruit(u"ModifierNomDivisionGEPTableau");
}

void TServiceEleve::ModifierPaysNationalite(uint32_t, uint32_t) { NonConstruit(u"ModifierPaysNationalite"); }

IPtr<IResultat> TServiceEleve::ModifierPaysNationaliteTableau(TOpenArray<uint32_t>, uint32_t,
                                                              TypeOptionOperationTableau) {
  NonConstruit(u"ModifierPaysNationaliteTableau");
}

void TServiceEleve::ModifierNumeroDansEtablissement(uint32_t, const Chaine&) {
  NonConstruit(u"ModifierNumeroDansEtablissement");
}

void TServiceEleve::ModifierNumeroDefautEtablissementBase(uint32_t, uint32_t) {
  NonConstruit(u"ModifierNumeroDefautEtablissementBase");
}

void TServiceEleve::ModifierNumeroNational(uint32_t, const Chaine&) { NonConstruit(u"ModifierNumeroNational"); }

void TServiceEleve::ModifierPays(uint32_t, uint32_t) { NonConstruit(u"ModifierPays"); }

IPtr<IResultat> TServiceEleve::ModifierPaysTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierPaysTableau");
}

void TServiceEleve::ModifierPaysNaissance(uint32_t, uint32_t) { NonConstruit(u"ModifierPaysNaissance"); }

IPtr<IResultat> TServiceEleve::ModifierPaysNaissanceTableau(TOpenArray<uint32_t>, uint32_t,
                                                            TypeOptionOperationTableau) {
  NonConstruit(u"ModifierPaysNaissanceTableau");
}

void TServiceEleve::ModifierProvenance(uint32_t, uint32_t) { NonConstruit(u"ModifierProvenance"); }

IPtr<IResultat> TServiceEleve::ModifierProvenanceTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierProvenanceTableau");
}

void TServiceEleve::ModifierRedoublant(uint32_t, bool) { NonConstruit(u"ModifierRedoublant"); }

IPtr<IResultat> TServiceEleve::ModifierRedoublantTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRedoublantTableau");
}

void TServiceEleve::ModifierRegimeSortie(uint32_t, uint32_t) { NonConstruit(u"ModifierRegimeSortie"); }

IPtr<IResultat> TServiceEleve::ModifierRegimeSortieTableau(TOpenArray<uint32_t>, uint32_t, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRegimeSortieTableau");
}

void TServiceEleve::ModifierRencontresSepareesDesResponsables(uint32_t, bool) {
  NonConstruit(u"ModifierRencontresSepareesDesResponsables");
}

IPtr<IResultat> TServiceEleve::ModifierRencontresSepareesDesResponsablesTableau(TOpenArray<uint32_t>, bool,
                                                                                TypeOptionOperationTableau) {
  NonConstruit(u"ModifierRencontresSepareesDesResponsablesTableau");
}

void TServiceEleve::ModifierSMSAutorise(uint32_t, bool) { NonConstruit(u"ModifierSMSAutorise"); }

IPtr<IResultat> TServiceEleve::ModifierSMSAutoriseTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierSMSAutoriseTableau");
}

void TServiceEleve::ModifierSexe(uint32_t, bool) { NonConstruit(u"ModifierSexe"); }

IPtr<IResultat> TServiceEleve::ModifierSexeTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierSexeTableau");
}

void TServiceEleve::ModifierStatutEleveScolariteActive(uint32_t, uint32_t) {
  NonConstruit(u"ModifierStatutEleveScolariteActive");
}

IPtr<IResultat> TServiceEleve::ModifierStatutEleveScolariteActiveTableau(TOpenArray<uint32_t>, uint32_t,
                                                                         TypeOptionOperationTableau) {
  NonConstruit(u"ModifierStatutEleveScolariteActiveTableau");
}

void TServiceEleve::ModifierStatutEleveScolaritePrecedente(uint32_t, uint32_t) {
  NonConstruit(u"ModifierStatutEleveScolaritePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierStatutEleveScolaritePrecedenteTableau(TOpenArray<uint32_t>, uint32_t,
                                                                             TypeOptionOperationTableau) {
  NonConstruit(u"ModifierStatutEleveScolaritePrecedenteTableau");
}

void TServiceEleve::ModifierVilleNaissance(uint32_t, uint32_t) { NonConstruit(u"ModifierVilleNaissance"); }

IPtr<IResultat> TServiceEleve::ModifierVilleNaissanceTableau(TOpenArray<uint32_t>, uint32_t,
                                                             TypeOptionOperationTableau) {
  NonConstruit(u"ModifierVilleNaissanceTableau");
}

void TServiceEleve::ModifierVille(uint32_t, uint32_t) { NonConstruit(u"ModifierVille"); }

void TServiceEleve::ModifierTelephonePortable(uint32_t, const Chaine&) { NonConstruit(u"ModifierTelephonePortable"); }

void TServiceEleve::ModifierAdhesionTransport(uint32_t, bool) { NonConstruit(u"ModifierAdhesionTransport"); }

IPtr<IResultat> TServiceEleve::ModifierAdhesionTransportTableau(TOpenArray<uint32_t>, bool,
                                                                TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAdhesionTransportTableau");
}

void TServiceEleve::ModifierAccepteCourrier(uint32_t, bool) { NonConstruit(u"ModifierAccepteCourrier"); }

IPtr<IResultat> TServiceEleve::ModifierAccepteCourrierTableau(TOpenArray<uint32_t>, bool, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierAccepteCourrierTableau");
}

void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t, TDateTime) {
  NonConstruit(u"ModifierDateEntreeEtablissement");
}

IPtr<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(TOpenArray<uint32_t>, TDateTime,
                                                                      TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateEntreeEtablissementTableau");
}

void TServiceEleve::ModifierDateDebutScolariteActive(uint32_t, TDateTime) {
  NonConstruit(u"ModifierDateDebutScolariteActive");
}

IPtr<IResultat> TServiceEleve::ModifierDateDebutScolariteActiveTableau(TOpenArray<uint32_t>, TDateTime,
                                                                       TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateDebutScolariteActiveTableau");
}

void TServiceEleve::ModifierDateDebutScolaritePrecedente(uint32_t, TDateTime) {
  NonConstruit(u"ModifierDateDebutScolaritePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierDateDebutScolaritePrecedenteTableau(TOpenArray<uint32_t>, TDateTime,
                                                                           TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateDebutScolaritePrecedenteTableau");
}

void TServiceEleve::ModifierDateFinScolariteActive(uint32_t, TDateTime) {
  NonConstruit(u"ModifierDateFinScolariteActive");
}

IPtr<IResultat> TServiceEleve::ModifierDateFinScolariteActiveTableau(TOpenArray<uint32_t>, TDateTime,
                                                                     TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateFinScolariteActiveTableau");
}

void TServiceEleve::ModifierDateFinScolaritePrecedente(uint32_t, TDateTime) {
  NonConstruit(u"ModifierDateFinScolaritePrecedente");
}

IPtr<IResultat> TServiceEleve::ModifierDateFinScolaritePrecedenteTableau(TOpenArray<uint32_t>, TDateTime,
                                                                         TypeOptionOperationTableau) {
  NonConstruit(u"ModifierDateFinScolaritePrecedenteTableau");
}

void TServiceEleve::ModifierIndicatifTelephonique(uint32_t, const Chaine&) {
  NonConstruit(u"ModifierIndicatifTelephonique");
}

void TServiceEleve::ModifierAdresse1(uint32_t, const Chaine&) { NonConstruit(u"ModifierAdresse1"); }

void TServiceEleve::ModifierAdresse2(uint32_t, const Chaine&) { NonConstruit(u"ModifierAdresse2"); }

void TServiceEleve::ModifierAdresse3(uint32_t, const Chaine&) { NonConstruit(u"ModifierAdresse3"); }

void TServiceEleve::ModifierAdresse4(uint32_t, const Chaine&) { NonConstruit(u"ModifierAdresse4"); }
