#include "queries/Requetes_Authentifiant.h"

#include "foundation/ChaineUtil.h"
#include "foundation/Codage.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Crypto.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "queries/RessourcesRequetes.h"
#include "queries/TirageRequetes.h"
#include "tables/people/TableTrv_Authentifiant.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiant, TRequetesXi, nullptr)

namespace {

// The length of a generated login.
int32_t Authentifiant_LongueurLogin(TypeGenreAuthentifiant AGenre) { return AGenre == GAut_ENT ? 16 : 5; }

// Upper-cased, without the characters that names carry but logins do not.
Chaine Authentifiant_PreparerNom(const Chaine& ANom) {
  Chaine resultat;
  for (char16_t c : AnsiUpperCase(ANom))
    if (c != u'-' && c != u'_' && c != u',' && c != u'\'') resultat += c;
  return resultat;
}

// Random digits 0 to 8 up to ALongueur characters.
void Authentifiant_CompleterParChiffres(Chaine& ALogin, int32_t ALongueur) {
  while (static_cast<int32_t>(ALogin.size()) < ALongueur) ALogin += static_cast<char16_t>(u'0' + TirageAleatoire(9));
}

// The person's credential row of that kind, or the defaults when there is none.
TypeAuthentifiant Authentifiant_Lu(TRequetesAuthentifiant& ARequetes, uint32_t ANumeroIndividu,
                                   TypeGenreAuthentifiant AGenre) {
  TypeAuthentifiant authentifiant;
  ARequetes.AuthentifiantSelonGenre(ANumeroIndividu, AGenre, authentifiant);
  return authentifiant;
}

}  // namespace

TRequetesAuthentifiant::TRequetesAuthentifiant(TXiAuthentifiant* AAuthentifiants, TypeGenreConnexion AGenreConnexion)
    : FAuthentifiants(AAuthentifiants), FGenreConnexion(AGenreConnexion) {}

// ---- New logins

void TRequetesAuthentifiant::GenererIdentifiant(const Chaine& ANom, const Chaine& APrenom,
                                                TypeGenreAuthentifiant AGenre, uint32_t ANumeroIndividu,
                                                TypeLoginCrypte& ALogin) {
  switch (AGenre) {
    case GAut_Tarvik:
      IdentifiantNom(AGenre, ANom, APrenom, ANumeroIndividu, ALogin);
      break;
    case GAut_ENT:
      IdentifiantAleatoire(AGenre, ALogin);
      break;
    case GAut_CAS:
      ALogin.SetLogin(u"");
      break;
    case GAut_Tessarin:
      IdentifiantNom(AGenre, ANom, Chaine(), ANumeroIndividu, ALogin);
      break;
  }
}

void TRequetesAuthentifiant::GenererIdentifiantIndividu(uint32_t ANumeroIndividu, TypeModeCalculLogin AMode,
                                                        TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) {
  Chaine nom;
  Chaine prenom;
  NomEtPrenomDIndividu(ANumeroIndividu, nom, prenom);
  switch (AMode) {
    case MCL_Nom:
      IdentifiantNom(AGenre, nom, prenom, ANumeroIndividu, ALogin);
      break;
    case MCL_3LettresNomEt2LettresPrenom:
      IdentifiantNomPrenom(AGenre, nom, prenom, ANumeroIndividu, ALogin);
      break;
    case MCL_Aleatoire:
      IdentifiantAleatoire(AGenre, ALogin);
      break;
  }
}

void TRequetesAuthentifiant::RendreIdentifiantUnique(const Chaine& ABase, TypeGenreAuthentifiant AGenre,
                                                     uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin) {
  const uint32_t propre = ANumeroIndividu != 0 ? NumeroAuthentifiantDIndividu(ANumeroIndividu, AGenre) : 0;
  ALogin.SetLogin(ABase);
  for (int32_t n = 1; n <= 1000; ++n) {
    if (!IdentifiantExiste(ALogin, AGenre, propre)) return;
    ALogin.SetLogin(ABase + IntToStr(n));
  }
  throw Exception(LoadResString(rsIdentifiantUniqueImpossible));
}

void TRequetesAuthentifiant::IdentifiantNom(TypeGenreAuthentifiant AGenre, const Chaine& ANom, const Chaine& APrenom,
                                            uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin) {
  const int32_t longueur = Authentifiant_LongueurLogin(AGenre);
  Chaine login = Authentifiant_PreparerNom(ANom);
  // A long name is kept whole: only a short one is completed.
  if (static_cast<int32_t>(login.size()) < longueur) {
    login += Authentifiant_PreparerNom(APrenom).substr(0, static_cast<size_t>(longueur) - login.size());
    Authentifiant_CompleterParChiffres(login, longueur);
  }
  RendreIdentifiantUnique(ChaineUtil::FiltrerParEncodage(login, TEncoding::ASCII()), AGenre, ANumeroIndividu, ALogin);
}

