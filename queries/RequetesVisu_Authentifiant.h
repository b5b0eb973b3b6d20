#pragma once
// TRequetesVisuAuthentifiant: the identifier and the password of a credential
// as pages show them, unscrambled or hidden behind stars. Main thread only.
#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

struct TypeAuthentifiant;

class TRequetesVisuAuthentifiant : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuAuthentifiant);

 public:
  // What replaces a hidden identifier or password.
  static constexpr const char16_t* cTexteMasque = u"*****";

  // The identifier unscrambled.
  Chaine Identifiant(const TypeAuthentifiant& AAuthentifiant);
  // The identifier when AAfficher, else the stars.
  Chaine IdentifiantAffiche(const TypeAuthentifiant& AAuthentifiant, bool AAfficher);
  // The stars when AMasquer and the credential hides its password, else the
  // password unscrambled.
  Chaine MotDePasseAffiche(const TypeAuthentifiant& AAuthentifiant, bool AMasquer);
};
