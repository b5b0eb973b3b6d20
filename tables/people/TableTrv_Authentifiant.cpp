#include "tables/people/TableTrv_Authentifiant.h"

#include "datacore/InitialisationLecture.h"

MK_DEFINIR_CLASSE(TXiAuthentifiant_Base, TXiClientServeur<TypeAuthentifiant>, nullptr)
MK_DEFINIR_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base, nullptr)

TXiAuthentifiant_Base::TXiAuthentifiant_Base() {
  FIndexLoginGenres = DeclarerIndex(true, {u"Login", u"GenreAuthentifiant", u"GenreConnexion"});
  FIndexGenres = DeclarerIndex(false, {u"GenreAuthentifiant", u"GenreConnexion"});
}

TXiAuthentifiant::TXiAuthentifiant() = default;

void TXiAuthentifiant::InitialiserArticle(TypeAuthentifiant& AArticle) {
  TXiAuthentifiant_Base::InitialiserArticle(AArticle);
  AArticle.MasquerMDP = false;
  // Even empty, both are scrambled with a fresh prefix: a zeroed field is
  // not a valid scrambled value. A row read from a stored record receives
  // both from it.
  if (!InitialisationLecture::RemplieParLecture(InitialisationLecture::kCredentiels)) {
    AArticle.Login.SetLogin(u"");
    AArticle.MotDePasse.SetMotDePasse(u"");
  }
  AArticle.GenreModifMDP = TMMDP_Initialisation;
  AArticle.DateModifMDP = Now();
}

uint32_t TXiAuthentifiant::ChercherAuthentifiant(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                 TypeGenreConnexion AConnexion) {
  // The login has no key value of its own: the key goes through a scratch
  // record, compared on its three fields.
  TypeAuthentifiant cle{};
  cle.Login = ALogin;
  cle.GenreAuthentifiant = AGenre;
  cle.GenreConnexion = AConnexion;
  return FIndexLoginGenres->NumeroPremierEgal(cle, 3);
}