void TRequetesAuthentifiant::IdentifiantNomPrenom(TypeGenreAuthentifiant AGenre, const Chaine& ANom,
                                                  const Chaine& APrenom, uint32_t ANumeroIndividu,
                                                  TypeLoginCrypte& ALogin) {
  Chaine login = Authentifiant_PreparerNom(ANom).substr(0, 3) + Authentifiant_PreparerNom(APrenom).substr(0, 2);
  Authentifiant_CompleterParChiffres(login, Authentifiant_LongueurLogin(AGenre));
  RendreIdentifiantUnique(ChaineUtil::FiltrerParEncodage(login, TEncoding::ASCII()), AGenre, ANumeroIndividu, ALogin);
}

void TRequetesAuthentifiant::IdentifiantAleatoire(TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin) {
  // After 1000 draws that are all taken, the last one stays.
  for (int32_t tirage = 0; tirage < 1000; ++tirage) {
    ALogin.SetLogin(
        TCustomCodage::GetRandomString(Authentifiant_LongueurLogin(AGenre), true, AGenre == GAut_ENT, false));
    if (!IdentifiantExiste(ALogin, AGenre, 0)) return;
  }
}

// ---- Who uses a login

bool TRequetesAuthentifiant::IdentifiantExiste(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                               uint32_t ANumeroAuthentifiantAIgnorer) {
  // Every population at once: a login is unique per kind across them all.
  TypeAuthentifiant cle{};
  cle.Login = ALogin;
  cle.GenreAuthentifiant = AGenre;
  TDynArray<uint32_t> numeros;
  FAuthentifiants->FIndexLoginGenres->GetNumerosEgaux(cle, 2, numeros);
  if (numeros.Length() == 0) return false;
  if (numeros.Length() == 1) return numeros[0] != ANumeroAuthentifiantAIgnorer;
  return true;
}

bool TRequetesAuthentifiant::IdentifiantUtiliseParAutrui(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                         uint32_t ANumeroIndividu, uint32_t& ANumeroAuthentifiant) {
  ANumeroAuthentifiant = FAuthentifiants->ChercherAuthentifiant(ALogin, AGenre, FGenreConnexion);
  if (ANumeroAuthentifiant == 0) return false;
  const uint32_t propre = ANumeroIndividu != 0 ? NumeroAuthentifiantDIndividu(ANumeroIndividu, AGenre) : 0;
  return ANumeroAuthentifiant != propre;
}

bool TRequetesAuthentifiant::IdentifiantDisponible(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                                   uint32_t ANumeroIndividu) {
  uint32_t authentifiant = 0;
  return !IdentifiantUtiliseParAutrui(ALogin, AGenre, ANumeroIndividu, authentifiant);
}

bool TRequetesAuthentifiant::IndividuUtilisantIdentifiant(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                          uint32_t ANumeroIndividuAIgnorer, uint32_t& ANumeroIndividu) {
  uint32_t authentifiant = 0;
  const bool utilise = IdentifiantUtiliseParAutrui(ALogin, AGenre, ANumeroIndividuAIgnorer, authentifiant);
  ANumeroIndividu = utilise ? IndividuDAuthentifiant(authentifiant, AGenre) : 0;
  return utilise;
}

uint32_t TRequetesAuthentifiant::IndividuDIdentifiantSelonGenre(const TypeLoginCrypte& ALogin,
                                                                TypeGenreAuthentifiant AGenre) {
  uint32_t individu = 0;
  IndividuUtilisantIdentifiant(ALogin, AGenre, 0, individu);
  return individu;
}

uint32_t TRequetesAuthentifiant::IndividuDIdentifiant(const TypeLoginCrypte& ALogin) {
  return IndividuDIdentifiantSelonGenre(ALogin, GAut_Tarvik);
}

uint32_t TRequetesAuthentifiant::IndividuDIdentifiantENT(const TypeLoginCrypte& ALogin) {
  return IndividuDIdentifiantSelonGenre(ALogin, GAut_ENT);
}

uint32_t TRequetesAuthentifiant::IndividuDIdentifiantCAS(const TypeLoginCrypte& ALogin) {
  return IndividuDIdentifiantSelonGenre(ALogin, GAut_CAS);
}

// ---- A person's credentials

void TRequetesAuthentifiant::AuthentifiantSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre,
                                                     TypeAuthentifiant& AAuthentifiant) {
  const uint32_t numero = NumeroAuthentifiantDIndividu(ANumeroIndividu, AGenre);
  if (FAuthentifiants->TryLireArticle(numero, AAuthentifiant)) return;
  FAuthentifiants->InitialiserArticle(AAuthentifiant);
  AAuthentifiant.GenreAuthentifiant = AGenre;
  AAuthentifiant.GenreConnexion = FGenreConnexion;
}

