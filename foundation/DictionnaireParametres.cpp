#include "foundation/DictionnaireParametres.h"

#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/ParametresTypes.h"
#include "foundation/RessourcesFondation.h"
#include "platform/ErreursClasses.h"
#include "platform/RessourcesPlateforme.h"

MK_DEFINIR_CLASSE(TDictionnaireParametres, TObject, nullptr)

namespace {

template <class TParametre, class TValeur>
bool EssayerLire(const TDictionnaireParametres& ADictionnaire, const Chaine& ANom, TValeur& AValeur) {
  TCustomParametre* parametre = ADictionnaire.GetParametre(ANom);
  if (parametre == nullptr) return false;
  AValeur = TranstyperObjet<TParametre>(parametre)->GetValeur();
  return true;
}

}  // namespace

void TDictionnaireParametres::Add(const Chaine& ANom, const IPtr<ICustomParametre>& AParametre) {
  if (!FParametres.emplace(ANom, AParametre).second) throw EListError(LoadResString(rsDoublonsNonAutorises));
}

bool TDictionnaireParametres::TryGetValue(const Chaine& ANom, IPtr<ICustomParametre>& AParametre) const {
  const auto it = FParametres.find(ANom);
  if (it == FParametres.end()) return false;
  AParametre = it->second;
  return true;
}

bool TDictionnaireParametres::ContainsKey(const Chaine& ANom) const { return FParametres.contains(ANom); }

TDynArray<IPtr<ICustomParametre>> TDictionnaireParametres::Values() const {
  TDynArray<IPtr<ICustomParametre>> valeurs;
  valeurs.SetLength(Count());
  int32_t i = 0;
  for (const auto& [nom, parametre] : FParametres) valeurs.Modifiable()[i++] = parametre;
  return valeurs;
}

TCustomParametre* TDictionnaireParametres::GetParametre(const Chaine& ANomParametre) const {
  const auto it = FParametres.find(ANomParametre);
  if (it == FParametres.end() || !it->second) return nullptr;
  return it->second->GetObjet();
}

TCustomParametre* TDictionnaireParametres::ParametreExistant(const Chaine& ANomParametre) const {
  TCustomParametre* parametre = GetParametre(ANomParametre);
  if (parametre == nullptr)
    throw EExceptionLectureFichier(IPtr<IResultat>(new TErreur(LoadResString(rsNomParametresInconnu))));
  return parametre;
}

bool TDictionnaireParametres::TryGetBoolean(const Chaine& ANomParametre, Boolean& AValeur) const {
  return EssayerLire<TParametreBooleen>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetInteger(const Chaine& ANomParametre, int32_t& AValeur) const {
  return EssayerLire<TParametreInteger>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetCardinal(const Chaine& ANomParametre, uint32_t& AValeur) const {
  return EssayerLire<TParametreCardinal>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetChaine(const Chaine& ANomParametre, Chaine& AValeur) const {
  return EssayerLire<TParametreString>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetReal(const Chaine& ANomParametre, double& AValeur) const {
  return EssayerLire<TParametreReal>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetDateTime(const Chaine& ANomParametre, TDateTime& AValeur) const {
  return EssayerLire<TParametreDateTime>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetInt64(const Chaine& ANomParametre, int64_t& AValeur) const {
  return EssayerLire<TParametreInt64>(*this, ANomParametre, AValeur);
}

bool TDictionnaireParametres::TryGetDomaine(const Chaine& ANomParametre, TypeDomaine& AValeur) const {
  return EssayerLire<TParametreDomaine>(*this, ANomParametre, AValeur);
}

Boolean TDictionnaireParametres::GetBoolean(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreBooleen>(ParametreExistant(ANomParametre))->GetValeur();
}

int32_t TDictionnaireParametres::GetInteger(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreInteger>(ParametreExistant(ANomParametre))->GetValeur();
}

uint32_t TDictionnaireParametres::GetCardinal(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreCardinal>(ParametreExistant(ANomParametre))->GetValeur();
}

Chaine TDictionnaireParametres::GetChaine(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreString>(ParametreExistant(ANomParametre))->GetValeur();
}

double TDictionnaireParametres::GetReal(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreReal>(ParametreExistant(ANomParametre))->GetValeur();
}

TDateTime TDictionnaireParametres::GetDateTime(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreDateTime>(ParametreExistant(ANomParametre))->GetValeur();
}

int64_t TDictionnaireParametres::GetInt64(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreInt64>(ParametreExistant(ANomParametre))->GetValeur();
}

TypeDomaine TDictionnaireParametres::GetDomaine(const Chaine& ANomParametre) const {
  return TranstyperObjet<TParametreDomaine>(ParametreExistant(ANomParametre))->GetValeur();
}
