#pragma once
// The containers of the values of a service call: one container per
// description of a method tree holds the value while the call is prepared or
// answered. Each serialiser kind has its own container class
// (SerialisateurParametre.h), which stores the value in its FValeur and points
// FAdresseValeur at it; a composite container refers to the containers of its
// fields or element, which the manager hands out and owns.
//
// A manager and its containers live for one call (or, for a stored table, as
// long as the table); one thread at a time.
#include <map>
#include <memory>

#include "platform/Classe.h"

class TInfoParametreServiceInvocable;

class TConteneurParametre : public TObject {
  MK_CLASSE(TConteneurParametre);

 public:
  explicit TConteneurParametre(const Chaine& ANom);
  TConteneurParametre(const TConteneurParametre&) = delete;
  TConteneurParametre& operator=(const TConteneurParametre&) = delete;

  // The description's name.
  Chaine FNom;
  // Where the value is stored (the container's own FValeur).
  void* FAdresseValeur = nullptr;
};

// One container per description, created on demand and owned. One more
// container may be held under a nil description (the container of a whole
// stored record).
class TGestionnaireConteneurs : public TObject {
  MK_CLASSE(TGestionnaireConteneurs);

 public:
  TGestionnaireConteneurs() = default;
  TGestionnaireConteneurs(const TGestionnaireConteneurs&) = delete;
  TGestionnaireConteneurs& operator=(const TGestionnaireConteneurs&) = delete;
  ~TGestionnaireConteneurs() override;

  // The container registered for ADescription; otherwise a new one from the
  // description (which may first ask for the containers of its parts),
  // registered and returned.
  TConteneurParametre* GetOrCreate(TInfoParametreServiceInvocable* ADescription);
  // The container registered for ADescription (nil: the one without
  // description), or nil.
  TConteneurParametre* Chercher(TInfoParametreServiceInvocable* ADescription) const;
  // Registers AConteneur (taken over) under ADescription, which may be nil;
  // a description that already has a container is refused with EListError
  // "Doublons non autorisés" (AConteneur is freed).
  void Ajouter(TInfoParametreServiceInvocable* ADescription, TConteneurParametre* AConteneur);
  int32_t Nombre() const { return static_cast<int32_t>(FConteneurs.size()); }

 private:
  std::map<TInfoParametreServiceInvocable*, std::unique_ptr<TConteneurParametre>> FConteneurs;
};