void TRequetesAuthentifiant::AuthentifiantPropre(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant) {
  AuthentifiantSelonGenre(ANumeroIndividu, GAut_Tarvik, AAuthentifiant);
}

void TRequetesAuthentifiant::AuthentifiantENT(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant) {
  AuthentifiantSelonGenre(ANumeroIndividu, GAut_ENT, AAuthentifiant);
}

void TRequetesAuthentifiant::AuthentifiantCAS(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant) {
  AuthentifiantSelonGenre(ANumeroIndividu, GAut_CAS, AAuthentifiant);
}

void TRequetesAuthentifiant::AuthentifiantTessarin(uint32_t ANumeroIndividu, TypeAuthentifiant& AAuthentifiant) {
  AuthentifiantSelonGenre(ANumeroIndividu, GAut_Tessarin, AAuthentifiant);
}

void TRequetesAuthentifiant::IdentifiantSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre,
                                                   TypeLoginCrypte& ALogin) {
  ALogin = Authentifiant_Lu(*this, ANumeroIndividu, AGenre).Login;
}

void TRequetesAuthentifiant::IdentifiantPropre(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin) {
  IdentifiantSelonGenre(ANumeroIndividu, GAut_Tarvik, ALogin);
}

void TRequetesAuthentifiant::IdentifiantENT(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin) {
  IdentifiantSelonGenre(ANumeroIndividu, GAut_ENT, ALogin);
}

void TRequetesAuthentifiant::IdentifiantCAS(uint32_t ANumeroIndividu, TypeLoginCrypte& ALogin) {
  IdentifiantSelonGenre(ANumeroIndividu, GAut_CAS, ALogin);
}

void TRequetesAuthentifiant::MotDePasseSelonGenre(uint32_t ANumeroIndividu, TypeGenreAuthentifiant AGenre,
                                                  TypeMotDePasseCrypte& AMotDePasse) {
  AMotDePasse = Authentifiant_Lu(*this, ANumeroIndividu, AGenre).MotDePasse;
}

void TRequetesAuthentifiant::MotDePassePropre(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse) {
  MotDePasseSelonGenre(ANumeroIndividu, GAut_Tarvik, AMotDePasse);
}

void TRequetesAuthentifiant::MotDePasseTessarin(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse) {
  MotDePasseSelonGenre(ANumeroIndividu, GAut_Tessarin, AMotDePasse);
}

bool TRequetesAuthentifiant::MasquerMotDePassePropre(uint32_t ANumeroIndividu) {
  return Authentifiant_Lu(*this, ANumeroIndividu, GAut_Tarvik).MasquerMDP;
}

void TRequetesAuthentifiant::MotDePassePropreAffichable(uint32_t ANumeroIndividu, TypeMotDePasseCrypte& AMotDePasse) {
  const TypeAuthentifiant authentifiant = Authentifiant_Lu(*this, ANumeroIndividu, GAut_Tarvik);
  if (authentifiant.MasquerMDP)
    AMotDePasse.SetMotDePasse(u"*****");
  else
    AMotDePasse = authentifiant.MotDePasse;
}

bool TRequetesAuthentifiant::EstAuthentifiantCASRenseigne(uint32_t ANumeroAuthentifiant) {
  TypeAuthentifiant authentifiant;
  if (!FAuthentifiants->TryLireArticle(ANumeroAuthentifiant, authentifiant)) return false;
  return authentifiant.GenreAuthentifiant == GAut_CAS && !authentifiant.Login.GetLogin().empty();
}

// ---- New passwords

void TRequetesAuthentifiant::MotDePasseInitial(TypeGenreAuthentifiant AGenre, TypeMotDePasseCrypte& AMotDePasse) {
  switch (AGenre) {
    case GAut_Tarvik:
      ChaineAleatoire(6, AMotDePasse);
      break;
    case GAut_ENT:
    case GAut_CAS:
    case GAut_Tessarin:
      AMotDePasse.SetMotDePasse(u"");
      break;
  }
}

void TRequetesAuthentifiant::MotDePasseFort(TypeMotDePasseCrypte& AMotDePasse) { ChaineAleatoire(12, AMotDePasse); }

void TRequetesAuthentifiant::ChaineAleatoire(int32_t ANombreCaracteres, TypeMotDePasseCrypte& AMotDePasse) {
  // The clear text lives no longer than its scrambling.
  Chaine clair = TCustomCodage::GetRandomString(ANombreCaracteres, true, true, false);
  AMotDePasse.SetMotDePasse(clair);
  EffacerSecret(clair);
}
