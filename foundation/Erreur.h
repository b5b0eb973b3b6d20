#pragma once
// Errors: results that are errors (TErreur_, the base of the error classes;
// TErreur, an error with its message; TErreurAnnulation, an error that is a
// cancellation). Their complete form is the result's (sub-results) followed
// by the message (WriteString).
#include "foundation/Resultat.h"

class TErreur_ : public TResultat, public virtual IErreur {
  MK_OBJET_SERIALISABLE(TErreur_, TResultat);

 public:
  TErreur_() = default;

  // True.
  bool EstErreur() override;
  void AjouterDansErreur(IPtr<IResultat>& AParent, const Chaine& ATitreParent) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TErreur : public TErreur_ {
  MK_OBJET_SERIALISABLE(TErreur, TErreur_);

 public:
  TErreur() = default;
  explicit TErreur(const Chaine& AMessage);

  Chaine GetMessage() override;

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  Chaine FMessage;
};

class TErreurAnnulation : public TErreur {
  MK_OBJET_SERIALISABLE(TErreurAnnulation, TErreur);

 public:
  using TErreur::TErreur;
  TErreurAnnulation() = default;

  // True.
  bool EstAnnulation() override;
};

// Declares TResultat, TResultatAvecTitre, TErreur and TErreurAnnulation so
// that they are re-created by name when read; called once at start.
void DeclarerResultats();

// A new error result carrying AMessage.
IPtr<IResultat> NouvelleErreur(const Chaine& AMessage);
// Gathers the error of one step: AErreur becomes AErreurEtape when it has none
// yet, else takes it as one more sub-result; no error of the step, no change.
void CumulerErreur(const IPtr<IResultat>& AErreurEtape, IPtr<IResultat>& AErreur);
