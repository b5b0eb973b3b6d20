#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::Creer(const Chaine&, const Chaine&, TDateTime, uint32_t&) { NonConstruit(u"Creer"); }

void TServiceEleve::CreerDansClasse(const Chaine&, const Chaine&, TDateTime, uint32_t, uint32_t&) {
  NonConstruit(u"CreerDansClasse");
}

void TServiceEleve::CreerDelegue(const Chaine&, const Chaine&, TDateTime, uint32_t, uint32_t&) {
  NonConstruit(u"CreerDelegue");
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(TypeEleve&, TypeCoordonnees&, uint32_t&) {
  NonConstruit(u"CreerSurModeleAvecCoordonnees");
}

void TServiceEleve::ModifierSurModele(uint32_t, TypeEleve&, bool, bool) { NonConstruit(u"ModifierSurModele"); }

void TServiceEleve::ModifierSurModeleAvecCoordonnees(uint32_t, TypeEleve&, TypeCoordonnees&, bool, bool) {
  NonConstruit(u"ModifierSurModeleAvecCoordonnees");
}

void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(uint32_t, TypeEleve&, TypeCoordonnees&,
                                                                     TypeAuthentifiant&, TypeAuthentifiant&,
                                                                     TypeAuthentifiant&, bool, bool, bool) {
  NonConstruit(u"ModifierSurModeleAvecCoordonneesEtAuthentifiants");
}

void TServiceEleve::ModifierNom(uint32_t, const Chaine&) { NonConstruit(u"ModifierNom"); }

void TServiceEleve::ModifierPrenom(uint32_t, const Chaine&) { NonConstruit(u"ModifierPrenom"); }

void TServiceEleve::ModifierPrenom2(uint32_t, const Chaine&) { NonConstruit(u"ModifierPrenom2"); }

void TServiceEleve::ModifierPrenom3(uint32_t, const Chaine&) { NonConstruit(u"ModifierPrenom3"); }

void TServiceEleve::ModifierDateNaissance(uint32_t, TDateTime) { NonConstruit(u"ModifierDateNaissance"); }

void TServiceEleve::ReintegrerLesAnciensEleves(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  NonConstruit(u"ReintegrerLesAnciensEleves");
}
