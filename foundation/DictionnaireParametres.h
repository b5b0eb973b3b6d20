#pragma once
// TDictionnaireParametres: named parameters by name (case counts), with typed
// accessors, as a parameter block's operation receives its arguments when it
// is replayed. It holds counted references to its parameters.
//
// TryGetX answers false (AValeur untouched) for an absent name; GetX raises
// EExceptionLectureFichier carrying a TErreur "Nom de paramètres inconnu".
// Both raise EInvalidCast when the parameter under the name is of another
// class than the one they read. One thread at a time.
#include <cstdint>
#include <unordered_map>

#include "foundation/Domaine.h"
#include "foundation/Parametre.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"

class TDictionnaireParametres : public TObject {
  MK_CLASSE(TDictionnaireParametres);

 public:
  TDictionnaireParametres() = default;
  TDictionnaireParametres(const TDictionnaireParametres&) = delete;
  TDictionnaireParametres& operator=(const TDictionnaireParametres&) = delete;

  // Raises EListError "Doublons non autorisés" for a name already present.
  void Add(const Chaine& ANom, const IPtr<ICustomParametre>& AParametre);
  bool TryGetValue(const Chaine& ANom, IPtr<ICustomParametre>& AParametre) const;
  bool ContainsKey(const Chaine& ANom) const;
  int32_t Count() const { return static_cast<int32_t>(FParametres.size()); }
  // The parameters, in no particular order.
  TDynArray<IPtr<ICustomParametre>> Values() const;

  // The parameter object of that name; nil when absent.
  TCustomParametre* GetParametre(const Chaine& ANomParametre) const;

  bool TryGetBoolean(const Chaine& ANomParametre, Boolean& AValeur) const;
  bool TryGetInteger(const Chaine& ANomParametre, int32_t& AValeur) const;
  bool TryGetCardinal(const Chaine& ANomParametre, uint32_t& AValeur) const;
  bool TryGetChaine(const Chaine& ANomParametre, Chaine& AValeur) const;
  bool TryGetReal(const Chaine& ANomParametre, double& AValeur) const;
  bool TryGetDateTime(const Chaine& ANomParametre, TDateTime& AValeur) const;
  bool TryGetInt64(const Chaine& ANomParametre, int64_t& AValeur) const;
  bool TryGetDomaine(const Chaine& ANomParametre, TypeDomaine& AValeur) const;

  Boolean GetBoolean(const Chaine& ANomParametre) const;
  int32_t GetInteger(const Chaine& ANomParametre) const;
  uint32_t GetCardinal(const Chaine& ANomParametre) const;
  Chaine GetChaine(const Chaine& ANomParametre) const;
  double GetReal(const Chaine& ANomParametre) const;
  TDateTime GetDateTime(const Chaine& ANomParametre) const;
  int64_t GetInt64(const Chaine& ANomParametre) const;
  TypeDomaine GetDomaine(const Chaine& ANomParametre) const;

 private:
  // The parameter of that name; raises when absent.
  TCustomParametre* ParametreExistant(const Chaine& ANomParametre) const;

  std::unordered_map<Chaine, IPtr<ICustomParametre>> FParametres;
};
