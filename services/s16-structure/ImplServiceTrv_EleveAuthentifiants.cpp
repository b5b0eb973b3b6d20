#include "services/s16-structure/ImplServiceTrv_Eleve.h"

void TServiceEleve::ModifierLogin(uint32_t, const Chaine&) { NonConstruit(u"ModifierLogin"); }

void TServiceEleve::ModifierLoginENT(uint32_t, const Chaine&) { NonConstruit(u"ModifierLoginENT"); }

IPtr<IResultat> TServiceEleve::ModifierLoginENTTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  NonConstruit(u"ModifierLoginENTTableau");
}

void TServiceEleve::ModifierLoginCAS(uint32_t, const Chaine&) { NonConstruit(u"ModifierLoginCAS"); }

void TServiceEleve::ModifierMotDePasse(uint32_t, const Chaine&, bool) { NonConstruit(u"ModifierMotDePasse"); }

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant) {
  NonConstruit(u"AffecterAuthentifiantInitialDeGenre");
}

IPtr<IResultat> TServiceEleve::SupprimerLoginCASTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) {
  NonConstruit(u"SupprimerLoginCASTableau");
}

void TServiceEleve::ReserverIdPrvSiNonAttribue(uint32_t, uint32_t&) { NonConstruit(u"ReserverIdPrvSiNonAttribue"); }

void TServiceEleve::ModifierIdPrv(uint32_t, uint32_t) { NonConstruit(u"ModifierIdPrv"); }

void TServiceEleve::ModifierIdentSconet(uint32_t, uint32_t) { NonConstruit(u"ModifierIdentSconet"); }

void TServiceEleve::ModifierAuthentifiantPropre(uint32_t, TypeAuthentifiant&, bool) {
  NonConstruit(u"ModifierAuthentifiantPropre");
}

void TServiceEleve::ModifierAuthentifiantENT(uint32_t, TypeAuthentifiant&, bool) {
  NonConstruit(u"ModifierAuthentifiantENT");
}

void TServiceEleve::ModifierAuthentifiantCAS(uint32_t, TypeAuthentifiant&, bool) {
  NonConstruit(u"ModifierAuthentifiantCAS");
}
